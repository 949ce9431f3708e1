#include "LoopRamps.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

constexpr double QUARTER_RADIANS = 3.14159265358979323846 / (FULL_TURN / 2);
// Kept below a gradient by this much, for float rounding.
constexpr double ROUNDING_MARGIN = 0.999;

// The shorter lane of a piece, mm.
double ShorterLaneMm(const PieceKit& kit, const LoopPiece& piece) {
    const L_PARTDEF& def = DefOf(kit, piece);
    if (def.Type != PT_Curve)
        return def.StraightLength * 10.0;
    const T_PART part = PartOf(kit, piece);
    const double radius =
        std::min(LaneRadius(def, part.Status, true), LaneRadius(def, part.Status, false));
    return radius * def.CurveAngle * QUARTER_RADIANS * 10.0;
}

// Levels a piece may climb from one joint to the other at a gradient.
double ClimbAllowed(const PieceKit& kit, const SystemHeights& heights, double percent,
                    const LoopPiece& piece) {
    return ROUNDING_MARGIN * percent / 100.0 * ShorterLaneMm(kit, piece) / heights.LevelMm;
}

// Where the one raised run starts and how long it is; false for none, more
// than one, or the whole loop.
bool RaisedRun(const Loop& loop, size_t& first, size_t& count) {
    const size_t n = loop.size();
    const auto raised = [&](size_t k) { return loop[k % n].Height > 0; };
    size_t starts = 0;
    count = 0;
    for (size_t k = 0; k < n; ++k) {
        count += raised(k);
        if (raised(k) && !raised(k + n - 1)) {
            first = k;
            ++starts;
        }
    }
    return starts == 1;
}

// The levels of a piece and the one before it, going down a ramp.
using RampState = std::pair<int, int>;

// The level of each piece on the way to the floor, back from the last step.
std::vector<int> LevelsTo(const std::vector<std::map<RampState, RampState>>& steps) {
    std::vector<int> levels;
    RampState at{0, 0};
    for (size_t s = steps.size(); s-- > 0;) {
        levels.push_back(at.second);
        at = steps[s].at(at);
    }
    std::reverse(levels.begin(), levels.end());
    return levels;
}

// The shortest ramp from the top down along pieces (the first the run's last
// piece, at the top): the level of each piece after the first, the last two
// on the floor; empty when the pieces end first.
std::vector<int> ShortestRamp(const PieceKit& kit, const SystemHeights& heights, double percent,
                              int top, const std::vector<LoopPiece>& pieces) {
    // Each step's states, with the state each came from.
    std::vector<std::map<RampState, RampState>> steps;
    std::set<RampState> now{{top, top}};
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        std::map<RampState, RampState> next;
        const double allowed = 2.0 * ClimbAllowed(kit, heights, percent, pieces[i]);
        for (const RampState& state : now)
            for (int level = state.second; level >= 0; --level)
                if (state.first - level <= allowed)
                    next.emplace(RampState{state.second, level}, state);
        steps.push_back(next);
        if (next.count({0, 0}))
            return LevelsTo(steps);
        now.clear();
        for (const auto& entry : next)
            now.insert(entry.first);
    }
    return {};
}

} // namespace

int OverpassLevel(const SystemHeights& heights) {
    return static_cast<int>(std::ceil((heights.ClearanceMm + heights.DeckMm) / heights.LevelMm));
}

namespace {

bool RampsAt(const PieceKit& kit, const SystemHeights& heights, double percent, Loop& loop) {
    size_t first = 0, count = 0;
    const int top = OverpassLevel(heights);
    if (!RaisedRun(loop, first, count) || top > INT8_MAX)
        return false;
    const size_t n = loop.size();
    const size_t last = (first + count - 1) % n;
    // The pieces off the run, from its end round to its start.
    std::vector<size_t> off;
    for (size_t k = 1; k <= n - count; ++k)
        off.push_back((last + k) % n);
    std::vector<LoopPiece> ahead{loop[last]}, behind{loop[first]};
    for (size_t k : off)
        ahead.push_back(loop[k]);
    for (auto k = off.rbegin(); k != off.rend(); ++k)
        behind.push_back(loop[*k]);
    const std::vector<int> up = ShortestRamp(kit, heights, percent, top, ahead);
    const std::vector<int> down = ShortestRamp(kit, heights, percent, top, behind);
    if (up.empty() || down.empty() || up.size() + down.size() > off.size())
        return false;
    for (LoopPiece& piece : loop)
        piece.Height = 0;
    for (size_t k = 0; k < count; ++k)
        loop[(first + k) % n].Height = static_cast<int8_t>(top);
    for (size_t k = 0; k < up.size(); ++k)
        loop[off[k]].Height = static_cast<int8_t>(up[k]);
    for (size_t k = 0; k < down.size(); ++k)
        loop[off[off.size() - 1 - k]].Height = static_cast<int8_t>(down[k]);
    return true;
}

} // namespace

// Comfortable ramps where the pieces allow them, else ramps as steep as the
// system's cars manage.
bool WithRamps(const PieceKit& kit, const SystemHeights& heights, Loop& loop) {
    return RampsAt(kit, heights, heights.ComfortablePercent, loop) ||
           RampsAt(kit, heights, heights.MaximumPercent, loop);
}
