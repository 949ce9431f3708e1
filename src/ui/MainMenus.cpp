/*
 * Builds the main window's menu bar, every menu and toolbar action reached from it, and the
 * overlay drawn over the design canvas, and opens the dialogs those menus start. Each action is
 * made through NewAction and is bound with Connect or a lambda, so a command always runs against
 * ApplRef when its action fires. BuildTopToolbars is the entry point: it makes the menus in
 * menu-bar order, hands each one to its builder, and places the bar inside a toolbar. Option
 * actions are kept in OptionActions, so RefreshOptionChecks can set every check from the
 * application state after a toggle. Dialogs, editors and the help window are made on their first
 * use and reused on later calls.
 */
#include "Main.h"

#include "About.h"
#include "HelpWindow.h"
#include "Icons.h"
#include "LayoutCheckDock.h"
#include "RaceView.h"
#include "SuggestDialog.h"
#include "View3DDock.h"
#include "app/Appl.h"
#include "app/DesignCommands.h"
#include "app/ExportCommands.h"
#include "app/History.h"
#include "app/LapCommands.h"
#include "app/ReportCommands.h"
#include "app/RoomCommands.h"
#include "app/ViewCommands.h"
#include "edit/CanvasPanel.h"
#include "edit/FreehandEdit.h"
#include "edit/TrackCanvas.h"
#include "edit/TrackCommands.h"
#include "edit/TrackText.h"
#include "editors/Defeditor.h"
#include "editors/Defeditorpart.h"
#include "editors/Stockedit.h"
#include "i18n/Language.h"
#include "i18n/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>

// Makes an action owned by the window and gives it an object name that findChild can look it up
// by, as TrackDefEditorMenuClick does for the freehand actions. An icon is set only when icon is
// non-null. Adding the action to the window lets its shortcut work while the window is active,
// even for an action placed in no menu, such as Cancel.
QAction* TMainForm::NewAction(const char* name, const QString& text, const char* icon,
                              const char* themeIcon) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (icon)
        action->setIcon(AppIcon(icon, themeIcon));
    addAction(action);
    return action;
}

// The inventory is edited in its own window; the palette shows the new counts.
void TMainForm::StockEditorMenuClick() {
    // The editor is made on first use and reused after that. exec blocks until it closes, and the
    // stock change is announced afterwards whether or not anything was edited.
    if (!StockEditor)
        StockEditor = new TStockEditorForm(ApplRef, this);
    StockEditor->exec();
    ApplRef.Changes.Announce({ChangeKind::Stock});
}

// Made once: it keeps what was asked and the last proposals.
void TMainForm::SuggestLayoutsClick() {
    if (!SuggestForm)
        SuggestForm = new TSuggestForm(ApplRef, this);
    SuggestForm->exec();
}

// The definitions editor and its part drawing window, made once; the main
// window steps aside while they are open and sets its page up again after.
void TMainForm::TrackDefEditorMenuClick() {
    // On the first call only, this collects the freehand actions by object name and builds both
    // editor windows.
    if (!DefEditor) {
        std::vector<QAction*> freehand;
        // The list keeps a fixed order of positions. An empty name puts a null pointer at its
        // position, and a name with no matching action also gives null from findChild.
        for (const char* name :
             {"FreePolylineButton", "FreePolygonButton", "FreeRectangleButton",
              "FreeFilledRectangleButton", "FreeTextButton", "FreeEditTextButton", "",
              "FreeColorPickerAction", "FreeMovePointButton", "FreeDeleteShapeButton", "",
              "FreeMeasureButton"})
            freehand.push_back(*name ? findChild<QAction*>(name) : nullptr);
        DefEditorPart = new TDefEditorPartForm(ApplRef, freehand, this);
        // The definitions editor takes the part window by reference, so the part window has to be
        // made first.
        DefEditor = new TDefEditorForm(ApplRef, *DefEditorPart, this);
        // A window of the modal editor's own takes the pointer while the editor is open.
        DefEditorPart->setParent(DefEditor, DefEditorPart->windowFlags());
    }
    A_APPL& appl = ApplRef;
    // The main window is hidden while the modal editor runs. The edit mode is set to Select both
    // before the editor opens and after it returns, so the main canvases start from Select each
    // time.
    hide();
    SetEditMode(appl, EditMode::Select);
    DefEditor->exec();
    show();
    // The current page is set up again as if it had just been chosen, because the editor ran while
    // the main window was hidden.
    PageChanged(appl, MainTab->currentIndex());
    SetEditMode(appl, EditMode::Select);
    appl.Changes.Announce({ChangeKind::Palette}); // the definitions may have changed
    // The canvases are repainted last, after the palette change has been announced.
    RepaintPanel(appl.Canvases);
}

void TMainForm::ShowHelpPage(const char* page) {
    if (!HelpWindow)
        HelpWindow = new THelpWindow(this);
    // The page path is the help directory followed directly by the page. No separator is put
    // between them.
    HelpWindow->ShowPage(QString::fromStdString(ApplRef.HelpDir) + page);
}

// Two overloads let commands that return void and commands that return bool be bound the same way.
// A bool result is dropped.
void TMainForm::Connect(QAction* action, void (*command)(A_APPL&)) {
    connect(action, &QAction::triggered, this, [this, command] { command(ApplRef); });
}

void TMainForm::Connect(QAction* action, bool (*command)(A_APPL&)) {
    connect(action, &QAction::triggered, this, [this, command] { command(ApplRef); });
}

// Menus are created in the order they appear on the bar: File, Edit, Track, Options, View, Room,
// Help. The Track menu is filled as soon as it is made. The others are filled only after all the
// menus exist.
void TMainForm::BuildTopToolbars() {
    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(Texts::tr("&File"));
    QMenu* edit = menuBar->addMenu(Texts::tr("&Edit"));
    BuildTrackMenu(menuBar->addMenu(Texts::tr("&Track")));
    QMenu* options = menuBar->addMenu(Texts::tr("&Options"));
    QMenu* view = menuBar->addMenu(Texts::tr("&View"));
    QMenu* room = menuBar->addMenu(Texts::tr("&Room"));
    QMenu* help = menuBar->addMenu(Texts::tr("&Help"));
    BuildMenus(file, edit, options, room, help);
    BuildViewMenu(view);
    // The menu bar sits inside a toolbar instead of being the window's own menu bar.
    // addToolBarBreak then starts a new toolbar row, so the freehand and grid toolbars go below
    // it.
    QToolBar* menus = NewToolbar(Texts::Mark("Menu Toolbar"), this, Qt::TopToolBarArea);
    menus->addWidget(menuBar);
    addToolBarBreak();
    BuildFreehandToolbar();
    BuildGridToolbars();
}

void TMainForm::BuildMenus(QMenu* file, QMenu* edit, QMenu* options, QMenu* room, QMenu* help) {
    BuildFileMenu(file);
    BuildEditMenu(edit);
    BuildOptionsMenu(options);
    // The Room menu's actions are built here rather than in a builder of their own.
    QAction* newRoom = NewAction("NewRoomMenu", Texts::tr("&New room wizard"), "new_room");
    newRoom->setShortcut(QKeySequence("Ctrl+N"));
    Connect(newRoom, NewRoomCommand);
    QAction* openRoom = NewAction("OpenRoomMenu", Texts::tr("&Open room..."), "open_room");
    openRoom->setShortcut(QKeySequence("Ctrl+M"));
    Connect(openRoom, OpenRoomCommand);
    QAction* saveRoom = NewAction("SaveRoomMenu", Texts::tr("&Save"), "save_room");
    saveRoom->setShortcut(QKeySequence("Ctrl+I"));
    Connect(saveRoom, SaveRoomCommand);
    QAction* saveRoomAs = NewAction("SaveAsRoomMenu", Texts::tr("Save &As..."), nullptr);
    Connect(saveRoomAs, SaveAsRoomCommand);
    room->addActions({newRoom, openRoom, saveRoom, saveRoomAs});
    QAction* topics =
        NewAction("HelpTopicsMenu", Texts::tr("&Help Topics"), "help", "help-contents");
    topics->setShortcut(QKeySequence(Qt::Key_F1));
    // Both help entries pass a path relative to the help directory, and ShowHelpPage prefixes it.
    connect(topics, &QAction::triggered, this, [this] { ShowHelpPage("Manual/index.html"); });
    QAction* tutorial = NewAction("TutorialMenu", Texts::tr("&Tutorial"), nullptr);
    connect(tutorial, &QAction::triggered, this,
            [this] { ShowHelpPage("Manual/tutorial/index.html"); });
    QAction* about = NewAction("AboutMenu", Texts::tr("&About..."), "about", "help-about");
    // The About action uses AboutBox as it is already made, so AboutBox has to be set before this
    // action is triggered.
    connect(about, &QAction::triggered, this, [this] { AboutBox->exec(); });
    help->addActions({topics, tutorial});
    help->addSeparator();
    help->addAction(about);
}

void TMainForm::BuildFileMenu(QMenu* file) {
    QAction* newDesign =
        NewAction("NewMenu", Texts::tr("&New design wizard"), "new_design", "document-new");
    Connect(newDesign, NewDesignWizardCommand);
    QAction* open =
        NewAction("OpenMenu", Texts::tr("&Open design..."), "open_design", "document-open");
    open->setShortcut(QKeySequence("Ctrl+O"));
    connect(open, &QAction::triggered, this, [this] { OpenDesign(ApplRef, ""); });
    QAction* importTrk = NewAction("ImportTrkMenu", Texts::tr("Import .tr&k..."), nullptr);
    importTrk->setVisible(false);
    Connect(importTrk, ImportTrkCommand);
    QAction* importTr2 = NewAction("ImportTr2Menu", Texts::tr("Import .tr&2..."), nullptr);
    Connect(importTr2, ImportTr2Command);
    QAction* save = NewAction("SaveMenu", Texts::tr("&Save"), "save_design", "document-save");
    save->setShortcut(QKeySequence("Ctrl+S"));
    Connect(save, SaveCommand);
    QAction* saveAs =
        NewAction("SaveAsMenu", Texts::tr("Save &As..."), nullptr, "document-save-as");
    Connect(saveAs, SaveAsCommand);
    QAction* suggest = NewAction("SuggestLayoutsMenu", Texts::tr("Suggest &Layouts..."), nullptr);
    connect(suggest, &QAction::triggered, this, &TMainForm::SuggestLayoutsClick);
    // The entries are added in a different order from the one they were created in: Suggest
    // Layouts comes right after Open, ahead of the imports.
    file->addActions({newDesign, open, suggest, importTrk, importTr2, save, saveAs});
    file->addSeparator();
    QAction* inventory = NewAction("StockEditorMenu", Texts::tr("&Inventory Editor"), "inventory");
    connect(inventory, &QAction::triggered, this, &TMainForm::StockEditorMenuClick);
    file->addAction(inventory);
    QAction* definitions =
        NewAction("TrackDefEditorMenu", Texts::tr("Track &Definitions Editor"), "definitions");
    connect(definitions, &QAction::triggered, this, &TMainForm::TrackDefEditorMenuClick);
    file->addAction(definitions);
    file->addSeparator();
    QAction* pageSetup = NewAction("PageSetupMenu", Texts::tr("Page S&etup..."), nullptr);
    connect(pageSetup, &QAction::triggered, this, &TMainForm::PageSetupMenuClick);
    file->addAction(pageSetup);
    // AddOption takes the untranslated marked text and translates it itself. The null shortcut
    // gives the entry no key.
    AddOption(file, "PrintMonochromeMenu", Texts::Mark("Print &Monochrome"), nullptr,
              ViewOption::PrintMono);
    QAction* print =
        NewAction("PrintMenu", Texts::tr("&Print Design..."), "print_design", "document-print");
    print->setShortcut(QKeySequence("Ctrl+P"));
    connect(print, &QAction::triggered, this, &TMainForm::PrintMenuClick);
    file->addAction(print);
    QAction* printAtScale = NewAction("PrintAtScaleMenu", Texts::tr("Print at &Scale..."), nullptr);
    connect(printAtScale, &QAction::triggered, this, &TMainForm::PrintAtScaleClick);
    file->addAction(printAtScale);
    file->addSeparator();
    QAction* tracklist =
        NewAction("ShowTracklistMenu", Texts::tr("Show &Tracklist (HTML)..."), "show_html");
    Connect(tracklist, ShowTracklistCommand);
    file->addAction(tracklist);
    QAction* gif = NewAction("SaveAsGIF", Texts::tr("Save screen as .&GIF"), "save_gif");
    connect(gif, &QAction::triggered, this, &TMainForm::SaveGIFClick);
    file->addAction(gif);
    QAction* exportLayout = NewAction("ExportMenu", Texts::tr("&Export..."), nullptr);
    Connect(exportLayout, ExportLayoutCommand);
    file->addAction(exportLayout);
    QAction* image3d =
        NewAction("Save3DImageMenu", Texts::tr("Save 3D View as &Image..."), nullptr);
    connect(image3d, &QAction::triggered, this, [this] {
        View3D->show(); // the picture is what the view shows
        View3D->SaveImage();
    });
    file->addAction(image3d);
    file->addSeparator();
    // This makes four recent-file entries, named LastFile1Menu to LastFile4Menu, with the texts &1
    // x to &4 x. Loop index i opens recent file number i + 1, so the first entry opens file 1 and
    // the fourth opens file 4.
    for (int i = 0; i < 4; ++i) {
        LastFileMenus[i] = NewAction(("LastFile" + std::to_string(i + 1) + "Menu").c_str(),
                                     QString("&%1 x").arg(i + 1), nullptr);
        connect(LastFileMenus[i], &QAction::triggered, this,
                [this, i] { OpenRecentFile(ApplRef, i + 1); });
        file->addAction(LastFileMenus[i]);
    }
    // The separator after the recent files is kept in LastFileLineMenu and given a name, so other
    // code can reach it.
    LastFileLineMenu = file->addSeparator();
    LastFileLineMenu->setObjectName("LastFileLineMenu");
    QAction* exit = NewAction("ExitMenu", Texts::tr("E&xit"), "exit", "application-exit");
    connect(exit, &QAction::triggered, this, &TMainForm::ExitMenuClick);
    file->addAction(exit);
}

// Typed layouts: a track from a line of part codes, and back.
void TMainForm::BuildTrackMenu(QMenu* track) {
    // The Track menu holds only these two text commands. Ctrl+L lays a track from text, and
    // Ctrl+Shift+C copies the current track as text.
    QAction* lay = NewAction("LayFromTextMenu", Texts::tr("Lay from &Text..."), nullptr);
    lay->setShortcut(QKeySequence("Ctrl+L"));
    Connect(lay, LayFromTextCommand);
    QAction* copy = NewAction("CopyAsTextMenu", Texts::tr("&Copy as Text"), nullptr);
    copy->setShortcut(QKeySequence("Ctrl+Shift+C"));
    Connect(copy, CopyTrackAsTextCommand);
    track->addActions({lay, copy});
}

void TMainForm::BuildEditMenu(QMenu* edit) {
    QAction* undo = NewAction("UndoItemMenu", Texts::tr("&Undo design"), "undo", "edit-undo");
    undo->setShortcut(QKeySequence("Ctrl+Z"));
    Connect(undo, UndoCommand);
    // Besides appearing in the menu, undo and redo are kept in UndoActions and RedoActions.
    UndoActions.push_back(undo);
    QAction* redo = NewAction("RedoItemMenu", Texts::tr("&Redo design"), "redo", "edit-redo");
    redo->setShortcut(QKeySequence("Ctrl+Y"));
    Connect(redo, RedoCommand);
    RedoActions.push_back(redo);
    edit->addActions({undo, redo});
    edit->addSeparator();
    QAction* insertTrack = NewAction("InsertTrackMenu", Texts::tr("I&nsert Track"), "insert_track");
    insertTrack->setShortcut(QKeySequence("Ctrl+T"));
    // Insert Track only switches the edit mode; it does not run a command the way the other
    // entries do.
    connect(insertTrack, &QAction::triggered, this,
            [this] { SetEditMode(ApplRef, EditMode::InsertTrack); });
    QAction* deleteTrack = NewAction("DeleteTrackMenu", Texts::tr("D&elete Track"), "delete_track");
    deleteTrack->setShortcut(QKeySequence("Ctrl+X"));
    Connect(deleteTrack, DeleteTrackCommand);
    edit->addActions({insertTrack, deleteTrack});
    edit->addSeparator();
    QAction* deleteSection = NewAction("DeleteTrackSectionMenu",
                                       Texts::tr("&Delete Track Selection"), "delete_sections");
    // The standard Delete key removes the selection, while Ctrl+X is used by Delete Track.
    deleteSection->setShortcut(QKeySequence::Delete);
    Connect(deleteSection, DeleteSectionsCommand);
    edit->addAction(deleteSection);
    edit->addSeparator();
    // Ctrl+S stays with "Save"; deleting a shape gets its own key.
    QAction* deleteShape =
        NewAction("DeleteFreehandShape", Texts::tr("Delete Freehand &Shape"), "delete_shape");
    deleteShape->setShortcut(QKeySequence("Ctrl+Shift+S"));
    Connect(deleteShape, FreeDeleteShapeCommand);
    edit->addAction(deleteShape);
    edit->addSeparator();
    QAction* overwrite = NewAction("ToggleOverwriteMenu", Texts::tr("Toggle Overwri&te"), nullptr);
    connect(overwrite, &QAction::triggered, this, &TMainForm::OverwriteButtonClick);
    edit->addAction(overwrite);
    // Escape leaves a drag or a waiting mode; it needs no menu entry.
    QAction* cancel = NewAction("CancelEditing", Texts::tr("Cancel"), nullptr);
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // Escape first stops a running race. Only when no race was running does it cancel editing, so
    // one press does one of the two and never both.
    connect(cancel, &QAction::triggered, this, [this] {
        if (!StopRace())
            CancelEditing(ApplRef);
    });
    edit->addSeparator();
    BuildLayingKeys(edit);
}

// The layout check: a dock on the right, opened here and from its button.
void TMainForm::BuildViewMenu(QMenu* view) {
    // The dock is made hidden. Its toggle action keeps the menu entry, F8 and the toolbar button
    // all showing the dock's visible state.
    LayoutCheck = new TLayoutCheckDock(ApplRef, this);
    addDockWidget(Qt::RightDockWidgetArea, LayoutCheck);
    LayoutCheck->hide();
    QAction* toggle = LayoutCheck->toggleViewAction();
    toggle->setObjectName("LayoutCheckMenu");
    toggle->setText(Texts::tr("&Layout Check"));
    toggle->setIcon(AppIcon("layout_check"));
    toggle->setToolTip(Texts::tr("Layout Check: open loops, overlaps, lane lengths, parts to buy"));
    toggle->setShortcut(QKeySequence(Qt::Key_F8));
    // Adding the toggle to the window keeps F8 working while the dock is hidden and the menu is
    // closed.
    addAction(toggle);
    view->addAction(toggle);
    // The button goes on the toolbar only if a toolbar named FileToolbar already exists at this
    // point.
    if (auto* bar = findChild<QToolBar*>("FileToolbar"))
        bar->addAction(toggle);
    QAction* close = NewAction("CloseLoopMenu", Texts::tr("&Close Loop..."), nullptr);
    connect(close, &QAction::triggered, this, [this] { CloseLoopCommand(ApplRef); });
    view->addAction(close);
    QAction* fit =
        NewAction("CenterZoomMenu", Texts::tr("Center and &Zoom"), "center_zoom", "zoom-fit-best");
    connect(fit, &QAction::triggered, this, [this] { CentreAndZoomPageCommand(ApplRef); });
    view->addAction(fit);
    view->addSeparator();
    AddOption(view, "PaletteCodesMenu", Texts::Mark("Part Codes in &Palette"), nullptr,
              ViewOption::PaletteCodes);
    AddOption(view, "ShowHeightsMenu", Texts::Mark("Show &Heights"), nullptr,
              ViewOption::ShowHeights);
    view->addSeparator();
    BuildLapActions(view);
    // The overlay paints in a fixed order on every paint: the empty-design hint, then the
    // layout-check marks, then the race cars on top. It uses LayoutCheck and Racing, so
    // BuildLapActions, called just above, has to have made Racing before the canvas is painted.
    TrackCanvas->Overlay = [this](QPainter& painter) {
        DrawEmptyDesignHint(painter);
        LayoutCheck->DrawMarks(painter);
        Racing->Draw(painter);
    };
}

// A new design says what to do first, on its canvas.
void TMainForm::DrawEmptyDesignHint(QPainter& painter) const {
    // The hint is drawn only while the design has no parts.
    if (ApplRef.Design.Design.HasParts())
        return;
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    // Below the middle, where a new track's empty start lies.
    const QRect canvas = TrackCanvas->rect();
    // The text box keeps 40 pixels in from each side and 40 from the bottom, and starts two thirds
    // of the way down. On an 800 by 600 canvas it starts at (40, 400) and is 720 wide and 160
    // high.
    const QRect room(40, canvas.height() * 2 / 3, canvas.width() - 80, canvas.height() / 3 - 40);
    painter.drawText(room, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     Texts::tr(EMPTY_DESIGN_HINT));
}

void TMainForm::AddOption(QMenu* menu, const char* name, const char* text, const char* shortcut,
                          ViewOption option) {
    // Each option is checkable. Triggering it toggles the option in the application state and then
    // reads every check back from that state, so the checks follow the state rather than Qt's own
    // toggling.
    QAction* action = NewAction(name, Texts::tr(text), nullptr);
    action->setCheckable(true);
    if (shortcut)
        action->setShortcut(QKeySequence(shortcut));
    connect(action, &QAction::triggered, this, [this, option] {
        ToggleOption(ApplRef, option);
        RefreshOptionChecks();
    });
    OptionActions[option] = action;
    menu->addAction(action);
}

void TMainForm::RefreshOptionChecks() {
    // Each check is set from OptionValue. Then both grid unit labels show " cm" when Metric is set
    // and " in" otherwise.
    for (auto& [option, action] : OptionActions)
        action->setChecked(OptionValue(ApplRef, option));
    const QString unit = ApplRef.Metric ? " cm" : " in";
    DesignGridUnit->setText(unit);
    RoomGridUnit->setText(unit);
    if (PointerPanel) // the read-outs in the unit chosen, without waiting for the pointer
        ShowPointerPosition(*PointerPanel, PointerAt.x(), PointerAt.y());
}

void TMainForm::BuildOptionsMenu(QMenu* options) {
    // These options all get Ctrl+Alt shortcuts, while the print and View menu options added
    // elsewhere get none.
    AddOption(options, "MetricMenu", Texts::Mark("&Metric"), "Ctrl+Alt+M", ViewOption::Metric);
    AddOption(options, "FilledMenu", Texts::Mark("&Filled"), "Ctrl+Alt+F", ViewOption::Filled);
    AddOption(options, "RulerMenu", Texts::Mark("&Ruler"), "Ctrl+Alt+R", ViewOption::Ruler);
    AddOption(options, "ColorLanesMenu", Texts::Mark("&Color Lanes"), "Ctrl+Alt+L",
              ViewOption::ColorLanes);
    options->addSeparator();
    AddOption(options, "ColorOutOfStockMenu", Texts::Mark("Color O&ut of stock"), "Ctrl+Alt+U",
              ViewOption::ColorOutOfStock);
    AddOption(options, "ShowOutOfStockMenu", Texts::Mark("Show Ou&t of stock"), "Ctrl+Alt+T",
              ViewOption::ShowOutOfStock);
    AddOption(options, "ShowPointsMenu", Texts::Mark("&Show Points"), "Ctrl+Alt+S",
              ViewOption::ShowPoints);
    AddOption(options, "ShowPartCodesMenu", Texts::Mark("Show &Part Codes"), "Ctrl+Alt+C",
              ViewOption::ShowPartCodes);
    options->addSeparator();
    AddOption(options, "DesignGridMenu", Texts::Mark("&Design Grid"), "Ctrl+Alt+D",
              ViewOption::DesignGrid);
    AddOption(options, "RoomGridMenu", Texts::Mark("R&oom Grid"), "Ctrl+Alt+O",
              ViewOption::RoomGrid);
    options->addSeparator();
    QAction* heights = NewAction("HeightsMenu", Texts::tr("&Heights..."), nullptr);
    connect(heights, &QAction::triggered, this, [this] { HeightsCommand(ApplRef); });
    options->addAction(heights);
    options->addSeparator();
    BuildLanguageMenu(options->addMenu(Texts::tr("&Language")));
}

// Each language in its own name; the one chosen is checked.
void TMainForm::BuildLanguageMenu(QMenu* menu) {
    menu->setObjectName("LanguageMenu");
    auto* group = new QActionGroup(menu);
    // The list starts with the system-language entry and then adds each shipped language, with its
    // name read as UTF-8. Every action is named Language_ followed by its code.
    std::vector<std::pair<std::string, QString>> choices = {{"", Texts::tr("System language")}};
    for (const ShippedLanguage& language : ShippedLanguages())
        choices.emplace_back(language.Code, QString::fromUtf8(language.Name));
    for (const auto& [code, name] : choices) {
        QAction* action = menu->addAction(name);
        action->setObjectName(QString::fromStdString("Language_" + code));
        action->setCheckable(true);
        // The action group makes the checks exclusive, so choosing one language clears the check
        // on the previous one.
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this,
                [this, code] { ChooseLanguageCommand(ApplRef, code); });
    }
    // The setting is read after the menus are made: the check follows it.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // Each time the menu opens, an action is checked only if its object name equals Language_
        // followed by the current setting. This keeps the check right even when the setting
        // changed elsewhere.
        for (QAction* action : menu->actions())
            action->setChecked(action->objectName().toStdString() ==
                               "Language_" + ApplRef.Language);
    });
}
