/*
 * Tracks which counts of each kind of piece can remain as runs take pieces. Each mix is a number
 * whose mixed-radix digits are the counts per kind, and a MixSet holds one bit per mix. The
 * constructor precomputes the mixes worth each value and, for each mix, the mixes that contain it.
 * Take then shifts bits down by a taken mix's number, and Split backtracks to give each run actual
 * counts.
 */
#include "PieceCounts.h"

#include <algorithm>

PieceCounts::PieceCounts(const std::vector<int64_t>& counts, const std::vector<long long>& values)
    : Counts(counts) {
    // A kind's stride is the product of (count + 1) over earlier kinds. E.g. counts {2, 3} give
    // strides {1, 3} and 12 mixes, and mix 7 holds 1 of the first and 2 of the second. A negative
    // count or too many mixes leaves Mixes past the limit with nothing else built.
    for (int64_t count : Counts) {
        Stride.push_back(Mixes);
        if (count < 0 || Mixes * static_cast<size_t>(count + 1) > MAX_PIECE_MIXES) {
            Mixes = MAX_PIECE_MIXES + 1;
            return;
        }
        Mixes *= static_cast<size_t>(count + 1);
    }
    Words = (Mixes + 63) / 64;
    Covers.assign(Mixes, MixSet(Words, 0));
    for (size_t mix = 0; mix < Mixes; ++mix) {
        long long value = 0;
        for (size_t kind = 0; kind < Counts.size(); ++kind)
            value += Digit(mix, kind) * values[kind];
        ByValue[value].push_back(mix);
        for (size_t other = 0; other < Mixes; ++other) {
            bool covers = true;
            for (size_t kind = 0; kind < Counts.size() && covers; ++kind)
                covers = Digit(other, kind) >= Digit(mix, kind);
            if (covers)
                Covers[mix][other / 64] |= uint64_t{1} << (other % 64);
        }
    }
}

MixSet PieceCounts::Full() const {
    MixSet full(Words, 0);
    // Only the last mix, with every count at its maximum: nothing taken yet.
    full[(Mixes - 1) / 64] = uint64_t{1} << ((Mixes - 1) % 64);
    return full;
}

// A mix with as many of every kind as the taken one, less it, is the mix's
// number less the taken one's: the bits move down by that much.
MixSet PieceCounts::Take(const MixSet& left, long long value) const {
    MixSet out;
    const auto mixes = ByValue.find(value);
    if (mixes == ByValue.end() || left.empty())
        return out;
    for (size_t taken : mixes->second) {
        const size_t words = taken / 64, bits = taken % 64;
        for (size_t w = 0; w + words < Words; ++w) {
            const size_t from = w + words;
            // Covers keeps only mixes holding at least the taken one, so the digit-wise
            // subtraction never borrows. E.g. counts {2, 3}: full mix 11 less taken mix 4 (1 and
            // 1) leaves 7 (1 and 2).
            uint64_t moved = (left[from] & Covers[taken][from]) >> bits;
            if (bits && from + 1 < Words)
                moved |= (left[from + 1] & Covers[taken][from + 1]) << (64 - bits);
            if (moved) {
                if (out.empty())
                    out.assign(Words, 0);
                out[w] |= moved;
            }
        }
    }
    return out;
}

std::vector<long long> PieceCounts::Values() const {
    std::vector<long long> values;
    for (const auto& entry : ByValue)
        values.push_back(entry.first);
    return values;
}

bool PieceCounts::Assign(const std::vector<long long>& runs, size_t run, std::vector<int>& left,
                         std::vector<std::vector<int>>& split) const {
    if (run == runs.size())
        return true;
    const auto mixes = ByValue.find(runs[run]);
    if (mixes == ByValue.end())
        return false;
    for (size_t mix : mixes->second) {
        bool fits = true;
        for (size_t kind = 0; kind < Counts.size() && fits; ++kind)
            fits = Digit(mix, kind) <= left[kind];
        if (!fits)
            continue;
        for (size_t kind = 0; kind < Counts.size(); ++kind) {
            split[run][kind] = Digit(mix, kind);
            left[kind] -= split[run][kind];
        }
        // left is restored after each try; split keeps the choice that succeeded.
        const bool done = Assign(runs, run + 1, left, split);
        for (size_t kind = 0; kind < Counts.size(); ++kind)
            left[kind] += split[run][kind];
        if (done)
            return true;
    }
    return false;
}

bool PieceCounts::Split(const std::vector<long long>& runs,
                        std::vector<std::vector<int>>& split) const {
    std::vector<int> left(Counts.begin(), Counts.end());
    split.assign(runs.size(), std::vector<int>(Counts.size(), 0));
    // Followable is checked first because an empty runs list would otherwise succeed on counts
    // that were never built.
    return Followable() && Assign(runs, 0, left, split);
}
