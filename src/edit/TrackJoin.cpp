/*
 * Joins two tracks by dragging one track's end onto another track's end. A press on an end part
 * arms a JoinTrack gesture. StartJoinDrag then makes that track the selected source, records the
 * drag origin and stores the grabbed end's index as the selection. MoveJoinSource moves the source
 * with the pointer and paints the ends of every other track red, and the end under the pointer
 * blue. DropJoinSource puts the source back at its origin; on a valid target end with room, it
 * copies the source's parts onto that end and frees the source. Multi-lane groups cannot be a
 * source.
 */
#include "TrackJoin.h"

#include "CanvasDraw.h"
#include "PartSelector.h"
#include "TrackMessages.h"
#include "app/History.h"
#include "base/UiText.h"
#include "render/PartRender.h"

namespace {

constexpr const char* GROUP_SOURCE =
    Texts::Mark("You cannot use a multi-lane group as a source to join!");

// Whether a placed part is the first or last real part of its track.
bool IsTrackEnd(T_DESIGN& design, const T_PART* part, T_TRACK*& track, int& index) {
    int slot = 0;
    // Parts of the empty definition never count as ends. LocatePart fills the slot and index, and
    // a part it cannot find is no end either.
    if (part->Def == design.EmptyDef() || !design.LocatePart(part, slot, index))
        return false;
    track = &design.Tracks[slot];
    // A one-part track has index 0 at both ends, so it always reports 0.
    return index == 0 || index == track->PartCount - 1;
}

// The first hit, topmost first, that is an end of a track other than source.
T_PLACED* JoinTarget(A_APPL& appl, const T_TRACK* source, int x, int y, T_TRACK*& track,
                     int& index) {
    // hits may be null, and the loop guards for that.
    const PartsAt* hits = FindPartsAt(appl.Canvases.Placement, appl.Design.View,
                                      static_cast<float>(x), static_cast<float>(y));
    for (int i = 0; hits && i < hits->Count; ++i)
        if (IsTrackEnd(appl.Design.Design, hits->Hits[i]->Part, track, index) && track != source)
            return hits->Hits[i];
    return nullptr;
}

// Whether the target has room for every part of the source.
bool TakesWhole(const T_TRACK& target, const T_TRACK& source) {
    // The two part counts must fit together under MAX_TRACK_PARTS. The check runs before any
    // copying, so a join is never left half done.
    return target.PartCount + source.PartCount <= MAX_TRACK_PARTS;
}

// Copies the source onto the target's first part (g = 0) or after its last;
// the target has room for all of it.
void JoinInto(T_TRACK& target, int g, const T_TRACK& source, bool grabbedFirst) {
    // Example with source A B C: grabbing A (the first part) with g = 0 inserts A, B and C each at
    // the front, giving mirrored C B A before the target. Grabbing C with g = 0 inserts C, B, A,
    // giving A B C before the target. Either way the grabbed end meets the target's first part.
    // Any g other than 0 appends instead, mirroring when the last part was grabbed.
    const int n = source.PartCount;
    auto add = [&](int i, bool front, bool mirrored) {
        T_PART part = source.Parts[i];
        if (mirrored)
            MirrorPart(part);
        if (front)
            target.InsertCopyBefore(nullptr, part);
        else
            target.InsertCopyAfter(nullptr, part);
    };
    if (g == 0) {
        for (int k = 0; k < n; ++k)
            add(grabbedFirst ? k : n - 1 - k, true, grabbedFirst);
    } else {
        for (int k = 0; k < n; ++k)
            add(grabbedFirst ? k : n - 1 - k, false, !grabbedFirst);
    }
    target.Modified = true;
}

} // namespace

void PressJoinSource(A_APPL& appl, int x, int y) {
    T_PLACED* hit = FindTopmostPart(appl.Canvases.Placement, appl.Design.View,
                                    static_cast<float>(x), static_cast<float>(y));
    T_TRACK* track = nullptr;
    int index = -1;
    if (hit && IsTrackEnd(appl.Design.Design, hit->Part, track, index))
        ArmGesture(appl, Gesture::JoinTrack, track, index);
}

void StartJoinDrag(A_APPL& appl) {
    EditState& edit = appl.Edit;
    T_TRACK* track = edit.GestureTrack;
    // GestureTrack is dereferenced unchecked, so a gesture must have been armed on a track.
    if (track->Group) {
        ShowAppMessage(appl, GROUP_SOURCE);
        return;
    }
    C_VIRELDO& design = appl.Design;
    design.SelectedTrack = track;
    edit.DragStart = edit.GestureStart;
    edit.DragOriginX = track->X;
    edit.DragOriginY = track->Y;
    edit.DropTargetEntry = -1;
    SetEditMode(appl, EditMode::JoinTrack);
    // The grabbed end's index is kept here, and DropJoinSource reads SelectionFirst == 0 to know
    // which end was grabbed.
    design.SelectionFirst = design.SelectionLast = edit.GesturePart;
    RepaintOutlines(appl.Canvases);
}

void HighlightJoinSource(A_APPL& appl, int x, int y) {
    // The previous highlight is restored before any new one is drawn.
    RestoreDropTarget(appl);
    T_TRACK* track = nullptr;
    int index = -1;
    T_PLACED* candidate = JoinTarget(appl, appl.Design.SelectedTrack, x, y, track, index);
    // Ends of multi-lane groups are never highlighted as targets.
    if (!candidate || track->Group)
        return;
    HighlightDropTarget(appl, *candidate, RGB_RED);
}

void MoveJoinSource(A_APPL& appl, int x, int y) {
    C_VIRELDO& design = appl.Design;
    T_TRACK* source = design.SelectedTrack;
    if (!source)
        return;
    const EditState& edit = appl.Edit;
    // Pointer movement in screen pixels is divided by the zoom. Origin 50, drag start x 100,
    // pointer 140, zoom 2 gives 50 - (-40)/2 = 70.
    source->X = edit.DragOriginX - static_cast<float>(edit.DragStart.X - x) / design.Zoom;
    source->Y = edit.DragOriginY - static_cast<float>(edit.DragStart.Y - y) / design.Zoom;
    source->Modified = true;
    RepaintOutlinesNoBlit(appl.Canvases);
    T_TRACK* track = nullptr;
    int index = -1;
    const T_PLACED* candidate = JoinTarget(appl, source, x, y, track, index);
    T_PLACEMENT& placement = appl.Canvases.Placement;
    // Every end of every other track is redrawn on each move, all within one bitmap update and a
    // single blit.
    design.Bitmap.BeginUpdate();
    for (int i = 0; i < placement.Count; ++i) {
        T_PLACED& placed = placement.Entries[i];
        // track and index are reused as scratch here, which overwrites the candidate's values
        // after they are no longer needed.
        if (!IsTrackEnd(design.Design, placed.Part, track, index) || track == source)
            continue;
        // The candidate is matched by address, so only that one placed entry turns blue.
        placed.FillColor = &placed == candidate ? RGB_BLUE : RGB_RED;
        DrawPlacedPart(placed, design.View);
    }
    placement.Touched();
    design.Bitmap.EndUpdate();
    BlitPanel(appl.Canvases);
}

void DropJoinSource(A_APPL& appl, int x, int y) {
    C_VIRELDO& design = appl.Design;
    T_TRACK* source = design.SelectedTrack;
    if (source) {
        // The drag is only a preview: the source returns to its origin whether or not a join
        // follows.
        source->X = appl.Edit.DragOriginX;
        source->Y = appl.Edit.DragOriginY;
        RepaintPanel(appl.Canvases);
        T_TRACK* target = nullptr;
        int g = -1;
        if (JoinTarget(appl, source, x, y, target, g)) {
            // A target too full for the whole source is refused before
            // anything is copied: nothing changes, nothing to undo.
            if (!TakesWhole(*target, *source)) {
                SetEditMode(appl, EditMode::Select);
                ShowAppMessage(appl, TRACK_FULL);
                return;
            }
            // A one-part source has index 0, so it counts as grabbed at its first part.
            JoinInto(*target, g, *source, design.SelectionFirst == 0);
            // The source is freed only after its parts have been copied into the target.
            design.Design.FreeTrack(source);
            design.SelectedTrack = nullptr;
        }
    }
    SetEditMode(appl, EditMode::Select);
    RepaintPanel(appl.Canvases);
    UpdateEditButtons(appl);
    PushUndo(appl, {ChangeKind::Track}, Texts::Mark("Join Tracks")); // target and source
}
