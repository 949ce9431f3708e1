/*
 * Builds the sentences that tell a user why their parts cannot close a loop or make a
 * figure-eight, each followed where possible by what to buy. Two kits of the brand are made: one
 * from the user's budget, which gives the total curve turn, and one from an unlimited budget,
 * which names pieces that could be bought. A loop shortfall returns as soon as its sentences are
 * added. The figure-eight is checked only when crossings or bridges were asked for. Nothing is
 * said at all when an owned curve shape is unlimited.
 */
#include "WhyNot.h"

#include "PieceKit.h"
#include "base/UiText.h"

#include <algorithm>

namespace {

// A curve whose total reaches UNLIMITED_PARTS means the turn can never run short, so
// WhyNotSentences returns no sentences.
bool Unlimited(const PieceKit& kit) {
    return std::any_of(kit.Shapes.begin(), kit.Shapes.end(), [](const KitShape& shape) {
        return shape.Curve() && shape.Total >= UNLIMITED_PARTS;
    });
}

// The quarter count is divided by 4, and the second argument is 0 only for whole degrees: 360
// quarters gives 0, 362 gives 1.
std::string Degrees(long long quarters) {
    return Texts::Number(quarters / 4.0, quarters % 4 == 0 ? 0 : 1);
}

// The curve to buy more of: the one the user owns most of (racers add to
// the radius they have), else the longest of the tightest radius.
const L_PARTDEF* CurveToBuy(const PieceKit& owned, const PieceKit& any) {
    // Only a strictly greater Total replaces the pick, so among curves owned in equal numbers the
    // first in Shapes wins.
    const KitShape* most = nullptr;
    for (const KitShape& shape : owned.Shapes)
        if (shape.Curve() && (!most || shape.Total > most->Total))
            most = &shape;
    if (most)
        return &most->Def();
    // Nothing owned: the first curve in the unlimited kit sets the radius, and only a curve of
    // that same inner radius with a larger angle replaces it.
    const L_PARTDEF* longest = nullptr;
    for (const KitShape& shape : any.Shapes)
        if (shape.Curve() &&
            (!longest || (shape.Def().CurveInnerRadius == longest->CurveInnerRadius &&
                          shape.Def().CurveAngle > longest->CurveAngle)))
            longest = &shape.Def();
    return longest;
}

std::string Pieces(long long count, const L_PARTDEF& def) {
    return std::to_string(count) + " x " + def.Code;
}

// "3 x C2-450" for the turn missing, or empty.
std::string CurvesToBuy(const PieceKit& owned, const PieceKit& any, long long missing) {
    const L_PARTDEF* curve = CurveToBuy(owned, any);
    // The zero-angle guard keeps the division below from dividing by zero.
    if (missing <= 0 || !curve || curve->CurveAngle <= 0)
        return std::string();
    // Rounds up to whole pieces: 361 quarters missing with a 180-quarter curve gives (361 + 179) /
    // 180 = 3.
    return Pieces((missing + curve->CurveAngle - 1) / curve->CurveAngle, *curve);
}

// An X piece serves both roads; crossing straights take one per road.
std::string CrossingToBuy(const PieceKit& owned, const PieceKit& any) {
    const KitCrossing& crossing = any.Crossing;
    // The brand has no crossing at all, so there is nothing to buy.
    if (!crossing.FirstRoad)
        return std::string();
    // Two different roads means an X piece, and one of them serves both roads.
    if (crossing.FirstRoad != crossing.SecondRoad)
        return Pieces(1, *crossing.FirstRoad);
    // A crossing straight is needed once per road: owning 0 means buying 2, owning 1 means buying
    // 1, and owning 3 still means buying 1 because of the floor of one.
    const int64_t have = owned.Crossing.FirstRoad ? owned.Crossing.FirstBudget : 0;
    return Pieces(std::max<int64_t>(2 - have, 1), *crossing.FirstRoad);
}

std::string BuyForEight(const std::string& curves, const std::string& crossing) {
    // With only one purchase known, the other string is empty, so joining the two fills the
    // single-item sentence.
    if (!curves.empty() && !crossing.empty())
        return Texts::Fill(Texts::Mark("Buy %1 and %2 for a figure-eight."), {curves, crossing});
    if (curves.empty() && crossing.empty())
        return std::string();
    return Texts::Fill(Texts::Mark("Buy %1 for a figure-eight."), {curves + crossing});
}

} // namespace

std::vector<std::string> WhyNotSentences(L_BRAND& brand, const SuggestOptions& options) {
    const PieceKit owned = KitOf(brand, options.Budget);
    if (Unlimited(owned))
        return {};
    // The unlimited kit only names pieces that could be bought; the turn is always measured on the
    // owned kit.
    const PieceKit any = KitOf(brand, UnlimitedBudget(brand));
    const long long turn = KitCurveTurn(owned);
    std::vector<std::string> sentences;
    const auto add = [&](std::string sentence) {
        if (!sentence.empty())
            sentences.push_back(std::move(sentence));
    };
    // The loop check comes first, because a figure-eight needs more turn than a loop.
    if (turn < FULL_TURN) {
        add(Texts::Fill(
            Texts::Mark("No closed loop: your curves turn %1 degrees in all, a loop needs 360."),
            {Degrees(turn)}));
        const std::string curves = CurvesToBuy(owned, any, FULL_TURN - turn);
        if (!curves.empty())
            add(Texts::Fill(Texts::Mark("Buy %1 for a closed loop."), {curves}));
        return sentences;
    }
    // Neither crossings nor bridges were asked for, so no figure-eight is expected.
    if (!options.Crossing && !options.Bridges)
        return sentences;
    // Over a bridge an eight needs no crossing.
    const bool noCrossing = !options.Bridges && !owned.Crossing.Usable();
    if (turn < EIGHT_TURN)
        add(Texts::Fill(noCrossing ? Texts::Mark("No figure-eight: it needs 2 x 270 degrees of "
                                                 "curve and a crossing; you own %1 degrees.")
                                   : Texts::Mark("No figure-eight: it needs 2 x 270 degrees of "
                                                 "curve; you own %1 degrees."),
                        {Degrees(turn)}));
    else if (noCrossing)
        add(any.Crossing.FirstRoad
                ? Texts::Mark("No figure-eight: it needs a crossing, and you own none.")
                : Texts::Fill(Texts::Mark("No figure-eight: %1 has no crossing; ask for bridges."),
                              {brand.Name}));
    // CurvesToBuy returns empty when the turn already reaches EIGHT_TURN, so this can name just a
    // crossing, just curves, or nothing.
    add(BuyForEight(CurvesToBuy(owned, any, EIGHT_TURN - turn),
                    noCrossing ? CrossingToBuy(owned, any) : ""));
    return sentences;
}
