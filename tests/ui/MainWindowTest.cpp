/*
 * Drives the main window through MainFixture: commands are fired by action name, dialogs answer
 * from queues the fixture holds, and results are read from the application state, the window and
 * the settings file. Commands that ask take their replies from FileNames, Answers, WizardAnswers
 * and RoomAnswers. Messages, Kinds, FileDialogs and WizardRequests record what was shown, so most
 * checks read the last entry. Resetting Form writes the settings, and Restart or Start builds a
 * new window on the same application and folder, which is how persistence is checked. A few cases
 * use the real QtDialogs; they arm a zero-delay timer that reads and closes the modal box once its
 * event loop runs.
 */
#include "MainFixture.h"
#include "app/DesignCommands.h"
#include "app/History.h"
#include "app/ReportCommands.h"
#include "app/RoomCommands.h"
#include "app/Settings.h"
#include "app/ViewCommands.h"
#include "edit/CanvasPanel.h"
#include "edit/PartSelector.h"
#include "ui/About.h"
#include "ui/HelpWindow.h"
#include "ui/Icons.h"
#include "ui/InfoPage.h"
#include "ui/Newwizard.h"
#include "ui/QtDialogs.h"
#include "ui/Roomwizard.h"
#include "ui/ToolbarRows.h"
#include "view/ViewMath.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

class MainWindowTest : public QObject {
    Q_OBJECT

  public slots:
    // Stands in for the user's browser.
    void OpenUrl(const QUrl& url) { OpenedUrls.push_back(url); }

  private:
    // The object lives through every test slot, so the list is cleared before each use.
    std::vector<QUrl> OpenedUrls;

  private slots:
    void startsUntitledAndSavedWithOneEmptyTrack() {
        MainFixture f;
        QVERIFY(f.Form->Started());
        // The caption is the design file name, then the program name and version, then the current
        // brand; there is no star while the design is unmodified.
        QCOMPARE(f.Form->windowTitle(), QString("untitled.tr3 - Vireldo 2000 V3.0b - S132SPORT"));
        QCOMPARE(f.Design().TrackCount(), 1);
        QVERIFY(f.Design().Tracks[0].HoldsOnlyEmptyPart());
        QVERIFY(!f.Design().IsModified());
        QVERIFY(!f.Action("UndoItemMenu")->isEnabled());
        QVERIFY(!f.Action("RedoButton")->isEnabled());
        QCOMPARE(f.Appl->Design.SelectedTrack, &f.Design().Tracks[0]);
        QCOMPARE(f.Status(0), QString("Select"));
        // The zoom field shows four decimals after a leading space; the grid field shows four
        // decimals with no space.
        QCOMPARE(f.Form->ZoomFactor->text(), QString(" 2.0000"));
        QCOMPARE(f.Form->InfoDesignGridX->text(), QString("10.0000"));
        QCOMPARE(f.Appl->EmptyPart.Code, std::string("XXXX"));
    }

    void firstRunKeepsDefaultsAndWritesEverySetting() {
        MainFixture f;
        QVERIFY(f.Appl->Metric);
        QVERIFY(f.Appl->Design.Grid);
        QVERIFY(f.Appl->Palette.ShowPartCodes);
        QVERIFY(f.Action("PaletteCodesMenu")->isChecked());
        // Destroying the window writes the settings, so the store is opened only afterwards.
        f.Form.reset();
        QSettings store(QString::fromStdString(f.Dir.File("settings.ini")), QSettings::IniFormat);
        // FreshInstall reads 0 once a first run has written the settings.
        QCOMPARE(store.value("FreshInstall").toInt(), 0);
        // Every key must be present after a first run, even one still at its default, so the next
        // start finds a complete set.
        for (const char* name :
             {"PrintMono",      "Metric",          "Brand",        "Room",        "WindowState",
              "Ruler",          "ColorLanes",      "Filled",       "ShowPoints",  "ShowPartCodes",
              "ShowOutOfStock", "ColorOutOfStock", "LastUsedPath", "LastFile1",   "LastFile4",
              "DesignZoom",     "WizardStartup",   "DesignGrid",   "DesignXGrid", "DesignYGrid",
              "RoomGrid",       "RoomXGrid",       "RoomYGrid",    "DefineGrid",  "DefineXGrid",
              "DefineYGrid",    "PaletteCodes",    "ShowHeights"})
            QVERIFY2(store.contains(name), name);
        QCOMPARE(store.value("Brand").toString(), QString("S132SPORT"));
        QCOMPARE(store.value("Room").toString(), QString("untitled.rm3"));
        // DesignXGrid is stored as eight raw bytes rather than as text.
        QCOMPARE(store.value("DesignXGrid").toByteArray().size(), 8);
    }

    void secondRunReadsWhatTheFirstWrote() {
        MainFixture f;
        // The changes are made on the application state directly; only the part-code toggle goes
        // through its menu action.
        f.Appl->Metric = false;
        f.Appl->Design.Grid = false;
        f.Appl->Design.GridX = 2.5f;
        f.Appl->Design.Design.SetDesignBrand(f.Appl->Library.FindBrand("HO64STD"));
        f.Trigger("PaletteCodesMenu");
        QVERIFY(!f.Appl->Palette.ShowPartCodes);
        // Restart writes the settings and reads them back, so each changed value and each menu
        // check mark must survive that round trip.
        f.Restart();
        QVERIFY(!f.Appl->Palette.ShowPartCodes);
        QVERIFY(!f.Action("PaletteCodesMenu")->isChecked());
        QVERIFY(!f.Appl->Metric);
        QVERIFY(!f.Appl->Design.Grid);
        QCOMPARE(f.Appl->Design.GridX, 2.5f);
        QCOMPARE(f.Form->InfoDesignGridX->text(), QString("2.5000"));
        QCOMPARE(f.Design().Brand->Name, std::string("HO64STD"));
        QVERIFY(!f.Action("DesignGridMenu")->isChecked());
        QVERIFY(!f.Action("MetricMenu")->isChecked());
        // The zoom always starts from the slider, whatever was stored.
        QCOMPARE(f.Appl->Design.Zoom, 2.0f);
    }

    // The palette is as wide as the user dragged it, also at the next start.
    void thePaletteKeepsTheWidthDraggedTo() {
        MainFixture f;
        f.Form->show();
        QSplitter& splitter = *f.Form->PaletteSplitter;
        QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
        // Splitter index 1 is the palette, and it starts at PALETTE_START_WIDTH.
        QCOMPARE(splitter.sizes().value(1), PALETTE_START_WIDTH);
        QSplitterHandle* handle = splitter.handle(1);
        const QPoint middle(handle->width() / 2, handle->height() / 2);
        // Moving the handle 150 px to the left grows the palette, and the check below accepts any
        // width above the start width plus 100.
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle - QPoint(150, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(150, 0));
        const int dragged = splitter.sizes().value(1);
        QVERIFY2(dragged > PALETTE_START_WIDTH + 100, qPrintable(QString::number(dragged)));
        // The dragged width is stored in the application at once, and the palette's own Width
        // follows the part selector widget's width.
        QCOMPARE(f.Appl->PaletteWidth, dragged);
        QCOMPARE(f.Appl->Palette.Width, f.Form->PartSelector->width());
        // After Restart the window is shown again, since the splitter only has real sizes once
        // exposed.
        f.Restart();
        f.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
        QCOMPARE(f.Form->PaletteSplitter->sizes().value(1), dragged);
    }

    void storedValuesThatNoLongerFitAreIgnored() {
        MainFixture f;
        // The window is destroyed first so its own settings write cannot overwrite the edits
        // below. The QSettings lives in a block so that it writes the file before Start reads it.
        f.Form.reset();
        {
            QSettings store(QString::fromStdString(f.Dir.File("settings.ini")),
                            QSettings::IniFormat);
            // A missing key, an unknown brand and a non-numeric value each fall back to the
            // default: Metric and Ruler on, brand S132SPORT.
            store.remove("Metric");
            store.setValue("Brand", "GONE");
            store.setValue("Room", "untitled.rm3");
            store.setValue("Ruler", "not a number");
        }
        f.Start(f.Appl->ProgramDir);
        QVERIFY(f.Appl->Metric);
        QVERIFY(f.Appl->Design.Ruler);
        QCOMPARE(f.Design().Brand->Name, std::string("S132SPORT"));
        QCOMPARE(f.Appl->Room.RoomFileName, std::string("untitled.rm3"));
        // Setting the marker again brings the defaults back.
        f.Appl->Metric = false;
        f.Form.reset();
        QSettings(QString::fromStdString(f.Dir.File("settings.ini")), QSettings::IniFormat)
            .setValue("FreshInstall", 1);
        f.Start(f.Appl->ProgramDir);
        QVERIFY(f.Appl->Metric);
    }

    void storedRoomIsOpenedAtStart() {
        MainFixture f;
        // The room name set on the application survives Restart, and the room file is opened at
        // start: two shapes, offset -12.
        f.Appl->Room.RoomFileName = std::string(VIRELDO_FIXTURES) + "room.rm3";
        f.Restart();
        QCOMPARE(f.Appl->Room.Layer.ShapeCount, 2);
        QCOMPARE(f.Appl->Room.Offset.X, -12.0f);
    }

    // Undo puts back the name the design had and the caption says so, with
    // the changed mark; Save then asks for a name again.
    void theCaptionFollowsUndoAndRedo() {
        MainFixture f;
        const QString title = " - Vireldo 2000 V3.0b - S132SPORT";
        T_TRACK& track = f.Design().Tracks[0];
        // Lays a straight at the track's start, marks the track modified and records an undo step
        // named "Lay".
        auto edit = [&] {
            track.InsertCopyAfter(nullptr, T_PART{0, 0, f.Design().Brand->FindCode("S350")});
            track.Modified = true;
            PushUndo(*f.Appl, {ChangeKind::Track}, "Lay");
        };
        edit();
        // A star after the name marks an unsaved change.
        QCOMPARE(f.Form->windowTitle(), "untitled.tr3*" + title);
        f.Dialogs->FileNames.push_back(f.Dir.File("oval1.tr3"));
        f.Trigger("SaveAsMenu");
        QCOMPARE(f.Form->windowTitle(), "oval1.tr3" + title);
        edit();
        QCOMPARE(f.Form->windowTitle(), "oval1.tr3*" + title);
        // Undo restores the file name the design had when the step was recorded, untitled.tr3, and
        // keeps the star; Redo brings oval1.tr3 back.
        f.Trigger("UndoItemMenu");
        QCOMPARE(f.Form->windowTitle(), "untitled.tr3*" + title);
        f.Trigger("RedoItemMenu");
        QCOMPARE(f.Form->windowTitle(), "oval1.tr3*" + title);
        // This Undo leaves the design unnamed again before Save is tried.
        f.Trigger("UndoItemMenu");
        f.Dialogs->FileNames.push_back(f.Dir.File("oval2.tr3"));
        f.Trigger("SaveMenu");
        QCOMPARE(f.Dialogs->FileDialogs.size(), size_t(2)); // the unnamed design asks
        QCOMPARE(f.Form->windowTitle(), "oval2.tr3" + title);
    }

    // Close Loop's proposals are read whole: the list is as wide as the
    // longest of them, without a scroll bar across.
    void theListOfProposalsShowsEachWhole() {
        MainFixture f;
        // The second proposal is the longest; each of the three must fit the viewport in full.
        const std::vector<std::string> items = {
            "C2-225 R C2-450 R C2-225 R S088 S078  (0.0 mm left)",
            "LCC2-450 R XC2-900 L C2-225 R C4-225 L  (0.4 mm left)", "S350  (0.0 mm left)"};
        int whole = -1; // items shown whole; the dialog closes whatever it finds
        // singleShot(0) fires only once control is back in an event loop. Here that is the
        // dialog's modal loop inside ChooseFromList, so the list can be measured while it is on
        // screen.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (auto* list = dialog ? dialog->findChild<QListWidget*>() : nullptr) {
                whole = 0;
                // A text counts as whole when its advance is strictly below the viewport width;
                // the bool adds 0 or 1.
                for (int i = 0; i < list->count(); ++i)
                    whole += list->fontMetrics().horizontalAdvance(list->item(i)->text()) <
                             list->viewport()->width();
            }
            if (dialog)
                dialog->close();
        });
        QtDialogs dialogs;
        // Closing the dialog without choosing gives -1.
        QCOMPARE(dialogs.ChooseFromList(
                     "Close Loop", items, [](int) {}, 0),
                 -1);
        // whole stays -1 when no list was found, so a missing dialog also fails this check.
        QCOMPARE(whole, int(items.size()));
    }

    // A box's caption as the user reads it: "Vireldo", the application's
    // title on a plain notice, or the question's own caption.
    void messageBoxesCarryTheirCaptions() {
        QString title;
        QMessageBox::Icon icon = QMessageBox::Question;
        // Must be armed again before each blocking call, since each timer fires once. The box is
        // read inside its modal loop, then closed with No where it has one and with Ok otherwise,
        // so both Message and YesNo return.
        const auto readAndClose = [&] {
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                title = box ? box->windowTitle() : QString("(no box)");
                icon = box ? box->icon() : QMessageBox::Question;
                if (QAbstractButton* no = box ? box->button(QMessageBox::No) : nullptr)
                    no->click();
                else if (box)
                    box->done(QMessageBox::Ok);
            });
        };
        QtDialogs dialogs;
        // A plain notice carries the full application title and no icon; information and errors
        // carry the shorter title and their standard icons.
        const struct {
            MessageKind Kind;
            const char* Title;
            QMessageBox::Icon Icon;
        } messages[] = {{MessageKind::Notice, "Vireldo 2000", QMessageBox::NoIcon},
                        {MessageKind::Information, "Vireldo", QMessageBox::Information},
                        {MessageKind::Error, "Vireldo", QMessageBox::Critical}};
        for (const auto& message : messages) {
            readAndClose();
            dialogs.Message("Copied!", message.Kind);
            QCOMPARE(title, QString(message.Title));
            QCOMPARE(icon, message.Icon);
        }
        readAndClose();
        // Clicking No gives DialogAnswer::No. The second argument becomes the caption exactly as
        // given, leading space included.
        QCOMPARE(dialogs.YesNo("Are you sure?", " Sure?"), DialogAnswer::No);
        QCOMPARE(title, QString(" Sure?"));
    }

    // The line dialog shows its title and the text given; OK gives back what
    // was typed, Cancel leaves the text as it was.
    void theLineDialogGivesWhatWasTypedOrNothing() {
        QtDialogs dialogs;
        QString title, shown;
        const auto answer = [&](bool ok) {
            // ok is captured by value because the timer fires after answer has returned. The text
            // is overwritten before accepting or rejecting, so the rejected case proves that
            // typing is discarded.
            QTimer::singleShot(0, [&, ok] {
                auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                title = dialog ? dialog->windowTitle() : QString("(no dialog)");
                shown = dialog ? dialog->textValue() : QString();
                if (!dialog)
                    return;
                dialog->setTextValue("S350 2*C2-450L");
                ok ? dialog->accept() : dialog->reject();
            });
        };
        // The dialog opens with the current text, S175, and AskLine writes into text only on OK.
        std::string text = "S175";
        answer(false);
        QVERIFY(!dialogs.AskLine("Lay from Text", "Part codes", text));
        QCOMPARE(title, QString("Lay from Text"));
        QCOMPARE(shown, QString("S175"));
        QCOMPARE(text, std::string("S175"));
        answer(true);
        QVERIFY(dialogs.AskLine("Lay from Text", "Part codes", text));
        QCOMPARE(text, std::string("S350 2*C2-450L"));
    }

    // Rows of toolbars: a bar that would run past the width starts the next
    // row, unless it is the first of its own (then it stays, too wide).
    void toolbarRowsBreakBeforeTheBarThatWouldNotFit() {
        // With three bars of 100: at 300 available they fit exactly. At 299 the third makes 300
        // and starts a row. At 150 the second makes 200 and starts one, and the third, added to a
        // row of 100, starts another. A first bar of 400 stays though too wide; the next starts a
        // row and the third fits beside it, since 100 ≤ 300. No bars give no starts.
        const struct {
            std::vector<int> Widths;
            int Available;
            std::vector<bool> Starts;
        } cases[] = {
            {{100, 100, 100}, 300, {false, false, false}},
            {{100, 100, 100}, 299, {false, false, true}},
            {{100, 100, 100}, 150, {false, true, true}},
            {{400, 50, 50}, 300, {false, true, false}},
            {{}, 100, {}},
        };
        for (const auto& c : cases)
            QCOMPARE(ToolbarRowStarts(c.Widths, c.Available), c.Starts);
    }

    void fatalWithoutDefinitions() {
        TempDir empty;
        // Built on an empty folder, the fixture finds no part definitions. The window does not
        // start, and exactly one message is shown.
        MainFixture f(empty.Dir());
        QVERIFY(!f.Form->Started());
        QCOMPARE(f.Dialogs->Messages.size(), size_t(1));
    }

    // Until the user has chosen a folder, every file dialog starts in their
    // documents folder, never in the program's data folder; then in the last
    // folder chosen. A program folder stored by an earlier version is no choice.
    void fileDialogsStartInTheDocumentsFolderThenTheLastOneChosen() {
        TempDir home;
        const QByteArray ownHome = qgetenv("HOME");
        // HOME points into a temporary folder holding Documents, so the documents folder is known.
        // The real HOME is set back at the end.
        qputenv("HOME", QByteArray::fromStdString(home.Dir()));
        std::filesystem::create_directories(home.File("Documents"));
        const std::string documents = home.File("Documents") + "/";
        MainFixture f;
        // A part is laid so the design has something to save or export.
        f.Design().Tracks[0].InsertCopyAfter(nullptr,
                                             T_PART{0, 0, f.Design().Brand->FindCode("S350")});
        for (const char* command : {"OpenMenu", "SaveAsMenu", "SaveAsGIF", "OpenRoomMenu",
                                    "SaveAsRoomMenu", "ImportTr2Menu"}) {
            // Answers any question about the changed design with No, so commands that ask before
            // opening still reach their file dialog.
            f.Dialogs->Answers.push_back(DialogAnswer::No);
            f.Trigger(command);
            QVERIFY2(!f.Dialogs->FileDialogs.empty(), command);
            const FileDialogRequest& shown = f.Dialogs->FileDialogs.back();
            QVERIFY2(shown.StartDir == documents, command);
            // A proposed file name, where there is one, must also lie in the documents folder.
            QVERIFY2(shown.FileName.empty() || shown.FileName.rfind(documents, 0) == 0, command);
            f.Dialogs->FileDialogs.clear();
        }
        // Saving into races makes it the last folder chosen, and the next dialog starts there,
        // even one of another kind.
        std::filesystem::create_directories(f.Dir.File("races"));
        f.Dialogs->FileNames.push_back(f.Dir.File("races/oval.tr3"));
        f.Trigger("SaveAsMenu");
        f.Trigger("OpenRoomMenu");
        QCOMPARE(f.Dialogs->FileDialogs.back().StartDir, f.Dir.File("races") + "/");
        f.Form.reset(); // writes the settings
        // A stored LastUsedPath equal to the program folder is dropped when read, so the path
        // comes back empty and Open starts in Documents.
        OpenSettings(f.Appl->SettingsFile)
            ->setValue("LastUsedPath", QString::fromStdString(f.Appl->ProgramDir));
        f.Start(f.Appl->ProgramDir);
        QVERIFY(f.Appl->LastUsedPath.empty());
        f.Trigger("OpenMenu");
        QCOMPARE(f.Dialogs->FileDialogs.back().StartDir, documents);
        qputenv("HOME", ownHome);
    }

    void saveAsksForANameOnlyWhenUnnamed() {
        MainFixture f;
        f.Dialogs->FileNames.push_back(f.Dir.File("first.tr3"));
        f.Trigger("SaveMenu");
        QCOMPARE(f.Dialogs->FileDialogs.size(), size_t(1));
        // The filter lists description and pattern pairs separated by '|'.
        QCOMPARE(f.Dialogs->FileDialogs[0].Title, std::string("Save Track design"));
        QCOMPARE(f.Dialogs->FileDialogs[0].Filter, std::string("Tracks 2000|*.tr3|All Files|*.*"));
        QVERIFY(std::filesystem::exists(f.Dir.File("first.tr3")));
        QCOMPARE(f.Form->windowTitle(), QString("first.tr3 - Vireldo 2000 V3.0b - S132SPORT"));
        // A successful save puts the file first in the recent list and its folder into
        // LastUsedPath.
        QCOMPARE(f.Appl->RecentFiles[0], f.Dir.File("first.tr3"));
        QCOMPARE(f.Appl->LastUsedPath, f.Dir.Dir());
        f.Design().Tracks[0].Modified = true;
        f.Trigger("SaveButton");
        QCOMPARE(f.Dialogs->FileDialogs.size(), size_t(1)); // no second dialog
        QVERIFY(!f.Design().IsModified());
        f.Trigger("SaveAsMenu"); // cancelled
        // With no queued name the dialog counts as cancelled, and the design keeps first.tr3.
        QCOMPARE(f.Dialogs->FileDialogs.size(), size_t(2));
        QCOMPARE(f.Design().FileName, f.Dir.File("first.tr3"));
    }

    void unwritableSaveIsReported() {
        MainFixture f;
        // A non-empty folder stands at the file's path, so writing the file fails.
        std::filesystem::create_directories(f.Dir.File("taken.tr3/inner"));
        f.Dialogs->FileNames.push_back(f.Dir.File("taken.tr3"));
        f.Design().Tracks[0].Modified = true;
        f.Trigger("SaveMenu");
        QCOMPARE(f.Dialogs->Messages.back(), "Cannot write file " + f.Dir.File("taken.tr3") + " !");
        // A failed save leaves the design marked modified.
        QVERIFY(f.Design().IsModified());
    }

    void openAsksAboutAnUnsavedDesignFirst() {
        MainFixture f;
        f.Design().Tracks[0].Modified = true;
        // Cancel to the save question stops Open before its file dialog.
        f.Dialogs->Answers.push_back(DialogAnswer::Cancel);
        f.Trigger("OpenMenu");
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Design changed - Do you want to save design untitled.tr3 ?"));
        QVERIFY(f.Dialogs->FileDialogs.empty());
        // No discards the changes. The opened file replaces the design, and the selection and the
        // undo history are cleared.
        f.Dialogs->Answers.push_back(DialogAnswer::No);
        f.Dialogs->FileNames.push_back(f.DesignFile("two.tr3"));
        f.Trigger("OpenMenu");
        QCOMPARE(f.Dialogs->FileDialogs.back().Title, std::string("Open Vireldo Design"));
        QCOMPARE(f.Design().Tracks[0].PartCount, 2);
        QVERIFY(!f.Design().IsModified());
        QCOMPARE(f.Appl->Design.SelectedTrack, nullptr);
        QVERIFY(!f.Action("UndoButton")->isEnabled());
    }

    void openingAFileThatCannotBeReadLeavesTheDesignUnnamed() {
        MainFixture f;
        const std::string folder = f.Appl->LastUsedPath;
        // The quoted name cannot be opened. It still enters the recent list, but its folder is not
        // remembered, and the old design is cleared: no tracks, and the name stays untitled.tr3.
        OpenDesign(*f.Appl, "\"quoted.tr3\"");
        QCOMPARE(f.Dialogs->Messages.back(), std::string("Cannot open file \"quoted.tr3\" !"));
        QCOMPARE(f.Design().FileName, std::string("untitled.tr3"));
        QCOMPARE(f.Appl->RecentFiles[0], std::string("\"quoted.tr3\""));
        QCOMPARE(f.Appl->LastUsedPath, folder);
        QCOMPARE(f.Design().TrackCount(), 0);
    }

    // Opened designs that were not read whole: saving asks for a name, so
    // the file they came from is never replaced by what little was read.
    void unreadableDesignsAskForANameOnSave_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        // The first row starts with a brand that is not known; the second file stops partway
        // through.
        QTest::newRow("unknown brand") << "NOSUCHBRAND\n0\n0\n1\n0\n0\n0\n0\n0\n0\n"
                                       << "Brand NOSUCHBRAND is unknown!";
        QTest::newRow("truncated")
            << "S132SPORT\n0\n0\n2\n0\n0\n0\n0\n3\nS350\n0\n0\n"
            << "File %1 is damaged or incomplete; what could be read is shown.";
    }
    void unreadableDesignsAskForANameOnSave() {
        QFETCH(QString, content);
        QFETCH(QString, message);
        MainFixture f;
        const std::string file = f.Dir.File("real.tr3");
        WriteFile(file, content.toStdString());
        OpenDesign(*f.Appl, file);
        // %1 in the expected message is filled with the file's path.
        QCOMPARE(QString::fromStdString(f.Dialogs->Messages.back()),
                 message.arg(QString::fromStdString(file)));
        QCOMPARE(f.Design().FileName, std::string("untitled.tr3"));
        QCOMPARE(f.Appl->RecentFiles[0], file);
        f.Trigger("SaveMenu"); // Ctrl+S: the dialog asks, cancelled here
        QCOMPARE(f.Dialogs->FileDialogs.back().Title, std::string("Save Track design"));
        // The file on disk still holds exactly what was written, so nothing replaced it.
        QCOMPARE(ReadFile(file), content.toStdString());
    }

    // "Yes" to the question, then the save dialog cancelled or the file not
    // written: the command stops and the design stays.
    void aSaveThatDidNotHappenStopsTheCommand_data() {
        // Six rows: Open, New and Exit, each with the save dialog cancelled (no queued name) or
        // with the write failing on a folder at the path.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("writeFails");
        for (const char* command : {"OpenMenu", "NewMenu", "Exit"}) {
            QTest::newRow((std::string(command) + ", cancelled").c_str()) << command << false;
            QTest::newRow((std::string(command) + ", failed").c_str()) << command << true;
        }
    }
    void aSaveThatDidNotHappenStopsTheCommand() {
        QFETCH(QString, command);
        QFETCH(bool, writeFails);
        MainFixture f;
        f.Design().Tracks[0].Modified = true;
        // Yes to the save question; what happens after that is what the row decides.
        f.Dialogs->Answers.push_back(DialogAnswer::Yes);
        if (writeFails) {
            std::filesystem::create_directories(f.Dir.File("taken.tr3/inner"));
            f.Dialogs->FileNames.push_back(f.Dir.File("taken.tr3"));
        }
        const std::string folder = f.Appl->LastUsedPath;
        // Exit has no action here. AskBeforeExit returning false means the program stays open.
        if (command == "Exit")
            QVERIFY(!AskBeforeExit(*f.Appl));
        else
            f.Trigger(qPrintable(command));
        QCOMPARE(f.Dialogs->FileDialogs.size(), size_t(1)); // only the save dialog
        // New went no further than the save, so no wizard was asked.
        QVERIFY(f.Dialogs->WizardRequests.empty());
        QVERIFY(f.Design().IsModified());
        QCOMPARE(f.Design().FileName, std::string("untitled.tr3"));
        QCOMPARE(f.Appl->LastUsedPath, folder);
        if (writeFails)
            QCOMPARE(f.Dialogs->Messages.back(),
                     "Cannot write file " + f.Dir.File("taken.tr3") + " !");
    }

    void tracklistNeedsTheDesignPageAndWritesItsFiles() {
        MainFixture f;
        // Tab index 2 is not the Design page, so the command refuses and writes no page.
        f.Form->MainTab->setCurrentIndex(2);
        f.Trigger("ShowTracklistMenu");
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Please set current tab panel to 'Design' to use this function!"));
        QVERIFY(!std::filesystem::exists(f.Appl->ProgramDir + "diy.html"));
        f.Form->MainTab->setCurrentIndex(0);
        f.Trigger("ShowHtmlButton");
        QVERIFY(std::filesystem::exists(f.Appl->ProgramDir + "diy.html"));
        QVERIFY(std::filesystem::exists(f.Appl->ProgramDir + "screen.gif"));
    }

    // Opened in the browser where there is one; else the message says where
    // the page is.
    void tracklistOpensInTheBrowserOrSaysWhereItIs() {
        MainFixture f;
        const std::string page = f.Appl->ProgramDir + "diy.html";
        const size_t messages = f.Dialogs->Messages.size();
        // The handler receives every file URL opened through QDesktopServices, so no browser
        // starts and no message appears. It is removed straight after the command.
        QDesktopServices::setUrlHandler("file", this, "OpenUrl");
        OpenedUrls.clear();
        f.Trigger("ShowHtmlButton");
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(OpenedUrls.size(), size_t(1));
        QCOMPARE(OpenedUrls[0], QUrl::fromLocalFile(QString::fromStdString(page)));
        QCOMPARE(f.Dialogs->Messages.size(), messages);

        f.Trigger("ShowHtmlButton"); // the offscreen platform opens no address
        // Exactly one more message, giving the page's path.
        QCOMPARE(f.Dialogs->Messages.size(), messages + 1);
        QCOMPARE(f.Dialogs->Messages.back(),
                 "No web browser opens the track list here. It is written to:\n" + page);
    }

    void reportsGoToTheUsersFolderWhenTheProgramsIsClosed() {
        // Test mode sends standard locations to a test area, so the user's own data folder is not
        // written; it is turned off at the end.
        QStandardPaths::setTestModeEnabled(true);
        MainFixture f;
        // A program folder that does not exist cannot take reports, so ReportFolder answers the
        // application-local data location followed by a slash.
        f.Appl->ProgramDir = f.Dir.File("not-there") + "/";
        std::string why;
        const std::string folder = ReportFolder(*f.Appl, why);
        QCOMPARE(QString::fromStdString(folder),
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/");
        // Showing the Info page writes info.html into that folder; the file is removed at the end.
        f.Form->MainTab->setCurrentIndex(1);
        QVERIFY(std::filesystem::exists(folder + "info.html"));
        QVERIFY(f.Form->InfoPage->Sections->toPlainText().contains("Track Sections Info"));
        std::filesystem::remove(folder + "info.html");
        QStandardPaths::setTestModeEnabled(false);
    }

    // The picture follows Mirror and Flip, so that its letters name the
    // sides of the room that will be drawn.
    void roomWizardPictureFollowsMirrorAndFlip() {
        TNewRoomWizard wizard(nullptr);
        wizard.show();
        // The label's pixmap and the icon rendered at the label's size are compared as images.
        auto shows = [&](const char* icon) {
            return wizard.RoomImage->pixmap().toImage() ==
                   AppIcon(icon).pixmap(wizard.RoomImage->size()).toImage();
        };
        const struct {
            QRadioButton* Button;
            const char* Plain;
            const char* Inverted;
        } rows[] = {{wizard.LButton, "room_l", "room_l_mirrored"},
                    {wizard.MButton, "room_m", "room_m_flipped"},
                    {wizard.TButton, "room_t", "room_t_flipped"}};
        for (const auto& row : rows) {
            // The toggle is cleared before each shape is chosen, so the plain picture shows first;
            // checking the toggle swaps in the inverted one.
            wizard.InvertToggle->setChecked(false);
            row.Button->click();
            QVERIFY2(shows(row.Plain), row.Plain);
            wizard.InvertToggle->setChecked(true);
            QVERIFY2(shows(row.Inverted), row.Inverted);
            QVERIFY(!shows(row.Plain));
        }
    }

    void roomWizardShowsWhatEachShapeNeeds() {
        TNewRoomWizard wizard(nullptr);
        wizard.show();
        wizard.Fill(false);
        // After Fill(false) the last unit label reads as a single quote.
        QCOMPARE(wizard.Units[5]->text(), QString("'"));
        // The shapes need 0, 2, 4, 6 and 6 measures. Only L, M and T can be inverted: L by
        // mirroring, M and T by flipping. Filled shows for every shape but None, and without
        // measures there is no picture.
        const struct {
            QRadioButton* Button;
            int Boxes;
            const char* Invert; // null: hidden
            bool Filled;
        } rows[] = {{wizard.NoneButton, 0, nullptr, false},
                    {wizard.RectangleButton, 2, nullptr, true},
                    {wizard.LButton, 4, "Mirror", true},
                    {wizard.MButton, 6, "Flip", true},
                    {wizard.TButton, 6, "Flip", true}};
        for (const auto& row : rows) {
            row.Button->click();
            for (int i = 0; i < 6; ++i)
                QCOMPARE(wizard.Measures[i]->isEnabled(), i < row.Boxes);
            QCOMPARE(wizard.InvertToggle->isVisible(), row.Invert != nullptr);
            if (row.Invert)
                QCOMPARE(wizard.InvertToggle->text(), QString(row.Invert));
            QCOMPARE(wizard.FilledToggle->isVisible(), row.Filled);
            QCOMPARE(wizard.RoomImage->pixmap().isNull(), row.Boxes == 0);
        }
        // Measures typed before the shape is chosen are kept in the request, and Filled is checked
        // by default.
        wizard.Measures[0]->setText("4");
        wizard.Measures[1]->setText("3");
        wizard.RectangleButton->click();
        const RoomOutlineRequest request = wizard.Request();
        QCOMPARE(request.Shape, RoomShape::Rectangle);
        QCOMPARE(request.Measures[0], std::string("4"));
        QVERIFY(request.Filled);
    }

    void newRoomAsksBeforeAChangedRoomGoes() {
        MainFixture f;
        // One point makes the room changed, so New Room asks before replacing it.
        f.Appl->Room.Layer.AddShape()->AddPoint(1, 2);
        RoomOutlineRequest request;
        request.Shape = RoomShape::Rectangle;
        request.Measures = {"4", "3"};
        f.Dialogs->RoomAnswers = {request};
        // Cancel keeps the old room: its first point still has x = 1.
        f.Dialogs->Answers = {DialogAnswer::Cancel};
        f.Trigger("NewRoomMenu");
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Room changed - Do you want to save room untitled.rm3 ?"));
        QCOMPARE(f.Appl->Room.Layer.Shapes[0].Points[0].X, 1.0f); // kept
        f.Dialogs->RoomAnswers = {request};
        f.Dialogs->Answers = {DialogAnswer::No};
        f.Trigger("NewRoomButton");
        QCOMPARE(f.Appl->Room.Layer.ShapeCount, 1);
        // The 4 by 3 m rectangle is centred on the origin in cm, so its second point lies at x =
        // 200, half of 400.
        QCOMPARE(f.Appl->Room.Layer.Shapes[0].Points[1].X, 200.0f);
        QCOMPARE(f.Appl->Room.RoomFileName, std::string("untitled.rm3"));
        // The wizard was opened for metric, the fixture's default.
        QVERIFY(f.Dialogs->RoomWizardMetric.back());
        // Shape None gives an empty room that does not count as a change.
        request.Shape = RoomShape::None;
        f.Dialogs->RoomAnswers = {request};
        f.Dialogs->Answers = {DialogAnswer::No};
        f.Trigger("NewRoomMenu");
        QCOMPARE(f.Appl->Room.Layer.ShapeCount, 0);
        QVERIFY(!f.Appl->Room.Layer.Changed);
    }

    // A room made or opened is shown whole, centred: at once on the Room
    // page, or when that page shows next; View > Center and Zoom does it again.
    void aNewOrOpenedRoomFitsItsCanvas() {
        MainFixture f;
        f.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
        auto fits = [&] {
            // The 4 x 3 m outline, seen on the canvas: centred and filling it.
            C_ROOM& room = f.Appl->Room;
            const float left = WorldToScreenX(room, -200), right = WorldToScreenX(room, 200);
            const float top = WorldToScreenY(room, -150), bottom = WorldToScreenY(room, 150);
            // Passes when all four edges are on the canvas, the horizontal middle is within 2 px
            // of CentreX, and the outline spans more than 80 % of the width or of the height. The
            // vertical middle is not checked.
            return left >= 0 && right <= room.Width && top >= 0 && bottom <= room.Height &&
                   std::fabs((left + right) / 2 - room.CentreX) < 2 &&
                   (right - left > room.Width * 0.8f || bottom - top > room.Height * 0.8f);
        };
        // Tab index 2 is the Room page, so the opened room is fitted at once.
        f.Form->MainTab->setCurrentIndex(2);
        f.Dialogs->FileNames.push_back(std::string(VIRELDO_FIXTURES) + "room.rm3");
        f.Trigger("OpenRoomMenu");
        QVERIFY(fits());
        QCOMPARE(f.Form->RoomZoomFactor->text(),
                 QString::fromStdString(FormatZoom(f.Appl->Room.Zoom)));
        // A zoom of 0.2 breaks the fit, which Center and Zoom has to restore.
        f.Appl->Room.Zoom = 0.2f;
        f.Trigger("CenterZoomMenu");
        QVERIFY(fits());
        f.Form->MainTab->setCurrentIndex(0); // a room made from the Design page
        f.Appl->Room.Zoom = 0.2f;
        RoomOutlineRequest request;
        request.Shape = RoomShape::Rectangle;
        request.Measures = {"4", "3"};
        f.Dialogs->RoomAnswers = {request};
        f.Dialogs->Answers = {DialogAnswer::No};
        f.Trigger("NewRoomMenu");
        // A room made while the Design page showed is fitted only when the Room page shows.
        f.Form->MainTab->setCurrentIndex(2);
        QVERIFY(fits());
    }

    // Save dialogs start at the name the user will most likely keep: the
    // design's or room's own, an export named after the design.
    void fileDialogsProposeTheCurrentName() {
        MainFixture f;
        OpenDesign(*f.Appl, f.DesignFile("oval1.tr3"));
        f.Trigger("SaveAsMenu");
        // Save As proposes the design's own path; exports take its name with .svg or .gif in the
        // same folder.
        QCOMPARE(f.Dialogs->FileDialogs.back().FileName, f.Dir.File("oval1.tr3"));
        f.Trigger("ExportMenu");
        QCOMPARE(f.Dialogs->FileDialogs.back().FileName, f.Dir.File("oval1.svg"));
        f.Trigger("SaveAsGIF");
        QCOMPARE(f.Dialogs->FileDialogs.back().FileName, f.Dir.File("oval1.gif"));
        f.Appl->Room.RoomFileName = "/rooms/garage.rm3";
        f.Trigger("SaveAsRoomMenu");
        QCOMPARE(f.Dialogs->FileDialogs.back().FileName, std::string("/rooms/garage.rm3"));
    }

    void helpPagesShowInTheProgram() {
        MainFixture f;
        f.Trigger("HelpTopicsMenu");
        THelpWindow* help = f.Form->HelpWindow;
        QVERIFY(help && help->isVisible());
        QVERIFY(help->Browser->source().toLocalFile().endsWith("Manual/index.html"));
        QVERIFY(help->Browser->toPlainText().contains("Building and editing tracks"));
        QVERIFY(!help->BackButton->isEnabled());
        f.Trigger("TutorialMenu");
        QCOMPARE(f.Form->HelpWindow, help); // one window, the page changes
        QVERIFY(help->Browser->source().toLocalFile().endsWith("Manual/tutorial/index.html"));
        QVERIFY(help->BackButton->isEnabled());
        // Back returns to the index page and enables Forward.
        help->BackButton->click();
        QVERIFY(help->Browser->source().toLocalFile().endsWith("Manual/index.html"));
        QVERIFY(help->ForwardButton->isEnabled());
    }

    void aBinaryFileGivesAShortErrorMessage() {
        MainFixture f;
        // 4000 control bytes with a letter every seventh one, i % 26 from 'A' ('A' at 0, 'H' at 7,
        // 'O' at 14), then a newline and more control bytes. None of it reads as a design.
        std::string garbage(4000, '\x01');
        for (size_t i = 0; i < garbage.size(); i += 7)
            garbage[i] = static_cast<char>('A' + i % 26);
        WriteFile(f.Dir.File("binary.tr3"), garbage + "\n\x02\x03\n");
        // A drawing of the design before must not stay under the new name.
        F_SHAPE& drawn = *f.Appl->Design.Freehand.AddShape();
        drawn.Kind = SK_Polyline;
        drawn.AddPoint(-40, -40);
        drawn.AddPoint(40, 40);
        f.Appl->Design.SelectedShape = &drawn;
        RepaintPanel(f.Appl->Canvases);
        // Opening the unreadable file clears the freehand drawing and its selection as well as the
        // tracks.
        OpenDesign(*f.Appl, f.Dir.File("binary.tr3"));
        QCOMPARE(f.Appl->Design.Freehand.ShapeCount, 0);
        QVERIFY(!f.Appl->Design.SelectedShape);
        QCOMPARE(f.Design().TrackCount(), 0);
        const std::string& message = f.Dialogs->Messages.back();
        // The message names the bad brand line, stays short, holds none of the raw control bytes,
        // and is shown as an error.
        QVERIFY(message.rfind("Brand ", 0) == 0);
        QVERIFY(message.size() < 100);
        QVERIFY(message.find('\x01') == std::string::npos);
        QCOMPARE(f.Dialogs->Kinds.back(), MessageKind::Error);
    }

    void refusalsWarnAndFailuresShowErrors() {
        MainFixture f;
        // A grouped track cannot be deleted: the refusal is a warning, not an error.
        f.Design().Tracks[0].Group = true;
        f.Trigger("DeleteTrackButton");
        QCOMPARE(f.Dialogs->Kinds.back(), MessageKind::Warning);
        std::filesystem::create_directories(f.Dir.File("taken.tr3/inner"));
        f.Dialogs->FileNames.push_back(f.Dir.File("taken.tr3"));
        f.Trigger("SaveAsMenu");
        QCOMPARE(f.Dialogs->Kinds.back(), MessageKind::Error);
    }

    void aFailedGifKeepsTheFolderAndSaysSo() {
        MainFixture f;
        const std::string folder = f.Appl->LastUsedPath;
        // The folder is missing, so the write fails and the last-used folder stays as it was.
        f.Dialogs->FileNames.push_back(f.Dir.File("missing/picture.gif"));
        f.Trigger("SaveAsGIF");
        QCOMPARE(f.Dialogs->Messages.back(),
                 "Cannot write file " + f.Dir.File("missing/picture.gif") + " !");
        QCOMPARE(f.Appl->LastUsedPath, folder);
        f.Dialogs->FileNames.push_back(f.Dir.File("picture.gif"));
        f.Trigger("SaveAsGIF");
        // Only a written picture updates LastUsedPath.
        QCOMPARE(f.Appl->LastUsedPath, f.Dir.Dir());
    }

    void windowFitsASmallLaptopScreen() {
        MainFixture f;
        const QSize least = f.Form->minimumSizeHint();
        // The minimum size must fit a 1366 by 768 screen, and the start size must fit the
        // available area of the screen.
        QVERIFY2(least.width() <= 1366 && least.height() <= 768,
                 qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
        const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
        QVERIFY(f.Form->width() <= free.width() && f.Form->height() <= free.height());
    }

    void statusPanelsKeepTheirWidths() {
        MainFixture f;
        f.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
        TStatusBar* bar = f.Form->StatusBar;
        int widths[3];
        // Each panel starts at least as wide as its PANEL_WIDTHS entry; a mode change and long
        // texts must not resize any of them.
        for (int i = 0; i < 3; ++i) {
            widths[i] = bar->PanelWidth(i);
            QVERIFY(widths[i] >= PANEL_WIDTHS[i]);
        }
        f.Trigger("FreeFilledRectangleButton");
        bar->SetPanelText(1, "(-12.3456, -78.9012) ft");
        bar->SetPanelText(2, "123.4567 ft");
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bar->PanelWidth(i), widths[i]);
    }

    void gridFieldsShowTheirUnit() {
        MainFixture f;
        // Toggling Metric off turns the unit from cm to in on both grid fields.
        QCOMPARE(f.Form->DesignGridUnit->text(), QString(" cm"));
        f.Trigger("MetricMenu");
        QCOMPARE(f.Form->DesignGridUnit->text(), QString(" in"));
        QCOMPARE(f.Form->RoomGridUnit->text(), QString(" in"));
    }

    void wizardShowsWholeDescriptions() {
        TNewDesignWizard wizard(nullptr);
        NewDesignRequest request;
        // The long description is wider than the list's start width. The list must widen until it
        // fits with no horizontal scrolling, and the tooltip carries the full text.
        request.Brands = {"short",
                          "HO (about 1:64) track on a 3-inch module, raised rails, 6-18 in radii"};
        wizard.Fill(request);
        wizard.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wizard));
        const QListWidget* list = wizard.BrandBox;
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(list->item(1)->toolTip(), QString::fromStdString(request.Brands[1]));
        const int needed = list->fontMetrics().horizontalAdvance(list->item(1)->text());
        QVERIFY(list->viewport()->width() >= needed);
    }

    void failedRoomAndDefinitionsSavesAreReported() {
        MainFixture f;
        f.Appl->Room.Layer.AddShape()->AddPoint(1, 2);
        // A folder stands at the room file's path, so the save fails while the room keeps its
        // changed flag and its untitled name.
        std::filesystem::create_directories(f.Dir.File("taken.rm3/inner"));
        f.Dialogs->FileNames.push_back(f.Dir.File("taken.rm3"));
        f.Trigger("SaveAsRoomMenu");
        QCOMPARE(f.Dialogs->Messages.back(), "Cannot write file " + f.Dir.File("taken.rm3") + " !");
        QVERIFY(f.Appl->Room.Layer.Changed);
        QCOMPARE(f.Appl->Room.RoomFileName, std::string("untitled.rm3"));
        f.Dialogs->Answers = {DialogAnswer::Yes};
        f.Dialogs->FileNames.push_back(f.Dir.File("taken.rm3"));
        // Exit with Yes and a name that fails again stays open, and the room keeps its changed
        // flag.
        QVERIFY(!AskBeforeExit(*f.Appl)); // the room is not lost
        QVERIFY(f.Appl->Room.Layer.Changed);
        // Definitions into a program folder that cannot take the file.
        f.Appl->Room.Layer.Changed = false;
        f.Appl->Define.DefinitionsChanged = true;
        const std::string programDir = f.Appl->ProgramDir;
        // The definitions file is written into the program folder. Pointing that to a missing
        // folder makes the save fail and Exit stop.
        f.Appl->ProgramDir = f.Dir.File("missing") + "/";
        f.Dialogs->Answers = {DialogAnswer::Yes};
        QVERIFY(!AskBeforeExit(*f.Appl));
        QCOMPARE(f.Dialogs->Messages.back(),
                 "Cannot write file " + f.Appl->ProgramDir + "Vireldo30.df3 !");
        QVERIFY(f.Appl->Define.DefinitionsChanged);
        // The real program folder is put back before the fixture ends.
        f.Appl->ProgramDir = programDir;
    }

    void recentFileList() {
        MainFixture f;
        std::vector<std::string> files;
        // Each opening puts its file first, so after a, b, c, d the list reads d, c, b, a.
        for (const char* name : {"a.tr3", "b.tr3", "c.tr3", "d.tr3"}) {
            files.push_back(f.DesignFile(name));
            OpenDesign(*f.Appl, files.back());
        }
        QCOMPARE(f.Appl->RecentFiles[0], files[3]);
        QCOMPARE(f.Appl->RecentFiles[3], files[0]);
        QVERIFY(f.Action("LastFile4Menu")->isVisible());
        QCOMPARE(f.Action("LastFile1Menu")->text(), QString::fromStdString("&1 " + files[3]));
        // Opening entry 3 by name or through its menu item moves it to the top.
        OpenDesign(*f.Appl, files[1]);
        QCOMPARE(f.Appl->RecentFiles[0], files[1]);
        QCOMPARE(f.Appl->RecentFiles[1], files[3]);
        // b moves up from the third place and the rest keep their order: b, d, c, a. The third
        // menu entry, c, then gives c, b, d, a.
        QCOMPARE(f.Appl->RecentFiles[2], files[2]);
        QCOMPARE(f.Appl->RecentFiles[3], files[0]);
        f.Trigger("LastFile3Menu");
        QCOMPARE(f.Appl->RecentFiles[0], files[2]);
        QCOMPARE(f.Appl->RecentFiles[1], files[1]);
        QCOMPARE(f.Appl->RecentFiles[2], files[3]);
        QCOMPARE(f.Design().FileName, files[2]);
        // The list is in the settings at once: a program killed now keeps it.
        for (int i = 0; i < RECENT_FILE_COUNT; ++i)
            QCOMPARE(OpenSettings(f.Appl->SettingsFile)
                         ->value(QString("LastFile%1").arg(i + 1))
                         .toString()
                         .toStdString(),
                     f.Appl->RecentFiles[size_t(i)]);
        // A fifth file drops entry 4.
        const std::string fifth = f.DesignFile("e.tr3");
        // A fifth file pushes out the last one: e, c, b, d.
        OpenDesign(*f.Appl, fifth);
        QCOMPARE(f.Appl->RecentFiles[0], fifth);
        QCOMPARE(f.Appl->RecentFiles[3], files[3]);
    }

    void cancelledRecentOpenStillReorders() {
        MainFixture f;
        f.Appl->RecentFiles = {"1.tr3", "2.tr3", "3.tr3", "4.tr3"};
        f.Design().Tracks[0].Modified = true;
        // Cancel to the save question stops the opening, but the chosen entry has already moved
        // first: 4, 1, 2, 3.
        f.Dialogs->Answers.push_back(DialogAnswer::Cancel);
        f.Trigger("LastFile4Menu");
        QCOMPARE(f.Appl->RecentFiles[0], std::string("4.tr3"));
        QCOMPARE(f.Appl->RecentFiles[3], std::string("3.tr3"));
        QCOMPARE(f.Design().FileName, std::string("untitled.tr3"));
    }

    void recentMenuShowsOnlyFilledEntries() {
        MainFixture f;
        // With an empty list neither entries nor the separator line show. One file shows the first
        // entry and the separator only.
        QVERIFY(!f.Action("LastFile1Menu")->isVisible());
        QVERIFY(!f.Form->LastFileLineMenu->isVisible());
        AddRecentFile(*f.Appl, "x.tr3");
        QVERIFY(f.Action("LastFile1Menu")->isVisible());
        QVERIFY(!f.Action("LastFile2Menu")->isVisible());
        QVERIFY(f.Form->LastFileLineMenu->isVisible());
    }

    void wizardMakesGroupedTracksForMoreLanes() {
        MainFixture f;
        NewDesignAnswer answer;
        answer.Ok = true;
        answer.Brand = 1; // W124WIDE, 19.8 cm wide
        // Ten lanes on this brand make five grouped tracks, two lanes each, placed 19.8 cm apart:
        // X = 0, 19.8, 39.6, 59.4, 79.2.
        answer.Lanes = 10;
        answer.OpenAtStartup = false;
        f.Dialogs->WizardAnswers.push_back(answer);
        f.Trigger("NewMenu");
        // The wizard is offered six brands, with the current one, index 0, preselected.
        QCOMPARE(f.Dialogs->WizardRequests.back().Brands.size(), size_t(6));
        QCOMPARE(f.Dialogs->WizardRequests.back().Selected, 0);
        QCOMPARE(f.Design().TrackCount(), 5);
        for (int k = 0; k < 5; ++k) {
            QVERIFY(f.Design().Tracks[k].Group);
            QCOMPARE(f.Design().Tracks[k].X, k * 19.8f);
        }
        QCOMPARE(f.Appl->Design.SelectedTrack, &f.Design().Tracks[0]);
        QCOMPARE(f.Design().Brand->Name, std::string("W124WIDE"));
        // The answer's OpenAtStartup false is stored as WizardStartup.
        QVERIFY(!f.Appl->WizardStartup);
        QVERIFY(!f.Design().IsModified());
        QCOMPARE(f.Form->windowTitle(), QString("untitled.tr3 - Vireldo 2000 V3.0b - W124WIDE"));
        answer.Lanes = 2;
        answer.Brand = 2;
        f.Dialogs->WizardAnswers.push_back(answer);
        f.Trigger("NewMenu");
        QCOMPARE(f.Dialogs->WizardRequests.back().Selected, 1); // the current brand
        // Two lanes give a single, ungrouped track.
        QCOMPARE(f.Design().TrackCount(), 1);
        QVERIFY(!f.Design().Tracks[0].Group);
    }

    void cancelledWizardStillStoresOpenAtStartup() {
        MainFixture f;
        // Even a cancelled wizard stores its open-at-startup choice, and the design keeps its
        // single track.
        f.Appl->Design.SelectedTrack = nullptr;
        NewDesignAnswer answer;
        answer.Ok = false;
        answer.OpenAtStartup = false;
        f.Dialogs->WizardAnswers.push_back(answer);
        f.Trigger("NewMenu");
        QVERIFY(!f.Appl->WizardStartup);
        QCOMPARE(f.Design().TrackCount(), 1);
    }

    void pageChangesSetTheCurrentPanel() {
        MainFixture f;
        SetEditMode(*f.Appl, EditMode::InsertTrack);
        f.Form->MainTab->setCurrentIndex(1);
        // CurrentTab counts from 1 while the tab index counts from 0. The Info page has no canvas
        // panel, and leaving a canvas page sets the mode back to Select.
        QCOMPARE(f.Appl->CurrentTab, 2);
        QCOMPARE(f.Appl->CurrentPanel(), nullptr);
        QCOMPARE(f.Appl->Edit.Mode, EditMode::Select);
        f.Form->MainTab->setCurrentIndex(2);
        QCOMPARE(f.Appl->CurrentTab, 3);
        QCOMPARE(f.Appl->CurrentPanel(), &f.Appl->Room);
        f.Form->MainTab->setCurrentIndex(0);
        QCOMPARE(f.Appl->CurrentTab, 1);
        QCOMPARE(f.Appl->CurrentPanel(), &f.Appl->Design);
    }

    void modesWriteCaptionHintAndPointer() {
        MainFixture f;
        f.Form->show();
        // Each mode writes its name to panel 0 and its hint to panel 3, and sets the pointer on
        // both canvases.
        f.Trigger("MoveButton");
        QCOMPARE(f.Status(0), QString("Move Start"));
        QCOMPARE(f.Status(3),
                 QString("Click and hold the left mouse button to change the offset or "
                         "click right mouse button to stop moving"));
        QCOMPARE(f.Form->TrackCanvas->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(f.Form->RoomCanvas->cursor().shape(), Qt::BitmapCursor);
        f.Trigger("InsertTrackMenu");
        QCOMPARE(f.Status(0), QString("Insert Track"));
        QCOMPARE(f.Form->TrackCanvas->cursor().shape(), Qt::CrossCursor);
        f.Trigger("SelectButton");
        QCOMPARE(
            f.Status(3),
            QString("Click the left mouse button on an item to select or drag the item around"));
        QCOMPARE(f.Form->TrackCanvas->cursor().shape(), Qt::ArrowCursor);
    }

    void trackModesNeedASelectedTrack() {
        MainFixture f;
        f.Appl->Design.SelectedTrack = nullptr;
        // Without a selected track these three modes are refused and Select stays. Join starts
        // without one.
        for (const char* name : {"CopyTrackButton", "SplitTrackButton", "RotateTrackButton"}) {
            f.Trigger(name);
            QCOMPARE(f.Appl->Edit.Mode, EditMode::Select);
        }
        f.Trigger("JoinTrackButton");
        QCOMPARE(f.Appl->Edit.Mode, EditMode::JoinTrackStart);
        f.Appl->Design.SelectedTrack = &f.Design().Tracks[0];
        f.Trigger("CopyTrackButton");
        QCOMPARE(f.Appl->Edit.Mode, EditMode::CopyTrack);
        QCOMPARE(f.Status(0), QString("Copy Track"));
    }

    void measurementEndsWhenSelectIsEntered() {
        MainFixture f;
        f.Trigger("FreeMeasureButton");
        QCOMPARE(f.Appl->Edit.Mode, EditMode::StartMeasurement);
        f.Appl->Edit.DistanceActive = true;
        // Entering Select ends a measurement in progress.
        SetEditMode(*f.Appl, EditMode::Select);
        QVERIFY(!f.Appl->Edit.DistanceActive);
        f.Form->MainTab->setCurrentIndex(1); // no canvas: no freehand mode
        f.Trigger("FreePolylineButton");
        QCOMPARE(f.Appl->Edit.Mode, EditMode::Select);
    }

    void trackButtonsFollowTheSelection() {
        MainFixture f;
        // The buttons follow the state only when UpdateEditButtons runs, so it is called after
        // each change.
        UpdateEditButtons(*f.Appl);
        QVERIFY(f.Action("DeleteSectionButton")->isEnabled());
        QVERIFY(f.Form->findChild<QToolButton*>("QuickRotateMenu")->isEnabled());
        f.Appl->Design.SelectedTrack = nullptr;
        UpdateEditButtons(*f.Appl);
        QVERIFY(!f.Action("DeleteSectionButton")->isEnabled());
        QVERIFY(!f.Action("MirrorButton")->isEnabled());
        QVERIFY(f.Action("InsertTrackButton")->isEnabled());
        QVERIFY(f.Action("JoinTrackButton")->isEnabled());
        QVERIFY(!f.Action("FreeDeleteShapeButton")->isEnabled());
        // A selected text shape enables deleting and editing it.
        F_SHAPE* text = f.Appl->Design.Freehand.AddShape();
        text->Kind = SK_Text;
        f.Appl->Design.SelectedShape = text;
        UpdateEditButtons(*f.Appl);
        QVERIFY(f.Action("FreeDeleteShapeButton")->isEnabled());
        QVERIFY(f.Action("FreeEditTextButton")->isEnabled());
    }

    void optionTogglesChangeTheirFlagAndCheckMark() {
        MainFixture f;
        const struct {
            const char* Name;
            ViewOption Option;
        } options[] = {{"FilledMenu", ViewOption::Filled},
                       {"RulerMenu", ViewOption::Ruler},
                       {"MetricMenu", ViewOption::Metric},
                       {"RoomGridMenu", ViewOption::RoomGrid},
                       {"PrintMonochromeMenu", ViewOption::PrintMono},
                       {"ShowPartCodesMenu", ViewOption::ShowPartCodes}};
        // Each toggle's check mark must match its flag both before and after, so the action and
        // the option cannot drift apart.
        for (const auto& option : options) {
            const bool before = OptionValue(*f.Appl, option.Option);
            QCOMPARE(f.Action(option.Name)->isChecked(), before);
            f.Trigger(option.Name);
            QCOMPARE(OptionValue(*f.Appl, option.Option), !before);
            QCOMPARE(f.Action(option.Name)->isChecked(), !before);
        }
    }

    void rulerToggleRepaintsTheCanvas() {
        MainFixture f;
        f.Appl->Design.SetSize(200, 200);
        RepaintPanel(f.Appl->Canvases);
        // The pixel near the left edge becomes 0xFFFFFF only if toggling the ruler off also
        // repaints the canvas.
        QCOMPARE(f.Appl->Design.WindowImage.pixel(5, 150) & 0xFFFFFF, 0xF0F0E6u);
        f.Trigger("RulerMenu");
        QCOMPARE(f.Appl->Design.WindowImage.pixel(5, 150) & 0xFFFFFF, 0xFFFFFFu);
    }

    void insertOverwriteToggle() {
        MainFixture f;
        // The caption names the current mode, and its mnemonic moves with the word; the menu
        // action and the button toggle the same state.
        QCOMPARE(f.Form->OverwriteButton->text(), QString("Inser&t"));
        f.Trigger("ToggleOverwriteMenu");
        QCOMPARE(f.Form->OverwriteButton->text(), QString("Overwri&te"));
        f.Form->OverwriteButton->click();
        QCOMPARE(f.Form->OverwriteButton->text(), QString("Inser&t"));
    }

    void borderButtonsSetBitsAndRecordSnapshots() {
        MainFixture f;
        T_TRACK& track = f.Design().Tracks[0];
        L_PARTDEF* straight = f.Appl->Library.FindPart("S132SPORT", "S350");
        // Three straights; the selection covers parts 1 and 2 only.
        for (int i = 0; i < 3; ++i)
            *track.InsertAfter(nullptr) = T_PART{0, 0, straight};
        f.Appl->Design.SelectionFirst = 1;
        f.Appl->Design.SelectionLast = 2;
        // With BorderSet checked the command sets the inner-border bit on the selected parts; with
        // it unchecked it clears that bit.
        f.Trigger("InnerBorder");
        QCOMPARE(track.Parts[0].Status, uint8_t(0));
        QCOMPARE(track.Parts[1].Status, PS_INNER_BORDER);
        QCOMPARE(track.Parts[2].Status, PS_INNER_BORDER);
        QVERIFY(f.Action("UndoItemMenu")->isEnabled());
        f.Form->findChild<QCheckBox*>("BorderSet")->setChecked(false);
        f.Trigger("InnerBorder");
        QCOMPARE(track.Parts[1].Status, uint8_t(0));
        f.Trigger("UndoButton");
        QCOMPARE(f.Design().Tracks[0].Parts[1].Status, PS_INNER_BORDER);
        QVERIFY(f.Action("RedoItemMenu")->isEnabled());
        // Without a range nothing changes, but the snapshot is still recorded.
        f.Appl->Design.SelectedTrack = &f.Design().Tracks[0];
        f.Appl->Design.SelectionFirst = f.Appl->Design.SelectionLast = -1;
        f.Trigger("OuterBorder");
        // Redo is disabled because the command still pushed an undo step, which clears redo, even
        // though no status changed.
        QVERIFY(!f.Action("RedoItemMenu")->isEnabled());
        QCOMPARE(f.Design().Tracks[0].Parts[1].Status, PS_INNER_BORDER);
    }

    void zoomAndGridFields() {
        MainFixture f;
        // Slider position 48 sets zoom 3.8, shown with a leading space and four decimals.
        f.Form->ZoomBar->setValue(48);
        QCOMPARE(f.Form->ZoomFactor->text(), QString(" 3.8000"));
        QCOMPARE(f.Appl->Design.Zoom, 3.8f);
        // A negative zoom is refused and the field shows the zoom in force again; a positive value
        // is taken.
        f.Form->ZoomFactor->setText("-1");
        emit f.Form->ZoomFactor->editingFinished();
        QCOMPARE(f.Form->ZoomFactor->text(), QString(" 3.8000"));
        f.Form->ZoomFactor->setText("1.25");
        emit f.Form->ZoomFactor->editingFinished();
        QCOMPARE(f.Appl->Design.Zoom, 1.25f);
        // A room grid of 0.05 is refused and the field shows 10.0000 again, while 2.54 is
        // accepted.
        f.Form->InfoRoomGridY->setText("0.05");
        emit f.Form->InfoRoomGridY->editingFinished();
        QCOMPARE(f.Form->InfoRoomGridY->text(), QString("10.0000"));
        f.Form->InfoRoomGridY->setText("2.54");
        emit f.Form->InfoRoomGridY->editingFinished();
        QCOMPARE(f.Appl->Room.GridY, 2.54f);
    }

    // The About box names the licence and links its text.
    void theAboutBoxNamesTheLicence() {
        MainFixture f;
        TAboutBox about(f.Form.get());
        // The label is found by object name, and its text must name the licence and give the link
        // to it.
        auto* licence = about.findChild<QLabel*>("LicenceLabel");
        QVERIFY(licence);
        QVERIFY(licence->text().contains("GNU General Public License, version 3 or later"));
        QVERIFY(licence->text().contains("https://www.gnu.org/licenses/gpl-3.0.html"));
    }

    // An empty design says on the canvas what to do; the words go with the
    // first part, wherever it lies.
    void anEmptyDesignSaysWhatToDo() {
        MainFixture f;
        f.Form->resize(1000, 700);
        f.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
        QVERIFY(!f.Design().HasParts());
        // The empty canvas is grabbed first. The track is moved far off before the part is laid,
        // so changed pixels come from the words, not the part.
        const QImage empty = f.Form->TrackCanvas->grab().toImage();
        T_TRACK& track = f.Design().Tracks[0];
        track.X = 1e5f; // far off the canvas: nothing else changes
        track.InsertCopyAfter(nullptr, T_PART{0, 0, f.Design().Brand->FindCode("S350")});
        QVERIFY(f.Design().HasParts());
        RepaintPanel(f.Appl->Canvases);
        const QImage laid = f.Form->TrackCanvas->grab().toImage();
        QCOMPARE(laid.size(), empty.size());
        // The words below the new track's empty start; nothing changes above it.
        int words = 0, above = 0, left = laid.width(), right = 0;
        for (int y = 0; y < laid.height(); ++y)
            for (int x = 0; x < laid.width(); ++x)
                if (laid.pixel(x, y) != empty.pixel(x, y)) {
                    // Changes below 60 % of the height count as words and widen their span.
                    // Nothing may change in the top 40 %, and the band between is not checked.
                    if (y > laid.height() * 6 / 10) {
                        ++words;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                    above += y < laid.height() * 4 / 10;
                }
        // More than 200 changed pixels show the words were drawn.
        QVERIFY2(words > 200, qPrintable(QString::number(words)));
        QCOMPARE(above, 0);
        // In the middle across, inside the canvas.
        QVERIFY2(std::abs((left + right) / 2 - laid.width() / 2) <= 6 && left > 0 &&
                     right < laid.width() - 1,
                 qPrintable(QString("%1..%2 of %3").arg(left).arg(right).arg(laid.width())));
    }

    // An opened design shows whole: a view that cuts it is fitted, one that
    // shows it all is kept.
    void openingADesignShowsAllOfIt_data() {
        QTest::addColumn<float>("zoom");
        QTest::addColumn<bool>("fitted");
        // At zoom 20 the design cannot all be seen, so opening it changes the zoom; at 1 it fits
        // and the zoom is kept.
        QTest::newRow("too close to see it all") << 20.0f << true;
        QTest::newRow("all in view") << 1.0f << false;
    }
    void openingADesignShowsAllOfIt() {
        QFETCH(float, zoom);
        QFETCH(bool, fitted);
        MainFixture f;
        f.Form->resize(1000, 700);
        f.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
        f.Appl->Design.Zoom = zoom;
        OpenDesign(*f.Appl, f.DesignFile("long.tr3", 4));
        C_VIRELDO& design = f.Appl->Design;
        QCOMPARE(design.Zoom != zoom, fitted);
        // Either way the design's box on screen must lie within the canvas, and no fit may be left
        // pending.
        const BoundingBox& box = design.View.Box;
        QVERIFY2(
            box.MinX >= 0 && box.MinY >= 0 && box.MaxX <= design.Width && box.MaxY <= design.Height,
            qPrintable(
                QString("%1,%2 %3,%4").arg(box.MinX).arg(box.MinY).arg(box.MaxX).arg(box.MaxY)));
        QVERIFY(!design.FitPending);
    }

    void centreAndZoomFitsTheTracks() {
        MainFixture f;
        f.Appl->Design.SetSize(800, 600);
        OpenDesign(*f.Appl, f.DesignFile("long.tr3", 4)); // 140 cm long, 15.6 wide
        f.Trigger("MaxCenterZoom");
        // Within the margin and below the ruler's band, in the middle of that room.
        const BoundingBox& box = f.Appl->Design.View.Box;
        // The usable band runs from margin plus ruler band down to 600 less the margin. The box
        // must span it within 4 px and be centred in it within 2 px.
        const int top = FIT_MARGIN_PIXELS + RULER_BAND_PIXELS, bottom = 600 - FIT_MARGIN_PIXELS;
        QVERIFY2(box.MinY >= top - 1 && box.MaxY <= bottom + 1 &&
                     box.MaxY - box.MinY >= bottom - top - 4,
                 qPrintable(QString("%1..%2").arg(box.MinY).arg(box.MaxY)));
        QVERIFY(std::abs((box.MinY + box.MaxY) / 2 - (top + bottom) / 2) <= 2);
        QCOMPARE(f.Form->ZoomFactor->text(),
                 QString::fromStdString(FormatZoom(f.Appl->Design.Zoom)));
        // A zoom above 4 shows the fit enlarged the design well beyond the start zoom of 2.
        QVERIFY(f.Appl->Design.Zoom > 4.0f);
    }

    void exitAsksAboutDesignRoomAndDefinitions() {
        MainFixture f;
        f.Design().Tracks[0].Modified = true;
        f.Appl->Room.Layer.AddShape();
        f.Appl->Define.DefinitionsChanged = true;
        // Answers are taken in question order: design, room, definitions. Cancel on the third
        // stops the exit.
        f.Dialogs->Answers = {DialogAnswer::No, DialogAnswer::No, DialogAnswer::Cancel};
        QVERIFY(!AskBeforeExit(*f.Appl));
        QCOMPARE(f.Dialogs->Messages.size(), size_t(3));
        QCOMPARE(f.Dialogs->Messages[1],
                 std::string("Room changed - Do you want to save room untitled.rm3 ?"));
        QCOMPARE(f.Dialogs->Messages[2],
                 std::string("Definitions changed - Do you want to save definitions ?"));
        f.Dialogs->Answers = {DialogAnswer::Cancel};
        // Closing asks the same questions, and Cancel refuses the close.
        QVERIFY(!f.Form->close()); // the close request is refused
        f.Dialogs->Answers = {DialogAnswer::No, DialogAnswer::No, DialogAnswer::No};
        // No to all three lets the program exit.
        QVERIFY(AskBeforeExit(*f.Appl));
    }

    void roomCommands() {
        MainFixture f;
        f.Appl->Room.Layer.AddShape()->AddPoint(1, 2);
        f.Dialogs->FileNames.push_back(f.Dir.File("plan.rm3"));
        // The first room save asks for a name; the second saves to that name with no dialog.
        f.Trigger("SaveRoomMenu");
        QCOMPARE(f.Dialogs->FileDialogs.back().Title, std::string("Save Room Template"));
        QVERIFY(std::filesystem::exists(f.Dir.File("plan.rm3")));
        QVERIFY(!f.Appl->Room.Layer.Changed);
        f.Appl->Room.Layer.AddShape();
        f.Trigger("SaveRoomMenu");
        QCOMPARE(f.Dialogs->FileDialogs.size(), size_t(1));
        QVERIFY(!f.Appl->Room.Layer.Changed);
        f.Dialogs->FileNames.push_back(std::string(VIRELDO_FIXTURES) + "room.rm3");
        f.Trigger("OpenRoomMenu");
        QCOMPARE(f.Appl->Room.Layer.ShapeCount, 2);
        QCOMPARE(f.Design().TrackCount(), 1); // the design is untouched
    }

    void gifNeedsTheDesignPage() {
        MainFixture f;
        f.Form->MainTab->setCurrentIndex(2);
        f.Trigger("SaveAsGIF");
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("Please set current tab panel to 'Design' to use this function!"));
        f.Form->MainTab->setCurrentIndex(0);
        // The name is queued with ".." unresolved. The folder must exist before the trigger for
        // the path to resolve, and LastUsedPath keeps the folder as it was given.
        f.Dialogs->FileNames.push_back(f.Dir.File("pictures/../shot.gif"));
        std::filesystem::create_directories(f.Dir.File("pictures"));
        f.Trigger("SaveAsGIF");
        QVERIFY(std::filesystem::exists(f.Dir.File("shot.gif")));
        QCOMPARE(f.Appl->LastUsedPath, f.Dir.File("pictures/..") + "/");
    }

    void importTr2MakesAnUnnamedSavedDesign() {
        MainFixture f;
        f.Dialogs->FileNames.push_back(std::string(VIRELDO_FIXTURES) + "oval.tr2");
        f.Trigger("ImportTr2Menu");
        // An import gives an unnamed, unmodified design with empty history and no selection.
        QCOMPARE(f.Dialogs->FileDialogs.back().Title, std::string("Import Vireldo V2 designs"));
        QCOMPARE(f.Design().TrackCount(), 2);
        QCOMPARE(f.Design().FileName, std::string("untitled.tr3"));
        QVERIFY(!f.Design().IsModified());
        QVERIFY(!f.Action("UndoItemMenu")->isEnabled());
        QCOMPARE(f.Appl->Design.SelectedTrack, nullptr);
        // With the wrong brand the import refuses the whole file.
        f.Appl->Design.Design.SetDesignBrand(f.Appl->Library.FindBrand("HO64FLAT"));
        f.Dialogs->FileNames.push_back(std::string(VIRELDO_FIXTURES) + "oval.tr2");
        f.Trigger("ImportTr2Menu");
        QVERIFY(f.Dialogs->Messages.back().find("Part number SP350 is unknown") == 0);
        QCOMPARE(f.Design().TrackCount(), 0);
    }

    void pointerPositionInTheStatusBar() {
        MainFixture f;
        f.Appl->Design.SetSize(800, 600);
        // The centre (400, 300) of an 800 by 600 panel is the origin, and no distance shows while
        // nothing is being measured.
        f.Form->ShowPointerPosition(f.Appl->Design, 400, 300);
        QCOMPARE(f.Status(1), QString("( 0.0000, 0.0000) m"));
        QCOMPARE(f.Status(2), QString(""));
        // The toggle turns Metric off, so the distance is shown in feet.
        f.Trigger("MetricMenu");
        f.Appl->Edit.DistanceActive = true;
        f.Appl->Edit.DistanceOrigin = {400, 300};
        f.Form->ShowPointerPosition(f.Appl->Design, 460, 380); // 30 by 40 cm at zoom 2
        // 30 by 40 cm is 50 cm, or 0.5 m, which divided by 0.3048 gives 1.6404 ft.
        QCOMPARE(f.Status(2), QString("1.6404 ft"));
    }

    void printingAsksThePrintDialog() {
        MainFixture f;
        f.Trigger("PrintMenu");
        // Print and Page Setup each add one to the fixture's print-dialog count.
        QCOMPARE(f.Dialogs->PrintDialogs, 1);
        f.Trigger("PageSetupMenu");
        QCOMPARE(f.Dialogs->PrintDialogs, 2);
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, feeding each _data
// slot's rows to the slot of the same name.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
