/*
 * Handles the view side of the window: option toggles, page changes, the border bits of selected
 * parts, zoom and grid entries, and fitting the design or the room into its canvas. OptionFlag
 * maps each option to the flag it controls, so OptionValue and ToggleOption share one mapping, and
 * ToggleOption then chooses what to announce or redraw. PageChanged keeps CurrentTab and the
 * current panel in step and runs the work that waited for a page to show. Fitting a newly opened
 * design is split in two: ShowWholeDesignWhenShown asks for the fit and ApplyPendingFit does it
 * once the canvas has its size.
 */
#include "ViewCommands.h"

#include "Appl.h"
#include "History.h"
#include "ReportCommands.h"
#include "RoomCommands.h"
#include "base/UiText.h"
#include "geometry/WorldExtent.h"
#include "view/ViewMath.h"

namespace {

// Returns a reference so ToggleOption flips the stored flag itself; PrintMono, and any value
// outside the listed cases, lead to appl.PrintMono.
bool& OptionFlag(A_APPL& appl, ViewOption option) {
    C_VIRELDO& design = appl.Design;
    switch (option) {
    case ViewOption::Metric:
        return appl.Metric;
    case ViewOption::Filled:
        return design.Filled;
    case ViewOption::Ruler:
        return design.Ruler;
    case ViewOption::ColorLanes:
        return design.ColorLanes;
    case ViewOption::ColorOutOfStock:
        return design.ColorOutOfStock;
    case ViewOption::ShowOutOfStock:
        return design.ShowOutOfStock;
    case ViewOption::ShowPoints:
        return design.ShowPoints;
    case ViewOption::ShowPartCodes:
        return design.ShowPartCodes;
    case ViewOption::PaletteCodes:
        return appl.Palette.ShowPartCodes;
    case ViewOption::ShowHeights:
        return design.ShowHeights;
    case ViewOption::DesignGrid:
        return design.Grid;
    case ViewOption::RoomGrid:
        return appl.Room.Grid;
    case ViewOption::PrintMono:
        break;
    }
    return appl.PrintMono;
}

} // namespace

bool OptionValue(A_APPL& appl, ViewOption option) {
    return OptionFlag(appl, option);
}

void ToggleOption(A_APPL& appl, ViewOption option) {
    bool& flag = OptionFlag(appl, option);
    flag = !flag;
    // PrintMono only affects printing, so nothing is redrawn; the three palette options announce a
    // palette change and skip the canvas repaint; Metric announces a view change and also
    // repaints; the other options only repaint.
    switch (option) {
    case ViewOption::PrintMono:
        return;
    case ViewOption::ColorOutOfStock:
    case ViewOption::ShowOutOfStock:
    case ViewOption::PaletteCodes:
        appl.Changes.Announce({ChangeKind::Palette});
        return;
    case ViewOption::Metric:
        appl.Changes.Announce({ChangeKind::View});
        break;
    default:
        break;
    }
    RepaintPanel(appl.Canvases);
}

void ChooseLanguageCommand(A_APPL& appl, const std::string& code) {
    // Choosing the current language again tells the user nothing.
    if (code == appl.Language)
        return;
    appl.Language = code;
    ShowAppMessage(appl, Texts::Mark("The language changes when Vireldo starts again."));
}

void PageChanging(A_APPL& appl) {
    SetEditMode(appl, EditMode::Select);
    // Leaving a page ends any edit; the Info page has no panel, so there is no selection to clear.
    appl.Edit.PendingPreview = false;
    if (appl.CurrentPanel()) {
        appl.CurrentPanel()->DeselectShape();
        UpdateEditButtons(appl);
    }
}

void PageChanged(A_APPL& appl, int pageIndex) {
    // Page 1 has no panel; any index other than 0 or 1 is taken as the room page.
    switch (pageIndex) {
    case 0:
        appl.CurrentTab = TAB_DESIGN;
        appl.SetCurrentPanel(&appl.Design);
        break;
    case 1:
        appl.CurrentTab = TAB_INFO;
        appl.SetCurrentPanel(nullptr);
        RefreshInfoPage(appl);
        break;
    default:
        appl.CurrentTab = TAB_ROOM;
        appl.SetCurrentPanel(&appl.Room);
        // A fit asked for while the room page was hidden happens now that it shows.
        if (appl.Room.FitPending)
            FitRoomView(appl);
        break;
    }
}

void BorderCommand(A_APPL& appl, bool inner, bool set) {
    C_VIRELDO& design = appl.Design;
    T_TRACK* track = design.SelectedTrack;
    if (!track)
        return;
    const uint8_t bit = inner ? PS_INNER_BORDER : PS_OUTER_BORDER;
    // -1 at either end means nothing is selected; the loop clamps the range to the track's parts,
    // so a selection running past the end changes only the parts that exist.
    if (design.SelectionFirst != -1 && design.SelectionLast != -1) {
        for (int i = std::max(design.SelectionFirst, 0);
             i <= design.SelectionLast && i < track->PartCount; ++i) {
            uint8_t& status = track->Parts[i].Status;
            // Only the chosen bit changes; the part's other status bits stay as they were.
            status = set ? (status | bit) : (status & ~bit);
        }
        track->Modified = true;
    }
    RepaintPanel(appl.Canvases);
    // The undo step records the track as it is after the change.
    PushUndo(appl, TrackChange(design.Design, track), Texts::Mark("Kerbs"));
}

std::string ZoomBarMoved(A_APPL& appl, P_PANEL& panel, int position) {
    panel.Zoom = ZoomFromBar(position);
    RepaintPanel(appl.Canvases);
    return FormatZoom(panel.Zoom);
}

std::string ZoomEntered(A_APPL& appl, P_PANEL& panel, const std::string& text) {
    // A refused entry keeps the zoom and skips the repaint.
    if (const auto zoom = ParseZoomEntry(text)) {
        panel.Zoom = *zoom;
        RepaintPanel(appl.Canvases);
    }
    return FormatZoom(panel.Zoom);
}

std::string GridEntered(A_APPL& appl, P_PANEL& panel, bool xSpacing, const std::string& text) {
    // A reference to the spacing chosen, so the parsed value lands in the panel directly; the
    // canvas is redrawn even when the entry was refused.
    float& spacing = xSpacing ? panel.GridX : panel.GridY;
    if (const auto value = ParseGridEntry(text))
        spacing = *value;
    RepaintPanel(appl.Canvases);
    return FormatGridSpacing(spacing);
}

void CentreAndZoomPageCommand(A_APPL& appl) {
    // The room page fits the room; the Info page has no panel and does nothing.
    if (appl.CurrentPanel() == &appl.Room) {
        FitRoomView(appl);
        return;
    }
    if (appl.CurrentPanel() != &appl.Design)
        return;
    CentreAndZoomCommand(appl);
    if (appl.Window)
        appl.Window->ShowPanelZoom(CanvasId::Track, appl.Design.Zoom);
}

std::string CentreAndZoomCommand(A_APPL& appl) {
    // Without a drawn track there is nothing to fit; the view stays as it is.
    FitDesignInView(appl.Canvases);
    return FormatZoom(appl.Design.Zoom);
}

void ShowWholeDesignWhenShown(A_APPL& appl) {
    appl.Design.FitPending = true;
}

void ApplyPendingFit(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    if (!design.FitPending)
        return;
    // Cleared before the checks, so an empty design or one already in view does not fit at a later
    // call either.
    design.FitPending = false;
    const WorldExtent drawn = TracksExtent(design.Design);
    if (drawn.Empty)
        return;
    // World coordinates times Zoom plus the origin give canvas coordinates: MinX 10 at zoom 2 with
    // origin 5 gives left 25.
    const float left = design.OriginX() + drawn.MinX * design.Zoom;
    const float right = design.OriginX() + drawn.MaxX * design.Zoom;
    const float top = design.OriginY() + drawn.MinY * design.Zoom;
    const float bottom = design.OriginY() + drawn.MaxY * design.Zoom;
    // All four edges inside 0 to Width and 0 to Height means the whole design already shows.
    if (left >= 0 && top >= 0 && right <= design.Width && bottom <= design.Height)
        return; // the view the file keeps shows it all
    FitDesignInView(appl.Canvases);
    if (appl.Window)
        appl.Window->ShowPanelZoom(CanvasId::Track, design.Zoom);
}
