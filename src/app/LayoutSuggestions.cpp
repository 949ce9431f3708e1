/*
 * Links the layout-suggestion dialog to the generator. It turns the user's request into
 * SuggestOptions and phrases the texts the dialog shows during the search, after it and under each
 * proposal. OptionsForRequest has to succeed before a search, because it fills the options from
 * the design's brand, the room and the user's heights. ProposalCaption lays a proposal into a
 * scratch design so that the user's car can be simulated on it.
 */
#include "LayoutSuggestions.h"

#include "Appl.h"
#include "base/UiText.h"
#include "generate/PieceKit.h"
#include "report/TrackList.h"
#include "sim/LapSimulation.h"

#include <algorithm>
#include <memory>

namespace {

constexpr double CM_PER_METRE = 100.0;
constexpr double CM_PER_FOOT = 30.48;

} // namespace

bool RoomHasOutline(const A_APPL& appl) {
    return !RoomBoard(appl.Room.Layer).Empty();
}

bool BrandHasCrossing(A_APPL& appl) {
    L_BRAND* brand = appl.Design.Design.Brand;
    // The kit is taken with an unlimited budget, so a crossing counts even when the user has none
    // in stock.
    return brand && KitOf(*brand, UnlimitedBudget(*brand)).Crossing.Usable();
}

bool OptionsForRequest(A_APPL& appl, const SuggestRequest& request, SuggestOptions& options,
                       std::string& error) {
    T_DESIGN& design = appl.Design.Design;
    if (!design.Brand) {
        error = Texts::Mark("The design has no track system to suggest layouts of.");
        return false;
    }
    // Reset first so no field of an earlier request carries over; on a later failure the options
    // are left part filled.
    options = SuggestOptions{};
    // With UseRoom set, WidthCm and HeightCm are ignored.
    options.Table = request.UseRoom ? RoomBoard(appl.Room.Layer)
                                    : RectangleBoard(request.WidthCm, request.HeightCm);
    if (options.Table.Empty()) {
        error = Texts::Mark("The room has no closed outline: draw one with the room wizard first.");
        return false;
    }
    options.Budget =
        request.InStockOnly ? StockBudget(*design.Brand) : UnlimitedBudget(*design.Brand);
    options.MinimumLapCm = static_cast<float>(request.MinimumLapCm);
    options.Crossing = request.Crossing;
    options.Bridges = request.Bridges;
    options.Heights = HeightsFor(design.Brand, appl.ChosenHeights);
    // A count of zero or less is raised to 1, so at least one layout is asked for.
    options.Count = std::max(request.Count, 1);
    options.Order = request.Order;
    // Stock holds the stock budget even when Budget is unlimited.
    options.Stock = StockBudget(*design.Brand);
    options.Seed = request.Seed;
    options.TimeLimitSeconds = request.TimeLimitSeconds;
    return true;
}

std::string FoundSummary(long long found) {
    return Texts::Fill(Texts::Mark("%1 distinct layouts found"), {std::to_string(found)});
}

std::string ProgressSummary(long long found, bool tryingAll) {
    if (!tryingAll)
        return FoundSummary(found);
    return Texts::Fill(Texts::Mark("Trying every layout: %1 found"), {std::to_string(found)});
}

std::string ResultSummary(const SuggestResult& result, SuggestOrder order) {
    const char* key = Texts::Mark("%1 layouts from %2 candidates; the longest laps first.");
    if (order == SuggestOrder::Technical)
        key = Texts::Mark("%1 layouts from %2 candidates; the most technical first.");
    else if (order == SuggestOrder::Equal)
        key = Texts::Mark("%1 layouts from %2 candidates; the most equal lanes first.");
    else if (order == SuggestOrder::Buy)
        key = Texts::Mark("%1 layouts from %2 candidates; the fewest parts to buy first.");
    const std::string shown = Texts::Fill(
        key, {std::to_string(result.Layouts.size()), std::to_string(result.Candidates)});
    // A search that did not complete only adds the count found so far, with no claim about the
    // total.
    if (result.End != SuggestEnd::Complete)
        return shown + " " + FoundSummary(result.Found) + ".";
    const std::string all = std::to_string(result.Found);
    // After a complete search, keeping every layout found (5 kept of 5) says these are all;
    // keeping 8 of 23 instead says that 23 exist.
    if (static_cast<long long>(result.Layouts.size()) >= result.Found)
        return Texts::Fill(Texts::Mark("These are all %1 layouts your parts make on this board."),
                           {all}) +
               " " + shown;
    return shown + " " +
           Texts::Fill(Texts::Mark("The search is complete: your parts make %1 layouts on this "
                                   "board."),
                       {all});
}

std::string ProposalCaption(A_APPL& appl, const SuggestedLayout& layout, char decimalPoint) {
    const bool metric = appl.Metric;
    // For example, a 534 cm lap shows as 534 / 100 = 5.34 m, or 534 / 30.48 = 17.52 ft.
    const double length = layout.LapCm() / (metric ? CM_PER_METRE : CM_PER_FOOT);
    std::string caption =
        Texts::Fill(metric ? Texts::Mark("%1 m, %2 parts") : Texts::Mark("%1 ft, %2 parts"),
                    {FormatDecimals(length, 2, decimalPoint), std::to_string(layout.Parts.size())});
    L_BRAND* brand = appl.Design.Design.Brand;
    if (!brand)
        return caption;
    // The scratch design needs a part definition to point at; emptyDef is declared first, so it is
    // destroyed after the design.
    L_PARTDEF emptyDef;
    auto design = std::make_unique<T_DESIGN>(&emptyDef);
    LayLayout(*design, *brand, layout);
    const std::vector<TrackLaps> laps = SimulateDesign(
        *design, appl.RaceCar.Values, HeightsFor(design->Brand, appl.ChosenHeights).LevelMm);
    // Only a closed first track gets a time; with no track or an open one, the caption stays
    // without it.
    if (!laps.empty() && laps[0].Closed) {
        // Lane1 and Lane2 are compared to pick the shorter lane's lap; a tie takes lane 0.
        const LaneLap& shorter = laps[0].Lanes[layout.Lane1 <= layout.Lane2 ? 0 : 1];
        caption = Texts::Fill(Texts::Mark("%1, %2 s"),
                              {caption, FormatDecimals(shorter.LapTime, 2, decimalPoint)});
    }
    return caption;
}
