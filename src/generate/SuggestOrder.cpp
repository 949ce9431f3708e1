/*
 * Measures suggested layouts and ranks them. Corners, radius changes and the parts to buy beyond
 * stock are counted from a layout's parts. RanksBefore orders two layouts by the chosen
 * SuggestOrder, then by the longer lap, then by more direction changes.
 */
#include "SuggestOrder.h"

#include "defs/SharedPiece.h"
#include "geometry/PartGeometry.h"

#include <cmath>

namespace {

constexpr double CM_PER_METRE = 100.0;

bool IsCurve(const T_PART& part) {
    return part.Def && part.Def->Type == PT_Curve;
}

float RadiusOf(const T_PART& part) {
    // Inner plus outer is twice the middle radius; it is only ever compared for equality.
    return part.Def->CurveInnerRadius + part.Def->CurveOuterRadius;
}

} // namespace

// Names must match exactly; order is left as it was when none does.
bool ParseSuggestOrder(const std::string& name, SuggestOrder& order) {
    const std::pair<const char*, SuggestOrder> names[] = {{"lap", SuggestOrder::Lap},
                                                          {"technical", SuggestOrder::Technical},
                                                          {"equal", SuggestOrder::Equal},
                                                          {"buy", SuggestOrder::Buy}};
    for (const auto& [text, value] : names)
        if (name == text) {
            order = value;
            return true;
        }
    return false;
}

int CornersOf(const std::vector<T_PART>& parts) {
    const size_t n = parts.size();
    int corners = 0;
    bool allOneBend = n > 0;
    // A curve starts a corner when the part before it, wrapping round, is not a curve or turns the
    // other way. E.g. straight, four lefts, straight, four lefts gives 2.
    for (size_t i = 0; i < n; ++i) {
        const T_PART& part = parts[i];
        const T_PART& before = parts[(i + n - 1) % n];
        if (!IsCurve(part))
            allOneBend = false;
        else if (!IsCurve(before) || TurnsLeft(before.Status) != TurnsLeft(part.Status))
            ++corners;
    }
    // A circle of curves has no start of a bend, yet is one.
    return corners == 0 && allOneBend ? 1 : corners;
}

int RadiusChangesOf(const std::vector<T_PART>& parts) {
    std::vector<float> radii;
    for (const T_PART& part : parts)
        if (IsCurve(part))
            radii.push_back(RadiusOf(part));
    int changes = 0;
    // Each curve is compared with the next curve, wrapping round and skipping straights between;
    // radii a, a, b give 2 changes.
    for (size_t i = 0; i < radii.size(); ++i)
        changes += radii[i] != radii[(i + 1) % radii.size()];
    return changes;
}

int64_t PartsToBuy(const L_BRAND& brand, const std::vector<T_PART>& parts,
                   const std::vector<int64_t>& stock) {
    std::vector<int64_t> used(stock.size(), 0);
    int64_t toBuy = 0;
    for (const T_PART& part : parts) {
        // Parts without a def, or for which FirstRoadOf finds a part, are not counted; a part
        // outside the stock list counts once per use.
        if (!part.Def || FirstRoadOf(brand, *part.Def))
            continue;
        const int index = brand.IndexOfPart(part.Def);
        if (index < 0 || index >= static_cast<int>(stock.size()))
            ++toBuy;
        else if (++used[index] > stock[index])
            ++toBuy;
    }
    return toBuy;
}

double TechnicalScore(const SuggestedLayout& layout) {
    const double metres = layout.LapCm() / CM_PER_METRE;
    // Catches zero, negative and NaN laps.
    if (!(metres > 0))
        return 0.0;
    return (layout.Corners + layout.DirectionChanges + layout.RadiusChanges) / metres;
}

// A strict order for sorting: the chosen criterion first (higher technical score, closer lane
// lengths, fewer parts to buy), then the longer lap, then more direction changes.
bool RanksBefore(SuggestOrder order, const SuggestedLayout& x, const SuggestedLayout& y) {
    switch (order) {
    case SuggestOrder::Technical:
        if (TechnicalScore(x) != TechnicalScore(y))
            return TechnicalScore(x) > TechnicalScore(y);
        break;
    case SuggestOrder::Equal: {
        const float dx = std::fabs(x.Lane1 - x.Lane2), dy = std::fabs(y.Lane1 - y.Lane2);
        if (dx != dy)
            return dx < dy;
        break;
    }
    case SuggestOrder::Buy:
        if (x.ToBuy != y.ToBuy)
            return x.ToBuy < y.ToBuy;
        break;
    case SuggestOrder::Lap:
        break;
    }
    if (x.LapCm() != y.LapCm())
        return x.LapCm() > y.LapCm();
    return x.DirectionChanges > y.DirectionChanges;
}
