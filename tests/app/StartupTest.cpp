/*
 * Startup tests for the program. They run ProgramEntry on temporary folders, with ScriptedDialogs
 * in place of real dialogs, and check exit codes, messages, captions, the splash and wizard,
 * command-line parsing, the stock table and the upgrade of definitions from a newer shipped
 * release. Run is the shared harness: it builds a fresh A_APPL, installs scripted dialogs and a
 * timer that closes the main window, and keeps the application in Appls. Tests read the dialogs
 * and Appls.back() after Run returns. Upgrade tests set ShippedDir before a run and clear it
 * after.
 */
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "app/Appl.h"
#include "app/Caption.h"
#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "app/FollowShipped.h"
#include "app/ProgramEntry.h"
#include "defs/Definitions.h"
#include "defs/DefinitionsFile.h"
#include "defs/DefinitionsUpgrade.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

// The private slots are the test cases, and Qt Test runs them in declaration order. Appls, Copies,
// Settings and SplashOverMessage last for the whole fixture.
class StartupTest : public QObject {
    Q_OBJECT

  private:
    // Runs the program from dir; returns its exit code. The dialogs the run
    // showed are left in dialogs, the main window's caption in caption.
    int Run(const std::string& dir, ScriptedDialogs*& dialogs, QString& caption,
            const std::string& commandLine = "", const std::vector<std::string>& searched = {}) {
        auto appl = std::make_unique<A_APPL>(dir);
        appl->DefinitionsSearched = searched;
        appl->ShippedDir = ShippedDir;
        // Every run shares one settings.ini in the fixture's temporary folder.
        appl->SettingsFile = Settings.File("settings.ini");
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        // Runs before each message is recorded and notes whether a splash window is still visible.
        // The flag only ever gains true through |=, so it covers every run so far.
        scripted->OnMessage = [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                SplashOverMessage |= window->inherits("TSplashForm") && window->isVisible();
        };
        appl->SetDialogs(std::move(scripted));
        caption.clear();
        // Once the message loop runs, note the window and close it.
        // Once the main window shows, note its caption and close it. The timer
        // dies with this run, so it never fires into the next one.
        QTimer closer;
        // Polls every 10 ms. Stopping before close keeps the poll from matching the closing window
        // again, and the caption is taken before the window goes.
        connect(&closer, &QTimer::timeout, [&caption, &closer] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == "MainForm" && window->isVisible()) {
                    caption = window->windowTitle();
                    closer.stop();
                    window->close();
                }
        });
        closer.start(10);
        // The command line goes in as one string, so ProgramEntry splits and unquotes it.
        const int code = ProgramEntry(*appl, commandLine);
        Appls.push_back(std::move(appl)); // the dialogs live as long as the test
        return code;
    }

    // Each application lives until the fixture ends. This keeps the dialogs pointer from Run
    // valid, and Library and Design readable through Appls.back().
    std::vector<std::unique_ptr<A_APPL>> Appls;
    bool SplashOverMessage = false;
    std::string ShippedDir; // what the program's folder is a user's copy of

    // Reads a folder's definitions into a new library. The load's result is not checked, so
    // callers rely on the folder holding valid data.
    static std::unique_ptr<L_DEFINITIONS> Definitions(const std::string& dir) {
        auto library = std::make_unique<L_DEFINITIONS>();
        LoadDefinitions(*library, dir);
        return library;
    }

    // Notes the class of every window that shows.
    struct ShownWindows : QObject {
        QStringList Classes;
        // Counts only Show events of top-level widgets. The meta-object's class name is what the
        // tests match, such as "TSplashForm". Returning false lets every event go on.
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Show && object->isWidgetType() &&
                static_cast<QWidget*>(object)->isWindow())
                Classes << object->metaObject()->className();
            return false;
        }
    };
    TempDir Settings;
    // A fresh copy of the shipped program folder for each run.
    std::vector<std::unique_ptr<TempDir>> Copies;
    // The TempDir is kept in Copies, so the copied folder lasts as long as the fixture. The
    // returned path is what ProgramFolderCopy gives for it.
    std::string ShippedCopy() {
        return ProgramFolderCopy(*Copies.emplace_back(std::make_unique<TempDir>()), VIRELDO_DATA);
    }

  private slots:
    void missingDefinitionsEndWithTheMessageAndAFailure() {
        TempDir dir;
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        // An empty folder has no definitions file, so startup ends with a failure code before any
        // window.
        QCOMPARE(Run(dir.Dir(), dialogs, caption), EXIT_FAILURE);
        QCOMPARE(dialogs->Messages.size(), size_t(1));
        // The file name is joined straight onto dir.Dir(), so the message shows the folder with
        // its trailing separator.
        QCOMPARE(dialogs->Messages[0], "Cannot load track definition file '" + dir.Dir() +
                                           "Vireldo30.df3' ! \n\nEXIT VIRELDO!");
        QCOMPARE(dialogs->Kinds[0], MessageKind::Error);
        QVERIFY(caption.isEmpty());  // no window was shown
        QVERIFY(!SplashOverMessage); // the splash went first
    }

    // An installed program without its data says where it looked.
    void theMessageNamesWhereTheDefinitionsWereLookedFor() {
        TempDir dir;
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        // The message lists the searched folders in the order given, each on its own line.
        const std::vector<std::string> searched = {dir.Dir(), "/usr/share/vireldo/"};
        QCOMPARE(Run(dir.Dir(), dialogs, caption, "", searched), EXIT_FAILURE);
        QCOMPARE(dialogs->Messages[0], "Cannot load track definition file '" + dir.Dir() +
                                           "Vireldo30.df3' ! \n\nLooked in:\n" + dir.Dir() +
                                           "\n/usr/share/vireldo/\n\nEXIT VIRELDO!");
    }

    // Options anywhere; every other argument is part of the design's name.
    void theCommandLineTakesOptionsAndAName() {
        // Empty strings stand for no language, file or error. These cases show that options count
        // wherever they stand and that other arguments are joined with single spaces. After "--"
        // everything is a name, even "--help", and a lone "-" is a name. An unknown option still
        // keeps the name, and "--language" with no code gives an error.
        const struct {
            std::vector<std::string> Args;
            bool Help, Version;
            const char* Language;
            const char* File;
            const char* Error;
        } cases[] = {
            {{"--help"}, true, false, "", "", ""},
            {{"my", "oval.tr3", "-h"}, true, false, "", "my oval.tr3", ""},
            {{"--version"}, false, true, "", "", ""},
            {{"a.tr3", "--language", "de"}, false, false, "de", "a.tr3", ""},
            {{"--language"}, false, false, "", "", "--language needs a language code"},
            {{"-x", "a.tr3"}, false, false, "", "a.tr3", "unknown option -x"},
            {{"--", "-x.tr3", "--help"}, false, false, "", "-x.tr3 --help", ""},
            {{"-"}, false, false, "", "-", ""},
        };
        for (const auto& c : cases) {
            const ProgramArguments parsed = ParseArguments(c.Args);
            QCOMPARE(parsed.Help, c.Help);
            QCOMPARE(parsed.Version, c.Version);
            QCOMPARE(parsed.Language, std::string(c.Language));
            QCOMPARE(parsed.DesignFile, std::string(c.File));
            QCOMPARE(parsed.Error, std::string(c.Error));
        }
        QVERIFY(QString::fromStdString(HelpText()).contains("--language CODE"));
    }

    void captionsAreTheProgramsOwn() {
        TempDir dir;
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        // The run's result is not checked; only the name handling after it is.
        Run(dir.Dir(), dialogs, caption);
        // No display name was set, so the platform adds none to the captions:
        // the display name still follows the application name.
        const QString name = QCoreApplication::applicationName();
        // The name is changed for a moment and then restored, so later runs keep the original one.
        QCoreApplication::setApplicationName("probe");
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("probe"));
        QCoreApplication::setApplicationName(name);
    }

    void definitionsWithoutBrandsAreAsFatalAsNone() {
        TempDir dir;
        // A file with only a header line and a zero fails the same way, with one message naming
        // the definitions file.
        WriteFile(dir.Dir() + DEFINITIONS_FILE_NAME, "# VIRELDO Definition File\r\n0\r\n");
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        QCOMPARE(Run(dir.Dir(), dialogs, caption), EXIT_FAILURE);
        QCOMPARE(dialogs->Messages.size(), size_t(1));
        QVERIFY(dialogs->Messages[0].find(dir.Dir() + "Vireldo30.df3") != std::string::npos);
    }

    void shippedDefinitionsOpenTheWindow() {
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        QCOMPARE(Run(ShippedCopy(), dialogs, caption), 0);
        QVERIFY(dialogs->Messages.empty());
        // A run with no file opens the untitled design, and the caption names S132SPORT.
        QCOMPARE(caption, QString("untitled.tr3 - Vireldo 2000 V3.0b - S132SPORT"));
    }

    void stockTableIsLoadedBesideTheDefinitions() {
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        // A copy: the program writes beside its definitions (info.html).
        const std::string folder =
            ProgramFolderCopy(*Copies.emplace_back(std::make_unique<TempDir>()),
                              std::string(VIRELDO_FIXTURES) + "stockdir");
        QCOMPARE(Run(folder, dialogs, caption), 0);
        const L_DEFINITIONS& library = Appls.back()->Library;
        QCOMPARE(library.FindPart("MINI", "S350")->Stock, 12);
        QCOMPARE(library.FindPart("MINI", "C90")->Stock, -1);
        QCOMPARE(library.FindPart("OTHER", "X1")->Stock, 3);
        // The stockdir folder gives the caption MINI.
        QCOMPARE(caption, QString("untitled.tr3 - Vireldo 2000 V3.0b - MINI"));
    }

    void withoutAFileTheSplashShowsAndTheWizardRuns() {
        ShownWindows shown;
        qApp->installEventFilter(&shown);
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        // There are no wizard answers, so the wizard closes without OK and the run still ends with
        // 0.
        QCOMPARE(Run(ShippedCopy(), dialogs, caption), 0);
        qApp->removeEventFilter(&shown);
        QVERIFY(shown.Classes.contains("TSplashForm"));
        QCOMPARE(dialogs->WizardRequests.size(), size_t(1));
    }

    void withAFileNeitherSplashNorWizard() {
        ShownWindows shown;
        qApp->installEventFilter(&shown);
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        const std::string design = std::string(VIRELDO_FIXTURES) + "oval.tr3";
        QCOMPARE(Run(ShippedCopy(), dialogs, caption, design), 0);
        qApp->removeEventFilter(&shown);
        QVERIFY(!shown.Classes.contains("TSplashForm"));
        QVERIFY(dialogs->WizardRequests.empty());
        QVERIFY(dialogs->Messages.empty());
        QCOMPARE(caption, QString("oval.tr3 - Vireldo 2000 V3.0b - S132SPORT"));
        // The named design is loaded, and the fixture holds two tracks.
        QCOMPARE(Appls.back()->Design.Design.TrackCount(), 2);
    }

    void aQuotedNameIsTakenWholeAndReportedAsNotOpenable() {
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        // The quotes stay part of the name, so "my oval.tr3" is one file that cannot be opened. It
        // gets one message and leaves the design unmodified.
        QCOMPARE(Run(ShippedCopy(), dialogs, caption, "\"my oval.tr3\""), 0);
        QCOMPARE(dialogs->Messages.size(), size_t(1));
        QCOMPARE(dialogs->Messages[0], std::string("Cannot open file \"my oval.tr3\" !"));
        QVERIFY(!Appls.back()->Design.Design.IsModified());
        QVERIFY(dialogs->WizardRequests.empty()); // a file was named, even if unreadable
    }

    // A user who started this version has a copy without a record, with a
    // system of their own and an edited one. The next version corrects a
    // part and changes the edited system: the part reaches the user, their
    // own system stays, and they are asked once about the edited one.
    void aNewVersionsDefinitionsReachAUserWhoStartedTheOldOne() {
        // The release folder holds the data with one part's lane value and one brand's description
        // changed.
        TempDir release;
        auto next = Definitions(VIRELDO_DATA);
        next->FindPart("S132SPORT", "S350")->TravelLane1 = 35.5f;
        next->FindBrand("W124WIDE")->Description = "Wide track, corrected";
        QVERIFY(SaveDefinitions(*next, release.Dir()));
        const std::string user = ShippedCopy();
        // The user's copy edits W124WIDE and adds a brand of its own. before keeps the file as it
        // was ahead of the upgrade.
        auto copy = Definitions(user);
        copy->FindBrand("W124WIDE")->PartSelectorZoom = 2.0f;
        L_BRAND* own = copy->AddBrand();
        own->Name = "MYTRACK";
        own->AddPart()->Code = "M1";
        QVERIFY(SaveDefinitions(*copy, user));
        const std::string before = ReadFile(user + DEFINITIONS_FILE_NAME);
        ShippedDir = release.Dir();
        ScriptedDialogs* dialogs = nullptr;
        QString caption;
        const std::string design = std::string(VIRELDO_FIXTURES) + "oval.tr3";
        // No Answers are scripted, so the one YesNo question gets Cancel.
        QCOMPARE(Run(user, dialogs, caption, design), 0);
        ShippedDir.clear();
        QCOMPARE(dialogs->YesNoCaptions, std::vector<std::string>{DIALOG_CAPTION});
        QVERIFY(dialogs->Messages[0].find("W124WIDE") != std::string::npos);
        auto upgraded = Definitions(user);
        QCOMPARE(upgraded->FindPart("S132SPORT", "S350")->TravelLane1, 35.5f);
        QVERIFY(upgraded->FindBrand("MYTRACK"));
        QCOMPARE(upgraded->FindBrand("W124WIDE")->PartSelectorZoom, 2.0f); // no answer keeps it
        // The definitions file from before the upgrade is kept byte for byte under the previous
        // file's name.
        QCOMPARE(ReadFile(user + PREVIOUS_DEFINITIONS_FILE_NAME), before);
        // The running application's library already has the corrected part.
        QCOMPARE(Appls.back()->Library.FindPart("S132SPORT", "S350")->TravelLane1, 35.5f);
        const std::string upgradedFile = ReadFile(user + DEFINITIONS_FILE_NAME);

        ShippedDir = release.Dir();
        // A second run against the same release asks nothing, shows no message and leaves the
        // definitions file byte-identical.
        QCOMPARE(Run(user, dialogs, caption, design), 0);
        ShippedDir.clear();
        QVERIFY(dialogs->YesNoCaptions.empty()); // asked once
        QVERIFY(dialogs->Messages.empty());
        QCOMPARE(ReadFile(user + DEFINITIONS_FILE_NAME), upgradedFile);
    }

    void takingTheNewVersionOfAnEditedSystem() {
        TempDir release;
        auto next = Definitions(VIRELDO_DATA);
        next->FindBrand("W124WIDE")->Description = "Wide track, corrected";
        QVERIFY(SaveDefinitions(*next, release.Dir()));
        const std::string user = ShippedCopy();
        auto copy = Definitions(user);
        copy->FindBrand("W124WIDE")->PartSelectorZoom = 2.0f;
        QVERIFY(SaveDefinitions(*copy, user));
        // Here the application is built by hand, without ProgramEntry. Definitions are loaded,
        // then FollowShippedDefinitions is called with a single No scripted.
        auto appl = std::make_unique<A_APPL>(user);
        appl->ShippedDir = release.Dir();
        auto scripted = std::make_unique<ScriptedDialogs>();
        scripted->Answers.push_back(DialogAnswer::No);
        appl->SetDialogs(std::move(scripted));
        LoadDefinitions(appl->Library, user);
        FollowShippedDefinitions(*appl);
        // After the No, the edited brand carries the release's description, both in memory and in
        // the saved file.
        QCOMPARE(appl->Library.FindBrand("W124WIDE")->Description,
                 std::string("Wide track, corrected"));
        QCOMPARE(Definitions(user)->FindBrand("W124WIDE")->Description,
                 std::string("Wide track, corrected"));
        // The record read back holds one fingerprint for each entry counted in the release's
        // library.
        QCOMPARE(ReadShippedRecord(user).Fingerprints.size(), size_t(next->Count));
    }

    void captionShowsTheFileNameWithoutItsFolder() {
        // The folder is dropped after either '/' or '\\'.
        QCOMPARE(DesignCaption("/home/me/layouts/oval.tr3", "BRAND"),
                 std::string("oval.tr3 - Vireldo 2000 V3.0b - BRAND"));
        QCOMPARE(DesignCaption("C:\\tracks\\oval.tr3", "X"),
                 std::string("oval.tr3 - Vireldo 2000 V3.0b - X"));
        // An empty brand leaves the caption ending in "- ".
        QCOMPARE(DesignCaption("untitled.tr3", ""),
                 std::string("untitled.tr3 - Vireldo 2000 V3.0b - "));
        // A true third argument puts '*' right after the file name.
        QCOMPARE(DesignCaption("/home/me/oval.tr3", "X", true),
                 std::string("oval.tr3* - Vireldo 2000 V3.0b - X"));
    }
};

// Supplies main, which creates the application object that Run's widgets need and runs every
// private slot.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
