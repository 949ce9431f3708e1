/*
 * Drives the track toolbar and Edit menu commands through an EditFixture. Each test lays parts on
 * a track, selects a range with Select, fires a command by its action name with Trigger, then
 * checks the parts, the panel's selection, the world poses and the undo count. Poses are captured
 * before and after with WorldPoses and matched with SamePose, which is how the tests tell which
 * side of a deletion held still. UndoCount counts recorded steps, so each expected count says how
 * many of the triggered commands recorded one.
 */
#include "EditFixture.h"

#include <QTabWidget>

// The track toolbar and Edit menu commands on the selected range.
class TrackCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void deleteSectionsKeepsTheAnchoredSideInPlace_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<bool>("headStays"); // else the tail stays
        QTest::newRow("anchor before the range") << 0 << true;
        QTest::newRow("anchor inside the range") << 3 << false;
    }
    void deleteSectionsKeepsTheAnchoredSideInPlace() {
        QFETCH(int, anchor);
        QFETCH(bool, headStays);
        EditFixture f;
        // Ten parts, indices 0 to 9. The range 2..4 removes S175, S350 and S088, so the old part 5
        // (C2-450) becomes index 2 and the old part 9 becomes index 6.
        T_TRACK& track = f.Lay(0, {"S350", "C2-450", "S175", "S350", "S088", "C2-450", "S350",
                                   "S175", "C2-900", "S350"});
        ReAnchor(track, anchor, f.Appl->Canvases.Placement);
        const std::vector<Pose> before = f.WorldPoses(track);
        f.Select(track, 2, 4);
        f.Trigger("DeleteTrackSectionMenu");
        QCOMPARE(track.PartCount, 7);
        QCOMPARE(track.Parts[2].Def, f.Part("C2-450"));
        // After the delete the selection shrinks to the single part at the old range start.
        QCOMPARE(f.Panel().SelectionFirst, 2);
        QCOMPARE(f.Panel().SelectionLast, 2);
        const std::vector<Pose> after = f.WorldPoses(track);
        if (headStays)
            QVERIFY(SamePose(after[0], before[0]) && SamePose(after[1], before[1]));
        else
            QVERIFY(SamePose(after[2], before[5]) && SamePose(after[6], before[9]));
        // The whole three-part deletion is one undo step.
        QCOMPARE(f.UndoCount(), 1);
    }

    void deletingEveryPartLeavesTheEmptyPart() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 4);
        f.Select(track, 0, 3);
        f.Trigger("DeleteSectionButton");
        // Removing all four parts does not leave a partless track: the empty part remains, and the
        // track stays selected at index 0.
        QVERIFY(track.HoldsOnlyEmptyPart());
        QCOMPARE(f.Panel().SelectedTrack, &track);
        QCOMPARE(f.Panel().SelectionFirst, 0);
    }

    void deleteSectionsOnlyOnTheDesignPage() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 4);
        f.Select(track, 0, 1);
        // Switches the main tab away from the design page. The second Select afterwards makes sure
        // the count stays 4 because of the page, not because the tab change dropped the selection.
        f.Form->MainTab->setCurrentIndex(2);
        f.Select(track, 0, 1);
        f.Trigger("DeleteTrackSectionMenu");
        QCOMPARE(track.PartCount, 4);
    }

    void anchoredPartStaysWhenPartsBeforeItGo() {
        EditFixture f;
        T_TRACK& track =
            f.Lay(0, {"S350", "C2-450", "S175", "C2-450", "S350", "S088", "S175", "C2-900"});
        const std::vector<Pose> before = f.WorldPoses(track);
        f.Select(track, 6, 7);
        // Anchoring a two-part range anchors its first part and cuts the selection down to it,
        // without moving anything.
        f.Trigger("AnchorSectionButton");
        QCOMPARE(track.Anchor, 6);
        QCOMPARE(f.Panel().SelectionLast, 6);
        QVERIFY(SamePose(f.WorldPoses(track)[0], before[0])); // nothing moved
        f.Select(track, 0, 3);
        f.Trigger("DeleteSectionButton");
        const std::vector<Pose> after = f.WorldPoses(track);
        // Deleting parts 0..3 shifts the old parts 6 and 7 down to 2 and 3. They keep their world
        // poses because the anchor is among them, and the anchor and the delete count as two
        // steps.
        QVERIFY(SamePose(after[2], before[6]));
        QVERIFY(SamePose(after[3], before[7]));
        QCOMPARE(f.UndoCount(), 2);
    }

    void raiseAndLowerWrap() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 3);
        // Heights are int8_t, so raising 127 wraps to -128 and lowering -128 wraps to 127. Part 0,
        // outside each range, stays 0.
        track.Parts[1].Height = 127;
        track.Parts[2].Height = -128;
        f.Select(track, 1, 1);
        f.Trigger("RaiseTrackButton");
        QCOMPARE(track.Parts[1].Height, int8_t(-128));
        QCOMPARE(track.Parts[0].Height, int8_t(0));
        f.Select(track, 2, 2);
        f.Trigger("LowerTrackButton");
        QCOMPARE(track.Parts[2].Height, int8_t(127));
        QCOMPARE(f.UndoCount(), 2);
    }

    void mirrorTurnsOnlyTheRange() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"C2-450", "C2-450", "S350"});
        track.Parts[0].Status = track.Parts[1].Status = PS_LEFT;
        f.Select(track, 1, 2);
        f.Trigger("MirrorButton");
        // Only parts 1 and 2 are mirrored. The left curve 1 turns right, curve 0 outside the range
        // keeps left, and the straight keeps status 0.
        QCOMPARE(track.Parts[0].Status, uint8_t(PS_LEFT));
        QCOMPARE(track.Parts[1].Status, uint8_t(PS_RIGHT));
        QCOMPARE(track.Parts[2].Status, uint8_t(0));
        f.Select(track, 2, 2); // a straight: nothing to see, still a step
        f.Trigger("MirrorButton");
        QCOMPARE(f.UndoCount(), 2);
    }

    void quickRotationsTurnTheGroupWithoutASnapshot_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("angle");
        // Each row gives the angle a quick rotation sets, in the units Angles.Cos is indexed by.
        QTest::newRow("north") << "RotateNorthButton" << 720;
        QTest::newRow("south") << "RotateSouthButton" << 0;
        QTest::newRow("west") << "RotateWestButton" << 360;
        QTest::newRow("east") << "RotateEastButton" << 1080;
    }
    void quickRotationsTurnTheGroupWithoutASnapshot() {
        QFETCH(QString, command);
        QFETCH(int, angle);
        EditFixture f;
        f.NewGroupedDesign(6);
        T_TRACK& second = f.Design().Tracks[1];
        f.Design().SetTrackAngle(&second, 100);
        // This Lay step is the snapshot the undo later returns to; the raise after it is the
        // second step.
        PushUndo(*f.Appl, {ChangeKind::Track}, "Lay");
        f.Select(second, 0, 0);
        f.Trigger("RaiseTrackButton");
        f.Trigger(qPrintable(command));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(f.Design().Tracks[k].Angle, angle);
        const float width = f.Design().Brand->DefaultWidth;
        const T_TRACK& first = f.Design().Tracks[0];
        // The second track sits one brand default width from the first, along the new heading.
        QVERIFY(std::fabs(second.X - (first.X + width * Angles.Cos[angle])) < 0.001f);
        // Only Lay and Raise are counted. The rotation adds no step, so the one undo takes back
        // the raise and the turn together, restoring angle 100 and height 0.
        QCOMPARE(f.UndoCount(), 2);
        f.Trigger("UndoItemMenu"); // back before the raise, the turn with it
        QCOMPARE(f.Design().Tracks[1].Angle, 100);
        QCOMPARE(f.Design().Tracks[1].Parts[0].Height, int8_t(0));
    }

    void deleteTrack() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(1, 2);
        track.Group = true;
        f.Select(track, 0, 0);
        f.Trigger("DeleteTrackMenu");
        // A grouped track is refused with a message and stays in use.
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot delete a track which is member of a multi-lane group!"));
        QVERIFY(track.InUse);
        track.Group = false;
        f.Trigger("DeleteTrackButton");
        QVERIFY(!track.InUse);
        // Deleting the ungrouped track clears the selection, which disables the button, and
        // records one step.
        QVERIFY(!f.Panel().SelectedTrack);
        QVERIFY(!f.Action("DeleteTrackButton")->isEnabled());
        QCOMPARE(f.UndoCount(), 1);
    }

    // The Edit menu names the step Undo and Redo would take; the toolbar
    // buttons tell it on hover.
    void undoAndRedoNameTheirStep() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350", "C2-450"});
        ResetUndo(*f.Appl);
        // After ResetUndo the Undo item reads "&Undo design" even with nothing to undo.
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo design"));
        f.Select(track, 1, 1);
        f.Trigger("RaiseTrackButton");
        f.Trigger("MirrorButton");
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo Mirror Selection"));
        // The menu text carries the & accelerator; the button tooltip gives the same step name
        // without it.
        QCOMPARE(f.Action("UndoButton")->toolTip(), QString("Undo Mirror Selection"));
        f.Trigger("UndoItemMenu");
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo Raise"));
        QCOMPARE(f.Action("RedoItemMenu")->text(), QString("&Redo Mirror Selection"));
        f.Trigger("UndoItemMenu");
        // With both steps undone, Undo is disabled and falls back to its plain texts, while Redo
        // names the raise.
        QVERIFY(!f.Action("UndoItemMenu")->isEnabled());
        QCOMPARE(f.Action("UndoItemMenu")->text(), QString("&Undo design"));
        QCOMPARE(f.Action("UndoButton")->toolTip(), QString("Undo"));
        QCOMPARE(f.Action("RedoItemMenu")->text(), QString("&Redo Raise"));
    }

    void commandsWithoutASelectedTrackDoNothing() {
        EditFixture f;
        f.Panel().SelectedTrack = nullptr;
        for (const char* command :
             {"DeleteSectionButton", "AnchorSectionButton", "RaiseTrackButton", "LowerTrackButton",
              "MirrorButton", "RotateNorthButton", "DeleteTrackButton"})
            f.Trigger(command);
        // With no selected track each command returns quietly, recording no step and showing no
        // message.
        QCOMPARE(f.UndoCount(), 0);
        QVERIFY(f.Dialogs->Messages.empty());
    }
};

// QTEST_MAIN supplies main. The moc include is needed because this Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TrackCommandsTest)
#include "TrackCommandsTest.moc"
