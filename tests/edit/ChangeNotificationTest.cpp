/*
 * Drives the main window through EditFixture and records every Change announced on the
 * application's ChangeBoard, checking that each user action announces the right kind of change.
 * The first slot runs its cases in sequence on one fixture, so each edit acts on the state the
 * earlier ones left. For example, undo reverts the join, redo restores it, and open replaces the
 * design. The other slots check announcement order on open, stock-count redraws of the palette,
 * the Info page after an undo, and removing a listener.
 */
#include "EditFixture.h"
#include "app/ViewCommands.h"
#include "defs/SharedPiece.h"
#include "ui/InfoPage.h"

#include <QTabWidget>
#include <QTableView>
#include <functional>

// Every edit, undo, redo, open and setting says what it changed, and the
// views follow from what they hear, not from the command.
class ChangeNotificationTest : public QObject {
    Q_OBJECT

    struct Case {
        // Printed when a case fails.
        const char* Name;
        std::function<void()> Edit;
        // Kind and Track are compared only against the last change heard. The default Track of -1
        // is expected for the design-wide kinds and for split and join.
        ChangeKind Kind;
        int Track = -1;
    };

  private slots:
    void everyEditSaysWhatItChanged() {
        EditFixture f;
        T_TRACK& a = f.Lay(0, {"S350", "C2-450", "S175", "C2-450", "S088"}, -80, 0);
        // Two tracks at separate world positions, a in slot 0 and b in slot 1, so pointer gestures
        // on b's first part hit only b.
        T_TRACK& b = f.Lay(1, {"S175", "C2-450"}, 90, 40);
        const std::string file = f.DesignFile("other.tr3", 5);
        std::vector<Change> heard;
        // The listener copies each change into heard by reference. Each case clears heard first,
        // so only that case's changes are inspected.
        f.Appl->Changes.Listen([&](const Change& change) { heard.push_back(change); });
        const std::vector<Case> cases = {
            {"drag", [&] { f.Drag(f.At(b, 0), f.At(b, 0) + QPoint(30, 17)); }, ChangeKind::Track,
             1},
            {"raise", [&] { f.Select(a, 1, 2), f.Trigger("RaiseTrackButton"); }, ChangeKind::Track,
             0},
            {"mirror", [&] { f.Select(a, 1, 1), f.Trigger("MirrorButton"); }, ChangeKind::Track, 0},
            {"quick rotate", [&] { f.Trigger("RotateEastButton"); }, ChangeKind::Track, 0},
            {"border", [&] { f.Trigger("InnerBorder"); }, ChangeKind::Track, 0},
            {"delete", [&] { f.Select(a, 4, 4), f.Trigger("DeleteSectionButton"); },
             ChangeKind::Track, 0},
            {"insert track",
             [&] {
                 f.Trigger("InsertTrackButton");
                 // The click lands up and to the left of the panel's centre. The new track is
                 // expected in slot 2, after a and b.
                 f.Click(QPoint(f.Panel().CentreX - 200, f.Panel().CentreY - 150));
             },
             ChangeKind::Track, 2},
            {"split",
             [&] {
                 f.Select(a, 1, 2);
                 f.Trigger("SplitTrackButton");
                 // Parts 1 to 2 of a are selected before the split. The change is expected to name
                 // no single track.
                 f.Click(QPoint(f.Panel().CentreX + 40, f.Panel().CentreY + 90));
             },
             ChangeKind::Track, -1},
            {"join",
             [&] {
                 f.Trigger("JoinTrackButton");
                 // Dragging b's first part onto a's first part completes the join started by the
                 // command.
                 f.Drag(f.At(b, 0), f.At(a, 0));
             },
             ChangeKind::Track, -1},
            {"undo", [&] { f.Trigger("UndoItemMenu"); }, ChangeKind::Design},
            {"redo", [&] { f.Trigger("RedoItemMenu"); }, ChangeKind::Design},
            {"units", [&] { f.Trigger("MetricMenu"); }, ChangeKind::View},
            {"palette codes", [&] { ToggleOption(*f.Appl, ViewOption::PaletteCodes); },
             ChangeKind::Palette},
            {"car",
             [&] {
                 // One canned answer for the car dialog, so the command runs without blocking on
                 // user input.
                 f.Dialogs->CarAnswers = {CarPreset{"1:24", {1, 1, 1, 1}}};
                 f.Trigger("CarMenu");
             },
             ChangeKind::Car},
            {"open",
             [&] {
                 // The edits above leave the design modified, so the save prompt is answered first
                 // and then the file name is supplied.
                 f.Dialogs->Answers.push_back(DialogAnswer::No); // not saved
                 f.Dialogs->FileNames.push_back(file);
                 f.Trigger("OpenDesignButton");
             },
             ChangeKind::Design},
            {"new", [&] { f.NewGroupedDesign(4); }, ChangeKind::Design},
        };
        // Only the last change of each case is checked, so a case may announce several changes
        // before its final one.
        for (const Case& c : cases) {
            heard.clear();
            c.Edit();
            QVERIFY2(!heard.empty(), c.Name);
            QVERIFY2(heard.back().Kind == c.Kind, c.Name);
            QVERIFY2(heard.back().Track == c.Track, c.Name);
        }
    }

    // An open announces the palette's brand before the design it shows.
    void anOpenRedrawsThePaletteForItsBrand() {
        EditFixture f;
        std::vector<ChangeKind> heard;
        f.Appl->Changes.Listen([&](const Change& change) { heard.push_back(change.Kind); });
        f.Dialogs->FileNames.push_back(f.DesignFile("other.tr3", 3));
        f.Trigger("OpenDesignButton");
        // The palette change must come first and the design change last; changes in between are
        // not checked.
        QCOMPARE(heard.front(), ChangeKind::Palette);
        QCOMPARE(heard.back(), ChangeKind::Design);
    }

    // The palette shows free counts only when it colours or hides what is
    // out of stock: then an added part redraws it.
    void thePaletteFollowsThePartsInUseWhenItShowsTheStock() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350"});
        f.Panel().ShowOutOfStock = true;
        f.Panel().ColorOutOfStock = true;
        // The palette is announced once after both options are switched on, so its free count
        // reflects them before FreeOf is read.
        f.Appl->Changes.Announce({ChangeKind::Palette});
        const L_PARTDEF& def = *f.Part("S350");
        // The free count before the insert is the baseline for both checks below.
        const int64_t free = FreeOf(*f.Design().Brand, def);
        track.InsertCopyAfter(nullptr, T_PART{0, 0, f.Part("S350")});
        f.Appl->Changes.Announce({ChangeKind::Track, 0});
        // Adding one S350 and announcing the track change is expected to lower the free count by
        // exactly one.
        QCOMPARE(FreeOf(*f.Design().Brand, def), free - 1);
        // Neither colour nor hiding: the palette is left as it was.
        f.Panel().ColorOutOfStock = false;
        track.InsertCopyAfter(nullptr, T_PART{0, 0, f.Part("S350")});
        f.Appl->Changes.Announce({ChangeKind::Track, 0});
        // A second S350 has been added, but the expected count stays free - 1, because with
        // colouring off the palette is not redrawn.
        QCOMPARE(FreeOf(*f.Design().Brand, def), free - 1);
    }

    // An undo while the Info page shows brings the page up to date.
    void theInfoPageFollowsAnUndoWhileItShows() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350", "C2-450", "S175"});
        // Recording the lay as its own step makes the later undo return the track to three parts
        // rather than to an empty design.
        PushUndo(*f.Appl, {ChangeKind::Track, 0}, "Lay"); // laid as an edit of its own
        f.Select(track, 2, 2);
        f.Trigger("DeleteSectionButton");
        // Tab index 1 is the Info page, which must be showing for the undo to update it.
        f.Form->MainTab->setCurrentIndex(1);
        const QAbstractItemModel& model = *f.Form->InfoPage->List->model();
        const int rows = model.rowCount();
        f.Trigger("UndoItemMenu");
        // The model is read before and after the undo, and the restored part must add exactly one
        // row.
        QCOMPARE(model.rowCount(), rows + 1);
    }

    // A listener that stopped hears nothing more; the others still do.
    void aStoppedListenerHearsNothing() {
        ChangeBoard board;
        int first = 0, second = 0;
        const int id = board.Listen([&](const Change&) { ++first; });
        board.Listen([&](const Change&) { ++second; });
        board.Announce({ChangeKind::Stock});
        board.StopListening(id);
        board.Announce({ChangeKind::Stock});
        QCOMPARE(first, 1);
        // The first listener heard only the announcement made before it stopped; the second heard
        // both.
        QCOMPARE(second, 2);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(ChangeNotificationTest)
#include "ChangeNotificationTest.moc"
