/*
 * Turns pointer events on the design canvas into edits chosen by appl.Edit.Mode: selecting parts,
 * dragging, rotating and splitting tracks, placing new or copied tracks, the lane-length popup and
 * the hover hint. A left press in Select mode selects, then arms a DragTrack gesture. A later move
 * hands that gesture to StartGesture, which starts the drag once GestureStartedBy reports it. The
 * release ends the drag through EndDrag, which repaints and pushes one undo step. While a drag
 * runs, the DragOrigin fields in appl.Edit hold what CancelEditing puts back. Panning and freehand
 * drawing get each event before the mode handlers do.
 */
#include "TrackCanvas.h"

#include "FreehandEdit.h"
#include "PartSelector.h"
#include "TrackCommands.h"
#include "TrackJoin.h"
#include "TrackMessages.h"
#include "TrackPreview.h"
#include "ViewPan.h"
#include "app/History.h"
#include "app/LapCommands.h"
#include "base/TextValues.h"
#include "base/UiText.h"
#include "check/LayoutCheck.h"
#include "geometry/HeightProfile.h"
#include "view/ViewMath.h"

#include <cmath>
#include <cstdio>

namespace {

C_VIRELDO& Canvas(A_APPL& appl) {
    return appl.Design;
}

// Finds the topmost placed part under a canvas pixel in the placement last laid out, or null when
// none is there.
T_PLACED* HitAt(A_APPL& appl, int x, int y) {
    return FindTopmostPart(appl.Canvases.Placement, appl.Design.View, static_cast<float>(x),
                           static_cast<float>(y));
}

// Sets the selection fields only; each caller repaints and updates the buttons itself.
void Select(A_APPL& appl, T_TRACK* track, int first, int last) {
    C_VIRELDO& design = Canvas(appl);
    design.SelectedTrack = track;
    design.SelectionFirst = first;
    design.SelectionLast = last;
}

// Repeated clicks on one part cycle: the part, the whole track, from it to the
// end, from the start to it, the part again; clicks outside grow the range.
void ClickSelection(C_VIRELDO& design, int b, int n) {
    // Worked cycle with n = 10 and part 3 selected alone (f = l = 3), clicking part 3 each time:
    // first 0..9, then 3..9, then 0..3, then 3..3 again. For part 0 the cycle is shorter: 0..0,
    // then 0..9, then back to 0..0.
    int& f = design.SelectionFirst;
    int& l = design.SelectionLast;
    if (b < f)
        f = b;
    else if (b > l)
        l = b;
    else if (b == f && b == l)
        f = 0, l = n - 1;
    else if (b == f && l == n - 1)
        f = 0, l = b;
    else if (f == 0 && l == n - 1)
        f = b, l = n - 1;
    else if (f == 0 && b == l)
        f = b, l = b;
}

// A miss clears the selection. A hit on a track other than the selected one selects the hit part
// alone; a hit on the selected track steps the click cycle.
void PressSelect(A_APPL& appl, const PointerEvent& event) {
    C_VIRELDO& design = Canvas(appl);
    T_PLACED* hit = HitAt(appl, event.X, event.Y);
    T_TRACK* track = hit ? design.Design.FindTrackOfPart(hit->Part) : nullptr;
    if (!track) {
        design.SelectedTrack = nullptr;
        RepaintPanel(appl.Canvases);
        UpdateEditButtons(appl);
        return;
    }
    const int b = track->FindPart(hit->Part);
    if (track != design.SelectedTrack)
        Select(appl, track, b, b);
    else
        ClickSelection(design, b, track->PartCount);
    RepaintPanel(appl.Canvases);
    UpdateEditButtons(appl);
    // Arms the gesture after the selection is set, so that a later move can turn this press into a
    // track drag from part b.
    ArmGesture(appl, Gesture::DragTrack, track, b);
}

// Records where the track to move starts and where the press was. MoveTrack measures from these
// values and CancelEditing restores them. The selection narrows to the pressed part, even where
// the click cycle had widened it.
void StartTrackDrag(A_APPL& appl) {
    EditState& edit = appl.Edit;
    T_TRACK* moved = TrackToMove(appl, edit.GestureTrack);
    edit.DragStart = edit.GestureStart;
    edit.DragOriginX = moved->X;
    edit.DragOriginY = moved->Y;
    SetEditMode(appl, EditMode::DragTrack);
    Select(appl, edit.GestureTrack, edit.GesturePart, edit.GesturePart);
}

// Places an empty track with its start at the pointer, converted to world coordinates. When no
// track is free, only the message shows. Either way the mode returns to Select.
void PressInsertTrack(A_APPL& appl, const PointerEvent& event) {
    C_VIRELDO& design = Canvas(appl);
    if (T_TRACK* track = design.Design.AllocateTrack()) {
        Select(appl, track, 0, 0);
        const WorldPoint at = ScreenToWorld(design, event.X, event.Y);
        track->X = at.X;
        track->Y = at.Y;
        UpdateEditButtons(appl);
        RepaintPanel(appl.Canvases);
        PushUndo(appl, TrackChange(design.Design, track), Texts::Mark("Insert Track"));
    } else {
        ShowAppMessage(appl, TRACKS_FULL);
    }
    SetEditMode(appl, EditMode::Select);
}

// Copies parts first..last inclusive, in order; when last < first nothing is copied.
void AppendCopies(T_TRACK& to, const T_TRACK& from, int first, int last) {
    for (int i = first; i <= last; ++i)
        to.InsertCopyAfter(nullptr, from.Parts[i]);
}

// Needs a selected range, otherwise it drops back to Select. The copy gets the range's parts,
// starts at the pointer and comes out with all of its parts selected.
void PressCopyTrack(A_APPL& appl, const PointerEvent& event) {
    C_VIRELDO& design = Canvas(appl);
    int first = 0, last = -1;
    if (!SelectedRange(design, first, last)) {
        SetEditMode(appl, EditMode::Select);
        return;
    }
    T_TRACK* copy = design.Design.AllocateTrack();
    if (!copy) {
        ShowAppMessage(appl, TRACKS_FULL);
        SetEditMode(appl, EditMode::Select);
        return;
    }
    AppendCopies(*copy, *design.SelectedTrack, first, last);
    Select(appl, copy, 0, copy->PartCount - 1);
    const WorldPoint at = ScreenToWorld(design, event.X, event.Y);
    copy->X = at.X;
    copy->Y = at.Y;
    RepaintPanel(appl.Canvases);
    PushUndo(appl, TrackChange(design.Design, copy), Texts::Mark("Copy Track"));
    SetEditMode(appl, EditMode::Select);
}

// Anchor 0 ties the given pose to the track's first part.
void SetStartPose(T_TRACK& track, const Pose& pose) {
    track.X = pose.X;
    track.Y = pose.Y;
    track.Angle = pose.Angle;
    track.Anchor = 0;
    track.Modified = true;
}

// Every piece that stays keeps its place: its first part becomes its anchor
// at the pose it had before the split, whatever the track's anchor was.
void PressSplitTrack(A_APPL& appl, const PointerEvent& event) {
    C_VIRELDO& design = Canvas(appl);
    int f = 0, l = -1;
    if (!SelectedRange(design, f, l)) {
        SetEditMode(appl, EditMode::Select);
        return;
    }
    T_TRACK& s = *design.SelectedTrack;
    const int n = s.PartCount;
    T_PLACEMENT& placement = appl.Canvases.Placement;
    // The poses are read from a fresh layout with a default view before any part is deleted, while
    // the indexes f, l and n still match the track.
    placement.Restart();
    PlaceTrack(placement, P_VIEW{}, s);
    const Pose head = placement.Entries[0].StartPose();
    const Pose split = placement.Entries[f].StartPose();
    // tail is used only when the range ends before the last part; the std::min keeps the read in
    // bounds when l is n - 1.
    const Pose tail = placement.Entries[std::min(l + 1, n - 1)].StartPose();
    T_TRACK* a = design.Design.AllocateTrack();
    T_TRACK* b = nullptr;
    // Three pieces arise only when the range lies strictly inside the track. For example, with n =
    // 10, f = 3 and l = 5: a gets parts 3..5, b gets 6..9 at tail, and s keeps 0..2 at head. If b
    // cannot be allocated, a is freed as well, so a full design changes nothing.
    if (a && f != 0 && l != n - 1) {
        b = design.Design.AllocateTrack();
        if (!b)
            design.Design.FreeTrack(a), a = nullptr;
    }
    if (!a) {
        ShowAppMessage(appl, TRACKS_FULL);
        SetEditMode(appl, EditMode::Select);
        return;
    }
    AppendCopies(*a, s, f, l);
    if (b) {
        AppendCopies(*b, s, l + 1, n - 1);
        SetStartPose(*b, tail);
        // The tail goes first: deleting f..l first would shift parts l+1..n-1 to lower indexes.
        s.DeleteRange(l + 1, n - 1);
    }
    s.DeleteRange(f, l);
    // When the range started at the front, s keeps the tail and starts at its pose; otherwise s
    // keeps its head. When the range was the whole track, s is left with no parts and its pose
    // untouched.
    if (f == 0 && l != n - 1)
        SetStartPose(s, tail);
    else if (f != 0)
        SetStartPose(s, head);
    // The split piece starts at the pointer, turned as its first part was in the old track.
    const WorldPoint at = ScreenToWorld(design, event.X, event.Y);
    a->X = at.X;
    a->Y = at.Y;
    a->Angle = split.Angle;
    Select(appl, a, 0, a->PartCount - 1);
    RepaintPanel(appl.Canvases);
    // A Track change rather than one track's snapshot, since two or three tracks changed.
    PushUndo(appl, {ChangeKind::Track}, Texts::Mark("Split Track")); // in two or three
    SetEditMode(appl, EditMode::Select);
}

// Keeps the start angle so that CancelEditing can undo the rotation. Only the outlines repaint
// while the track turns.
void PressRotateStart(A_APPL& appl) {
    T_TRACK* track = Canvas(appl).SelectedTrack;
    if (!track) {
        SetEditMode(appl, EditMode::Select);
        return;
    }
    appl.Edit.DragOriginAngle = track->Angle;
    SetEditMode(appl, EditMode::Rotate);
    RepaintOutlines(appl.Canvases);
}

// The modes whose new-track preview follows the pointer; it is erased before any press is acted
// on.
bool PlacesANewTrack(EditMode mode) {
    return mode == EditMode::InsertTrack || mode == EditMode::CopyTrack ||
           mode == EditMode::SplitTrack;
}

void LeftPress(A_APPL& appl, const PointerEvent& event) {
    if (PlacesANewTrack(appl.Edit.Mode))
        EraseNewTrackPreview(appl);
    switch (appl.Edit.Mode) {
    case EditMode::Select:
        PressSelect(appl, event);
        break;
    case EditMode::MoveStart:
        BeginViewDrag(appl, appl.Design, event.X, event.Y);
        break;
    case EditMode::InsertTrack:
        PressInsertTrack(appl, event);
        break;
    case EditMode::CopyTrack:
        PressCopyTrack(appl, event);
        break;
    case EditMode::SplitTrack:
        PressSplitTrack(appl, event);
        break;
    case EditMode::RotateStart:
        PressRotateStart(appl);
        break;
    case EditMode::JoinTrackStart:
        PressJoinSource(appl, event.X, event.Y);
        break;
    default:
        break;
    }
}

// The popup sits one pixel off the pointer in screen coordinates. Popup mode then makes moves
// carry the popup and the release hide it.
void ShowLaneLengths(A_APPL& appl, const PointerEvent& event) {
    C_VIRELDO& design = Canvas(appl);
    T_PLACED* hit = HitAt(appl, event.X, event.Y);
    T_TRACK* track = hit ? design.Design.FindTrackOfPart(hit->Part) : nullptr;
    if (!track)
        return;
    design.Design.ComputeTrackStats(false, design.SelectedTrack, design.SelectionFirst,
                                    design.SelectionLast);
    if (appl.Window) {
        appl.Window->ShowTrackPopup(event.ScreenX + 1, event.ScreenY + 1,
                                    LaneLengthText(track->Lane1Total, appl.Metric),
                                    LaneLengthText(track->Lane2Total, appl.Metric));
        appl.Window->SetHint(CanvasId::Track, "");
    }
    SetEditMode(appl, EditMode::Popup);
}

// In Select mode the popup switches the mode to Popup, so the switch below leaves it alone. In the
// other listed modes a right press abandons the mode.
void RightPress(A_APPL& appl, const PointerEvent& event) {
    if (appl.Edit.Mode == EditMode::Select)
        ShowLaneLengths(appl, event);
    if (PlacesANewTrack(appl.Edit.Mode))
        EraseNewTrackPreview(appl);
    switch (appl.Edit.Mode) {
    case EditMode::MoveStart:
    case EditMode::Move:
    case EditMode::InsertTrack:
    case EditMode::RotateStart:
    case EditMode::CopyTrack:
    case EditMode::SplitTrack:
    case EditMode::JoinTrackStart:
        SetEditMode(appl, EditMode::Select);
        break;
    default:
        break;
    }
}

// The end of a drag that changed the design or its view: a full repaint and
// a snapshot.
void EndDrag(A_APPL& appl, EditMode next, const char* step) {
    // The snapshot covers the selected track, which is the track that was dragged or rotated.
    SetEditMode(appl, next);
    RepaintPanel(appl.Canvases);
    PushUndo(appl, TrackChange(appl.Design.Design, appl.Design.SelectedTrack), step);
}

// The part, its height and hand, and where to find it: "track 2 part 7",
// numbered as the track list and the Layout Check number them.
std::string HoverHint(const T_DESIGN& design, const T_PART& part, float levelMm) {
    // For example, code X1, description Curve, height 2, right hand, as part 7 of track 2: "X1 -
    // Curve - 2 R - track 2 part 7 - height 2 (… cm)". A part with neither hand keeps the trailing
    // space.
    std::string hint =
        part.Def->Code + " - " + part.Def->Description + " - " + std::to_string(part.Height) + " ";
    if (part.Status & PS_RIGHT)
        hint += "R";
    else if (part.Status & PS_LEFT)
        hint += "L";
    // The level says what the design stores; the centimetres what a racer builds.
    const std::string height = Texts::Fill(
        Texts::Mark("height %1 (%2 cm)"),
        {std::to_string(part.Height), HeightCmText(static_cast<float>(part.Height) * levelMm)});
    // When the part cannot be located in the design, the hint carries no track or part number.
    int slot = 0, index = 0;
    if (design.LocatePart(&part, slot, index))
        return Texts::Fill(Texts::Mark("%1 - track %2 part %3 - %4"),
                           {hint, std::to_string(design.TrackNumber(slot)),
                            std::to_string(PartNumber(index)), height});
    return hint + " - " + height;
}

// The empty part definition gets no hint, and neither does a miss.
void MoveSelect(A_APPL& appl, const PointerEvent& event) {
    const T_PLACED* hit = HitAt(appl, event.X, event.Y);
    const T_DESIGN& design = appl.Design.Design;
    const bool shows = hit && hit->Part->Def != design.EmptyDef();
    if (appl.Window)
        appl.Window->SetHint(CanvasId::Track,
                             shows ? HoverHint(design, *hit->Part, DesignHeights(appl).LevelMm)
                                   : "");
}

// The pointer's pixel offset from the press is divided by the zoom to give world units. For
// example, at zoom 2 a move of 40 pixels to the right adds 20 to X.
void MoveTrack(A_APPL& appl, const PointerEvent& event) {
    T_TRACK* moved = TrackToMove(appl, Canvas(appl).SelectedTrack);
    if (!moved)
        return;
    const EditState& edit = appl.Edit;
    const float zoom = appl.Design.Zoom;
    moved->X = edit.DragOriginX - static_cast<float>(edit.DragStart.X - event.X) / zoom;
    moved->Y = edit.DragOriginY - static_cast<float>(edit.DragStart.Y - event.Y) / zoom;
    appl.Design.Design.SetTrackAngle(moved, moved->Angle);
    RepaintOutlines(appl.Canvases);
}

// The status bar shows the angle in degrees, a quarter of the stored value: 360 reads as 90.
void MoveRotate(A_APPL& appl, const PointerEvent& event) {
    C_VIRELDO& design = Canvas(appl);
    T_TRACK* moved = TrackToMove(appl, design.SelectedTrack);
    if (!moved)
        return;
    const QuarterDegrees angle = RotationAngle(design, *moved, event.Y);
    design.Design.SetTrackAngle(design.SelectedTrack, angle);
    RepaintOutlines(appl.Canvases);
    if (appl.Window) {
        const std::string text =
            Texts::Fill(Texts::Mark("Angle %1\u00B0"), {Texts::Number(angle * 0.25, 2)});
        appl.Window->SetStatusText(StatusBarId::Main, STATUS_DISTANCE, text);
    }
}

// Dispatches each move by edit mode; modes not listed ignore the pointer.
void MoveByMode(A_APPL& appl, const PointerEvent& event) {
    switch (appl.Edit.Mode) {
    case EditMode::Popup:
        if (appl.Window)
            appl.Window->MoveTrackPopup(event.ScreenX + 1, event.ScreenY + 1);
        break;
    case EditMode::Select:
        MoveSelect(appl, event);
        break;
    case EditMode::Move:
        DragView(appl, appl.Design, event.X, event.Y);
        break;
    case EditMode::DragTrack:
        MoveTrack(appl, event);
        break;
    case EditMode::JoinTrack:
        MoveJoinSource(appl, event.X, event.Y);
        break;
    case EditMode::Rotate:
        MoveRotate(appl, event);
        break;
    case EditMode::JoinTrackStart:
        HighlightJoinSource(appl, event.X, event.Y);
        break;
    case EditMode::DragPart:
        PaletteDragOverDesign(appl, event.X, event.Y);
        break;
    case EditMode::InsertTrack:
    case EditMode::CopyTrack:
    case EditMode::SplitTrack:
        ShowNewTrackPreview(appl, event.X, event.Y);
        break;
    default:
        break;
    }
}

// An armed gesture becomes a drag only when the mode still fits it; shape and point gestures start
// regardless of the mode.
void StartGesture(A_APPL& appl, const PointerEvent& event) {
    switch (GestureStartedBy(appl, event.X, event.Y)) {
    case Gesture::DragTrack:
        if (appl.Edit.Mode == EditMode::Select)
            StartTrackDrag(appl);
        break;
    case Gesture::JoinTrack:
        if (appl.Edit.Mode == EditMode::JoinTrackStart)
            StartJoinDrag(appl);
        break;
    case Gesture::DragShape:
        StartShapeDrag(appl);
        break;
    case Gesture::MovePoint:
        StartPointMove(appl);
        break;
    default:
        break;
    }
}

} // namespace

// A grouped track moves through the group's first track. Otherwise the track itself is returned,
// which may be null.
T_TRACK* TrackToMove(A_APPL& appl, T_TRACK* track) {
    if (track && track->Group)
        if (T_TRACK* first = appl.Design.Design.FirstGroupTrack())
            return first;
    return track;
}

// Lane totals are in centimetres: 250 becomes "2.50 m", or 250 × 0.0328 ≈ "8.20 ft".
std::string LaneLengthText(float centimetres, bool metric) {
    if (metric)
        return FormatFixed(centimetres * 0.01, 2) + " m";
    return FormatFixed(centimetres * 0.03280839895013123, 2) + " ft";
}

// Each pixel the pointer lies above the track's start adds one degree to 180° (720 quarter
// degrees). Results outside 12..1427 give 0, and values within 6° of 90°, 180° and 270° snap to
// them. For example, 3 pixels below the start gives 708, which snaps to 720; 178 pixels above
// gives 1432, which gives 0.
QuarterDegrees RotationAngle(const P_PANEL& panel, const T_TRACK& track, int y) {
    const float level = track.Y * panel.Zoom + panel.Offset.Y + panel.CentreY;
    const double a = std::trunc((level - y) * 4.0 + 720.0);
    if (a < 12 || a >= 1428)
        return 0;
    const auto angle = static_cast<QuarterDegrees>(a);
    if (708 <= angle && angle <= 732)
        return 720;
    if (348 <= angle && angle <= 372)
        return 360;
    if (1068 <= angle && angle <= 1092)
        return 1080;
    return angle;
}

// The left button is recorded first, so that a gesture can later compare the move with the press.
void TrackCanvasMouseDown(A_APPL& appl, const PointerEvent& event) {
    if (event.Button == PointerButton::Left)
        PressLeft(appl, event.X, event.Y);
    // The drawing first: a press that ends a shape goes on as a Select press.
    FreehandMouseDown(appl, event);
    switch (event.Button) {
    case PointerButton::Left:
        LeftPress(appl, event);
        break;
    case PointerButton::Right:
        RightPress(appl, event);
        break;
    case PointerButton::Middle:
        BeginPan(appl, appl.Design, event.X, event.Y);
        break;
    case PointerButton::None:
        break;
    }
}

// A release that ends a pan does nothing else. Drags end by mode, each with its own undo step.
void TrackCanvasMouseUp(A_APPL& appl, const PointerEvent& event) {
    ReleaseButtons(appl);
    if (EndPan(appl))
        return;
    FreehandMouseUp(appl, event);
    switch (appl.Edit.Mode) {
    case EditMode::Popup:
        if (appl.Window)
            appl.Window->HideTrackPopup();
        SetEditMode(appl, EditMode::Select);
        break;
    case EditMode::Move:
        EndDrag(appl, EditMode::MoveStart, Texts::Mark("Move Origin"));
        break;
    case EditMode::Rotate:
        EndDrag(appl, EditMode::Select, Texts::Mark("Rotate Track"));
        break;
    case EditMode::DragTrack:
        EndDrag(appl, EditMode::Select, Texts::Mark("Move Track"));
        break;
    case EditMode::JoinTrack:
        DropJoinSource(appl, event.X, event.Y);
        break;
    case EditMode::DragPart:
        PaletteDropOnDesign(appl, event.X, event.Y);
        break;
    default:
        break;
    }
}

// A pan takes over the move. A yellow insert preview from the palette lives on the window only, so
// a full repaint clears it before the mode draws anything.
void TrackCanvasMouseMove(A_APPL& appl, const PointerEvent& event) {
    if (MovePan(appl, event.X, event.Y))
        return;
    StartGesture(appl, event);
    FreehandMouseMove(appl, event);
    if (appl.Edit.PendingPreview) {
        appl.Edit.PendingPreview = false;
        RepaintPanel(appl.Canvases);
    }
    MoveByMode(appl, event);
}

// Puts back what the running drag changed. In Move mode the origin fields hold the view offset
// from before the drag. A palette drag returns early because CancelPaletteDrag sets the mode and
// repaints the palette itself.
void CancelEditing(A_APPL& appl) {
    EditState& edit = appl.Edit;
    C_VIRELDO& design = appl.Design;
    edit.PendingGesture = Gesture::None;
    T_TRACK* selected = design.SelectedTrack;
    switch (edit.Mode) {
    case EditMode::DragTrack:
        if (T_TRACK* moved = TrackToMove(appl, selected)) {
            moved->X = edit.DragOriginX;
            moved->Y = edit.DragOriginY;
            design.Design.SetTrackAngle(moved, moved->Angle);
        }
        break;
    case EditMode::JoinTrack:
        if (selected)
            selected->X = edit.DragOriginX, selected->Y = edit.DragOriginY;
        break;
    case EditMode::Rotate:
        if (selected)
            design.Design.SetTrackAngle(selected, edit.DragOriginAngle);
        break;
    case EditMode::Move:
        design.Offset = {edit.DragOriginX, edit.DragOriginY};
        break;
    case EditMode::DragPart:
        CancelPaletteDrag(appl);
        return;
    case EditMode::Popup:
        if (appl.Window)
            appl.Window->HideTrackPopup();
        break;
    default:
        break;
    }
    edit.PanPanel = nullptr;
    edit.DropTargetEntry = -1;
    SetEditMode(appl, EditMode::Select);
    RepaintPanel(appl.Canvases);
}
