/*
 * Builds the text lines of a layout check and the commands that act on them. LayoutFindings runs
 * CheckDesign and SimulateDesign with the design's heights and turns each finding into a
 * FindingLine that carries the slot and part index it points at. It also fills `marks` with world
 * points to highlight. GoToFinding later uses a line's slot and index to select that part and move
 * the view to it. CloseLoopCommand asks ProposeClosings for ways to close the selected track,
 * lists them with a yellow preview drawn on the window only, applies the chosen one, selects what
 * changed and pushes an undo step.
 */
#include "LayoutCheckCommands.h"

#include "CanvasDraw.h"
#include "app/History.h"
#include "app/LapCommands.h"
#include "base/UiText.h"
#include "check/HeightCheck.h"

#include <cstdio>

namespace {

// ", lap 2 +0.123 s (+2.10 %)": how much slower lane 2 is with the user's car.
std::string LapDifference(const std::vector<TrackLaps>& laps, int slot) {
    // Only a closed track in the same slot yields a difference; an open track or a slot missing
    // from `laps` gives an empty suffix, so the finding line ends after the lane figures.
    for (const TrackLaps& track : laps)
        if (track.Slot == slot && track.Closed)
            return Texts::Fill(Texts::Mark(", lap 2 %1 s (%2 %)"),
                               {Texts::Number(track.Difference(), 3, true),
                                Texts::Number(track.DifferencePercent(), 2, true)});
    return std::string();
}

// The part index is clamped into the placement's range, so an index past the end gives the start
// pose of the last placed part.
Pose WorldPoseOfPart(T_TRACK& track, int index) {
    const T_PLACEMENT& placement = PlaceTrackAlone(track);
    return placement.Entries[std::clamp(index, 0, placement.Count - 1)].StartPose();
}

// Codes are joined by single spaces, each followed by L or R when its status carries that flag; a
// left S350 and a straight S175 give "S350 L S175".
std::string Codes(const std::vector<ClosingPiece>& pieces) {
    std::string text;
    for (const ClosingPiece& piece : pieces)
        text += (text.empty() ? "" : " ") + piece.Def->Code +
                (piece.Status & PS_LEFT    ? " L"
                 : piece.Status & PS_RIGHT ? " R"
                                           : "");
    return text;
}

// "S350", "Remove S350", "Remove S350, add S175", each with the gap left.
std::string Describe(const Proposal& proposal) {
    std::string text = Codes(proposal.Pieces);
    // With nothing removed the text is just the added codes; with nothing added it becomes "Remove
    // …"; with neither, only the gap clause remains.
    if (!proposal.Removed.empty())
        text = text.empty()
                   ? Texts::Fill(Texts::Mark("Remove %1"), {Codes(proposal.Removed)})
                   : Texts::Fill(Texts::Mark("Remove %1, add %2"), {Codes(proposal.Removed), text});
    return Texts::Fill(Texts::Mark("%1  (%2 mm left)"),
                       {text, Texts::Number(proposal.ResidualMillimetres, 1)});
}

// The proposal drawn in yellow after the track's last part, on the window only.
void Preview(A_APPL& appl, T_TRACK& track, const Proposal& proposal) {
    C_VIRELDO& design = appl.Design;
    BlitPanel(appl.Canvases); // the previous preview goes
    const TrackEnds ends = EndsOf(track);
    // The track end is in world units: scaling by Zoom and shifting by the origin gives window
    // pixels, and AdvancePose gets the same zoom so each piece starts where the previous one ended
    // on screen.
    Pose pose{ends.End.X * design.Zoom + design.OriginX(),
              ends.End.Y * design.Zoom + design.OriginY(), ends.End.Angle};
    // All parts are pushed before the drawing loop takes their addresses, so no later push_back
    // can move a part that `placed.Part` points at.
    std::vector<T_PART> parts;
    for (const ClosingPiece& piece : proposal.Pieces)
        parts.push_back(T_PART{0, piece.Status, piece.Def});
    for (T_PART& part : parts) {
        T_PLACED placed;
        placed.X = pose.X;
        placed.Y = pose.Y;
        placed.Angle = pose.Angle;
        placed.FillColor = RGB_YELLOW;
        placed.Part = &part;
        DrawOnWindow(design, placed, design.View, false);
        AdvancePose(part, pose.X, pose.Y, pose.Angle, design.Zoom);
    }
}

// Gradient lines point at their own slot and part. Clearance lines point at the lower track (A),
// and each one also adds a mark at that part's start pose.
void AddHeightLines(const CheckResult& result, std::vector<FindingLine>& lines,
                    std::vector<CheckMark>& marks, T_DESIGN& design) {
    for (const GradientFinding& g : result.Heights.Gradients)
        lines.push_back(
            {Texts::Fill(g.BeyondMaximum
                             ? Texts::Mark("Track %1 part %2: a gradient of %3 %, too steep")
                             : Texts::Mark("Track %1 part %2: a gradient of %3 %, steeper than "
                                           "comfortable"),
                         {std::to_string(result.NumberOf(g.Slot)),
                          std::to_string(PartNumber(g.Index)), Texts::Number(g.Percent, 1)}),
             g.Slot, g.Index, false});
    for (const ClearanceFinding& c : result.Heights.Clearances) {
        lines.push_back(
            {Texts::Fill(
                 Texts::Mark("Track %1 part %2 under track %3 part %4: %5 mm below the "
                             "deck, the cars need %6 mm"),
                 {std::to_string(result.NumberOf(c.SlotA)), std::to_string(PartNumber(c.IndexA)),
                  std::to_string(result.NumberOf(c.SlotB)), std::to_string(PartNumber(c.IndexB)),
                  Texts::Number(c.GapMm, 1), Texts::Number(c.NeededMm, 1)}),
             c.SlotA, c.IndexA, false});
        const Pose at = WorldPoseOfPart(design.Tracks[c.SlotA], c.IndexA);
        marks.push_back({at.X, at.Y});
    }
}

} // namespace

std::vector<FindingLine> LayoutFindings(A_APPL& appl, std::vector<CheckMark>& marks) {
    T_DESIGN& design = appl.Design.Design;
    const SystemHeights heights = DesignHeights(appl);
    const CheckResult result = CheckDesign(design, {}, heights);
    const std::vector<TrackLaps> laps =
        SimulateDesign(design, appl.RaceCar.Values, heights.LevelMm);
    std::vector<FindingLine> lines;
    // Cleared first, so `marks` holds only the points of this run.
    marks.clear();
    for (const TrackFinding& t : result.Tracks) {
        if (t.Empty)
            continue;
        // The direction clause is added only when GapDirection returns text; a closed track shows
        // just "closed".
        const std::string direction = GapDirection(t);
        const std::string state =
            t.Closed
                ? Texts::Mark("closed")
                : Texts::Fill(
                      Texts::Mark("open, gap %1 mm, %2 degrees off%3"),
                      {Texts::Number(t.GapMillimetres, 1), Texts::Number(t.HeadingDegrees, 2),
                       direction.empty() ? std::string()
                                         : Texts::Fill(Texts::Mark(", the end %1"), {direction})});
        const std::string text = Texts::Fill(
            Texts::Mark("Track %1: %2, lane 2 %3 cm (%4 %)%5"),
            {std::to_string(t.Number), state, Texts::Number(t.LaneDifference(), 2, true),
             Texts::Number(t.LaneDifferencePercent(), 2, true), LapDifference(laps, t.Slot)});
        // The last field is set only for open tracks, which also get a mark at the middle of each
        // of their two ends.
        lines.push_back({text, t.Slot, 0, !t.Closed});
        if (!t.Closed) {
            const TrackEnds ends = EndsOf(design.Tracks[t.Slot]);
            marks.push_back({ends.StartMiddle.X, ends.StartMiddle.Y});
            marks.push_back({ends.EndMiddle.X, ends.EndMiddle.Y});
        }
    }
    // A join line points at the first track of the pair, at its first part.
    for (const JoinCandidate& j : result.Joins)
        lines.push_back(
            {Texts::Fill(Texts::Mark("Tracks %1 and %2 nearly meet (%3 mm): Join Track"),
                         {std::to_string(result.NumberOf(j.SlotA)),
                          std::to_string(result.NumberOf(j.SlotB)),
                          Texts::Number(j.GapMillimetres, 1)}),
             j.SlotA, 0, false});
    for (const Overlap& o : result.Overlaps) {
        const std::string overlap = Texts::Fill(
            Texts::Mark("Overlap: track %1 part %2 and track %3 part %4"),
            {std::to_string(result.NumberOf(o.A.Slot)), std::to_string(PartNumber(o.A.Index)),
             std::to_string(result.NumberOf(o.B.Slot)), std::to_string(PartNumber(o.B.Index))});
        // When the check names a crossing piece, the overlap line also suggests laying it; the
        // mark goes on part A's start pose.
        lines.push_back({o.CrossingPiece.empty()
                             ? overlap
                             : Texts::Fill(Texts::Mark("%1: a crossing, lay %2 there"),
                                           {overlap, o.CrossingPiece}),
                         o.A.Slot, o.A.Index, false});
        const Pose at = WorldPoseOfPart(design.Tracks[o.A.Slot], o.A.Index);
        marks.push_back({at.X, at.Y});
    }
    AddHeightLines(result, lines, marks, design);
    // Shopping and supports lines use slot -1, so GoToFinding does nothing for them.
    for (const MissingPart& m : result.Shopping)
        lines.push_back(
            {Texts::Fill(Texts::Mark("Buy %1 x %2"), {std::to_string(m.Missing), m.Code}), -1, 0,
             false});
    if (!result.Heights.Supports.empty())
        lines.push_back(
            {Texts::Fill(Texts::Mark("Supports: %1"), {SupportsText(result.Heights.Supports)}), -1,
             0, false});
    // The all-clear line is added last, and only when the result reports no problem.
    if (result.Clean())
        lines.push_back({Texts::Mark("Every track closes, nothing overlaps, nothing is missing."),
                         -1, 0, false});
    return lines;
}

// Lines with a negative slot, and tracks no longer in use, are ignored. The selection index is
// capped at the last part. The offset is the negated zoomed world position of the part, which
// brings the view to that part. A pending preview is dropped before the repaint.
void GoToFinding(A_APPL& appl, const FindingLine& finding) {
    if (finding.Slot < 0)
        return;
    C_VIRELDO& design = appl.Design;
    T_TRACK& track = design.Design.Tracks[finding.Slot];
    if (!track.InUse)
        return;
    design.SelectedTrack = &track;
    design.SelectionFirst = design.SelectionLast = std::min(finding.Index, track.PartCount - 1);
    const Pose at = WorldPoseOfPart(track, finding.Index);
    design.Offset = {-at.X * design.Zoom, -at.Y * design.Zoom};
    appl.Edit.PendingPreview = false;
    RepaintPanel(appl.Canvases);
    UpdateEditButtons(appl);
}

void CloseLoopCommand(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    T_TRACK* track = design.SelectedTrack;
    if (!track || !track->InUse) {
        ShowAppMessage(appl, Texts::Mark("Select the open track to close first."));
        return;
    }
    // Pointer arithmetic gives the slot, so SelectedTrack must point into the design's own track
    // array.
    const int slot = static_cast<int>(track - design.Design.Tracks.data());
    const std::vector<Proposal> proposals = ProposeClosings(design.Design, slot);
    if (proposals.empty()) {
        ShowAppMessage(
            appl, Texts::Mark("No way to close this track by changing up to 4 parts was found."));
        return;
    }
    std::vector<std::string> items;
    for (const Proposal& proposal : proposals)
        items.push_back(Describe(proposal));
    // The callback redraws the preview for each highlighted item. BlitPanel afterwards wipes the
    // last preview whatever was chosen, and a cancel or an out-of-range index leaves the track
    // untouched.
    const int chosen = appl.Dialogs().ChooseFromList(
        Texts::Mark("Close Loop"), items, [&](int i) { Preview(appl, *track, proposals[i]); });
    BlitPanel(appl.Canvases);
    if (chosen < 0 || chosen >= static_cast<int>(proposals.size()))
        return;
    // ApplyProposal fails when the track would exceed its part limit; the track is then neither
    // marked modified nor pushed to undo.
    if (!ApplyProposal(*track, proposals[chosen])) {
        ShowAppMessage(appl,
                       Texts::Mark("You cannot add any more parts to this track (max 2000) !"));
        return;
    }
    track->Modified = true;
    // Selects the added pieces: after adding 3 to reach 12 parts, the selection is 9 to 11. It is
    // floored at 0.
    design.SelectionFirst =
        std::max(track->PartCount - static_cast<int>(proposals[chosen].Pieces.size()), 0);
    design.SelectionLast = track->PartCount - 1;
    if (proposals[chosen].Pieces.empty()) // only taken off: the new last part
        design.SelectionFirst = design.SelectionLast;
    RepaintPanel(appl.Canvases);
    PushUndo(appl, TrackChange(design.Design, track), Texts::Mark("Close the Loop"));
}
