/*
 * Checks that the number fields of the definitions editor, the part window, the stock editor, the
 * main window and the room wizard show numbers with the locale's comma, read back both commas and
 * points, and leave the stored values and the saved definitions unchanged when nothing is typed.
 * Text helpers and parsing used by files keep the point. The Editors fixture adds a definitions
 * editor and its part form to a MainFixture. Enter types into a box the way a user who then leaves
 * it would. Each test reads the stored value and the box's redisplayed text. initTestCase must
 * pass first, since it installs the language for the system locale.
 */
#include "MainFixture.h"
#include "app/DesignCommands.h"
#include "base/TextValues.h"
#include "base/UiText.h"
#include "defs/DefinitionsFile.h"
#include "edit/StatusBar.h"
#include "edit/TrackCanvas.h"
#include "edit/Trackpopup.h"
#include "editors/DefEditing.h"
#include "editors/Defeditor.h"
#include "editors/Defeditorpart.h"
#include "editors/Stockedit.h"
#include "i18n/Language.h"
#include "i18n/LocalNumber.h"
#include "i18n/Translate.h"
#include "ui/Roomwizard.h"
#include "view/ViewMath.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <clocale>

namespace {

// Types into a box and leaves it.
void Enter(QLineEdit* box, const QString& text) {
    // setText emits textChanged but not editingFinished, so the signal is emitted by hand to run
    // the handlers that read a box when it is left.
    box->setText(text);
    emit box->editingFinished();
}

} // namespace

// The number fields under a language with a decimal comma: CTest runs this
// under de_DE and fr_FR, made for the test by localedef. What a box shows
// reads back as the number it showed; typed commas and points both read;
// files and plain code keep the point.
class DecimalCommaTest : public QObject {
    Q_OBJECT

    struct Editors : MainFixture {
        // Part is declared before Editor because members are built in declaration order and Editor
        // is given Part by reference.
        TDefEditorPartForm Part{*Appl, {}, nullptr};
        TDefEditorForm Editor{*Appl, Part, nullptr};

        Editors() {
            // The main form is pointed at this part form before the editor shows. The destructor
            // clears that pointer in its body, which runs before Part is destroyed.
            Form->DefEditorPart = &Part;
            Editor.show();
        }
        ~Editors() { Form->DefEditorPart = nullptr; }
        // findChild matches on object name and gives null when no child has that name.
        QLineEdit* Box(const char* name) { return Editor.findChild<QLineEdit*>(name); }
        QLineEdit* PartBox(const char* name) { return Part.findChild<QLineEdit*>(name); }
        // Leaves every box of the brand and of the part without typing.
        void LeaveEveryBox() {
            // Disabled boxes are skipped, so only fields the user could leave are triggered.
            for (QLineEdit* box : Editor.findChildren<QLineEdit*>())
                if (box->isEnabled())
                    emit box->editingFinished();
        }
        // Saves, then reads the file back; a failed save gives a marker text instead of file
        // contents.
        std::string SavedDefinitions() {
            if (!SaveAllDefinitions(*Appl))
                return "not saved";
            return ReadFile(Appl->ProgramDir + DEFINITIONS_FILE_NAME);
        }
        // The part whose fields the editor's boxes change, such as DS_Width for StraightWidth.
        L_PARTDEF& Current() { return *Appl->Define.Part; }
    };

  private slots:
    void initTestCase() {
        // Without the locale in force these tests would prove nothing.
        QCOMPARE(QString(std::localeconv()->decimal_point), QString(","));
        InstallLanguage(ChooseLanguage("", QLocale::system()), QLocale::system());
        QCOMPARE(QLocale().decimalPoint(), QString(","));
    }

    void plainCodeAndFilesKeepThePoint() {
        // Each helper writes a point whatever the locale. AngleText takes quarter degrees, so 90
        // gives 22.50. FormatZoom pads to seven characters, giving " 2.0000".
        QCOMPARE(Texts::Number(1.25, 2), std::string("1.25"));
        QCOMPARE(Texts::Number(2.5, 1, true), std::string("+2.5"));
        QCOMPARE(LengthText(15.6f), std::string("15.6000"));
        QCOMPARE(AngleText(90), std::string("22.50"));
        QCOMPARE(FormatZoom(2.0f), std::string(" 2.0000"));
        QCOMPARE(FormatFloat(7.8f), std::string("7.800000"));
        QCOMPARE(ParseDouble("7.8"), 7.8);
    }

    // Opening the editor, visiting every brand and part and leaving every box
    // writes the same definitions file as before.
    void visitingEveryFieldChangesNothing() {
        Editors f;
        // The baseline is taken before any brand or part is visited.
        const std::string before = f.SavedDefinitions();
        // Each brand, then each row of its parts grid, is visited. Every box is left, so any field
        // whose comma text does not read back as the same value changes the file.
        for (int b = 0; b < f.Appl->Library.Count; ++b) {
            f.Editor.DBrandBox->setCurrentIndex(b);
            for (int row = 0; row < f.Editor.DPartsGrid->rowCount(); ++row) {
                f.Editor.DPartsGrid->setCurrentCell(row, 0);
                f.LeaveEveryBox();
            }
        }
        f.Editor.hide();
        QCOMPARE(f.SavedDefinitions(), before);
        // The exact float comparisons show that 15.6 and 7.8, shown as "15,6000" and "7,8000",
        // read back without drift.
        const L_PARTDEF& s350 = *f.Appl->Library.Brands[0]->FindCode("S350");
        QCOMPARE(s350.StraightWidth, 15.6f);
        QCOMPARE(s350.LaneDistance, 7.8f);
        QCOMPARE(f.Appl->Library.Brands[0]->PartSelectorZoom, 1.3f);
    }

    void boxesShowCommasAndReadWhatIsTyped_data() {
        // Each row types one text into the width box and the brand's zoom box. It gives the float
        // that should be stored and the text redisplayed with four decimals.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma") << "15,7" << 15.7f << "15,7000";
        QTest::newRow("point") << "15.7" << 15.7f << "15,7000";
        // All typed digits are stored, but only four decimals are shown: 0.12345 rounds to
        // "0,1235".
        QTest::newRow("more decimals than shown") << "0,12345" << 0.12345f << "0,1235";
        // Text that is not a number stores zero.
        QTest::newRow("no number") << "abc" << 0.0f << "0,0000";
    }
    void boxesShowCommasAndReadWhatIsTyped() {
        QFETCH(QString, typed);
        QFETCH(float, stored);
        QFETCH(QString, shown);
        Editors f;
        // Before typing, the box shows the current part's 15.6 with a comma and four decimals.
        QCOMPARE(f.Box("DS_Width")->text(), QString("15,6000"));
        Enter(f.Box("DS_Width"), typed);
        QCOMPARE(f.Current().StraightWidth, stored);
        QCOMPARE(f.Box("DS_Width")->text(), shown);
        QCOMPARE(f.Current().LaneDistance, 7.8f); // the other boxes as they were
        // The brand-level zoom box follows the same reading and showing rules as the part's width
        // box.
        Enter(f.Box("DPartZoom"), typed);
        QCOMPARE(f.Appl->Library.Brands[0]->PartSelectorZoom, stored);
        QCOMPARE(f.Box("DPartZoom")->text(), shown);
    }

    void anglesReadBackInQuarterDegrees() {
        Editors f;
        // DTypes is indexed from zero while the type values start one higher. Selecting the curve
        // type enables the angle box.
        f.Editor.DTypes[PT_Curve - 1]->click();
        // 22.6 degrees is 90.4 quarter degrees, stored as 90 and shown as 22.50 with two decimals.
        Enter(f.Box("DC_Angle"), "22,6");
        QCOMPARE(f.Current().CurveAngle, 90);
        QCOMPARE(f.Box("DC_Angle")->text(), QString("22,50"));
    }

    // The description box takes what the file can hold.
    void longDescriptionsSurviveLeavingABrandField() {
        Editors f;
        const std::string description = f.Appl->Library.Brands[0]->Description;
        // The fixture's description must be long enough that a short text limit would cut it.
        QVERIFY(description.size() > 50);
        // Leaving another brand field must not rewrite the description.
        Enter(f.Box("DDefaultWidth"), "15,6000");
        QCOMPARE(f.Appl->Library.Brands[0]->Description, description);
        const QString longer(300, 'x');
        Enter(f.Box("DBrandDescription"), longer);
        QCOMPARE(f.Appl->Library.Brands[0]->Description, longer.toStdString());
    }

    void partWindowZoomAndGrid() {
        Editors f;
        // FormShow fills the part window's boxes before they are typed into.
        f.Part.FormShow();
        Enter(f.PartBox("ZoomFactor"), "2,5");
        QCOMPARE(f.Appl->Define.Zoom, 2.5f);
        // The zoom box pads to width like FormatZoom, but with a comma.
        QCOMPARE(f.PartBox("ZoomFactor")->text(), QString(" 2,5000"));
        Enter(f.PartBox("InfoDefineGridX"), "0,5");
        QCOMPARE(f.Appl->Define.GridX, 0.5f);
        QCOMPARE(f.PartBox("InfoDefineGridX")->text(), QString("0,5000"));
    }

    void stockCountsAreWholeNumbers() {
        MainFixture f;
        TStockEditorForm editor(*f.Appl, nullptr);
        editor.FormShow();
        // Editing a grid cell's text is enough to store the stock. The count is shown in another
        // column with no decimals.
        editor.InfoTrackSectionsGrid->item(0, 2)->setText("12");
        QCOMPARE(f.Design().Brand->Parts[0].Stock, 12);
        QCOMPARE(editor.InfoTrackSectionsGrid->item(0, 4)->text(), QString("12"));
    }

    void mainWindowFields() {
        MainFixture f;
        Enter(f.Form->ZoomFactor, "1,5");
        QCOMPARE(f.Appl->Design.Zoom, 1.5f);
        QCOMPARE(f.Form->ZoomFactor->text(), QString(" 1,5000"));
        // The grid box already shows a comma before anything is typed.
        QVERIFY(f.Form->InfoDesignGridX->text().contains(','));
        Enter(f.Form->InfoDesignGridX, "2,5");
        QCOMPARE(f.Appl->Design.GridX, 2.5f);
        QCOMPARE(f.Form->InfoDesignGridX->text(), QString("2,5000"));
        Enter(f.Form->InfoRoomGridY, "0,25");
        QCOMPARE(f.Appl->Room.GridY, 0.25f);
        // 123 with metric gives 1.23 m. 30.48 without metric gives 1.00 ft, which reads the value
        // as centimetres.
        f.Form->ShowTrackPopup(0, 0, LaneLengthText(123.0f, true), LaneLengthText(30.48f, false));
        QCOMPARE(f.Form->TrackPopup->Travel1->text(), QString("1,23 m"));
        QCOMPARE(f.Form->TrackPopup->Travel2->text(), QString("1,00 ft"));
    }

    // A position's coordinates are parted by a semicolon where the comma is
    // the decimal separator.
    void pointerTextsUseTheLanguagesSeparator() {
        const PointerTexts texts = PointerPositionTexts(P_PANEL{}, true, {true, 0, 0}, 100, 0);
        const QString position = Texts::Message(texts.Position);
        QVERIFY2(position.contains("1,0000") && position.contains(';'), qPrintable(position));
        QVERIFY2(Texts::Message(texts.Distance).contains("1,0000 m"),
                 qPrintable(Texts::Message(texts.Distance)));
    }

    // Every number the window shows at once takes the one separator: the
    // fields, the toolbars, the status bar, the Layout Check and Info page.
    void theWholeWindowShowsOneSeparator() {
        MainFixture f;
        // Opens a real layout, runs the Layout Check and shows tab 1, so most fields carry
        // numbers. processEvents lets pending updates fill them before they are read.
        OpenDesign(*f.Appl, std::string(VIRELDO_FIXTURES) + "oval.tr3");
        f.Form->show();
        f.Trigger("LayoutCheckMenu");
        f.Form->MainTab->setCurrentIndex(1);
        QApplication::processEvents();
        static const QRegularExpression pointed("[0-9]\\.[0-9]");
        QStringList shown;
        for (QWidget* widget : f.Form->findChildren<QWidget*>()) {
            // Widgets hidden inside the form are skipped, since only what the window shows at once
            // is checked.
            if (!widget->isVisibleTo(f.Form.get()))
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                shown << label->text();
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                shown << box->text();
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
                shown << spin->text();
            else if (auto* text = qobject_cast<QTextEdit*>(widget))
                shown << text->toPlainText();
            else if (auto* list = qobject_cast<QListWidget*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    shown << list->item(i)->text();
        }
        // Each status bar panel from STATUS_MODE to STATUS_HINT is added.
        for (int panel = STATUS_MODE; panel <= STATUS_HINT; ++panel)
            shown << f.Status(panel);
        // At least one comma between digits shows that numbers were really shown.
        QVERIFY(shown.join(' ').contains(QRegularExpression("[0-9],[0-9]")));
        // The parts' descriptions are the definitions' own words.
        const L_BRAND& brand = *f.Design().Brand;
        // Each text is taken by value, so removing descriptions leaves the collected list as it
        // was.
        for (QString text : shown) {
            for (int i = 0; i < brand.PartCount; ++i)
                text.remove(QString::fromLatin1(brand.Parts[i].Description.c_str()));
            QVERIFY2(!text.contains(pointed), qPrintable(text));
        }
    }

    void roomWizardReadsCommas() {
        TNewRoomWizard wizard(nullptr);
        // One measure typed with a comma and one with a point; the request carries both in point
        // form.
        wizard.Measures[0]->setText("3,5");
        wizard.Measures[1]->setText("2.25");
        const RoomOutlineRequest request = wizard.Request();
        QCOMPARE(request.Measures[0], std::string("3.5"));
        QCOMPARE(request.Measures[1], std::string("2.25"));
    }
};

QTEST_MAIN(DecimalCommaTest)
#include "DecimalCommaTest.moc"
