/*
 * Builds the main window and carries out the AppWindow calls through which the application layer
 * reaches it. The constructor builds the status bar, the pages, the toolbars, the track popup and
 * the About box, registers the window as appl.Window, starts listening to changes and then runs
 * FormCreate, whose result becomes StartedOk. The destructor writes the settings only when that
 * start-up succeeded, and detaches the window and both listeners from the shared A_APPL. The other
 * methods map CanvasId and StatusBarId values to widgets, and turn enable, caption, undo and
 * recent-file requests into changes to Qt actions.
 */
#include "Main.h"

#include "About.h"
#include "Icons.h"
#include "app/Appl.h"
#include "app/DesignCommands.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "edit/CanvasPanel.h"
#include "edit/FreehandEdit.h"
#include "edit/PaletteDraw.h"
#include "edit/StatusBar.h"
#include "edit/Trackpopup.h"
#include "editors/Defeditorpart.h"
#include "i18n/LocalNumber.h"
#include "i18n/Translate.h"
#include "view/ViewMath.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

// The pages and toolbars are built before FormCreate because BindCanvases reads the zoom sliders,
// and appl.Window is assigned first, so anything the start-up reaches through appl.Window finds
// this window.
TMainForm::TMainForm(A_APPL& appl) : ApplRef(appl) {
    InitIcons();
    setObjectName("MainForm");
    setWindowIcon(AppIcon("app"));
    FitIntoScreen();
    StatusBar = new TStatusBar(this);
    setStatusBar(StatusBar);
    BuildPages();
    BuildTopToolbars();
    TrackPopup = new TTrackPopupForm(this);
    AboutBox = new TAboutBox(this);
    appl.Window = this;
    ListenToChanges();
    StartedOk = FormCreate();
}

// The usual size, but never more than the screen's free area.
void TMainForm::FitIntoScreen() {
    // boundedTo takes the smaller value in each dimension: on a free area of 1366x728 the window
    // opens at 1180x728; without a primary screen it keeps 1180x740.
    QSize size(START_WIDTH, START_HEIGHT);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

TMainForm::~TMainForm() {
    // A field that loses the focus while the window goes says it was edited;
    // its handler must not reach a window that is half gone.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        QObject::disconnect(field, nullptr, this, nullptr);
    // Settings are written only after a full start-up; when FormCreate stopped early, ReadSettings
    // never ran, and nothing is written over the stored file.
    if (StartedOk)
        WriteSettings(ApplRef, *OpenSettings(ApplRef.SettingsFile), WindowStateValue());
    // Clearing appl.Window means later code that checks it finds no window; the listener ids kept
    // by ListenToChanges are released here too.
    ApplRef.Window = nullptr;
    ApplRef.Changes.StopListening(PaletteListener);
    ApplRef.Changes.StopListening(LapViewListener);
}

// The start-up of the main window, in its order.
bool TMainForm::FormCreate() {
    A_APPL& appl = ApplRef;
    appl.Design.InitDesignController();
    BindCanvases();
    BindPointerHandlers();
    // Every recent-file slot is emptied before ReadSettings, so slots the settings do not fill
    // stay empty.
    appl.RecentFiles.fill(std::string());
    // On failure the rest of the start-up is skipped and false is returned, so StartedOk stays
    // false and Started() reports it.
    if (!LoadLibraryOrExplain(appl))
        return false;
    ReadSettings(appl, *OpenSettings(appl.SettingsFile));
    ApplySettings();
    RefreshRecentMenu(appl);
    // A first design is started before OpenStartupDesign runs, so a design exists whatever that
    // open does.
    StartFirstDesign(appl);
    OpenStartupDesign(appl);
    // Pen and colour are shown only after the settings and the designs are in place, so they are
    // those of the current panel.
    ShowPenAndColour();
    OpenStoredRoom(appl);
    TrackCanvas->setFocus();
    return true;
}

void TMainForm::BindCanvases() {
    A_APPL& appl = ApplRef;
    C_VIRELDO& design = appl.Design;
    design.Filled = design.Ruler = design.Grid = design.ColorLanes = design.ShowPoints = true;
    design.ShowOutOfStock = design.ColorOutOfStock = true;
    design.ShowPartCodes = false;
    design.ShowHeights = true;
    // Zoom is derived from the slider's current position, and the text field is then filled from
    // that zoom, so the slider's initial value decides the start zoom.
    design.Zoom = ZoomFromBar(ZoomBar->value());
    ShowZoom(ZoomFactor, design.Zoom);
    appl.Room.Ruler = appl.Room.Grid = true;
    appl.Room.Zoom = ZoomFromBar(RoomZoomBar->value());
    ShowZoom(RoomZoomFactor, appl.Room.Zoom);
    // All three panels, design, room and define, get the same 100x100 size through their P_PANEL
    // base.
    for (P_PANEL* panel : {static_cast<P_PANEL*>(&design), static_cast<P_PANEL*>(&appl.Room),
                           static_cast<P_PANEL*>(&appl.Define)})
        panel->SetSize(100, 100);
}

void TMainForm::ApplySettings() {
    A_APPL& appl = ApplRef;
    RefreshOptionChecks();
    // A negative stored state is skipped and the window keeps its present state; 0 to 2 are the
    // codes that WindowStateValue produces.
    if (appl.StoredWindowState >= 0)
        ApplyWindowState(appl.StoredWindowState);
    ApplyPaletteWidth();
    InfoDesignGridX->setText(Texts::ShownNumber(FormatGridSpacing(appl.Design.GridX)));
    InfoDesignGridY->setText(Texts::ShownNumber(FormatGridSpacing(appl.Design.GridY)));
    InfoRoomGridX->setText(Texts::ShownNumber(FormatGridSpacing(appl.Room.GridX)));
    InfoRoomGridY->setText(Texts::ShownNumber(FormatGridSpacing(appl.Room.GridY)));
}

// The palette keeps the width the user gave it; the canvas takes the rest.
void TMainForm::ApplyPaletteWidth() {
    // With no stored width the palette starts at PALETTE_START_WIDTH; e.g. a splitter only 900
    // wide and a palette of 250 give sizes {930, 250}, since total is raised to 1180 and QSplitter
    // spreads the difference by those weights. The canvas never gets less than 1.
    const int palette = ApplRef.PaletteWidth > 0 ? ApplRef.PaletteWidth : PALETTE_START_WIDTH;
    const int total = std::max(PaletteSplitter->width(), START_WIDTH);
    PaletteSplitter->setSizes({std::max(total - palette, 1), palette});
}

void TMainForm::ApplyWindowState(int state) {
    // 1 minimizes, 2 maximizes and any other code restores the normal state, the reverse of
    // WindowStateValue.
    if (state == 1)
        setWindowState(Qt::WindowMinimized);
    else if (state == 2)
        setWindowState(Qt::WindowMaximized);
    else
        setWindowState(Qt::WindowNoState);
}

int TMainForm::WindowStateValue() const {
    // Maximized is tested first, so a window reported both maximized and minimized is stored as 2.
    if (isMaximized())
        return 2;
    return isMinimized() ? 1 : 0;
}

void TMainForm::ShowPenAndColour() {
    const P_PANEL* panel = ApplRef.CurrentPanel();
    // Without a current panel the pen field and the swatch keep what they showed.
    if (!panel)
        return;
    FreePenWidth->setText(QString::number(panel->CurrentPenWidth));
    QPixmap swatch(16, 16);
    // QColor::fromRgb ignores the alpha byte of CurrentColour, so the 16x16 swatch used as the
    // button icon is always opaque.
    swatch.fill(QColor::fromRgb(panel->CurrentColour));
    FreeColorPicker->setIcon(QIcon(swatch));
}

// "Change / Select Color": the colour of new shapes and of the selected one.
void TMainForm::FreeColorPickerChange() {
    P_PANEL* panel = ApplRef.CurrentPanel();
    // The colour dialog opens on the panel's current colour; with no panel, or when ChooseColour
    // returns false, nothing changes.
    uint32_t colour = panel ? panel->CurrentColour : 0;
    if (!panel || !ApplRef.Dialogs().ChooseColour(colour))
        return;
    FreeColourCommand(ApplRef, colour);
    // The swatch is drawn again after the command, so the button shows the colour just chosen.
    ShowPenAndColour();
}

void TMainForm::ShowZoom(QLineEdit* field, float zoom) {
    field->setText(Texts::ShownNumber(FormatZoom(zoom)));
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open when AskBeforeExit returns false.
    if (AskBeforeExit(ApplRef))
        event->accept();
    else
        event->ignore();
}

void TMainForm::ExitMenuClick() {
    // The same check as closeEvent, so the menu and the window's close button behave alike.
    if (!AskBeforeExit(ApplRef))
        return;
    // The message loop ends; the window is destroyed and writes the settings.
    QCoreApplication::exit(0);
}

QWidget* TMainForm::CanvasWidget(CanvasId canvas) {
    switch (canvas) {
    case CanvasId::Track:
        return TrackCanvas;
    case CanvasId::PartSelector:
        return PartSelector;
    case CanvasId::Room:
        return RoomCanvas;
    case CanvasId::Define:
        // The define canvas belongs to the definition editor part, which may not exist, so this
        // can return null; SetPointer and CapturePointer check for that.
        return DefEditorPart ? static_cast<QWidget*>(DefEditorPart->DefineCanvas) : nullptr;
    }
    // Reached only for a value outside the listed enumerators.
    return nullptr;
}

void TMainForm::SetStatusText(StatusBarId bar, int panel, const std::string& text) {
    // Main picks the window's own bar; any other bar id goes to the definition editor part's bar,
    // and the text is dropped when that part does not exist.
    TStatusBar* target = bar == StatusBarId::Main ? StatusBar
                         : DefEditorPart          ? DefEditorPart->StatusBar
                                                  : nullptr;
    if (target)
        target->SetPanelText(panel, Texts::Message(text));
}

void TMainForm::SetPointer(CanvasId canvas, PointerShape shape) {
    QWidget* widget = CanvasWidget(canvas);
    // With no widget, as for Define without its editor, the cursor is left as it is.
    if (!widget)
        return;
    switch (shape) {
    case PointerShape::Arrow:
        widget->setCursor(Qt::ArrowCursor);
        break;
    case PointerShape::Mover:
        widget->setCursor(MoverCursor());
        break;
    case PointerShape::Dragger:
        widget->setCursor(DraggerCursor());
        break;
    case PointerShape::Cross:
        widget->setCursor(Qt::CrossCursor);
        break;
    case PointerShape::Drag:
        widget->setCursor(Qt::DragMoveCursor);
        break;
    case PointerShape::SizeVer:
        widget->setCursor(Qt::SizeVerCursor);
        break;
    case PointerShape::PointHand:
        widget->setCursor(Qt::PointingHandCursor);
        break;
    }
}

void TMainForm::ReleasePointerCapture() {
    // Whichever widget holds the grab is released, so no canvas id is needed.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void TMainForm::CapturePointer(CanvasId canvas) {
    // Only a visible canvas takes the grab.
    if (QWidget* widget = CanvasWidget(canvas); widget && widget->isVisible())
        widget->grabMouse();
}

void TMainForm::EnableTrackButtons(bool enabled) {
    for (QAction* action : TrackButtons)
        action->setEnabled(enabled);
    // QuickRotateMenu is a tool button, not an action, so it is switched separately from
    // TrackButtons.
    QuickRotateMenu->setEnabled(enabled);
}

void TMainForm::EnableShapeButtons(bool deleteShape, bool editText) {
    FreeDeleteShapeButton->setEnabled(deleteShape);
    FreeEditTextButton->setEnabled(editText);
}

void TMainForm::EnableUndoRedo(bool undo, bool redo, const std::string& undoStep,
                               const std::string& redoStep) {
    // "&Undo Raise": the step that the command would take back.
    const QString undoText = undoStep.empty()
                                 ? Texts::tr("&Undo design")
                                 : Texts::Message(Texts::Fill(Texts::Mark("&Undo %1"), {undoStep}));
    const QString redoText = redoStep.empty()
                                 ? Texts::tr("&Redo design")
                                 : Texts::Message(Texts::Fill(Texts::Mark("&Redo %1"), {redoStep}));
    // The menu items say it; the toolbar buttons keep their word and tell
    // the step on hover.
    const auto name = [](QAction* action, const QString& text, bool named, const char* word) {
        // Menu items are told apart by an object name ending in "Menu"; e.g. with undoStep "Raise"
        // the menu item reads "&Undo Raise" and the toolbar button's tooltip "Undo Raise", the
        // ampersand removed, while an empty step gives the plain word.
        if (action->objectName().endsWith("Menu"))
            action->setText(text);
        else
            action->setToolTip(named ? QString(text).remove('&') : Texts::tr(word));
    };
    for (QAction* action : UndoActions) {
        action->setEnabled(undo);
        name(action, undoText, !undoStep.empty(), "Undo");
    }
    for (QAction* action : RedoActions) {
        action->setEnabled(redo);
        name(action, redoText, !redoStep.empty(), "Redo");
    }
}

void TMainForm::SetCaption(const std::string& caption) {
    // The caption's bytes are read as Latin-1.
    setWindowTitle(QString::fromLatin1(caption.c_str()));
}

void TMainForm::ShowRecentFiles(const std::array<std::string, 4>& files) {
    bool any = false;
    // Each entry gets an accelerator from &1 to &4 before its name; e.g. files {"a.trk", "", "",
    // ""} shows only "&1 a.trk", and the separator line shows only when at least one slot holds a
    // name.
    for (int i = 0; i < 4; ++i) {
        LastFileMenus[i]->setText(QString("&%1 ").arg(i + 1) +
                                  QString::fromLatin1(files[i].c_str()));
        LastFileMenus[i]->setVisible(!files[i].empty());
        any = any || !files[i].empty();
    }
    LastFileLineMenu->setVisible(any);
}
