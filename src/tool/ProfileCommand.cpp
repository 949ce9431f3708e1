/*
 * Writes the side view of one track of a loaded design to an SVG, PNG or CSV file, chosen by the
 * extension of -o. The track is picked by its --track number, and the side view is built with the
 * tool's heights for the design's system.
 */
#include "DesignDocument.h"
#include "PaintedDesign.h"
#include "ToolHeights.h"
#include "base/TextValues.h"
#include "base/TextWriter.h"
#include "render/SideViewFile.h"

int ProfileCommand(const ToolArgs& args) {
    if (!args.Options.count("o"))
        return UsageError("profile needs -o OUT (.svg, .png or .csv)");
    const std::string out = args.Options.at("o");
    const std::string ext = Extension(out);
    if (ext != "svg" && ext != "png" && ext != "csv")
        return UsageError("profile writes .svg, .png or .csv, not " + out);
    std::string error, message;
    auto document = LoadToolDesign(args, "profile", error, message);
    if (!document)
        return Fail(error);
    T_DESIGN& design = document->Design;
    // Without --track the first track, number 1, is profiled.
    const int number =
        args.Options.count("track") ? ClampToInt32(ParseLong(args.Options.at("track"))) : 1;
    int slot = -1;
    // Every slot is scanned, so if several in-use slots report the same number, the last one found
    // is used.
    for (int s = 0; s < MAX_TRACKS; ++s)
        if (design.Tracks[s].InUse && design.TrackNumber(s) == number)
            slot = s;
    if (slot < 0)
        return UsageError("--track needs the number of a track of the design");
    const SideView view = SideViewOf(design, slot, ToolHeights(args, design.Brand));
    // A picture is painted with fonts, which want the application object.
    const auto application = ext == "png" ? GuiApplication() : nullptr;
    return WriteSideViewFile(view, out) ? 0 : Fail("cannot write " + out);
}
