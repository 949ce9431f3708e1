/*
 * Lays a line of part codes as track parts, and copies a track back out as such a line. LayText
 * reads the text for the design's brand through ReadLayoutText. It picks the selected track, or a
 * fresh one from FreshTrack, and inserts at the end that AddsAtFront chooses. It then selects the
 * laid parts and pushes a single undo step. LayFromTextCommand asks again after every refusal;
 * CopyTrackAsTextCommand puts TrackText on the clipboard.
 */
#include "TrackText.h"

#include "TrackCommands.h"
#include "TrackMessages.h"
#include "app/EditModes.h"
#include "app/History.h"
#include "base/UiText.h"
#include "design/LayoutText.h"
#include "render/Repaint.h"
#include "view/ViewMath.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The track a text without a selection goes to: an empty one already in
// use (a new design's first), else a new one in the middle of the view.
T_TRACK* FreshTrack(C_VIRELDO& design) {
    // An in-use, ungrouped track that holds only the empty part is reused before any new track is
    // allocated.
    for (T_TRACK& track : design.Design.Tracks)
        if (track.InUse && !track.Group && track.HoldsOnlyEmptyPart())
            return &track;
    // AllocateTrack may return null; LayText then reports TRACKS_FULL.
    T_TRACK* track = design.Design.AllocateTrack();
    if (track) {
        // The view's centre is converted from screen to world coordinates.
        const WorldPoint middle = ScreenToWorld(design, static_cast<float>(design.CentreX),
                                                static_cast<float>(design.CentreY));
        track->X = middle.X;
        track->Y = middle.Y;
    }
    return track;
}

} // namespace

std::string LayText(A_APPL& appl, const std::string& text) {
    C_VIRELDO& design = appl.Design;
    if (!design.Design.Brand)
        return Texts::Mark("Choose a track system first (File > New design wizard).");
    const LayoutTextResult read = ReadLayoutText(*design.Design.Brand, text);
    if (!read.Error.empty())
        return read.Error;
    T_TRACK* selected =
        design.SelectedTrack && design.SelectedTrack->InUse ? design.SelectedTrack : nullptr;
    const int count = static_cast<int>(read.Parts.size());
    // A selected track that holds only its empty part skips the limit check.
    if (selected && !selected->HoldsOnlyEmptyPart() &&
        selected->PartCount + count > MAX_TRACK_PARTS)
        return TRACK_FULL;
    // The end is chosen from the selection before any part is inserted.
    const bool front = selected && AddsAtFront(design);
    T_TRACK* track = selected ? selected : FreshTrack(design);
    if (!track)
        return TRACKS_FULL;
    if (front) {
        // Inserting in reverse at the front keeps the text's order: "A B C" is inserted as C, B,
        // A, which reads A B C followed by the old parts.
        for (auto part = read.Parts.rbegin(); part != read.Parts.rend(); ++part)
            track->InsertCopyBefore(nullptr, *part);
    } else {
        for (const T_PART& part : read.Parts)
            track->InsertCopyAfter(nullptr, part);
    }
    track->Modified = true;
    design.SelectedTrack = track;
    // Appending 3 parts to a 5-part track gives PartCount 8 and a selection of 5..7; laying them
    // at the front selects 0..2.
    design.SelectionFirst = front ? 0 : track->PartCount - count;
    design.SelectionLast = front ? count - 1 : track->PartCount - 1;
    RepaintPanel(appl.Canvases);
    UpdateEditButtons(appl);
    PushUndo(appl, TrackChange(design.Design, track), Texts::Mark("Lay from Text"));
    return {};
}

void LayFromTextCommand(A_APPL& appl) {
    std::string text;
    while (appl.Dialogs().AskLine(
        Texts::Mark("Lay from Text"),
        Texts::Mark("Part codes separated by spaces, each [N*]CODE[L|R][^H][/K], for example "
                    "X350A 2*C2-450L S350"),
        text)) {
        const std::string error = LayText(appl, text);
        if (error.empty())
            return;
        // The loop reopens the dialog with the rejected text still in it.
        ShowAppMessage(appl, error); // the text stays for mending
    }
}

void CopyTrackAsTextCommand(A_APPL& appl) {
    const T_TRACK* track = appl.Design.SelectedTrack;
    if (!track || !track->InUse || track->HoldsOnlyEmptyPart()) {
        ShowAppMessage(appl, Texts::Mark("Select a track to copy it as text."));
        return;
    }
    const std::string text = TrackText(*track);
    // The text's bytes are read as Latin-1, one character per byte.
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text.data(), text.size()));
}
