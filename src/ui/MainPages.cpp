/*
 * Builds the three main tabs (the design page with its track canvas and palette, the info page and
 * the room page) and keeps the status bar's pointer read-outs in step with the page shown.
 * BuildPages makes the tab widget and connects the tab change, which runs MainTabChanging and then
 * MainTabChange. Callbacks set here tell the canvases how to react to resizes and pointer moves.
 * Pointer moves go to ShowPointerPosition, which remembers the last panel and point so
 * RefreshOptionChecks can redraw the read-outs later. The palette's filter, scroll bar and wheel
 * all reset or set its scroll position and redraw it.
 */
#include "Main.h"

#include "InfoPage.h"
#include "app/Appl.h"
#include "app/ViewCommands.h"
#include "edit/CanvasPanel.h"
#include "edit/PartSelector.h"
#include "edit/StatusBar.h"
#include "i18n/Translate.h"
#include "view/ViewMath.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The smallest the palette hint's font goes to fit its panel.
constexpr double MIN_HINT_POINTS = 5.0;

// A page that holds its own docks: a main window used as a widget.
QMainWindow* DockingPage(const char* name, QWidget* parent) {
    auto* page = new QMainWindow(parent);
    page->setWindowFlags(Qt::Widget); // the constructor always makes it a window
    page->setObjectName(name);
    return page;
}

} // namespace

void TMainForm::BuildPages() {
    MainTab = new QTabWidget(this);
    MainTab->setObjectName("MainTab");
    // The tabs sit on the left edge.
    MainTab->setTabPosition(QTabWidget::West);
    MainTab->addTab(BuildDesignPage(), Texts::tr("Design"));
    InfoPage = new TInfoPage(MainTab);
    InfoPage->setObjectName("InfoPage");
    MainTab->addTab(InfoPage, Texts::tr("Info "));
    MainTab->addTab(BuildRoomPage(), Texts::tr("Room"));
    // The tab indices come from the order of addTab: 0 is the design page, 1 the info page and 2
    // the room page. These names, and the index passed to PageChanged, rely on that order.
    MainTab->widget(0)->setObjectName("DesignTab");
    MainTab->widget(1)->setObjectName("InfoTab");
    MainTab->widget(2)->setObjectName("RoomTab");
    setCentralWidget(MainTab);
    // The leaving step runs before the arriving step on every switch, including a switch made from
    // code with setCurrentIndex.
    connect(MainTab, &QTabWidget::currentChanged, this, [this](int index) {
        MainTabChanging();
        MainTabChange(index);
    });
}

QWidget* TMainForm::BuildDesignPage() {
    // The design page is a main window of its own, so it can carry its own toolbars. The track
    // panel inside the splitter is one too and holds the track toolbar along with the canvas.
    QMainWindow* page = DockingPage("DesignPage", MainTab);
    BuildDesignToolbars(page);
    PaletteSplitter = new QSplitter(Qt::Horizontal, page);
    PaletteSplitter->setObjectName("PaletteSplitter");
    // Neither side of the splitter can be collapsed. When the window grows, the canvas (stretch 1)
    // takes all the extra room and the palette (stretch 0) keeps its width.
    PaletteSplitter->setChildrenCollapsible(false);
    QMainWindow* trackPanel = DockingPage("TrackPanel", PaletteSplitter);
    BuildTrackToolbar(trackPanel);
    TrackCanvas = new TCanvasPanel(ApplRef.Design, trackPanel);
    TrackCanvas->setObjectName("TrackCanvas");
    // The design canvas repaints on resize only when Design is the current panel. A pending fit is
    // applied only while the canvas is visible, so a fit requested on a hidden page waits until it
    // shows.
    TrackCanvas->Resized = [this] {
        if (ApplRef.CurrentPanel() == &ApplRef.Design)
            RepaintPanel(ApplRef.Canvases);
        if (TrackCanvas->isVisible())
            ApplyPendingFit(ApplRef);
    };
    TrackCanvas->PointerMoved = [this](int x, int y) { ShowPointerPosition(ApplRef.Design, x, y); };
    trackPanel->setCentralWidget(TrackCanvas);
    PaletteSplitter->addWidget(trackPanel);
    PaletteSplitter->addWidget(BuildPalettePanel(PaletteSplitter));
    PaletteSplitter->setStretchFactor(0, 1);
    PaletteSplitter->setStretchFactor(1, 0);
    connect(PaletteSplitter, &QSplitter::splitterMoved, this,
            [this] { ApplRef.PaletteWidth = PaletteSplitter->sizes().value(1); });
    page->setCentralWidget(PaletteSplitter);
    return page;
}

// The palette under its filter field.
QWidget* TMainForm::BuildPalettePanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("PalettePanel");
    panel->setMinimumWidth(PALETTE_MIN_WIDTH);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    PaletteFilter = new QLineEdit(panel);
    PaletteFilter->setObjectName("PaletteFilter");
    PaletteFilter->setPlaceholderText(Texts::tr("Filter parts"));
    PaletteFilter->setClearButtonEnabled(true);
    connect(PaletteFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Any change to the filter resets the palette scroll to the top, both in the state and on
        // the bar, before redrawing. Characters outside Latin-1 do not survive the conversion.
        ApplRef.Palette.Filter = text.toLatin1().toStdString();
        ApplRef.Palette.ScrollPosition = 0;
        PartSelectorScrollBar->setValue(0);
        DrawPartSelector(ApplRef);
    });
    layout->addWidget(PaletteFilter);
    layout->addWidget(BuildPartSelector(panel), 1);
    return panel;
}

// The palette with its hint panel at the top-left corner and its scroll bar
// at the right edge; pointer events on the hint go to the palette.
QWidget* TMainForm::BuildPartSelector(QWidget* parent) {
    PartSelector = new TCanvasPanel(ApplRef.Palette, parent);
    PartSelector->setObjectName("PartSelector");
    // The palette uses the font the widget actually resolved to, in family and pixel size, for its
    // own drawing.
    const QFontInfo font(PartSelector->font());
    ApplRef.Palette.FontFamily = font.family().toStdString();
    ApplRef.Palette.FontPixels = font.pixelSize();
    auto* hint = new QFrame(PartSelector);
    hint->setObjectName("HintPanel1");
    hint->setGeometry(0, 0, HINT_PANEL_WIDTH, HINT_PANEL_HEIGHT);
    hint->setAutoFillBackground(true);
    hint->setBackgroundRole(QPalette::ToolTipBase);
    hint->setFrameShape(QFrame::Panel);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* hintLayout = new QVBoxLayout(hint);
    hintLayout->setContentsMargins(4, 2, 2, 2);
    hintLayout->setSpacing(0);
    for (const char* text :
         {Texts::Mark("Drag && Drop or"), Texts::Mark("double click to insert")}) {
        // The marked text writes & as &&, and the label shows it as a single &.
        auto* label = new QLabel(Texts::tr(text).replace("&&", "&"), hint);
        label->setForegroundRole(QPalette::ToolTipText);
        // Small enough for the panel's fixed width, also in a longer language.
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 0.8);
        // The available room is the panel width minus the 6 pixels of layout margin and both frame
        // edges. The loop shrinks the font by half a point until the text fits. It stops once the
        // size is 5 points or less, so starting from 7.2 it can go to 6.7, 6.2, 5.7, 5.2 and
        // finally 4.7.
        const int room = HINT_PANEL_WIDTH - 6 - 2 * hint->frameWidth();
        while (QFontMetrics(font).horizontalAdvance(label->text()) > room &&
               font.pointSizeF() > MIN_HINT_POINTS)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
        hintLayout->addWidget(label);
    }
    PartSelectorScrollBar = new QScrollBar(Qt::Vertical, PartSelector);
    PartSelectorScrollBar->setObjectName("PartSelectorScrollBar");
    // The arrows step 32 and a page steps 128, both in the palette's scroll units. The maximum
    // stays 0, so there is nothing to scroll, until SetPaletteScrollMaximum sets it.
    PartSelectorScrollBar->setSingleStep(32);
    PartSelectorScrollBar->setPageStep(128);
    PartSelectorScrollBar->setMaximum(0);
    connect(PartSelectorScrollBar, &QScrollBar::valueChanged, this,
            [this](int position) { PartSelectorScrolled(ApplRef, position); });
    // On each resize the scroll bar is laid along the right edge at full height, and the palette
    // redraws.
    PartSelector->Resized = [this] {
        PartSelectorScrollBar->setGeometry(PartSelector->width() - PART_SELECTOR_SCROLLBAR_WIDTH, 0,
                                           PART_SELECTOR_SCROLLBAR_WIDTH, PartSelector->height());
        DrawPartSelector(ApplRef);
    };
    PartSelector->WheelTurned = [this](int, int dy, int, int, bool) {
        // PaletteScrollAfterWheel turns the vertical wheel turn into a new position. Setting it on
        // the bar reaches PartSelectorScrolled through valueChanged, so the wheel and the bar
        // share one path, and nothing happens if the position is unchanged.
        PartSelectorScrollBar->setValue(PaletteScrollAfterWheel(ApplRef.Palette, dy));
    };
    return PartSelector;
}

QWidget* TMainForm::BuildRoomPage() {
    QMainWindow* page = DockingPage("RoomPage", MainTab);
    BuildRoomToolbars(page);
    RoomCanvas = new TCanvasPanel(ApplRef.Room, page);
    RoomCanvas->setObjectName("RoomCanvas");
    // The room canvas repaints on resize only when Room is the current panel.
    RoomCanvas->Resized = [this] {
        if (ApplRef.CurrentPanel() == &ApplRef.Room)
            RepaintPanel(ApplRef.Canvases);
    };
    RoomCanvas->PointerMoved = [this](int x, int y) { ShowPointerPosition(ApplRef.Room, x, y); };
    page->setCentralWidget(RoomCanvas);
    return page;
}

void TMainForm::MainTabChanging() {
    StopRace(); // the cars run on the design canvas only
    PageChanging(ApplRef);
}

void TMainForm::MainTabChange(int index) {
    PageChanged(ApplRef, index);
    // Each page shows its own texts: nothing of the page left behind.
    PointerPanel = nullptr;
    StatusBar->SetPanelText(STATUS_POSITION, "");
    StatusBar->SetPanelText(STATUS_DISTANCE, "");
    // Mode and hint are cleared only when the new page has no current panel.
    if (!ApplRef.CurrentPanel()) {
        StatusBar->SetPanelText(STATUS_MODE, "");
        StatusBar->SetPanelText(STATUS_HINT, "");
    }
    ShowPenAndColour();
    RepaintPanel(ApplRef.Canvases);
}

void TMainForm::ShowPointerPosition(const P_PANEL& panel, int x, int y) {
    PointerPanel = &panel;
    PointerAt = QPoint(x, y);
    const EditState& edit = ApplRef.Edit;
    // The edit state's distance origin is passed along with whether a distance measurement is
    // active. Both texts come from PointerPositionTexts in the unit that Metric selects.
    const DistanceState distance{edit.DistanceActive, edit.DistanceOrigin.X, edit.DistanceOrigin.Y};
    const PointerTexts texts = PointerPositionTexts(panel, ApplRef.Metric, distance, x, y);
    StatusBar->SetPanelText(STATUS_POSITION, Texts::Message(texts.Position));
    StatusBar->SetPanelText(STATUS_DISTANCE, Texts::Message(texts.Distance));
}
