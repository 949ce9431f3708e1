/*
 * Prints where each part of a loaded design is placed, as CSV on standard output. Panel view
 * options come from the arguments, and the design is placed through that panel's view and colour
 * lanes. The placement is sorted by height, and each placed part becomes one row that names its
 * track slot and its index within that slot.
 */
#include "DesignDocument.h"
#include "base/TextValues.h"
#include "geometry/Placement.h"
#include "view/Panel.h"

#include <cstdio>

namespace {

// Prints the colour as 0x followed by at least six upper-case hex digits, so 255 gives 0x0000FF.
std::string Hex(Rgb colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", colour);
    return text;
}

} // namespace

int PlaceCommand(const ToolArgs& args) {
    std::string error, message;
    auto panel = std::make_unique<P_PANEL>();
    if (!SetUpPanelOptions(args, *panel, error))
        return UsageError(error);
    auto document = LoadToolDesign(args, "place", error, message);
    if (!document)
        return Fail(error);
    if (!message.empty())
        std::fprintf(stderr, "%s\n", message.c_str());
    auto placement = NewPlacement();
    PlaceDesign(*placement, panel->View, document->Design, panel->ColorLanes);
    // Sorting before the loop makes the CSV rows come out in height order.
    SortPlacementByHeight(*placement);
    std::string csv = "slot,part,code,x,y,angle,fill,lane1,lane2,anchor\n";
    for (int i = 0; i < placement->Count; ++i) {
        const T_PLACED& placed = placement->Entries[i];
        // A row shows -1 for any value that LocatePart does not set.
        int slot = -1, index = -1;
        document->Design.LocatePart(placed.Part, slot, index);
        csv += std::to_string(slot) + "," + std::to_string(index) + "," + placed.Part->Def->Code +
               "," + FormatFloat(placed.X) + "," + FormatFloat(placed.Y) + "," +
               std::to_string(placed.Angle) + "," + Hex(placed.FillColor) + "," +
               Hex(placed.FirstLaneColor) + "," + Hex(placed.SecondLaneColor) + "," +
               (placed.Anchor ? "1" : "0") + "\n";
    }
    WriteOut(csv);
    return 0;
}
