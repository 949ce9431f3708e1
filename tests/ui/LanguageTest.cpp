/*
 * Checks that windows, messages from plain code and number formatting follow the chosen language,
 * and that English output stays as it was. The Speaking guard switches the language for one scope
 * and restores English and the system locale when that scope ends, so any check after it in the
 * same test runs in English again. A pseudo-translator lengthens every text. Clipped walks a shown
 * window's widgets and compares each width with the width its text needs;
 * nothingIsClippedInALongerLanguage runs it over the main window and each dialog. Other cases
 * build a MainFixture, often after a Speaking so the window is built in that language, and read
 * texts back from widgets, status panels, messages, a generated PDF and the settings.
 */
#include "i18n/Language.h"
#include "MainFixture.h"
#include "app/CommandLine.h"
#include "app/DesignCommands.h"
#include "app/Settings.h"
#include "app/ViewCommands.h"
#include "edit/LayoutCheckCommands.h"
#include "editors/Defeditor.h"
#include "editors/Defeditorpart.h"
#include "editors/Stockedit.h"
#include "i18n/Translate.h"
#include "render/RaceDraw.h"
#include "render/Repaint.h"
#include "render/TiledPdf.h"
#include "report/SectionList.h"
#include "ui/About.h"
#include "ui/Asktext.h"
#include "ui/CarDialog.h"
#include "ui/HelpWindow.h"
#include "ui/InfoPage.h"
#include "ui/Newbrand.h"
#include "ui/Newwizard.h"
#include "ui/PrintAtScale.h"
#include "ui/Roomwizard.h"
#include "ui/SuggestDialog.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTranslator>
#include <functional>

namespace {

// The program speaks a language for the length of a test, English after.
struct Speaking {
    explicit Speaking(const char* code) { InstallLanguage(code, QLocale::c()); }
    // The destructor runs on every exit from the scope, including the early return of a failed
    // QCOMPARE, so English comes back either way. The default locale goes back to the system's so
    // later checks see the machine's number format.
    ~Speaking() {
        InstallLanguage("en", QLocale::c());
        QLocale::setDefault(QLocale::system());
    }
};

// Every text 40 % longer and with accents, its placeholders and mnemonics
// kept: what the longest translation could look like.
class PseudoTranslator : public QTranslator {
  public:
    // No file is loaded into this translator, so it reports itself as holding translations and
    // answers every source text in translate.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored, so every string of every window goes
    // through the same mapping.
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        static const QString plain = "aeiouAEIOUcnCN";
        static const QString accented = QString::fromUtf8("áéíóúÁÉÍÓÚçñÇÑ");
        QString out;
        int letters = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A '%' or '&' followed by another character copies both untouched, which keeps %1
            // placeholders and mnemonics such as &F intact. A lone marker at the very end fails
            // the bounds test and is copied as an ordinary character.
            const bool marker = (text[i] == '%' || text[i] == '&') && i + 1 < text.size();
            if (marker) {
                out += text[i];
                out += text[++i];
                continue;
            }
            // Vowels and c/n in either case map to the accented letter at the same index of the
            // parallel string, so "Close" becomes "Çlósé".
            const qsizetype k = plain.indexOf(text[i]);
            out += k >= 0 ? accented[k] : text[i];
            // Only letters outside marker pairs count toward the padding, so the character after &
            // or % adds nothing.
            letters += text[i].isLetter();
        }
        // Pads with (letters*2+4)/5 copies of one character, which is 40 % of the letter count
        // rounded up. "Close Loop" has 9 letters, so (18+4)/5 gives 4 extra characters.
        return out + QString((letters * 2 + 4) / 5, QChar(0x00C4));
    }
};

// The translator is a member, so it lives as long as its installation. Members are destroyed after
// the destructor body, so it is removed from the application before it goes away.
struct SpeakingPseudo {
    PseudoTranslator Translator;
    SpeakingPseudo() { QCoreApplication::installTranslator(&Translator); }
    ~SpeakingPseudo() { QCoreApplication::removeTranslator(&Translator); }
};

// Every shown label, button, group title and table column narrower than its
// text, and every menu wider than the screen.
QStringList Clipped(QWidget& window) {
    // Gathers one line per problem as "Class objectName 'text': width < needed", so an empty list
    // means everything fits.
    QStringList clipped;
    auto report = [&](const QWidget& widget, const QString& text, int width, int needed) {
        if (width < needed)
            clipped << QString("%1 %2 '%3': %4 < %5")
                           .arg(widget.metaObject()->className(), widget.objectName(), text)
                           .arg(width)
                           .arg(needed);
    };
    // findChildren searches recursively by default. The window itself is prepended so that its own
    // text, if it is a label or button, is checked too.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // Hidden widgets are skipped: pages of other tabs and closed docks count only once they
        // are shown.
        if (!widget->isVisible())
            continue;
        // The branches are exclusive. A word-wrapped label is never checked because it breaks
        // lines instead of being cut, and a button without text has nothing to clip.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap())
            report(*label, label->text(), label->width(), label->sizeHint().width());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                 button && !button->text().isEmpty())
            report(*button, button->text(), button->width(), button->sizeHint().width());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            report(*group, group->title(), group->width(),
                   group->fontMetrics().horizontalAdvance(group->title()));
        else if (auto* header = qobject_cast<QHeaderView*>(widget);
                 header && header->orientation() == Qt::Horizontal)
            for (int i = 0; i < header->count(); ++i) {
                // Column captions come from the model, not the header widget. The needed width is
                // the caption's advance plus the style's header margin on both sides, so a 60 px
                // caption with a 4 px margin needs 68 px.
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin);
                // A hidden section has zero size and would always be reported, so it is skipped.
                if (!header->isSectionHidden(i))
                    report(*header, text, header->sectionSize(i),
                           header->fontMetrics().horizontalAdvance(text) + 2 * margin);
            }
    }
    // Menus are compared with the available width of the primary screen rather than their own
    // width. They are checked whether visible or not, since a menu only appears while opened.
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (QMenu* menu : window.findChildren<QMenu*>())
        report(*menu, menu->title(), screen, menu->sizeHint().width());
    return clipped;
}

// A window shown as the user sees it, checked, and closed.
QStringList ClippedWhenShown(QWidget& window) {
    // qWaitForWindowExposed blocks until the window is mapped, so layouts have settled before
    // sizes are read. If it times out, the single "not shown" entry makes the caller's empty-list
    // check fail.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {"not shown"};
    const QStringList clipped = Clipped(window);
    // The window is closed after checking, so the next window in the caller's list is the only new
    // one on screen.
    window.close();
    return clipped;
}

} // namespace

// The program in the user's language: the windows, the messages of plain
// code, the numbers; English exactly as it was.
class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    // Words as racers use them: a figure-eight is no roller coaster, the
    // room is no track piece, a seed is no plant's.
    void racingTermsAreTheRacersOwn_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de eight") << "de"
                                  << "Allow a &crossing (figure-eight)"
                                  << "&Kreuzung erlauben (Acht)";
        QTest::newRow("de close") << "de"
                                  << "Close Loop" << QString::fromUtf8("Strecke schließen");
        QTest::newRow("fr room") << "fr"
                                 << "Room"
                                 << "Salle";
        QTest::newRow("fr room file") << "fr"
                                      << "Open Room"
                                      << "Ouvrir une salle";
        QTest::newRow("fr system")
            << "fr"
            << "Track Definition Type:" << QString::fromUtf8("Système de piste :");
        QTest::newRow("fr seed") << "fr"
                                 << "S&eed:" << QString::fromUtf8("&Valeur de départ :");
    }
    // Each row switches to its language only for this call, so rows cannot affect each other.
    void racingTermsAreTheRacersOwn() {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        Speaking speaking(qPrintable(language));
        // Texts::tr takes the English source text as key, mnemonic ampersand included. "S&eed:"
        // must therefore match exactly, and its translation may put the & on a different letter.
        QCOMPARE(Texts::tr(key.toUtf8().constData()), expected);
    }

    // Everything after the options is joined with single spaces into one design path. A name with
    // a space that the shell split into "/tmp/my" and "oval.tr3" therefore comes back whole. "--"
    // ends the options, so a later "--language" is taken as a file name.
    void theCommandLineNamesTheLanguageBeforeTheDesign_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("design");
        QTest::newRow("design only") << QStringList{"/tmp/oval.tr3"} << ""
                                     << "/tmp/oval.tr3";
        QTest::newRow("language and design")
            << QStringList{"--language", "de", "/tmp/my", "oval.tr3"} << "de"
            << "/tmp/my oval.tr3";
        QTest::newRow("language only") << QStringList{"--language", "es"} << "es"
                                       << "";
        QTest::newRow("a name after the options") << QStringList{"--", "--language"} << ""
                                                  << "--language";
        QTest::newRow("nothing") << QStringList{} << ""
                                 << "";
    }
    void theCommandLineNamesTheLanguageBeforeTheDesign() {
        QFETCH(QStringList, args);
        QFETCH(QString, language);
        QFETCH(QString, design);
        std::vector<std::string> list;
        for (const QString& arg : args)
            list.push_back(arg.toStdString());
        // ParseArguments takes plain std::string arguments, so the QStringList rows are converted
        // first; an empty list gives an empty language and an empty design.
        const ProgramArguments parsed = ParseArguments(list);
        QCOMPARE(QString::fromStdString(parsed.Language), language);
        QCOMPARE(QString::fromStdString(parsed.DesignFile), design);
    }

    // The rows trace the order of choice. A shipped asked code wins (it, over de_DE). An empty or
    // unshipped asked code such as xx falls back to the system locale's language part: nl_BE gives
    // nl, fr_CA gives fr. A system language without a translation (pt_BR) gives en, and en asked
    // stays en even where the system is es_ES.
    void theLanguageIsTheAskedOneTheSystemsOrEnglish_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("asked") << "it"
                               << "de_DE"
                               << "it";
        QTest::newRow("system's") << ""
                                  << "nl_BE"
                                  << "nl";
        QTest::newRow("unknown asked: system's") << "xx"
                                                 << "fr_CA"
                                                 << "fr";
        QTest::newRow("neither shipped") << ""
                                         << "pt_BR"
                                         << "en";
        QTest::newRow("English asked") << "en"
                                       << "es_ES"
                                       << "en";
    }
    void theLanguageIsTheAskedOneTheSystemsOrEnglish() {
        QFETCH(QString, asked);
        QFETCH(QString, system);
        QFETCH(QString, chosen);
        // QLocale(system) is built from the row's name, so the machine's own locale plays no part
        // in the result.
        QCOMPARE(QString::fromStdString(ChooseLanguage(asked.toStdString(), QLocale(system))),
                 chosen);
    }

    // Keys, filled keys and lines of them translate; names stay as they are.
    void messagesTranslateAtTheBoundary() {
        // filled is a std::string carrying the marked key with its argument. It is turned into
        // readable text only by Message, which is why the same value reads in English here and in
        // German inside the block below.
        const std::string filled =
            Texts::Fill(Texts::Mark("Cannot write file %1 !"), {"/tmp/\xe9t\xe9.tr3"});
        // The lines are joined with newlines and mix marked and unmarked text. Message translates
        // each marked line and leaves "SCX99" as it is.
        const std::string lines =
            std::string(Texts::Mark("Unknown brand code")) + "\nSCX99\n" + filled;
        // With no Speaking active, the message is the key with %1 filled, unchanged.
        QCOMPARE(Texts::Message(filled), QString::fromUtf8("Cannot write file /tmp/été.tr3 !"));
        {
            Speaking german("de");
            QCOMPARE(Texts::tr("&File"), QString("&Datei"));
            QCOMPARE(Texts::Message(filled),
                     QString::fromUtf8("Datei /tmp/été.tr3 kann nicht geschrieben werden!"));
            QCOMPARE(Texts::Message(lines),
                     QString::fromUtf8("Unbekannter Systemcode\nSCX99\nDatei /tmp/été.tr3 kann "
                                       "nicht geschrieben werden!"));
            // Under German the default locale uses a comma, and Message applies it to numeric
            // arguments.
            QCOMPARE(QLocale().decimalPoint(), QString(","));
            // A number takes the language's separator; a name holding one keeps its point.
            const struct {
                std::string Arg, Shown;
            } args[] = {{"1.5", "1,5"},
                        {"/tmp/oval 1.5.tr3", "/tmp/oval 1.5.tr3"},
                        {"1.5.tr3", "1.5.tr3"},
                        {"v1.5", "v1.5"}};
            // The second argument "0.4" is numeric in every row, so each expected line ends in
            // "0,4".
            for (const auto& arg : args)
                QCOMPARE(
                    Texts::Message(Texts::Fill(Texts::Mark("%1  (%2 mm left)"), {arg.Arg, "0.4"})),
                    QString::fromStdString(arg.Shown + "  (0,4 mm übrig)"));
        }
        // Back outside the block, both the English text and the point separator are in force
        // again, which shows that Speaking's destructor restored both.
        QCOMPARE(Texts::tr("&File"), QString("&File"));
        QCOMPARE(QLocale().decimalPoint(), QString("."));
    }

    // The Layout Check's lines are built of filled keys within filled keys;
    // their numbers take the language's decimal separator.
    void theLayoutCheckSpeaksTheLanguage() {
        MainFixture f;
        // The fixture design already holds one track, so the allocated one is Track 2 in the
        // findings.
        T_TRACK& track = *f.Design().AllocateTrack();
        // Both parts are inserted after nullptr. They form no closed loop, so the first finding
        // reports the track as open, with a gap.
        for (const char* code : {"S350", "C2-450"})
            track.InsertCopyAfter(nullptr, T_PART{0, 0, f.Design().Brand->FindCode(code)});
        std::vector<CheckMark> marks;
        // The findings are built once, in English. Their Text holds keys and arguments, so
        // translating the same lines after the switch shows that the language is applied when a
        // line is displayed, not when it is built.
        const std::vector<FindingLine> lines = LayoutFindings(*f.Appl, marks);
        QVERIFY(!lines.empty());
        QVERIFY2(Texts::Message(lines.front().Text).startsWith("Track 2: open, gap "),
                 lines.front().Text.c_str());
        Speaking german("de");
        const QString line = Texts::Message(lines.front().Text);
        QVERIFY2(line.startsWith(QString::fromUtf8("Strecke 2: offen, Lücke ")), qPrintable(line));
        // The pattern needs one decimal for the gap in mm and two for the angle, each with a
        // comma, as in "Lücke 12,3 mm, 4,56 Grad".
        QVERIFY2(line.contains(QRegularExpression(QString::fromUtf8("Lücke [0-9]+,[0-9] mm, "
                                                                    "[0-9]+,[0-9]{2} Grad"))),
                 qPrintable(line));
        QVERIFY2(line.contains(", Spur 2 "), qPrintable(line));
    }

    // What the race board and printed tiles say is in the language too.
    void theRaceBoardAndThePrintedTilesSpeakTheLanguage() {
        // Lane is counted from zero and Laps counts completed laps. Lane 1 therefore shows as
        // "lane 2", 3 laps show as "lap 4", the lap being driven, and the last lap time 4.1234 is
        // shown with three decimals as 4.123.
        RaceCar car;
        car.TrackNumber = 2;
        car.Lane = 1;
        CarState state;
        state.Laps = 3;
        state.LastLap = 4.1234;
        QCOMPARE(BoardLine(car, state), QString("Track 2 lane 2: lap 4, last 4.123 s"));
        Speaking german("de");
        QCOMPARE(BoardLine(car, state), QString("Strecke 2 Spur 2: Runde 4, letzte 4,123 s"));
        // With no lap completed there is no last time, so only the lap number is shown.
        state.Laps = 0;
        QCOMPARE(BoardLine(car, state), QString("Strecke 2 Spur 2: Runde 1"));

        MainFixture f;
        // The fixture is built after the German switch, so the design's tile texts come out in
        // German.
        OpenDesign(*f.Appl, f.DesignFile("long.tr3", 8));
        // The export works on the result of CopyCanvases rather than on the application's live
        // canvases, and it must report success before any page is read.
        const auto layout = CopyCanvases(f.Appl->Canvases);
        TiledJobRequest request;
        const std::string file = f.Dir.File("tiles.pdf");
        QVERIFY(ExportTiledPdf(layout->Set, file, request));
        // Reads one page's text through an external PDF text tool writing to standard output
        // ("-"). If the tool is missing the output is empty, and the contains checks below fail
        // with the empty text as their message.
        auto pageText = [&](int page) {
            QProcess reader;
            reader.start("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                                       QString::fromStdString(file), "-"});
            reader.waitForFinished();
            return QString::fromUtf8(reader.readAllStandardOutput());
        };
        const QString overview = pageText(1), tile = pageText(2);
        // The overview gives the number of tiles as request.Pages less one, one page of the file
        // being the overview itself.
        QVERIFY2(overview.contains(QString("long.tr3: %1 Seiten A4 im Ma%2stab 1:1")
                                       .arg(request.Pages - 1)
                                       .arg(QChar(0xDF))),
                 qPrintable(overview));
        // A tile names its row by letter and its column by number, each with its total, followed
        // by the scale.
        QVERIFY2(tile.contains(QRegularExpression("Zeile A von [A-Z]+, Spalte 1 von [0-9]+, 1:1")),
                 qPrintable(tile));
    }

    // The Info page shows its headings in the language; the file beside it
    // stays as it always was.
    void theInfoPageSpeaksTheLanguageItsFileStaysEnglish() {
        // Switching before the fixture is built means the window and its Info page come up in
        // German from the start.
        Speaking german("de");
        MainFixture f;
        // Tab index 1 is the Info page; showing it fills Totals and Sections.
        f.Form->MainTab->setCurrentIndex(1);
        const QString totals = f.Form->InfoPage->Totals->toPlainText();
        QVERIFY2(totals.contains(QString::fromUtf8("Streckenlängen")), qPrintable(totals));
        QVERIFY(!totals.contains("Track Lengths"));
        QVERIFY(f.Form->InfoPage->Sections->toPlainText().contains("Teile im Bestand"));
        // info.html beside the program is written in English whatever the language: the English
        // heading is present and the German stem is absent.
        const std::string html = ReadFile(f.Appl->ProgramDir + "info.html");
        QVERIFY(html.find("Track Lengths") != std::string::npos);
        QVERIFY(html.find("Streckenl") == std::string::npos);
    }

    // The manual stays English; a reader of another language is told so.
    void theHelpSaysTheManualIsEnglish() {
        {
            // The English window is built and destroyed in its own scope before the switch, so the
            // two windows never exist together.
            THelpWindow english(nullptr);
            QVERIFY(!english.findChild<QLabel*>("ManualLanguageNote"));
        }
        Speaking italian("it");
        THelpWindow help(nullptr);
        const QLabel* note = help.findChild<QLabel*>("ManualLanguageNote");
        QVERIFY(note);
        QCOMPARE(note->text(), QString::fromUtf8("Il manuale è in inglese."));
    }

    // Every shipped translation is installed and translates the menus.
    void everyLanguageTranslatesTheMenus() {
        // Each pass switches to its language and restores English before the next one. A menu or
        // palette word left unchanged by a translation, or changed in English, fails with the
        // language code as its message.
        for (const ShippedLanguage& language : ShippedLanguages()) {
            Speaking speaking(language.Code);
            const bool english = std::string(language.Code) == "en";
            QVERIFY2((Texts::tr("&Edit") == "&Edit") == english, language.Code);
            QVERIFY2((Texts::tr("Straight") == "Straight") == english, language.Code);
        }
    }

    void theWindowShowsTheLanguage() {
        Speaking spanish("es");
        MainFixture f;
        QStringList menus;
        for (QAction* action : f.Form->findChild<QMenuBar*>()->actions())
            menus << action->text();
        // Only the first menu-bar title is compared; the titles are collected in menu-bar order to
        // reach it.
        QCOMPARE(menus.first(), QString("&Archivo"));
        QCOMPARE(f.Action("UndoButton")->toolTip(), QString("Deshacer"));
        QCOMPARE(f.Form->MainTab->tabText(0), QString::fromUtf8("Diseño"));
        // Entering a mode writes its name into the mode status panel, translated at that moment.
        f.Trigger("InsertTrackButton");
        QCOMPARE(f.Status(STATUS_MODE), QString("Insertar pista"));
        f.Trigger("SaveAsGIF"); // refused on another page: the message in Spanish
    }

    // The zoom field stays on its toolbar, not in the overflow behind its
    // arrow, with the longest toolbar captions and the Layout Check open.
    void theZoomFieldStaysInViewWithTheLayoutCheckOpen() {
        // The fixture is rebuilt inside each language's own Speaking, so windows of different
        // languages never mix.
        for (const char* code : {"en", "de", "fr", "es", "it", "nl"}) {
            Speaking speaking(code);
            MainFixture f;
            f.Form->resize(1180, 740); // the start size, beyond the test screen
            f.Form->show();
            f.Trigger("LayoutCheckMenu");
            // processEvents lets the new dock and the toolbar layout settle before visibility is
            // read.
            QApplication::processEvents();
            QVERIFY2(f.Form->ZoomFactor->isVisible(), code);
            QVERIFY2(f.Form->ZoomBar->isVisible(), code);
            QVERIFY2(f.Form->RaceSpeed->isVisible(), code);
            // A row comes back when the room does: in English all fit one.
            f.Trigger("LayoutCheckMenu");
            auto* zoom = f.Form->findChild<QToolBar*>("ZoomToolbar");
            auto* file = f.Form->findChild<QToolBar*>("FileToolbar");
            // QTRY_VERIFY2 retries until the relayout after the check closes has run. The zoom
            // toolbar must be on the file toolbar's row exactly when the language is English.
            QTRY_VERIFY2((zoom->y() == file->y()) == (std::string(code) == "en"), code);
        }
    }

    // Options > Language keeps the choice for the next start and says so.
    void theChosenLanguageAppliesAtTheNextStart() {
        MainFixture f;
        QMenu* menu = f.Form->findChild<QMenu*>("LanguageMenu");
        QVERIFY(menu);
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->text();
        // The menu offers the system choice, then each shipped language under its own name, which
        // the menu does not translate.
        QCOMPARE(names, (QStringList{"System language", "English", "Deutsch",
                                     QString::fromUtf8("Français"), QString::fromUtf8("Español"),
                                     "Italiano", "Nederlands"}));
        // The choice sets the application's language at once, but the running window keeps its
        // language; only the notice tells the user.
        f.Form->findChild<QAction*>("Language_de")->trigger();
        QCOMPARE(f.Appl->Language, std::string("de"));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("The language changes when Vireldo starts again."));
        // Restart rebuilds the window, so the menu and its actions are looked up again. The stored
        // setting is read straight from the settings file.
        f.Restart();
        QCOMPARE(StoredLanguage(*OpenSettings(f.Appl->SettingsFile)), std::string("de"));
        menu = f.Form->findChild<QMenu*>("LanguageMenu");
        // The check marks are set when the menu is about to show, so the signal is emitted by
        // hand, as opening the menu would do.
        emit menu->aboutToShow();
        QVERIFY(f.Form->findChild<QAction*>("Language_de")->isChecked());
        // The action whose name ends right after the underscore carries an empty code and clears
        // the stored choice.
        f.Form->findChild<QAction*>("Language_")->trigger(); // the system's again
        QCOMPARE(f.Appl->Language, std::string());
    }

    // The longest texts any language may have fit every window.
    void nothingIsClippedInALongerLanguage() {
        // The pseudo-translator is installed before the fixture, so every text of the main window
        // is built lengthened.
        SpeakingPseudo pseudo;
        MainFixture f;
        // Each entry makes or prepares its window only when the loop reaches it. The main-window
        // entries therefore act in order: the docks entry opens both docks before the Info page
        // entry runs.
        const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
            {"main window", [&] { return f.Form.get(); }},
            {"docks",
             [&] {
                 f.Trigger("LayoutCheckMenu");
                 f.Trigger("SpeedTraceMenu");
                 return f.Form.get();
             }},
            {"info page",
             [&] {
                 f.Form->MainTab->setCurrentIndex(1);
                 return f.Form.get();
             }},
            {"about", [&] { return new TAboutBox(f.Form.get()); }},
            {"text", [&] { return new TAskTextForm(f.Form.get()); }},
            {"car", [&] { return new TCarForm(f.Form.get()); }},
            {"brand code", [&] { return new TDefineNewBrand(f.Form.get()); }},
            {"new design",
             [&] {
                 // The wizards and the Print at Scale dialog are filled before showing so that
                 // their lists and fields hold text; the new-design wizard gets one brand.
                 auto* wizard = new TNewDesignWizard(f.Form.get());
                 NewDesignRequest request;
                 request.Brands = {"A brand"};
                 wizard->Fill(request);
                 return wizard;
             }},
            {"new room",
             [&] {
                 auto* wizard = new TNewRoomWizard(f.Form.get());
                 wizard->Fill(true);
                 return wizard;
             }},
            {"print at scale",
             [&] {
                 return new TPrintAtScaleDialog(f.Appl->Canvases, TrueScaleStyle::Template,
                                                f.Form.get());
             }},
            {"suggest", [&] { return new TSuggestForm(*f.Appl, f.Form.get()); }},
            {"help", [&] { return new THelpWindow(f.Form.get()); }},
            {"stock", [&] { return new TStockEditorForm(*f.Appl, f.Form.get()); }},
            {"definitions",
             [&] {
                 // The definitions editor takes a part editor by reference, so the part form is
                 // made first, with an empty second argument.
                 auto* part = new TDefEditorPartForm(*f.Appl, {}, f.Form.get());
                 return new TDefEditorForm(*f.Appl, *part, f.Form.get());
             }},
        };
        for (const auto& [name, make] : windows) {
            // make() runs here, in list order; each new window receives the main form as its
            // parent argument.
            QWidget* window = make();
            const QStringList clipped = ClippedWhenShown(*window);
            // The failure message names the window and joins every clipped item, so one run lists
            // everything that no longer fits.
            QVERIFY2(clipped.isEmpty(), qPrintable(QString(name) + ": " + clipped.join("; ")));
        }
    }
};

// QTEST_MAIN creates the application object and runs the private slots as test functions, each
// _data slot supplying rows to the slot of the same name.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
