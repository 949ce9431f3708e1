/*
 * Connects the canvases' pointer and wheel callbacks to the editing commands, and gives those
 * commands ways back into the window: tool tips, the lane-length popup, the zoom read-outs and the
 * palette's scroll range. While a part is being dragged from the palette, its move and release
 * handlers pass the events to the design canvas whenever the pointer is over it, so the part can
 * be dropped there. The wheel handlers send each canvas's turns, together with its own panel, to
 * WheelTurned.
 */
#include "Main.h"
#include "app/Appl.h"
#include "edit/CanvasPanel.h"
#include "edit/PartSelector.h"
#include "edit/RoomCanvas.h"
#include "edit/TrackCanvas.h"
#include "edit/Trackpopup.h"
#include "edit/ViewPan.h"
#include "i18n/LocalNumber.h"
#include "i18n/Translate.h"
#include "view/ViewMath.h"

#include <QCursor>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QToolTip>
#include <cmath>

namespace {

// The palette keeps the pointer from its press on; while a part is dragged,
// what happens over the design canvas is the design canvas's.
bool OverCanvas(const TCanvasPanel* canvas, const PointerEvent& event, PointerEvent& mapped) {
    // The event's screen position is mapped into canvas coordinates; for a canvas at screen (100,
    // 50), a pointer at (130, 70) becomes (30, 20). A hidden canvas, or a point outside its
    // rectangle, returns false and leaves mapped unchanged.
    const QPoint local = canvas->mapFromGlobal(QPoint(event.ScreenX, event.ScreenY));
    if (!canvas->isVisible() || !canvas->rect().contains(local))
        return false;
    mapped = event;
    mapped.X = local.x();
    mapped.Y = local.y();
    return true;
}

} // namespace

void TMainForm::BindPointerHandlers() {
    // The handlers capture the application by reference, so it has to outlive the canvases.
    A_APPL& appl = ApplRef;
    TrackCanvas->MouseDown = [&appl](const PointerEvent& e) { TrackCanvasMouseDown(appl, e); };
    TrackCanvas->MouseUp = [&appl](const PointerEvent& e) { TrackCanvasMouseUp(appl, e); };
    TrackCanvas->MouseMove = [&appl](const PointerEvent& e) { TrackCanvasMouseMove(appl, e); };
    RoomCanvas->MouseDown = [&appl](const PointerEvent& e) { RoomCanvasMouseDown(appl, e); };
    RoomCanvas->MouseUp = [&appl](const PointerEvent& e) { RoomCanvasMouseUp(appl, e); };
    RoomCanvas->MouseMove = [&appl](const PointerEvent& e) { RoomCanvasMouseMove(appl, e); };
    PartSelector->MouseDown = [this, &appl](const PointerEvent& e) {
        // A left press starts work in the palette and a right press opens its menu at palette
        // coordinates. Other buttons are ignored.
        if (e.Button == PointerButton::Left)
            PartSelectorMouseDown(appl, e.X, e.Y);
        else if (e.Button == PointerButton::Right)
            ShowPaletteMenu(e.X, e.Y);
    };
    PartSelector->MouseMove = [this, &appl](const PointerEvent& e) {
        PointerEvent onDesign;
        // Only in DragPart mode, and only over the visible design canvas, does the move go to the
        // design canvas in its own coordinates. Otherwise the palette handles it.
        if (appl.Edit.Mode == EditMode::DragPart && OverCanvas(TrackCanvas, e, onDesign))
            TrackCanvasMouseMove(appl, onDesign);
        else
            PartSelectorMouseMove(appl, e.X, e.Y);
    };
    PartSelector->MouseUp = [this, &appl](const PointerEvent& e) {
        PointerEvent onDesign;
        if (appl.Edit.Mode == EditMode::DragPart && OverCanvas(TrackCanvas, e, onDesign))
            TrackCanvasMouseUp(appl, onDesign);
        else
            PartSelectorMouseUp(appl, e.X, e.Y);
    };
    PartSelector->DoubleClick = [&appl](const PointerEvent& e) {
        if (e.Button == PointerButton::Left)
            PartSelectorDblClick(appl, e.X, e.Y);
    };
    BindWheel(TrackCanvas, appl.Design);
    BindWheel(RoomCanvas, appl.Room);
}

void TMainForm::BindWheel(TCanvasPanel* canvas, P_PANEL& panel) {
    canvas->WheelTurned = [this, &panel](int dx, int dy, int x, int y, bool shift) {
        WheelTurned(ApplRef, panel, dx, dy, x, y, shift);
    };
}

void TMainForm::SetHint(CanvasId canvas, const std::string& text) {
    QWidget* widget = CanvasWidget(canvas);
    if (!widget)
        return;
    const QString hint = Texts::Message(text);
    // The tool tip changes only when the text differs, so repeated calls with the same hint do
    // nothing. An empty hint hides any tip being shown. A new hint is shown at once only while the
    // pointer is over the widget.
    if (widget->toolTip() == hint)
        return;
    widget->setToolTip(hint);
    if (hint.isEmpty())
        QToolTip::hideText();
    else if (widget->underMouse())
        QToolTip::showText(QCursor::pos(), hint, widget);
}

void TMainForm::ShowTrackPopup(int screenX, int screenY, const std::string& lane1,
                               const std::string& lane2) {
    TrackPopup->Travel1->setText(Texts::ShownNumber(lane1));
    TrackPopup->Travel2->setText(Texts::ShownNumber(lane2));
    TrackPopup->move(screenX, screenY);
    TrackPopup->show();
}

void TMainForm::MoveTrackPopup(int screenX, int screenY) {
    TrackPopup->move(screenX, screenY);
}

void TMainForm::HideTrackPopup() {
    TrackPopup->hide();
}

void TMainForm::ShowPanelZoom(CanvasId canvas, float zoom) {
    const bool room = canvas == CanvasId::Room;
    QSlider* slider = room ? RoomZoomBar : ZoomBar;
    ShowZoom(room ? RoomZoomFactor : ZoomFactor, zoom);
    // The slider shows the nearest position without setting its own zoom.
    const QSignalBlocker quiet(slider);
    // The slider position is round((zoom - ZoomFromBar(0)) / ZOOM_BAR_STEP), the step nearest to
    // the zoom counted from the bar's zero position.
    slider->setValue(static_cast<int>(std::lround((zoom - ZoomFromBar(0)) / ZOOM_BAR_STEP)));
}

void TMainForm::SetPaletteScrollMaximum(int maximum) {
    // This sets the range the palette can be scrolled over; until it is called the maximum is 0.
    PartSelectorScrollBar->setMaximum(maximum);
}
