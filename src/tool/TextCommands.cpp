/*
 * Converts between designs and their one-line-per-track text. lay reads the first positional
 * argument as text for one new track in a new design of the given system, and writes the design to
 * -o through an atomic file write. text prints each in-use track that holds more than the empty
 * part as one line.
 */
#include "DesignDocument.h"
#include "defs/Definitions.h"
#include "design/LayoutText.h"

#include <iostream>
#include <memory>

// lay: one track of a system from its text, written as a design.
int LayCommand(const ToolArgs& args) {
    if (!args.Options.count("brand"))
        return UsageError("lay needs --brand NAME");
    if (!args.Options.count("o"))
        return UsageError("lay needs -o OUT.tr3");
    std::string error;
    bool brandUnknown = false;
    auto document = NewToolDesign(args, error, brandUnknown);
    if (!document)
        return brandUnknown ? UsageError(error) : Fail(error);
    T_DESIGN& design = document->Design;
    const LayoutTextResult read = ReadLayoutText(*design.Brand, args.Positional[0]);
    // Text that does not parse is reported as a usage error, and no file is written.
    if (!read.Error.empty())
        return UsageError(read.Error);
    T_TRACK& track = *design.AllocateTrack();
    for (const T_PART& part : read.Parts)
        track.InsertCopyAfter(nullptr, part);
    const std::string& out = args.Options.at("o");
    return WriteFileAtomically(out, document->Text()) ? 0 : Fail("cannot write " + out);
}

// text: every track of a design as one line of that text.
int TextCommand(const ToolArgs& args) {
    std::string error, message;
    auto document = LoadToolDesign(args, "text", error, message);
    if (!document)
        return Fail(error);
    if (!message.empty())
        std::cerr << message << "\n";
    std::string lines;
    for (const T_TRACK& track : document->Design.Tracks)
        if (track.InUse && !track.HoldsOnlyEmptyPart())
            lines += TrackText(track) + "\n";
    WriteOut(lines);
    return 0;
}
