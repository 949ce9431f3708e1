/*
 * Writes a design, its view offset and its freehand layer to a line-based text file and reads them
 * back in the same order. WriteDesign emits a header, then each in-use track through WriteTrack,
 * then the freehand section. LoadDesign reads that order through ReadTrack and ReadParts, which
 * consume every value of a record even when they cannot keep it, so a skipped part or an
 * over-limit track does not shift the values after it. A damaged or incomplete file is reported in
 * place of any unknown-part message.
 */
#include "DesignFile.h"

#include "Design.h"
#include "base/TextReader.h"
#include "base/TextValues.h"
#include "base/TextWriter.h"
#include "base/UiText.h"

#include <algorithm>

namespace {

const char* const EMPTY_PART_CODE = "XXXX";

void WriteTrack(TextWriter& out, int slot, const T_TRACK& track) {
    out.Line("#");
    out.Line("# TRACK " + std::to_string(slot));
    out.Line("#");
    out.Line("# Angle");
    out.Int(track.Angle);
    out.Line("# X");
    out.Float(track.X);
    out.Line("# Y");
    out.Float(track.Y);
    out.Line("# Group");
    // Group and anchor share one number: the low bit is Group and the rest is the anchor. Group
    // set with Anchor 3 writes 1 + 6 = 7, which ReadTrack splits back with & 1 and / 2.
    out.Int((track.Group ? 1 : 0) + 2 * static_cast<int64_t>(track.Anchor));
    // A track holding only the empty part is written with no part records.
    const int records = track.HoldsOnlyEmptyPart() ? 0 : track.PartCount;
    out.Line("# Number of parts");
    out.Int(records);
    out.Line("#");
    for (int j = 0; j < records; ++j) {
        out.Line("#");
        out.Line("# PART " + std::to_string(j));
        out.Text(track.Parts[j].Def->Code);
        out.Line("# Height");
        out.Int(track.Parts[j].Height);
        out.Line("# Status");
        out.Int(track.Parts[j].Status);
    }
}

// Reads one track's part records into track (null for a track beyond the
// design's limit: its records are read past). False when the file ended
// before the records it announced.
bool ReadParts(TextReader& in, T_DESIGN& design, T_TRACK* track, std::string& message) {
    const int32_t records = in.ReadInt();
    int32_t j = 0;
    // Stops early when the file runs out; the short count then makes the result false.
    for (; j < records && in.MoreValues(); ++j) {
        const std::string code = in.ReadText();
        // Only the design's own brand: a design never refers to a part of
        // another brand that happens to share the brand's name.
        L_PARTDEF* def = code == EMPTY_PART_CODE ? nullptr : design.Brand->FindCode(code);
        // A record of the empty code adds no part and no message. Each unknown code overwrites
        // message, so only the last one is reported.
        if (code != EMPTY_PART_CODE && !def)
            message = Texts::Fill(Texts::Mark("Part number '%1' is unknown! SKIPPED!"),
                                  {NameForMessage(code)});
        T_PART* part = def && track ? track->InsertAfter(nullptr) : nullptr;
        // Height and status are read even for a skipped record, which leaves the reader on the
        // next record's code.
        const int64_t height = in.ReadInt();
        const int64_t status = in.ReadInt();
        // The height passes through uint8_t to int8_t, so a stored 255 comes back as -1.
        if (part)
            *part = T_PART{static_cast<int8_t>(static_cast<uint8_t>(height)),
                           static_cast<uint8_t>(status), def};
    }
    // True only when every announced record was read and something still follows, since the
    // freehand flag must come after the tracks.
    return j >= records && !in.AtEnd();
}

// False when the file ended inside the track.
bool ReadTrack(TextReader& in, T_DESIGN& design, std::string& message) {
    // May be null, and the track's values are then still read past.
    T_TRACK* track = design.AllocateTrack();
    const int32_t angle = in.ReadInt();
    const float x = static_cast<float>(in.ReadFloat());
    const float y = static_cast<float>(in.ReadFloat());
    const int32_t group = in.ReadInt();
    // Parts are read before the fields are set because the anchor is clamped to the part count
    // they give.
    const bool complete = ReadParts(in, design, track, message);
    if (!track)
        return complete;
    // A damaged file must not put an angle or anchor outside what the
    // geometry can index.
    track->Angle = NormalizeAngle(angle);
    track->X = x;
    track->Y = y;
    track->Group = (group & 1) != 0;
    track->Anchor = std::clamp(group / 2, 0, track->PartCount - 1);
    return complete;
}

} // namespace

void WriteDesign(const T_DESIGN& design, const ViewOffset& offset, F_FREEHAND& freehand,
                 TextWriter& out) {
    out.Line("# VIRELDO Track");
    out.Line("#");
    out.Line("# Brand");
    out.Text(design.Brand ? design.Brand->Name : std::string());
    out.Line("#");
    out.Line("# Xoffset");
    out.Float(offset.X);
    out.Line("# Yoffset");
    out.Float(offset.Y);
    out.Line("#");
    out.Line("# Number of TRACKS");
    out.Int(design.TrackCount());
    // The slot number goes only into a comment line; reading takes tracks in file order from
    // AllocateTrack.
    for (int slot = 0; slot < MAX_TRACKS; ++slot)
        if (design.Tracks[slot].InUse)
            WriteTrack(out, slot, design.Tracks[slot]);
    // A flag of 1 or 0 tells LoadDesign whether a freehand section follows.
    if (freehand.ShapeCount > 0) {
        out.Line("# Freehand");
        out.Int(1);
        freehand.WriteFreehandSection(out);
    } else {
        out.Line("# NO FREEHAND");
        out.Int(0);
    }
}

std::string SaveDesign(T_DESIGN& design, const ViewOffset& offset, F_FREEHAND& freehand) {
    TextWriter out;
    // The flag is kept before writing and put back if the file cannot be committed, so a failed
    // save leaves the layer's changed state as it was.
    const bool layerChanged = freehand.Changed;
    WriteDesign(design, offset, freehand, out);
    if (!out.Commit(design.FileName)) {
        freehand.Changed = layerChanged;
        return Texts::Fill(Texts::Mark("Cannot write file %1 !"), {design.FileName});
    }
    design.SetModified(false);
    return std::string();
}

std::string LoadDesign(T_DESIGN& design, const L_DEFINITIONS& library, ViewOffset& offset,
                       F_FREEHAND& freehand, bool* readWhole) {
    bool scratch = true;
    // Without readWhole the result goes to a local that nothing reads.
    bool& whole = readWhole ? *readWhole : scratch;
    whole = false;
    // Nothing of the previous design stays, not even when this file cannot
    // be read: its drawing under another name would be saved with it.
    design.ClearDesign();
    freehand.ClearLayer();
    TextReader in(design.FileName);
    if (!in.IsOpen())
        return Texts::Fill(Texts::Mark("Cannot open file %1 !"), {design.FileName});
    const std::string brandName = in.ReadText();
    L_BRAND* brand = library.FindBrand(brandName);
    // An unknown brand ends the load with the design and layer already cleared.
    if (!brand)
        return Texts::Fill(Texts::Mark("Brand %1 is unknown!"), {NameForMessage(brandName)});
    design.Brand = brand;
    offset.X = static_cast<float>(in.ReadFloat());
    offset.Y = static_cast<float>(in.ReadFloat());
    std::string message;
    const int32_t tracks = in.ReadInt();
    // A file that ends right after the track count is already incomplete.
    bool complete = !in.AtEnd();
    int32_t i = 0;
    for (; i < tracks && in.MoreValues(); ++i)
        complete = ReadTrack(in, design, message) && complete;
    complete = complete && i >= tracks;
    // Any nonzero flag means a freehand section follows.
    if (in.ReadInt() != 0)
        complete = freehand.ReadFreehandSection(in) && complete;
    // A damaged file still loads as unmodified, with what could be read shown.
    design.SetModified(false);
    whole = complete;
    // The damage message takes the place of an unknown-part message.
    if (!complete)
        return DamagedMessage(design.FileName);
    return message;
}

std::string DamagedMessage(const std::string& fileName) {
    return Texts::Fill(
        Texts::Mark("File %1 is damaged or incomplete; what could be read is shown."), {fileName});
}
