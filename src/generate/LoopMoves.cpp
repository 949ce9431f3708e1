/*
 * Changes a closed loop of kit pieces so that it stays closed, and builds random closed loops to
 * start from. Most moves find two places whose pieces head exactly opposite ways and insert the
 * same figure, with no net turn, before both. The figure's displacement at one place is then
 * cancelled by the same displacement turned half round at the other, and every heading after it is
 * unchanged. The other moves rely on PathsBetween, the loop closer, to find up to four pieces
 * joining two poses within a 0.2 mm gap. All randomness comes from the caller's LoopRandom, so one
 * seed replays the same moves.
 */
#include "LoopMoves.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int HALF_TURN = FULL_TURN / 2;
// Longest run WithRunReplaced takes out, and the most straights laid between the two hairpins of a
// double-back.
constexpr int REPLACED_RUN = 3;
// Most pieces the loop closer may use for any one path.
constexpr int CLOSING_PARTS = 4;
// Replacements may each leave this much (mm): the loop is checked whole after.
constexpr float REPLACE_GAP_MM = 0.2f;

// The count must be at least one, because count - 1 is the distribution's inclusive upper bound.
int Pick(LoopRandom& random, size_t count) {
    return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(random));
}

bool Chance(LoopRandom& random, double p) {
    return std::bernoulli_distribution(p)(random);
}

// One heading per piece, taken where the piece starts; PosesOf also gives the pose after the last
// piece, which pop_back drops.
std::vector<QuarterDegrees> Headings(const PieceKit& kit, const Loop& loop) {
    std::vector<QuarterDegrees> headings;
    for (const Pose& pose : PosesOf(kit, loop))
        headings.push_back(pose.Angle);
    headings.pop_back();
    return headings;
}

// Two places (before pieces i < j) that head opposite ways, or false.
bool OppositePlaces(const std::vector<QuarterDegrees>& headings, LoopRandom& random, size_t& i,
                    size_t& j, const std::function<bool(size_t, size_t)>& allowed = {}) {
    std::vector<std::pair<size_t, size_t>> pairs;
    // Every pair a < b is tried, so the search grows with the square of the loop's length; the
    // normalized value is zero exactly when the two headings differ by half a turn.
    for (size_t a = 0; a < headings.size(); ++a)
        for (size_t b = a + 1; b < headings.size(); ++b)
            if (NormalizeAngle(int64_t{headings[a]} - headings[b] + HALF_TURN) == 0 &&
                (!allowed || allowed(a, b)))
                pairs.push_back({a, b});
    if (pairs.empty())
        return false;
    std::tie(i, j) = pairs[Pick(random, pairs.size())];
    return true;
}

Loop InsertedTwice(const Loop& loop, size_t i, size_t j, const Loop& insert) {
    Loop out = loop;
    // Inserting at j first leaves index i pointing at the same piece; inserting at i first would
    // shift the piece at j along by the insert's length.
    out.insert(out.begin() + j, insert.begin(), insert.end());
    out.insert(out.begin() + i, insert.begin(), insert.end());
    return out;
}

// Closing and Loop in KitPieces are parallel, so each closer piece maps back to the loop piece at
// the index with the same def and status.
Loop LoopOf(const KitPieces& pieces, const std::vector<ClosingPiece>& path) {
    Loop run;
    for (const ClosingPiece& piece : path)
        for (size_t k = 0; k < pieces.Closing.size(); ++k)
            if (pieces.Closing[k].Def == piece.Def && pieces.Closing[k].Status == piece.Status)
                run.push_back(pieces.Loop[k]);
    return run;
}

bool Plain(const LoopPiece& piece) {
    return piece.Shape >= 0 && piece.Height == 0;
}

// Pieces of one curve shape drawn at random, each in the hand drawn first or
// (where counter says so) the other, added at two places that head opposite
// ways.
Loop WithCurveFigure(const PieceKit& kit, const Loop& loop, LoopRandom& random,
                     std::initializer_list<bool> counter) {
    // Kit shapes are straights first, then curves from FirstCurve() on.
    const int curves = static_cast<int>(kit.Shapes.size()) - kit.FirstCurve();
    size_t i = 0, j = 0;
    if (curves == 0 || !OppositePlaces(Headings(kit, loop), random, i, j))
        return {};
    const int shape = kit.FirstCurve() + Pick(random, curves);
    const bool leftFirst = Chance(random, 0.5);
    Loop figure;
    // A true entry in counter flips the hand, so with leftFirst, {false, true} gives left then
    // right; using one shape for every piece makes the turns cancel and leaves the heading as it
    // was.
    for (bool other : counter)
        figure.push_back({shape, leftFirst != other ? PS_LEFT : PS_RIGHT, 0});
    return InsertedTwice(loop, i, j, figure);
}

} // namespace

// Each shape is represented by the first of its parts; curves get one entry per hand, straights
// one entry with no hand.
KitPieces PiecesOfKit(const PieceKit& kit) {
    KitPieces pieces;
    for (int s = 0; s < static_cast<int>(kit.Shapes.size()); ++s) {
        L_PARTDEF* def = kit.Shapes[s].Parts.front();
        if (kit.Shapes[s].Curve()) {
            for (uint8_t hand : {PS_LEFT, PS_RIGHT}) {
                pieces.Closing.push_back({def, hand});
                pieces.Loop.push_back({s, hand, 0});
            }
        } else {
            pieces.Closing.push_back({def, 0});
            pieces.Loop.push_back({s, 0, 0});
        }
    }
    return pieces;
}

Loop Stretched(const PieceKit& kit, const Loop& loop, LoopRandom& random) {
    // FirstCurve() is also the number of straight shapes.
    const int straights = kit.FirstCurve();
    size_t i = 0, j = 0;
    if (straights == 0 || !OppositePlaces(Headings(kit, loop), random, i, j))
        return {};
    // A straight has no turn, so the copy added at heading h and the copy at h plus half a turn
    // cancel.
    return InsertedTwice(loop, i, j, {LoopPiece{Pick(random, straights), 0, 0}});
}

Loop Shrunk(const PieceKit& kit, const Loop& loop, LoopRandom& random) {
    // Only two identical straights at floor level qualify, so taking both out removes equal and
    // opposite displacements; crossing roads and raised pieces are never removed.
    const auto sameStraight = [&](size_t a, size_t b) {
        return Plain(loop[a]) && loop[a] == loop[b] && DefOf(kit, loop[a]).Type == PT_Straight;
    };
    size_t i = 0, j = 0;
    if (!OppositePlaces(Headings(kit, loop), random, i, j, sameStraight))
        return {};
    Loop out = loop;
    // Erasing j before i keeps i valid, as in InsertedTwice.
    out.erase(out.begin() + j);
    out.erase(out.begin() + i);
    return out;
}

Loop WithSBends(const PieceKit& kit, const Loop& loop, LoopRandom& random) {
    return WithCurveFigure(kit, loop, random, {false, true});
}

Loop WithChicanes(const PieceKit& kit, const Loop& loop, LoopRandom& random) {
    return WithCurveFigure(kit, loop, random, {false, true, true, false});
}

Loop WithDoubleBacks(const PieceKit& kit, const Loop& loop, LoopRandom& random) {
    // A curve shape whose pieces make up half a turn, or a negative value when the kit has none.
    const int tight = TightestCurve(kit, HALF_TURN);
    size_t i = 0, j = 0;
    if (tight < 0 || !OppositePlaces(Headings(kit, loop), random, i, j))
        return {};
    // Pieces per hairpin; 45-degree curves give four.
    const int pieces = HALF_TURN / kit.Shapes[tight].Def().CurveAngle;
    const uint8_t first = Chance(random, 0.5) ? PS_LEFT : PS_RIGHT;
    Loop back;
    // Zero to REPLACED_RUN copies of one random straight shape go between the hairpins, and none
    // when the kit has no straights.
    if (kit.FirstCurve() > 0)
        back =
            Loop(Pick(random, REPLACED_RUN + 1), LoopPiece{Pick(random, kit.FirstCurve()), 0, 0});
    const Loop doubleBack =
        Joined({CurveRun(tight, pieces, first), back,
                CurveRun(tight, pieces, first == PS_LEFT ? PS_RIGHT : PS_LEFT)});
    return InsertedTwice(loop, i, j, doubleBack);
}

Loop WithRunReplaced(const PieceKit& kit, const KitPieces& pieces, const Loop& loop,
                     LoopRandom& random) {
    if (loop.size() < 2)
        return {};
    // The run is 1 to min(3, n - 1) pieces long and its start keeps it inside the vector, so it
    // never wraps past the end; with ten pieces and length 3, first is 0 to 7.
    const size_t length = 1 + Pick(random, std::min<size_t>(REPLACED_RUN, loop.size() - 1));
    const size_t first = Pick(random, loop.size() - length + 1);
    // Runs that hold a crossing road or a raised piece are left alone.
    for (size_t k = first; k < first + length; ++k)
        if (!Plain(loop[k]))
            return {};
    const std::vector<Pose> poses = PosesOf(kit, loop);
    CheckTolerance tolerance;
    tolerance.GapMillimetres = REPLACE_GAP_MM;
    // poses has one more entry than the loop, so poses[first + length] is where the run ends even
    // when the run reaches the loop's last piece.
    const auto paths =
        PathsBetween(pieces.Closing, poses[first], poses[first + length], CLOSING_PARTS, tolerance);
    std::vector<Loop> others;
    for (const std::vector<ClosingPiece>& path : paths) {
        Loop run = LoopOf(pieces, path);
        // The four-iterator std::equal is also false when the lengths differ, so only a path that
        // repeats the run exactly is dropped.
        if (!std::equal(run.begin(), run.end(), loop.begin() + first,
                        loop.begin() + first + length))
            others.push_back(std::move(run));
    }
    if (others.empty())
        return {};
    Loop out = loop;
    const Loop& run = others[Pick(random, others.size())];
    out.erase(out.begin() + first, out.begin() + first + length);
    out.insert(out.begin() + first, run.begin(), run.end());
    return out;
}

Loop RandomDoubledHalf(const PieceKit& kit, LoopRandom& random, int maxPieces) {
    const int curves = static_cast<int>(kit.Shapes.size()) - kit.FirstCurve();
    if (curves == 0)
        return {};
    Loop half;
    // Right curves subtract from this.
    int turned = 0; // to the left, quarter degrees
    while (turned != HALF_TURN && static_cast<int>(half.size()) < maxPieces) {
        // A straight is drawn 35% of the time when the kit has any.
        if (kit.FirstCurve() > 0 && Chance(random, 0.35)) {
            half.push_back({Pick(random, kit.FirstCurve()), 0, 0});
            continue;
        }
        const int shape = kit.FirstCurve() + Pick(random, curves);
        const int angle = kit.Shapes[shape].Def().CurveAngle;
        // Three curves in four turn left; a left curve that would pass half a turn is drawn again,
        // while right curves may take the total below zero.
        const bool left = Chance(random, 0.75);
        if (left && turned + angle > HALF_TURN)
            continue;
        turned += left ? angle : -angle;
        half.push_back({shape, left ? PS_LEFT : PS_RIGHT, 0});
    }
    // Two copies of a half that turns through half a turn cancel in displacement, since the second
    // is laid half a turn round; a half cut short by maxPieces gives an empty loop.
    return turned == HALF_TURN ? Doubled(half) : Loop{};
}

Loop RandomClosedWalk(const PieceKit& kit, const KitPieces& pieces, LoopRandom& random,
                      int maxPieces) {
    constexpr int MIN_WALK = 6;
    constexpr int TRIES = 4;
    float reach = 0.0f; // how far a closing of four pieces can go at most
    for (const ClosingPiece& piece : pieces.Closing) {
        const Pose delta = PartDelta(T_PART{0, piece.Status, piece.Def});
        reach = std::max(reach, std::hypot(delta.X, delta.Y));
    }
    // Four times the longest single-piece displacement: the closer cannot close a walk whose end
    // lies farther from the origin than this.
    reach *= CLOSING_PARTS;
    // The walk keeps one favoured hand for its whole length.
    const bool leftHanded = Chance(random, 0.5);
    Loop walk;
    Pose at;
    int tries = 0;
    CheckTolerance tolerance;
    tolerance.GapMillimetres = REPLACE_GAP_MM;
    while (static_cast<int>(walk.size()) < maxPieces && tries < TRIES) {
        LoopPiece piece = pieces.Loop[Pick(random, pieces.Loop.size())];
        // Six curves in ten are forced to the walk's hand, so it turns mostly one way; straights
        // have a zero Hand and stay as drawn.
        if (piece.Hand && Chance(random, 0.6))
            piece.Hand = leftHanded ? PS_LEFT : PS_RIGHT;
        walk.push_back(piece);
        at = After(kit, piece, at);
        // Closing is tried only after six pieces and while the end lies within reach, and only
        // those attempts count towards the four allowed.
        if (static_cast<int>(walk.size()) < MIN_WALK || std::hypot(at.X, at.Y) > reach)
            continue;
        ++tries;
        // The walk starts at the origin with heading 0, so the closing path runs from its end back
        // to Pose{}.
        const auto paths = PathsBetween(pieces.Closing, at, Pose{}, CLOSING_PARTS, tolerance);
        if (paths.empty())
            continue;
        const Loop closing = LoopOf(pieces, paths[Pick(random, paths.size())]);
        walk.insert(walk.end(), closing.begin(), closing.end());
        return walk;
    }
    // Reached when maxPieces pieces are laid or four closings have failed.
    return {};
}

bool RandomLobe(const PieceKit& kit, const KitPieces& pieces, LoopRandom& random,
                const EightRoads& roads, const std::vector<Loop>& runs, Lobe& lobe) {
    // Three quarters of a turn.
    constexpr int LOBE_TURN = 3 * FULL_TURN / 4;
    const int curves = static_cast<int>(kit.Shapes.size()) - kit.FirstCurve();
    if (!roads.Usable || curves == 0 || runs.empty())
        return false;
    const LobeEnds ends = EndsOfLobe(kit, roads.First);
    lobe.FirstRun = runs[Pick(random, runs.size())];
    Loop pieces0 = lobe.FirstRun;
    // Left curves of one shape through at least half the lobe's turn.
    const int shape = kit.FirstCurve() + Pick(random, curves);
    const int angle = kit.Shapes[shape].Def().CurveAngle;
    // Allowed counts of curves give a total turn from half the lobe's turn up to strictly below
    // the whole of it; with 30-degree curves, 270 / 30 = 9 exactly, so most is 8, and least is
    // ceil(135 / 30) = 5.
    const int most = LOBE_TURN / angle - (LOBE_TURN % angle == 0 ? 1 : 0);
    const int least = (LOBE_TURN / 2 + angle - 1) / angle;
    // A curve too wide for any count in that range makes no lobe.
    if (most < least)
        return false;
    const Loop turn = CurveRun(shape, least + Pick(random, most - least + 1), PS_LEFT);
    const Loop& middle = runs[Pick(random, runs.size())];
    pieces0 = Joined({pieces0, turn, middle});
    // The pieces are laid from where the crossing's first road leaves, and the closer must reach
    // where it arrives.
    Pose at = ends.Leave;
    for (const LoopPiece& piece : pieces0)
        at = After(kit, piece, at);
    CheckTolerance tolerance;
    tolerance.GapMillimetres = REPLACE_GAP_MM;
    const auto paths = PathsBetween(pieces.Closing, at, ends.Arrive, CLOSING_PARTS, tolerance);
    if (paths.empty())
        return false;
    const Loop closing = LoopOf(pieces, paths[Pick(random, paths.size())]);
    lobe.Pieces = Joined({pieces0, closing});
    lobe.LastRun.clear();
    // The closing's trailing pieces with no hand are gathered from the end backwards, so LastRun
    // holds them last first.
    for (auto it = closing.rbegin(); it != closing.rend() && it->Hand == 0; ++it)
        lobe.LastRun.push_back(*it);
    lobe.Length = 0.0f;
    return true;
}
