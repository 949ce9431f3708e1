/*
 * Tests laying track by keyboard at the selected end of a track. Type sends characters to the
 * design canvas as key presses, and Codes turns a track into a string of part codes, adding L or R
 * to each curve. The data-driven test pairs typed keys with the parts they lay. Other tests cover
 * the undo step that each key makes, keys that must lay nothing, the Edit menu entries, binding a
 * palette part to a key through the menu, the bindings stored per brand in the settings, and the
 * laid end staying visible.
 */
#include "edit/LayingKeys.h"
#include "EditFixture.h"
#include "edit/PaletteDraw.h"

#include <QLineEdit>
#include <QMenu>
#include <QSettings>

// Laying track by keys at the selected end: quick keys, L and R, Backspace
// and Tab, the bindings and the end kept in view.
class LayingKeysTest : public QObject {
    Q_OBJECT

    // Presses keys on the design canvas, as a racer types them.
    static void Type(EditFixture& f, const QString& keys) {
        // Focus goes to the canvas so the keys reach it and not an input field.
        f.Canvas()->setFocus();
        for (const QChar key : keys) {
            // '<' and '>' stand for Backspace and Tab; any other character is uppercased because
            // Qt letter key codes equal uppercase character codes, so 'l' becomes Qt::Key_L.
            const int code = key == '<'   ? int(Qt::Key_Backspace)
                             : key == '>' ? int(Qt::Key_Tab)
                                          : key.toUpper().unicode();
            QTest::keyClick(f.Canvas(), Qt::Key(code));
        }
    }

    static QString Codes(const T_TRACK& track) {
        QStringList codes;
        for (int i = 0; i < track.PartCount; ++i) {
            const T_PART& part = track.Parts[i];
            QString code = QString::fromStdString(part.Def->Code);
            if (part.Def->Type == PT_Curve)
                code += (part.Status & PS_LEFT) ? "L" : "R";
            codes << code;
        }
        return codes.join(' ');
    }

    static T_TRACK& EmptyTrack(EditFixture& f) {
        T_TRACK& track = f.Lay(0, {});
        f.Panel().SelectedTrack = &track;
        // First and last both set to 0 select the track's only end, where the keys lay parts.
        f.Panel().SelectionFirst = f.Panel().SelectionLast = 0;
        return track;
    }

  private slots:
    // Each row: what is typed on an empty track, and the track it lays. Keys
    // 1, 2, 3 are S350, C1-450 and C2-450 for the shipped sport system; '<'
    // is Backspace, '>' Tab.
    void keysLayAtTheSelectedEnd_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("laid");
        QTest::newRow("a straight") << "1"
                                    << "S350";
        QTest::newRow("the first curve turns right") << "13"
                                                     << "S350 C2-450R";
        QTest::newRow("L turns the last curve") << "13L"
                                                << "S350 C2-450L";
        QTest::newRow("a curve turns as the one before") << "13L33"
                                                         << "S350 C2-450L C2-450L C2-450L";
        QTest::newRow("R after a straight turns the curve before it") << "131R"
                                                                      << "S350 C2-450R S350";
        QTest::newRow("L without a curve does nothing") << "11L"
                                                        << "S350 S350";
        QTest::newRow("Backspace takes the end away") << "132<"
                                                      << "S350 C2-450R";
        QTest::newRow("Backspace on and on") << "132<<<<"
                                             << "XXXX";
        // "13" lays S350 C2-450R; Tab moves to the front end, where 2 adds C1-450 turned right
        // like the curve beside it.
        QTest::newRow("Tab: the other end") << "13>2"
                                            << "C1-450R S350 C2-450R";
        QTest::newRow("Tab and back") << "13>>1"
                                      << "S350 C2-450R S350";
        // "132" gives S350 C2-450R C1-450R; after Tab, 1 adds S350 at the front and the two
        // Backspaces remove the two front parts.
        QTest::newRow("Backspace at the front") << "132>1<<"
                                                << "C2-450R C1-450R";
    }
    void keysLayAtTheSelectedEnd() {
        QFETCH(QString, typed);
        QFETCH(QString, laid);
        EditFixture f;
        T_TRACK& track = EmptyTrack(f);
        Type(f, typed);
        QCOMPARE(Codes(track), laid);
    }

    // Each key is one undo step with its name.
    void eachKeyIsAStep() {
        EditFixture f;
        T_TRACK& track = EmptyTrack(f);
        // The undo history is cleared so that only the typed keys are on it.
        ResetUndo(*f.Appl);
        // Four steps: insert S350, insert C2-450, turn it left, remove it; the menu names them in
        // reverse order.
        Type(f, "13L<");
        QCOMPARE(Codes(track), QString("S350"));
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo Remove C2-450"));
        f.Trigger("UndoItemMenu");
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo Turn Left"));
        f.Trigger("UndoItemMenu");
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo Insert C2-450"));
        // After two undos the turn is undone as well, so the curve turns right again.
        QCOMPARE(Codes(f.Design().Tracks[0]), QString("S350 C2-450R"));
    }

    // A digit typed into a field stays there; off the design page nothing is laid.
    void keysInAFieldOrOnAnotherPageLayNothing() {
        EditFixture f;
        T_TRACK& track = EmptyTrack(f);
        auto* filter = f.Form->findChild<QLineEdit*>("PaletteFilter");
        filter->setFocus();
        QTest::keyClicks(filter, "12");
        QCOMPARE(filter->text(), QString("12"));
        QVERIFY(track.HoldsOnlyEmptyPart());
        // With the Room panel current, even a direct call of the quick key command leaves the
        // track empty.
        f.Appl->SetCurrentPanel(&f.Appl->Room);
        QuickKeyCommand(*f.Appl, 1);
        QVERIFY(track.HoldsOnlyEmptyPart());
    }

    // The Edit menu lists the keys with their parts.
    void theEditMenuListsTheKeys() {
        EditFixture f;
        QCOMPARE(f.Action("QuickKey1")->text(), QString("Quick Key 1: S350"));
        QCOMPARE(f.Action("QuickKey1")->shortcut(), QKeySequence(Qt::Key_1));
        QCOMPARE(f.Action("QuickKey9")->shortcut(), QKeySequence(Qt::Key_9));
        QCOMPARE(f.Action("TurnLeftMenu")->shortcut(), QKeySequence(Qt::Key_L));
        QCOMPARE(f.Action("TurnRightMenu")->shortcut(), QKeySequence(Qt::Key_R));
        QCOMPARE(f.Action("RemoveEndMenu")->shortcut(), QKeySequence(Qt::Key_Backspace));
        QCOMPARE(f.Action("OtherEndMenu")->shortcut(), QKeySequence(Qt::Key_Tab));
        // Changing the brand and announcing a palette change rebuilds the key entries in the menu.
        f.Design().SetDesignBrand(f.Appl->Library.FindBrand("HO64FLAT"));
        f.Appl->Changes.Announce({ChangeKind::Palette});
        QCOMPARE(f.Action("QuickKey2")->text(), QString("Quick Key 2: C1-450"));
        QCOMPARE(f.Action("QuickKey4")->text(), QString("Quick Key 4"));
        // An unbound key shows no part and is disabled.
        QVERIFY(!f.Action("QuickKey4")->isEnabled());
    }

    // A palette cell's part goes on the key the user names; the bindings are
    // the brand's own and outlast the run.
    void aCellsPartGoesOnTheKeyNamed() {
        EditFixture f;
        // Drawing the selector fills the palette records and cell boxes that are searched next.
        DrawPartSelector(*f.Appl);
        int entry = -1;
        for (int i = 0; i < f.Appl->Palette.Entries->Count; ++i)
            if (f.Appl->Palette.Records[i].Def->Code == "S088")
                entry = i;
        QVERIFY(entry >= 0);
        const PaletteBox& cell = f.Appl->Palette.CellBoxes[entry];
        // A right click two pixels inside the cell opens the cell's menu.
        QTest::mousePress(f.Palette(), Qt::RightButton, {}, QPoint(cell.X + 2, cell.Y + 2));
        QTest::mouseRelease(f.Palette(), Qt::RightButton, {}, QPoint(cell.X + 2, cell.Y + 2));
        auto* menu = f.Form->findChild<QMenu*>("PaletteMenu");
        QVERIFY(menu && menu->isVisible());
        // The answer has spaces around it, and key 4 still receives the part.
        f.Dialogs->LineAnswers = {" 4 "};
        menu->findChild<QAction*>("QuickKeyMenu")->trigger();
        // The proposed key is the one S088 already holds.
        QCOMPARE(f.Dialogs->LinesShown.back(), std::string("7")); // its key by default
        QCOMPARE(QuickKeyCode(*f.Appl, 4), std::string("S088"));
        QCOMPARE(f.Action("QuickKey4")->text(), QString("Quick Key 4: S088"));
        QCOMPARE(QuickKeyCode(*f.Appl, 1), std::string("S350")); // the others keep theirs
        // An answer outside 1 to 9 is refused with a message, and the binding stays as it was.
        f.Dialogs->LineAnswers = {"10"};
        AskQuickKeyCommand(*f.Appl, entry);
        QCOMPARE(f.Dialogs->LinesShown.back(), std::string("4"));
        QCOMPARE(f.Dialogs->Messages.back(), std::string("\"10\" is no key from 1 to 9."));
        QCOMPARE(QuickKeyCode(*f.Appl, 4), std::string("S088"));
        // No answer left means the dialog is cancelled.
        f.Dialogs->LineAnswers.clear(); // Cancel
        AskQuickKeyCommand(*f.Appl, entry);
        QCOMPARE(QuickKeyCode(*f.Appl, 4), std::string("S088"));
        f.Restart();
        QCOMPARE(QuickKeyCode(*f.Appl, 4), std::string("S088"));
        f.Design().SetDesignBrand(f.Appl->Library.FindBrand("F132FLEX"));
        // Another brand starts from its own defaults; the defaults list is zero-based, so key 4 is
        // index 3.
        QCOMPARE(QuickKeyCode(*f.Appl, 4), DefaultQuickKeys(*f.Design().Brand)[3]);
    }

    // Stored keys of another length than nine are not taken: the defaults stay.
    void storedKeysOfAnotherCountAreIgnored() {
        EditFixture f;
        BindQuickKey(*f.Appl, 2, "S078");
        f.Restart();
        QCOMPARE(QuickKeyCode(*f.Appl, 2), std::string("S078"));
        // The form is dropped before the settings file is rewritten under it.
        f.Form.reset();
        {
            // The block scope destroys the QSettings object, which writes the file before Start
            // reads it.
            QSettings store(QString::fromStdString(f.Dir.File("settings.ini")),
                            QSettings::IniFormat);
            // Only three entries are stored, not nine.
            store.setValue("QuickKeys/S132SPORT", QStringList({"S078", "S078", "S078"}));
        }
        f.Start(f.Appl->ProgramDir);
        QCOMPARE(QuickKeyCode(*f.Appl, 2), DefaultQuickKeys(*f.Design().Brand)[1]);
    }

    // Laying on and on, the end stays on the canvas.
    void theEndBeingLaidStaysInView() {
        EditFixture f;
        T_TRACK& track = EmptyTrack(f);
        for (int i = 0; i < 40; ++i) {
            Type(f, "1");
            const T_PLACED* end = f.Placed(track.Parts[track.PartCount - 1]);
            QVERIFY(end);
            // After each straight the newest part's placed position lies strictly inside the
            // panel.
            QVERIFY2(end->X > 0 && end->X < f.Panel().Width && end->Y > 0 &&
                         end->Y < f.Panel().Height,
                     qPrintable(QString::number(i)));
        }
        QCOMPARE(track.PartCount, 40);
    }
};

QTEST_MAIN(LayingKeysTest)
#include "LayingKeysTest.moc"
