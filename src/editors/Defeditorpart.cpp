/*
 * A separate window for the part being defined: a drawing canvas on appl.Define with a status bar,
 * below toolbars for zoom, grid spacing and freehand drawing. A main window is nested as a plain
 * widget only to hold those toolbars around the canvas. Canvas callbacks forward mouse events to
 * the define-canvas functions and write the pointer position and distance to the status bar. The
 * editor dialog shows it, calls FormShow and places it, while the toolbar boxes pass typed values
 * through ZoomEntered and GridEntered and show back what those return.
 */
#include "Defeditorpart.h"

#include "app/Appl.h"
#include "app/ViewCommands.h"
#include "edit/CanvasPanel.h"
#include "edit/DefineCanvas.h"
#include "edit/StatusBar.h"
#include "i18n/LocalNumber.h"
#include "i18n/Translate.h"
#include "view/ViewMath.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int WINDOW_SIZE = 560;
constexpr int FIELD_WIDTH = 70;
constexpr int SLIDER_WIDTH = 150;

} // namespace

// The window has a title bar without the usual buttons, and the editor dialog shows and hides it.
TDefEditorPartForm::TDefEditorPartForm(A_APPL& appl, const std::vector<QAction*>& freehand,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ApplRef(appl) {
    setObjectName("DefEditorPartForm");
    setWindowTitle(Texts::tr("Track Definitions Editor Part"));
    resize(WINDOW_SIZE, WINDOW_SIZE);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* docks = new QMainWindow(this);
    docks->setWindowFlags(Qt::Widget); // a main window used as a widget, for its docks
    layout->addWidget(docks);
    DefineCanvas = new TCanvasPanel(appl.Define, docks);
    DefineCanvas->setObjectName("DefineCanvas");
    docks->setCentralWidget(DefineCanvas);
    StatusBar = new TStatusBar(this);
    layout->addWidget(StatusBar);
    // The toolbars must exist before findChild looks them up by object name and before the grid
    // boxes are filled below.
    BuildToolbars(freehand);
    docks->addToolBar(Qt::TopToolBarArea, findChild<QToolBar*>("ZoomToolbar"));
    docks->addToolBar(Qt::TopToolBarArea, findChild<QToolBar*>("DefineGridSpacings"));
    // On top rather than at the left: beside the editor on a small screen the
    // left edge is the part that gets covered.
    docks->addToolBarBreak(Qt::TopToolBarArea);
    docks->addToolBar(Qt::TopToolBarArea, findChild<QToolBar*>("FreehandToolbar"));
    // Repaints only while the define panel is the application's current one.
    DefineCanvas->Resized = [this] {
        if (ApplRef.CurrentPanel() == &ApplRef.Define)
            RepaintPanel(ApplRef.Canvases);
    };
    DefineCanvas->PointerMoved = [this](int x, int y) {
        const EditState& edit = ApplRef.Edit;
        const DistanceState distance{edit.DistanceActive, edit.DistanceOrigin.X,
                                     edit.DistanceOrigin.Y};
        // The distance text is measured from the edit state's distance origin while that mode is
        // active.
        const PointerTexts texts =
            PointerPositionTexts(ApplRef.Define, ApplRef.Metric, distance, x, y);
        StatusBar->SetPanelText(STATUS_POSITION, Texts::Message(texts.Position));
        StatusBar->SetPanelText(STATUS_DISTANCE, Texts::Message(texts.Distance));
    };
    DefineCanvas->MouseDown = [&appl](const PointerEvent& e) { DefineCanvasMouseDown(appl, e); };
    DefineCanvas->MouseUp = [&appl](const PointerEvent& e) { DefineCanvasMouseUp(appl, e); };
    DefineCanvas->MouseMove = [&appl](const PointerEvent& e) { DefineCanvasMouseMove(appl, e); };
    // FormCreate
    InfoDefineGridX->setText(Texts::ShownNumber(FormatGridSpacing(appl.Define.GridX)));
    InfoDefineGridY->setText(Texts::ShownNumber(FormatGridSpacing(appl.Define.GridY)));
    // The slider got its start value before its signal was connected, so this call applies that
    // zoom and fills the zoom box.
    ZoomBarChange(ZoomBar->value());
}

void TDefEditorPartForm::BuildToolbars(const std::vector<QAction*>& freehand) {
    auto* zoom = new QToolBar(Texts::tr("Zoom Toolbar"), this);
    zoom->setObjectName("ZoomToolbar");
    zoom->addWidget(new QLabel(Texts::tr(" Zoom:"), zoom));
    ZoomFactor = new QLineEdit(zoom);
    ZoomFactor->setObjectName("ZoomFactor");
    ZoomFactor->setToolTip(Texts::tr("Set Zoom factor numeric"));
    ZoomFactor->setFixedWidth(FIELD_WIDTH);
    zoom->addWidget(ZoomFactor);
    ZoomBar = new QSlider(Qt::Horizontal, zoom);
    ZoomBar->setObjectName("ZoomBar");
    ZoomBar->setToolTip(Texts::tr("Zoom"));
    ZoomBar->setRange(ZOOM_BAR_MIN, ZOOM_BAR_MAX);
    ZoomBar->setValue(ZOOM_BAR_START);
    ZoomBar->setFixedWidth(SLIDER_WIDTH);
    zoom->addWidget(ZoomBar);
    connect(ZoomBar, &QSlider::valueChanged, this, &TDefEditorPartForm::ZoomBarChange);
    connect(ZoomFactor, &QLineEdit::editingFinished, this,
            &TDefEditorPartForm::ZoomFactorAcceptText);
    auto* grid = new QToolBar(Texts::tr("Define Grid Spacings"), this);
    grid->setObjectName("DefineGridSpacings");
    grid->addWidget(new QLabel(Texts::tr(" Define:"), grid));
    InfoDefineGridX = new QLineEdit(grid);
    InfoDefineGridX->setObjectName("InfoDefineGridX");
    grid->addWidget(InfoDefineGridX);
    grid->addWidget(new QLabel("x", grid));
    InfoDefineGridY = new QLineEdit(grid);
    InfoDefineGridY->setObjectName("InfoDefineGridY");
    grid->addWidget(InfoDefineGridY);
    for (QLineEdit* field : {InfoDefineGridX, InfoDefineGridY}) {
        field->setFixedWidth(FIELD_WIDTH);
        connect(field, &QLineEdit::editingFinished, this,
                [this, field] { GridAcceptText(field, field == InfoDefineGridX); });
    }
    auto* tools = new QToolBar(Texts::tr("Freehand Toolbar"), this);
    tools->setObjectName("FreehandToolbar");
    for (QAction* action : freehand) {
        // A null entry in the list stands for a separator.
        if (!action) {
            tools->addSeparator();
            continue;
        }
        tools->addAction(action);
    }
    // A pen width typed here is not used: the box only shows the one in force.
    FreePenWidth = new QLineEdit(tools);
    FreePenWidth->setObjectName("FreePenWidth");
    FreePenWidth->setToolTip(Texts::tr("Change / Select Pen Width"));
    FreePenWidth->setMaxLength(12);
    FreePenWidth->setFixedWidth(FIELD_WIDTH / 2);
    tools->addWidget(FreePenWidth);
}

// Refreshes the boxes from appl.Define each time the editor shows the window, and starts in select
// mode.
void TDefEditorPartForm::FormShow() {
    FreePenWidth->setText(QString::number(ApplRef.Define.CurrentPenWidth));
    InfoDefineGridX->setText(Texts::ShownNumber(FormatGridSpacing(ApplRef.Define.GridX)));
    InfoDefineGridY->setText(Texts::ShownNumber(FormatGridSpacing(ApplRef.Define.GridY)));
    SetEditMode(ApplRef, EditMode::Select);
}

void TDefEditorPartForm::ZoomBarChange(int position) {
    ApplRef.Define.Zoom = DefineZoomFromBar(position);
    ZoomFactor->setText(Texts::ShownNumber(FormatZoom(ApplRef.Define.Zoom)));
    RepaintPanel(ApplRef.Canvases);
}

void TDefEditorPartForm::ZoomFactorAcceptText() {
    // The box ends up showing the zoom ZoomEntered returns, not the raw typed text.
    ZoomFactor->setText(Texts::ShownNumber(
        ZoomEntered(ApplRef, ApplRef.Define, Texts::TypedNumber(ZoomFactor->text()))));
}

void TDefEditorPartForm::GridAcceptText(QLineEdit* field, bool xSpacing) {
    // xSpacing picks which grid spacing the entry sets; the box then shows what GridEntered
    // returns.
    field->setText(Texts::ShownNumber(
        GridEntered(ApplRef, ApplRef.Define, xSpacing, Texts::TypedNumber(field->text()))));
}
