/*
 * Turns a brand's part definitions and a per-part budget into a PieceKit. Usable parts are grouped
 * into shapes of interchangeable geometry with summed budgets, and the first crossing part with
 * any budget becomes the kit's crossing. Shapes are then ordered straights before curves,
 * straights longest first, and curves by inner radius then angle. The loop builders rely on this
 * order when they index from FirstCurve.
 */
#include "PieceKit.h"

#include "defs/SharedPiece.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace {

// The cast through unsigned char keeps tolower's argument non-negative.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An unlimited budget buys plain track: the special pieces (lane changers,
// pit lanes, crossings, chicanes) are bought for what they do, not to fill a
// straight's place.
bool IsPlainTrack(const L_PARTDEF& def) {
    const std::string text = Lower(def.Description);
    for (const char* special : {"chang", "crossover", "crossing", "crossroads", "pit", "chicane",
                                "swipe", "start", "power", "bank"})
        if (text.find(special) != std::string::npos)
            return false;
    return true;
}

bool SameShape(const L_PARTDEF& a, const L_PARTDEF& b) {
    // Sizes must agree within a thousandth; curves also need the same angle and equal border
    // widths.
    constexpr float SAME = 0.001f;
    if (a.Type != b.Type)
        return false;
    if (a.Type == PT_Straight)
        return std::fabs(a.StraightLength - b.StraightLength) < SAME &&
               std::fabs(a.StraightWidth - b.StraightWidth) < SAME;
    return a.CurveAngle == b.CurveAngle &&
           std::fabs(a.CurveInnerRadius - b.CurveInnerRadius) < SAME &&
           std::fabs(a.CurveOuterRadius - b.CurveOuterRadius) < SAME &&
           a.OuterBorderWidth == b.OuterBorderWidth && a.InnerBorderWidth == b.InnerBorderWidth;
}

bool Usable(const L_BRAND& brand, const L_PARTDEF& def, int64_t budget) {
    // A straight needs a positive length; a curve needs an angle up to 720 quarter degrees (a half
    // turn) and an outer radius beyond the inner.
    const bool shaped = (def.Type == PT_Straight && def.StraightLength > 0) ||
                        (def.Type == PT_Curve && def.CurveAngle > 0 && def.CurveAngle <= 720 &&
                         def.CurveOuterRadius > def.CurveInnerRadius);
    if (!shaped || budget <= 0 || def.CrossTrack || IsCrossingPart(brand, def) ||
        FirstRoadOf(brand, def))
        return false;
    // A limited budget accepts any shaped part; an unlimited one accepts only plain track.
    return budget < UNLIMITED_PARTS || IsPlainTrack(def);
}

int64_t Budget(const std::vector<int64_t>& budget, int index) {
    // A part past the end of budget, or with a negative entry, gets none.
    return index < static_cast<int>(budget.size()) ? std::max<int64_t>(budget[index], 0) : 0;
}

} // namespace

bool IsCrossingPart(const L_BRAND& brand, const L_PARTDEF& def) {
    return IsCrossingRoad(brand, def) && !FirstRoadOf(brand, def);
}

long long KitCurveTurn(const PieceKit& kit) {
    long long turn = 0;
    for (const KitShape& shape : kit.Shapes)
        if (shape.Curve())
            turn += shape.Total * shape.Def().CurveAngle;
    return turn;
}

int PieceKit::FirstCurve() const {
    // Equals Shapes.size() when there is no curve, so loops from FirstCurve to the end then do
    // nothing.
    int i = 0;
    while (i < static_cast<int>(Shapes.size()) && !Shapes[i].Curve())
        ++i;
    return i;
}

PieceKit KitOf(L_BRAND& brand, const std::vector<int64_t>& budget) {
    PieceKit kit;
    for (int i = 0; i < std::clamp(brand.PartCount, 0, MAX_PARTDEFS); ++i) {
        L_PARTDEF& def = brand.Parts[i];
        const int64_t allowed = std::min(Budget(budget, i), UNLIMITED_PARTS);
        // Only the first crossing part with budget is taken; any later one reaches Usable, which
        // rejects it. With no second road the same part serves both, and the crossing's Usable
        // then needs a budget of two.
        if (!kit.Crossing.FirstRoad && IsCrossingPart(brand, def) && allowed > 0) {
            L_PARTDEF* second = const_cast<L_PARTDEF*>(SecondRoadOf(brand, def));
            kit.Crossing.FirstRoad = &def;
            kit.Crossing.SecondRoad = second ? second : &def;
            kit.Crossing.FirstBudget = allowed;
            kit.Crossing.SecondBudget =
                second ? std::min(Budget(budget, brand.IndexOfPart(second)), UNLIMITED_PARTS)
                       : allowed;
            continue;
        }
        if (!Usable(brand, def, allowed))
            continue;
        auto same = std::find_if(kit.Shapes.begin(), kit.Shapes.end(),
                                 [&](const KitShape& s) { return SameShape(s.Def(), def); });
        if (same == kit.Shapes.end())
            same = kit.Shapes.insert(kit.Shapes.end(), KitShape{});
        same->Parts.push_back(&def);
        same->Budget.push_back(allowed);
        // Saturates, so a shape with unlimited parts stays at UNLIMITED_PARTS and the sum cannot
        // overflow.
        same->Total = std::min(same->Total + allowed, UNLIMITED_PARTS);
    }
    // Stable, so shapes that tie keep the brand's order.
    std::stable_sort(kit.Shapes.begin(), kit.Shapes.end(),
                     [](const KitShape& a, const KitShape& b) {
                         if (a.Curve() != b.Curve())
                             return !a.Curve();
                         if (!a.Curve())
                             return a.Def().StraightLength > b.Def().StraightLength;
                         return std::tie(a.Def().CurveInnerRadius, a.Def().CurveAngle) <
                                std::tie(b.Def().CurveInnerRadius, b.Def().CurveAngle);
                     });
    return kit;
}
