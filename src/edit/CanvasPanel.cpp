/*
 * A Qt widget that shows a P_PANEL's rendered image and hands input to callbacks. The constructor
 * registers the widget as the panel's Control and makes the panel's WindowChanged schedule a
 * repaint. paintEvent draws the panel's WindowImage and then the optional Overlay. A resize sets
 * the panel's size, and mouse and wheel events become PointerEvent or plain coordinate callbacks,
 * each skipped when its callback is empty.
 */
#include "CanvasPanel.h"

#include "view/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

namespace {

// Any other button, including the no-button of a plain move, maps to None.
PointerButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return PointerButton::Left;
    case Qt::RightButton:
        return PointerButton::Right;
    case Qt::MiddleButton:
        return PointerButton::Middle;
    default:
        return PointerButton::None;
    }
}

void Forward(const TCanvasPanel::PointerHandler& handler, const QMouseEvent& event,
             const QWidget& widget) {
    if (handler)
        handler(ToPointerEvent(event, widget));
}

} // namespace

PointerEvent ToPointerEvent(const QMouseEvent& event, const QWidget& widget) {
    const QPoint global = event.globalPosition().toPoint();
    // Local coordinates come from the global position, mapped into this widget.
    const QPoint local = widget.mapFromGlobal(global);
    return {ButtonOf(event.button()), local.x(), local.y(), global.x(), global.y()};
}

TCanvasPanel::TCanvasPanel(P_PANEL& panel, QWidget* parent) : QWidget(parent), PanelRef(panel) {
    // paintEvent fills every damaged pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive with no button held too, which PointerMoved and MouseMove rely on.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // A click gives the canvas the keys, such as those that lay track.
    setFocusPolicy(Qt::ClickFocus);
    panel.Control = this;
    panel.WindowChanged = [this] { update(); };
}

void TCanvasPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // White shows wherever the image is smaller than the widget.
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(0, 0, PanelRef.WindowImage);
    if (Overlay)
        Overlay(painter);
}

void TCanvasPanel::resizeEvent(QResizeEvent* event) {
    // A panel opening or closing beside the canvas (the Layout Check dock)
    // moves its right edge, a row of toolbars wrapping above it its top
    // edge: the drawing stays where it is on screen. Anything else keeps
    // the drawing's centre.
    const QPoint leftTop = mapTo(window(), QPoint(0, 0));
    const QSize old = event->oldSize();
    // An unchanged left edge and bottom edge mean that only the right or the top edge moved. On
    // the first resize the old size is invalid, so nothing is shifted.
    const bool insideChange = isVisible() && old.isValid() && leftTop.x() == LastLeftTop.x() &&
                              leftTop.y() + height() == LastLeftTop.y() + old.height();
    const int centreXBefore = PanelRef.CentreX, centreYBefore = PanelRef.CentreY;
    PanelRef.SetSize(event->size().width(), event->size().height(), devicePixelRatioF());
    if (insideChange) {
        // The offset takes the centre's shift less the widget's move in the window. With the
        // centre going from 300 to 285 and the top moving down 30, Offset.Y changes by 300 - 285 -
        // 30 = -15.
        PanelRef.Offset.X +=
            static_cast<float>(centreXBefore - PanelRef.CentreX + LastLeftTop.x() - leftTop.x());
        PanelRef.Offset.Y +=
            static_cast<float>(centreYBefore - PanelRef.CentreY + LastLeftTop.y() - leftTop.y());
    }
    LastLeftTop = leftTop;
    // Resized runs after the panel already has its new size and offset.
    if (Resized)
        Resized();
}

void TCanvasPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // PointerMoved hears only points inside the widget, since a held pointer can report moves
    // outside it.
    if (PointerMoved && rect().contains(at))
        PointerMoved(at.x(), at.y());
    Forward(MouseMove, *event, *this);
}

void TCanvasPanel::mousePressEvent(QMouseEvent* event) {
    Forward(MouseDown, *event, *this);
}

void TCanvasPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A track drag held the pointer; it ends with the button.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    Forward(MouseUp, *event, *this);
}

void TCanvasPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    // With no DoubleClick handler, the second click of a double click is handled as another press.
    if (DoubleClick)
        Forward(DoubleClick, *event, *this);
    else
        mousePressEvent(event);
}

void TCanvasPanel::wheelEvent(QWheelEvent* event) {
    if (!WheelTurned)
        return;
    const QPoint at = event->position().toPoint();
    WheelTurned(event->angleDelta().x(), event->angleDelta().y(), at.x(), at.y(),
                event->modifiers() & Qt::ShiftModifier);
    event->accept();
}
