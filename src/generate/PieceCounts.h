#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// What is left of a few kinds of piece after some runs have taken from them,
// when a run may be made of several mixes of pieces: every count of each kind
// that can be left, as one bit per mix of counts (the counts read as digits).

// Mixes of counts beyond this are too many to follow one by one.
constexpr size_t MAX_PIECE_MIXES = 4096;

using MixSet = std::vector<uint64_t>;

class PieceCounts {
  public:
    // counts: how many there are of each kind; values: what one piece of each
    // kind adds to a run (a length, a turn), in whole units.
    PieceCounts(const std::vector<int64_t>& counts, const std::vector<long long>& values);
    // False when there are too many mixes to follow.
    bool Followable() const { return Mixes <= MAX_PIECE_MIXES; }
    // Nothing taken yet.
    MixSet Full() const;
    // What can be left after one more run worth value; empty when no mix of
    // what could be left makes it.
    MixSet Take(const MixSet& left, long long value) const;
    // The values one run can have, smallest first (0 among them).
    std::vector<long long> Values() const;
    // How many of each kind the runs worth these values take, in order, or
    // false when they cannot all be made at once.
    bool Split(const std::vector<long long>& runs, std::vector<std::vector<int>>& split) const;

  private:
    std::vector<int64_t> Counts;
    std::vector<size_t> Stride;
    size_t Mixes = 1;
    size_t Words = 1;
    std::map<long long, std::vector<size_t>> ByValue; // the mixes worth each value
    std::vector<MixSet> Covers; // of each mix: the mixes with as many of every kind
    int Digit(size_t mix, size_t kind) const {
        return static_cast<int>(mix / Stride[kind] % static_cast<size_t>(Counts[kind] + 1));
    }
    bool Assign(const std::vector<long long>& runs, size_t run, std::vector<int>& left,
                std::vector<std::vector<int>>& split) const;
};
