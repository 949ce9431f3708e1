/*
 * Commands that act on the selected track and its selected range of parts. Most first check the
 * selection through SelectedRange, or check that the track is in use, and then edit the track.
 * Most then finish through SelectedTrackChanged, which calls Changed. Changed drops the pending
 * gesture, repaints the panel and pushes an undo step from a TrackChange snapshot.
 * QuickRotateCommand instead announces its change without an undo step. DeleteTrackCommand takes
 * its snapshot before the track is freed.
 */
#include "TrackCommands.h"

#include "app/History.h"
#include "base/UiText.h"

namespace {

constexpr const char* GROUP_MEMBER =
    Texts::Mark("You cannot delete a track which is member of a multi-lane group!");

// The end of every command that changed the design.
void Changed(A_APPL& appl, const Change& change, const std::string& step) {
    appl.Edit.DropGesture();
    RepaintPanel(appl.Canvases);
    PushUndo(appl, change, step);
}

void ChangeHeight(A_APPL& appl, int step) {
    // Starts as an empty range (first > last) until SelectedRange fills both ends.
    int first = 0, last = -1;
    if (!SelectedRange(appl.Design, first, last))
        return;
    appl.Design.SelectedTrack->ChangeHeight(first, last, step);
    // The sign of step picks the undo label, so a step of 0 would be labelled "Lower".
    SelectedTrackChanged(appl, step > 0 ? Texts::Mark("Raise") : Texts::Mark("Lower"));
}

} // namespace

void SelectedTrackChanged(A_APPL& appl, const std::string& step) {
    Changed(appl, TrackChange(appl.Design.Design, appl.Design.SelectedTrack), step);
}

bool SelectedRange(const C_VIRELDO& design, int& first, int& last) {
    const T_TRACK* track = design.SelectedTrack;
    if (!track || !track->InUse)
        return false;
    // Clamps the stored selection to the parts that exist: SelectionFirst -1, SelectionLast 7 and
    // PartCount 5 give 0..4. A selection of 6..9 on 5 parts gives first 6, last 4, so the result
    // is false.
    first = std::max(design.SelectionFirst, 0);
    last = std::min(design.SelectionLast, track->PartCount - 1);
    return first <= last;
}

bool AddsAtFront(const C_VIRELDO& design) {
    // SelectedTrack is dereferenced unchecked, so callers must have a selected track.
    const int n = design.SelectedTrack->PartCount;
    // With n = 10, a selection of 2..3 gives 2 < 7, so parts go to the front; a selection of 8..9
    // gives 8 < 1, so parts go to the back. A one-part track always adds at the back.
    return design.SelectionFirst < n - design.SelectionLast && n > 1;
}

void DeleteSectionsCommand(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    int first = 0, last = -1;
    // Deleting sections works only while the design panel is the current panel.
    if (appl.CurrentPanel() != &design || !SelectedRange(design, first, last))
        return;
    DeleteRangeInPlace(*design.SelectedTrack, first, last, appl.Canvases.Placement);
    // The selection collapses to the single index first.
    design.SelectionFirst = design.SelectionLast = first;
    appl.Edit.PendingPreview = false;
    SelectedTrackChanged(appl, Texts::Mark("Delete Selection"));
}

void AnchorSectionCommand(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    int first = 0, last = -1;
    if (!SelectedRange(design, first, last))
        return;
    T_TRACK* track = design.SelectedTrack;
    ReAnchor(*track, first, appl.Canvases.Placement);
    // Only SelectionLast changes, so the selection narrows to the part at first.
    design.SelectionLast = first;
    // The track's own angle is set again after ReAnchor has moved its anchor.
    design.Design.SetTrackAngle(track, track->Angle);
    appl.Edit.PendingPreview = false;
    SelectedTrackChanged(appl, Texts::Mark("Anchor"));
}

void RaiseTrackCommand(A_APPL& appl) {
    ChangeHeight(appl, 1);
}

void LowerTrackCommand(A_APPL& appl) {
    ChangeHeight(appl, -1);
}

void MirrorTrackCommand(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    int first = 0, last = -1;
    if (!SelectedRange(design, first, last))
        return;
    T_TRACK* track = design.SelectedTrack;
    for (int i = first; i <= last; ++i)
        MirrorPart(track->Parts[i]);
    // MirrorPart changes the parts in place, so the track is flagged here.
    track->Modified = true;
    SelectedTrackChanged(appl, Texts::Mark("Mirror Selection"));
}

void QuickRotateCommand(A_APPL& appl, QuarterDegrees angle) {
    T_TRACK* track = appl.Design.SelectedTrack;
    if (!track || !track->InUse)
        return;
    // No snapshot: the turn is undone together with the edit before it.
    appl.Design.Design.SetTrackAngle(track, angle);
    RepaintPanel(appl.Canvases);
    // The change is announced without PushUndo, which matches the comment above about sharing the
    // previous undo step.
    appl.Changes.Announce(TrackChange(appl.Design.Design, track));
}

void DeleteTrackCommand(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    T_TRACK* track = design.SelectedTrack;
    if (!track || !track->InUse)
        return;
    if (track->Group) {
        ShowAppMessage(appl, GROUP_MEMBER);
        return;
    }
    // Captured before FreeTrack and before the selection is cleared, so it describes the track
    // that is about to go.
    const Change change = TrackChange(design.Design, track);
    design.Design.FreeTrack(track);
    // No later command can reach the freed track through the selection.
    design.SelectedTrack = nullptr;
    UpdateEditButtons(appl);
    appl.Edit.PendingPreview = false;
    Changed(appl, change, Texts::Mark("Delete Track"));
}

void EnterTrackMode(A_APPL& appl, EditMode mode) {
    // With no selected track the current mode stays as it is.
    if (appl.Design.SelectedTrack)
        SetEditMode(appl, mode);
}
