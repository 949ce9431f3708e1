/*
 * Builds seed loops that close by their shape and passes each to a sink: halves that turn 180
 * degrees laid twice (ovals, rounded rectangles, dog-bones, the smallest circle), and
 * figure-eights through a crossing. Angles are in quarter degrees, so HALF_TURN, QUARTER_TURN and
 * KINK are 180, 90 and 45 degrees. For figure-eights, EndsOfLobe fixes where a lobe leaves the
 * first road and where it must reach the second. AllLobes then searches straight runs and left
 * curve groups for lobes that land near that point, CancellingPairs matches lobes by their misses,
 * and FigureEight lays each pair with the lower lobe mirrored.
 */
#include "LoopSeeds.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int HALF_TURN = FULL_TURN / 2;
constexpr int QUARTER_TURN = FULL_TURN / 4;
constexpr int KINK = FULL_TURN / 8; // of a dog-bone's waist
// A lobe may miss the crossing by this much along and across (cm): the
// crossing's two roads then still meet at their middles. A figure-eight pairs
// lobes whose misses cancel.
constexpr float LOBE_SLACK_CM = 0.12f;
// Two lobes pair when one's miss lies within this distance of the other's miss with X and Y
// swapped; a lobe whose own miss is within half of it is returned as closing alone.
constexpr float PAIR_SLACK_CM = 0.06f;
// Caps the figure-eights sent to the sink; beyond it CancellingPairs keeps an even spread from
// small to large.
constexpr int MAX_EIGHTS = 600;
// Most straights in each of a lobe's three runs; StraightRuns tries every multiset up to this
// size, so this bounds the search.
constexpr int LOBE_RUN_PIECES = 4;

float LengthOf(const PieceKit& kit, const Loop& run) {
    float length = 0.0f;
    for (const LoopPiece& piece : run)
        length += DefOf(kit, piece).StraightLength;
    return length;
}

// The straight most of the kit is made of: the most pieces, then the longest.
int MainStraight(const PieceKit& kit) {
    // Straights sit below FirstCurve and are sorted longest first, so a tie in Total keeps the
    // longer one; -1 when the kit has no straight.
    int best = -1;
    for (int s = 0; s < kit.FirstCurve(); ++s)
        if (best < 0 || kit.Shapes[s].Total > kit.Shapes[best].Total)
            best = s;
    return best;
}

// Puts delta, given in at's frame, into world coordinates: the offset turns with at's heading and
// the headings add, then are normalized.
Pose Compose(const Pose& at, const Pose& delta) {
    const PartFrame frame(at, 1.0f);
    return Pose{frame.WorldX(delta.X, delta.Y), frame.WorldY(delta.X, delta.Y),
                NormalizeAngle(int64_t{at.Angle} + delta.Angle)};
}

Pose Ahead(const Pose& at, float length) {
    return Compose(at, Pose{0.0f, length, 0});
}

// Delta is the last pose PosesOf gives for Pieces; Compose applies it to step a lobe past the
// whole group at once.
struct CurveGroup {
    Loop Pieces;
    int Turn = 0; // quarter degrees to the left
    Pose Delta;
};

// Left curves of one shape, or with mixed set, of two shapes one after the
// other (the larger radius first or last), through at most maxTurn.
std::vector<CurveGroup> LeftCurveGroups(const PieceKit& kit, int maxTurn, bool mixed) {
    std::vector<CurveGroup> groups;
    const int shapes = static_cast<int>(kit.Shapes.size());
    const auto angleOf = [&](int shape) { return kit.Shapes[shape].Def().CurveAngle; };
    const auto add = [&](Loop pieces, int turn) {
        CurveGroup group{std::move(pieces), turn, {}};
        group.Delta = PosesOf(kit, group.Pieces).back();
        groups.push_back(std::move(group));
    };
    // Curves are sorted by inner radius, and b > a takes each pair of shapes once with both orders
    // added. E.g. with maxTurn 720 a 45-degree shape (180) gives groups of 1 to 4 pieces.
    for (int a = kit.FirstCurve(); a < shapes; ++a)
        for (int n = 1; n * angleOf(a) <= maxTurn; ++n) {
            add(CurveRun(a, n, PS_LEFT), n * angleOf(a));
            for (int b = a + 1; mixed && b < shapes; ++b)
                for (int m = 1; n * angleOf(a) + m * angleOf(b) <= maxTurn; ++m) {
                    const Loop first = CurveRun(a, n, PS_LEFT), second = CurveRun(b, m, PS_LEFT);
                    const int turn = n * angleOf(a) + m * angleOf(b);
                    add(Joined({first, second}), turn);
                    add(Joined({second, first}), turn);
                }
        }
    return groups;
}

// Only curves have a nonzero Hand; straights pass through unchanged.
Loop Mirrored(Loop loop) {
    for (LoopPiece& piece : loop)
        if (piece.Hand)
            piece.Hand = piece.Hand == PS_LEFT ? PS_RIGHT : PS_LEFT;
    return loop;
}

// Every lobe from the end of the first road to the start of the second: a
// run, curves, a run, curves (270 degrees together), a run.
std::vector<Lobe> AllLobes(const PieceKit& kit, const LoopPiece& first, float maxLength) {
    const auto [leave, arrive] = EndsOfLobe(kit, first);
    const std::vector<Loop> runs = StraightRuns(kit, LOBE_RUN_PIECES, maxLength);
    std::vector<float> lengths;
    for (const Loop& run : runs)
        lengths.push_back(LengthOf(kit, run));
    // Mixed radii in the first turn reach lobes one radius alone does not.
    const std::vector<CurveGroup> firstTurns = LeftCurveGroups(kit, 2 * QUARTER_TURN, true);
    const std::vector<CurveGroup> groups = LeftCurveGroups(kit, 2 * QUARTER_TURN, false);
    // Unit vectors along and across the second road's heading; each candidate end is measured
    // against arrive in these directions.
    const float forwardX = -SinQ(arrive.Angle), forwardY = CosQ(arrive.Angle);
    const float acrossX = CosQ(arrive.Angle), acrossY = SinQ(arrive.Angle);
    std::vector<Lobe> lobes;
    // Tries every first run, first turn, second turn and middle run, then solves for the last run.
    // The two turns must sum to 270 degrees, and what is left must lie within LOBE_SLACK_CM across
    // the second road. Its length along the road must also be within LOBE_SLACK_CM of some run's
    // length.
    for (size_t a = 0; a < runs.size(); ++a)
        for (const CurveGroup& g1 : firstTurns) {
            const Pose p1 = Compose(Ahead(leave, lengths[a]), g1.Delta);
            for (const CurveGroup& g2 : groups) {
                if (g1.Turn + g2.Turn != 3 * QUARTER_TURN)
                    continue;
                for (size_t m = 0; m < runs.size(); ++m) {
                    const Pose p2 = Compose(Ahead(p1, lengths[m]), g2.Delta);
                    const float dx = arrive.X - p2.X, dy = arrive.Y - p2.Y;
                    if (std::fabs(dx * acrossX + dy * acrossY) > LOBE_SLACK_CM)
                        continue;
                    const float along = dx * forwardX + dy * forwardY;
                    // lengths ascends, so lower_bound finds the first run at least along, and the
                    // one before it is taken when closer. E.g. lengths {0, 11.5, 23} and along
                    // 22.9: 23 is found, 11.4 is not below 0.1, so 23 stays and passes the 0.12
                    // slack.
                    auto c = std::lower_bound(lengths.begin(), lengths.end(), along);
                    if (c == lengths.end() ||
                        (c != lengths.begin() && along - *(c - 1) < *c - along))
                        c = c == lengths.begin() ? c : c - 1;
                    if (c == lengths.end() || std::fabs(*c - along) > LOBE_SLACK_CM)
                        continue;
                    const Loop& last = runs[c - lengths.begin()];
                    // Length counts only the three straight runs, not the curves, so lobes are
                    // ordered by straight length.
                    Lobe lobe{Joined({runs[a], g1.Pieces, runs[m], g2.Pieces, last}), runs[a], last,
                              lengths[a] + lengths[m] + *c};
                    // The miss is where the last run really ends relative to arrive, in world
                    // axes: p2 plus the chosen length ahead, less arrive.
                    lobe.MissX = *c * forwardX - dx;
                    lobe.MissY = *c * forwardY - dy;
                    lobes.push_back(std::move(lobe));
                }
            }
        }
    return lobes;
}

// At most count lobes, from the smallest to the largest in even steps.
std::vector<Lobe> Spread(std::vector<Lobe> lobes, int count) {
    // Picks index i*(n-1)/(count-1): 10 lobes and count 4 keep 0, 3, 6 and 9; count 1 keeps only
    // the smallest.
    std::stable_sort(lobes.begin(), lobes.end(),
                     [](const Lobe& a, const Lobe& b) { return a.Length < b.Length; });
    if (static_cast<int>(lobes.size()) <= count)
        return lobes;
    std::vector<Lobe> kept;
    for (int i = 0; i < count; ++i)
        kept.push_back(lobes[i * (lobes.size() - 1) / std::max(count - 1, 1)]);
    return kept;
}

} // namespace

Loop Joined(std::initializer_list<Loop> parts) {
    Loop joined;
    for (const Loop& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

Loop CurveRun(int shape, int count, uint8_t hand) {
    // A negative count gives an empty run.
    return Loop(std::max(count, 0), LoopPiece{shape, hand, 0});
}

Loop Doubled(const Loop& half) {
    return Joined({half, half});
}

std::vector<Loop> StraightRuns(const PieceKit& kit, int maxPieces, float maxLength) {
    // Runs whose lengths round to the same hundredth count as one length; the map yields them
    // shortest first.
    std::map<long long, Loop> byLength; // hundredths of a centimetre
    Loop run;
    // Runs hold their shapes in the kit's order (longest first): one per multiset.
    auto grow = [&](auto&& self, int from) -> void {
        const float length = LengthOf(kit, run);
        const long long key = std::llround(length * 100.0f);
        auto [it, added] = byLength.emplace(key, run);
        if (!added && run.size() < it->second.size())
            it->second = run;
        if (static_cast<int>(run.size()) >= maxPieces)
            return;
        for (int s = from; s < kit.FirstCurve(); ++s) {
            // A piece that would pass maxLength is skipped, but the shorter ones after it in the
            // kit's order may still fit.
            if (length + kit.Shapes[s].Def().StraightLength > maxLength)
                continue;
            run.push_back(LoopPiece{s, 0, 0});
            self(self, s);
            run.pop_back();
        }
    };
    grow(grow, 0);
    std::vector<Loop> runs;
    for (auto& [key, found] : byLength)
        runs.push_back(std::move(found));
    return runs;
}

int TightestCurve(const PieceKit& kit, int turn) {
    int best = -1;
    // Only curves whose angle divides turn qualify; the smallest inner radius wins, and on a tie
    // the earlier shape stays.
    for (int c = kit.FirstCurve(); c < static_cast<int>(kit.Shapes.size()); ++c)
        if (turn % kit.Shapes[c].Def().CurveAngle == 0 &&
            (best < 0 ||
             kit.Shapes[c].Def().CurveInnerRadius < kit.Shapes[best].Def().CurveInnerRadius))
            best = c;
    return best;
}

void DogBoneSeeds(const PieceKit& kit, float maxLength, const LoopSink& sink) {
    const int main = MainStraight(kit);
    if (main < 0)
        return;
    const float step = kit.Shapes[main].Def().StraightLength;
    for (int c = kit.FirstCurve(); c < static_cast<int>(kit.Shapes.size()); ++c) {
        const int angle = kit.Shapes[c].Def().CurveAngle;
        // The shape must make the kink exactly. E.g. a 22.5-degree curve (90) gives kinks of 2
        // right curves and a bulb of (720+360)/90 = 12 left ones; the kinks turn against the bulb,
        // so the half turns 270 - 90 = 180 degrees and Doubled closes it.
        if (KINK % angle != 0)
            continue;
        const Loop kink = CurveRun(c, KINK / angle, PS_RIGHT);
        const Loop bulb = CurveRun(c, (HALF_TURN + 2 * KINK) / angle, PS_LEFT);
        for (int k = 1; k * step <= maxLength; ++k)
            sink(Doubled(Joined({Loop(k, LoopPiece{main, 0, 0}), kink, bulb, kink})));
    }
}

Loop SmallestLoop(const PieceKit& kit, int curveShape) {
    const int angle = kit.Shapes[curveShape].Def().CurveAngle;
    return Doubled(CurveRun(curveShape, HALF_TURN / angle, PS_LEFT));
}

void SymmetricSeeds(const PieceKit& kit, float maxLength, const LoopSink& sink) {
    const int main = MainStraight(kit);
    // runs starts with the empty run, so each shape that makes a half turn also yields its circle.
    std::vector<Loop> runs{Loop{}};
    if (main >= 0) {
        const float step = kit.Shapes[main].Def().StraightLength;
        // Each run is k main straights plus at most one other straight, bounded by k + 1 main
        // lengths whatever the extra is. extra == main is skipped because the next k makes that
        // run, and k = 0 with no extra because the empty run is already held.
        for (int k = 0; (k + 1) * step <= maxLength; ++k)
            for (int extra = -1; extra < kit.FirstCurve(); ++extra) {
                if (extra == main || (k == 0 && extra < 0))
                    continue;
                Loop run(k, LoopPiece{main, 0, 0});
                if (extra >= 0)
                    run.push_back(LoopPiece{extra, 0, 0});
                runs.push_back(std::move(run));
            }
    }
    for (int c = kit.FirstCurve(); c < static_cast<int>(kit.Shapes.size()); ++c) {
        const int angle = kit.Shapes[c].Def().CurveAngle;
        if (HALF_TURN % angle == 0)
            for (const Loop& a : runs)
                sink(Doubled(Joined({a, CurveRun(c, HALF_TURN / angle, PS_LEFT)})));
        // Every ordered pair of non-empty runs is tried, so each quarter-turning shape yields up
        // to the square of the run count.
        if (QUARTER_TURN % angle == 0)
            for (const Loop& a : runs)
                for (const Loop& b : runs)
                    if (!a.empty() && !b.empty()) {
                        const Loop corner = CurveRun(c, QUARTER_TURN / angle, PS_LEFT);
                        sink(Doubled(Joined({a, corner, b, corner})));
                    }
    }
}

LobeEnds EndsOfLobe(const PieceKit& kit, const LoopPiece& first) {
    const L_PARTDEF& road = DefOf(kit, first);
    // Both roads are laid from the origin, and cu, cv is a road's middle in its own frame. The
    // second road's heading is set three quarter turns round, then its start is moved so its
    // middle meets the first road's middle at right angles. Both roads use the first road's
    // dimensions.
    const PartFrame firstFrame(Pose{}, 1.0f);
    const float cu = road.StraightWidth / 2, cv = road.StraightLength / 2;
    Pose arrive{0.0f, 0.0f, NormalizeAngle(-3 * QUARTER_TURN)};
    const PartFrame secondFrame(arrive, 1.0f);
    arrive.X = firstFrame.WorldX(cu, cv) - secondFrame.WorldX(cu, cv);
    arrive.Y = firstFrame.WorldY(cu, cv) - secondFrame.WorldY(cu, cv);
    return {After(kit, first, Pose{}), arrive};
}

EightRoads RoadsOf(const PieceKit& kit, bool bridge) {
    // A bridge uses the main straight in both roads, the second at height 1, and is usable
    // whenever the kit has a straight.
    if (!bridge)
        return {{CROSSING_FIRST, 0, 0}, {CROSSING_SECOND, 0, 0}, kit.Crossing.Usable()};
    const int main = MainStraight(kit);
    return {{main, 0, 0}, {main, 0, 1}, main >= 0};
}

Loop FigureEight(const EightRoads& roads, const Lobe& upper, const Lobe& lower) {
    Loop first = upper.Pieces, second = Mirrored(lower.Pieces);
    // Only the upper lobe's last run, which leads into the second pass, and the lower lobe's first
    // run, which leaves it, are raised; the curves stay at their height.
    if (roads.Second.Height > 0) {
        // The second pass and the straights either side of it go over.
        for (size_t k = first.size() - upper.LastRun.size(); k < first.size(); ++k)
            first[k].Height = roads.Second.Height;
        for (size_t k = 0; k < lower.FirstRun.size(); ++k)
            second[k].Height = roads.Second.Height;
    }
    // Laid in order: first road, upper lobe, second road, then the lower lobe mirrored so it turns
    // right.
    return Joined({{roads.First}, first, {roads.Second}, second});
}

namespace {

// Pairs of lobes whose misses cancel: the lower lobe is the upper one
// mirrored across the crossing's diagonal, which takes a miss (x, y) to
// (-y, -x); the pairs spread from small to large figure-eights.
std::vector<std::pair<size_t, size_t>> CancellingPairs(const std::vector<Lobe>& lobes) {
    // Misses are bucketed on a PAIR_SLACK_CM grid, so each lobe looks only at the 3 × 3 cells
    // round the miss it wants before checking the exact distance.
    const auto cell = [](float v) { return std::lround(v / PAIR_SLACK_CM); };
    std::multimap<std::pair<long, long>, size_t> byMiss;
    for (size_t i = 0; i < lobes.size(); ++i)
        byMiss.emplace(std::make_pair(cell(lobes[i].MissX), cell(lobes[i].MissY)), i);
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t j = 0; j < lobes.size(); ++j) {
        const float wantX = lobes[j].MissY, wantY = lobes[j].MissX;
        for (long cx = cell(wantX) - 1; cx <= cell(wantX) + 1; ++cx)
            for (long cy = cell(wantY) - 1; cy <= cell(wantY) + 1; ++cy) {
                // Only partners at index j or before are kept, so each unordered pair appears
                // once; a lobe whose miss is unchanged by the swap can pair with itself.
                const auto [from, to] = byMiss.equal_range({cx, cy});
                for (auto it = from; it != to; ++it)
                    if (it->second <= j &&
                        std::hypot(lobes[it->second].MissX - wantX,
                                   lobes[it->second].MissY - wantY) <= PAIR_SLACK_CM)
                        pairs.push_back({it->second, j});
            }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
        return lobes[a.first].Length + lobes[a.second].Length <
               lobes[b.first].Length + lobes[b.second].Length;
    });
    if (pairs.size() <= MAX_EIGHTS)
        return pairs;
    std::vector<std::pair<size_t, size_t>> spread;
    // Evenly spaced picks: with 1200 pairs, k*1199/599 runs from index 0 to 1199.
    for (size_t k = 0; k < MAX_EIGHTS; ++k)
        spread.push_back(pairs[k * (pairs.size() - 1) / (MAX_EIGHTS - 1)]);
    return spread;
}

} // namespace

std::vector<Lobe> FigureEightSeeds(const PieceKit& kit, const EightRoads& roads, float maxLength,
                                   int maxLobes, const LoopSink& sink) {
    if (!roads.Usable)
        return {};
    const std::vector<Lobe> lobes = AllLobes(kit, roads.First, maxLength);
    for (const auto& [i, j] : CancellingPairs(lobes))
        sink(FigureEight(roads, lobes[i], lobes[j]));
    // The lobes that close alone pair with any other later on.
    std::vector<Lobe> exact;
    // Two lobes each within half the slack of closing are within the whole slack of each other's
    // swapped miss, so any two of them pass the pairing test.
    for (const Lobe& lobe : lobes)
        if (std::hypot(lobe.MissX, lobe.MissY) <= PAIR_SLACK_CM / 2)
            exact.push_back(lobe);
    return Spread(std::move(exact), maxLobes);
}
