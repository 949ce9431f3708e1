/*
 * Drives the track design canvas with Qt mouse, wheel and command events through an EditFixture,
 * then checks the results. It checks the panel's selection, the edit mode, track positions, the
 * undo count, dialog messages and rendered pixels. Each test builds a fresh fixture and lays
 * tracks with Lay or LayStraights; some repaint before sending pointer events at screen points
 * taken from At. Modes such as copy, split, rotate, join and move are entered by triggering named
 * actions, and the tests check they return to Select once the click or drag completes or is
 * refused. Pixel tests read the panel's bitmap or grab the canvas to check previews, height
 * shading, labels and that nothing stale stays drawn.
 */
#include "edit/TrackCanvas.h"
#include "EditFixture.h"
#include "edit/TrackCommands.h"
#include "edit/Trackpopup.h"
#include "edit/ViewPan.h"
#include "render/PartRender.h"
#include "view/ViewMath.h"

#include <QLineEdit>
#include <QSlider>

// The design canvas driven with pointer events: selecting, dragging, the
// modes that place, copy, split, rotate and join tracks.
class TrackCanvasTest : public QObject {
    Q_OBJECT

  private slots:
    // Repeated clicks on one part walk a fixed cycle of ranges. With part 4 of a ten-part track,
    // the order is: the part alone, the whole track, the part to the end, the start to the part,
    // and then the part alone again.
    void clicksCycleThroughTheSelection() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 10);
        f.Click(QPoint(5, 5)); // nothing there: no selection
        QVERIFY(!f.Panel().SelectedTrack);
        // Each pair is the expected SelectionFirst and SelectionLast after one more click on part
        // 4; the last entry shows the cycle wrapping back to its start.
        const std::pair<int, int> cycle[] = {{4, 4}, {0, 9}, {4, 9}, {0, 4}, {4, 4}};
        for (const auto& [first, last] : cycle) {
            f.Click(f.At(track, 4));
            QCOMPARE(f.Panel().SelectedTrack, &track);
            QCOMPARE(f.Panel().SelectionFirst, first);
            QCOMPARE(f.Panel().SelectionLast, last);
        }
        // A selection is enough to enable deleting, even though nothing in the design has changed.
        QVERIFY(f.Action("DeleteTrackButton")->isEnabled());
        QCOMPARE(f.UndoCount(), 0); // selecting changes no design
    }

    // The drawing's press and the track's press share one repaint: on the
    // largest designs every repaint is felt.
    void aPressOnAPartPaintsTheCanvasOnce() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 10);
        int paints = 0;
        // Keeping the fixture's own handler lets the counter wrap it, so the canvas still repaints
        // as usual while the calls are counted.
        const std::function<void()> shown = f.Panel().WindowChanged;
        f.Panel().WindowChanged = [&] {
            ++paints;
            shown();
        };
        // Press and release are sent separately so both halves of the click fall inside the
        // counted window.
        QTest::mousePress(f.Canvas(), Qt::LeftButton, {}, f.At(track, 4));
        QTest::mouseRelease(f.Canvas(), Qt::LeftButton, {}, f.At(track, 4));
        QCOMPARE(f.Panel().SelectedTrack, &track);
        QCOMPARE(paints, 1);
        // The original handler goes back before the test ends, so no later call reaches the lambda
        // that holds a reference to the local counter.
        f.Panel().WindowChanged = shown;
    }

    void clicksOutsideTheRangeGrowIt() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 10);
        f.Panel().SelectedTrack = &track;
        f.Panel().SelectionFirst = 3;
        f.Panel().SelectionLast = 5;
        // Each tuple is the part clicked, then the expected first and last. From 3..5, clicking 7
        // moves the end to 7, clicking 1 moves the start to 1, and clicking 4 inside 1..7 leaves
        // the range as it is.
        const std::tuple<int, int, int> clicks[] = {{7, 3, 7}, {1, 1, 7}, {4, 1, 7}};
        for (const auto& [part, first, last] : clicks) {
            f.Click(f.At(track, part));
            QCOMPARE(f.Panel().SelectionFirst, first);
            QCOMPARE(f.Panel().SelectionLast, last);
        }
    }

    void draggingMovesTheTrackAndSelectsThePart() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 4);
        f.Repaint();
        const QPoint from = f.At(track, 2);
        // The drag starts on part 2, so it both moves the track and leaves that part as the
        // selection.
        f.Drag(from, from + QPoint(40, -20));
        const float zoom = f.Panel().Zoom;
        // Screen pixels become world units by dividing by the zoom: at zoom 2 the 40-pixel move
        // would shift X by 20.
        QCOMPARE(track.X, 40 / zoom);
        QCOMPARE(track.Y, -20 / zoom);
        QCOMPARE(f.Panel().SelectionFirst, 2);
        QCOMPARE(f.Panel().SelectionLast, 2);
        QCOMPARE(f.Mode(), EditMode::Select);
        // A whole drag is recorded as one undo step, and the mode returns to Select after the
        // release.
        QCOMPARE(f.UndoCount(), 1);
    }

    void aShortWiggleIsAClickNotADrag() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 4);
        const QPoint at = f.At(track, 1);
        QTest::mousePress(f.Canvas(), Qt::LeftButton, {}, at);
        // The pointer moves one pixel each way between press and release; the test expects this to
        // count as a click rather than a drag.
        QTest::mouseMove(f.Canvas(), at + QPoint(1, 1));
        QTest::mouseRelease(f.Canvas(), Qt::LeftButton, {}, at + QPoint(1, 1));
        // The track stays at its laid X of 0 and no undo step is recorded, which shows no move
        // took place.
        QCOMPARE(track.X, 0.0f);
        QCOMPARE(f.UndoCount(), 0);
    }

    void draggingAGroupTrackMovesTheGroup() {
        EditFixture f;
        f.NewGroupedDesign(4);
        T_TRACK& first = f.Design().Tracks[0];
        T_TRACK& second = f.Design().Tracks[1];
        // Both tracks get three S350 parts each, so each has a part 1 to aim at and the group has
        // something to carry.
        for (T_TRACK* track : {&first, &second})
            for (int i = 0; i < 3; ++i)
                track->InsertCopyAfter(nullptr, T_PART{0, 0, f.Part("S350")});
        f.Repaint();
        const float width = f.Design().Brand->DefaultWidth;
        const QPoint from = f.At(second, 1);
        // The drag grabs the second track, but the checks are made on the first: moving any member
        // moves the whole group.
        f.Drag(from, from + QPoint(30, 60));
        const float zoom = f.Panel().Zoom;
        QCOMPARE(first.X, 30 / zoom);
        QCOMPARE(first.Y, 60 / zoom);
        // The second track keeps its spacing of exactly one default width from the first, so the
        // group moved as one body.
        QVERIFY(std::fabs(second.X - (first.X + width)) < 0.001f);
        QCOMPARE(second.Y, first.Y);
    }

    void escapePutsADraggedTrackBack() {
        EditFixture f;
        // The track is laid at (10, 20) so the check after cancelling can tell the original
        // position from the origin.
        T_TRACK& track = f.LayStraights(0, 3, 10.0f, 20.0f);
        const QPoint from = f.At(track, 0);
        QTest::mousePress(f.Canvas(), Qt::LeftButton, {}, from);
        // Two moves are sent so the press turns into a running drag (DragTrack) that has already
        // moved the track.
        QTest::mouseMove(f.Canvas(), from + QPoint(30, 0));
        QTest::mouseMove(f.Canvas(), from + QPoint(60, 0));
        QCOMPARE(f.Mode(), EditMode::DragTrack);
        QVERIFY(track.X != 10.0f);
        // Cancelling mid-drag restores both coordinates while the button is still held down.
        f.Trigger("CancelEditing");
        QCOMPARE(f.Mode(), EditMode::Select);
        QCOMPARE(track.X, 10.0f);
        QCOMPARE(track.Y, 20.0f);
        // The release that comes after the cancel must not commit anything, so the undo count
        // stays at zero.
        QTest::mouseRelease(f.Canvas(), Qt::LeftButton, {}, from + QPoint(60, 0));
        QCOMPARE(f.UndoCount(), 0);
    }

    // The angle is in quarter degrees, as the status check shows angle × 0.25 degrees. So 900 is
    // 225°, 720 is 180° and 360 is 90°. The rows marked "snaps" land exactly on those values even
    // though the pointer is a few pixels off, and a pointer far above or far below gives 0.
    void rotationFollowsThePointerHeight_data() {
        QTest::addColumn<int>("below"); // pixels below the track's start
        QTest::addColumn<int>("angle");
        QTest::newRow("45 above") << -45 << 900;
        QTest::newRow("5 below") << 5 << 700;
        QTest::newRow("2 below snaps to 180") << 2 << 720;
        QTest::newRow("87 below snaps to 90") << 87 << 360;
        QTest::newRow("178 below snaps to 0") << 178 << 0;
        QTest::newRow("far below") << 400 << 0;
        QTest::newRow("far above") << -400 << 0;
    }
    void rotationFollowsThePointerHeight() {
        QFETCH(int, below);
        QFETCH(int, angle);
        EditFixture f;
        // Two straights at world Y of 10, so the track's start sits on a known screen row.
        T_TRACK& track = f.LayStraights(0, 2, 0.0f, 10.0f);
        f.Click(f.At(track, 0));
        // Rotating needs a selected track, so the click on part 0 comes first.
        f.Trigger("RotateTrackButton");
        QCOMPARE(f.Mode(), EditMode::RotateStart);
        // World Y goes to a screen row by multiplying by the zoom and adding the pan offset and
        // the canvas centre, which is the reverse of the division used in the drag tests.
        const int level =
            static_cast<int>(track.Y * f.Panel().Zoom + f.Panel().Offset.Y + f.Panel().CentreY);
        // The press is made on the track's own row, so the following move changes only the height
        // of the pointer relative to the start; the column of 300 is the same in every row.
        QTest::mousePress(f.Canvas(), Qt::LeftButton, {}, QPoint(300, level));
        QTest::mouseMove(f.Canvas(), QPoint(300, level + below));
        QCOMPARE(track.Angle, angle);
        // The angle shows as it changes.
        QCOMPARE(f.Status(2), QString("Angle %1\u00B0").arg(angle * 0.25, 0, 'f', 2));
        QTest::mouseRelease(f.Canvas(), Qt::LeftButton, {}, QPoint(300, level + below));
        QCOMPARE(f.Mode(), EditMode::Select);
        // The release ends the rotation and records exactly one undo step.
        QCOMPARE(f.UndoCount(), 1);
    }

    // Before the click the new track shows at the pointer: the empty track's
    // arrow, the copy, the part split off; leaving the mode takes it away.
    void theNewTrackShowsBeforeTheClick_data() {
        // Each row names the action that enters a mode with a preview: insert, copy and split.
        QTest::addColumn<QString>("command");
        QTest::newRow("Insert Track") << "InsertTrackMenu";
        QTest::newRow("Copy Track") << "CopyTrackButton";
        QTest::newRow("Split Track") << "SplitTrackButton";
    }
    void theNewTrackShowsBeforeTheClick() {
        QFETCH(QString, command);
        EditFixture f;
        // The track is laid up and to the left of the canvas centre, while the preview is looked
        // for down and to the right of it.
        T_TRACK& track = f.LayStraights(0, 3, -100, -100);
        // Copy and split work on a selection, so part 1 is selected before the mode is entered.
        f.Click(f.At(track, 1));
        f.Trigger(command.toLatin1().constData());
        const QPoint at(f.Panel().CentreX + 80, f.Panel().CentreY + 40);
        // Counts pure yellow pixels, with alpha masked off, in a 65 by 65 square that starts 5
        // pixels above and to the left of the pointer.
        auto yellowNear = [&] {
            int count = 0;
            for (int y = at.y() - 5; y < at.y() + 60; ++y)
                for (int x = at.x() - 5; x < at.x() + 60; ++x)
                    count += (f.Panel().WindowImage.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
            return count;
        };
        f.Move(at);
        // More than 50 yellow pixels means a preview is drawn at the pointer.
        QVERIFY(yellowNear() > 50);
        QCOMPARE(f.Design().TrackCount(), 1); // nothing made yet
        f.Move(at + QPoint(100, 0));          // the preview follows, the old one goes
        QCOMPARE(yellowNear(), 0);
        // A right click leaves the mode without placing anything.
        f.Click(at, Qt::RightButton);
        QCOMPARE(f.Mode(), EditMode::Select);
        // After leaving the mode the window image matches the design's bitmap pixel for pixel, so
        // no preview is left over the drawing.
        QCOMPARE(f.Panel().WindowImage, f.Panel().Bitmap.Pixels());
    }

    void insertTrackPlacesANewTrackOrRefuses() {
        EditFixture f;
        f.Trigger("InsertTrackMenu");
        QCOMPARE(f.Mode(), EditMode::InsertTrack);
        // With no pan, a click 20 and 40 pixels from the centre lands at 20 and 40 divided by the
        // zoom in world units, which the checks below confirm.
        f.Click(QPoint(f.Panel().CentreX + 20, f.Panel().CentreY + 40));
        QCOMPARE(f.Design().TrackCount(), 2);
        T_TRACK* added = f.Panel().SelectedTrack;
        QCOMPARE(added, &f.Design().Tracks[1]);
        QCOMPARE(added->X, 20 / f.Panel().Zoom);
        QCOMPARE(added->Y, 40 / f.Panel().Zoom);
        // The new track holds only its empty starting part, and it is selected in slot 1 because
        // slot 0 is taken by the fixture.
        QVERIFY(added->HoldsOnlyEmptyPart());
        QCOMPARE(f.Mode(), EditMode::Select);
        QCOMPARE(f.UndoCount(), 1);
        // Allocates tracks until AllocateTrack reports none left, so every slot is full.
        while (f.Design().AllocateTrack()) {
        }
        // The toolbar button is the second way into the same mode; it must refuse in the same way
        // as the menu.
        f.Trigger("InsertTrackButton");
        f.Click(QPoint(10, 10));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot add any more tracks (max 32) !"));
        QCOMPARE(f.Mode(), EditMode::Select);
        // The refused click adds no undo step and still goes back to Select.
        QCOMPARE(f.UndoCount(), 1);
    }

    void copyTrackCopiesTheSelectedRange() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350", "C2-450", "S175", "S088"});
        // The curve is set to the right side and height 3 so the test can check that both are
        // copied along with the part's definition.
        track.Parts[1].Status = PS_RIGHT;
        track.Parts[1].Height = 3;
        f.Panel().SelectedTrack = &track;
        f.Panel().SelectionFirst = 1;
        f.Panel().SelectionLast = 2;
        f.Trigger("CopyTrackButton");
        QCOMPARE(f.Mode(), EditMode::CopyTrack);
        // The click is 100 pixels left of the centre, which puts the copy's X at -100 divided by
        // the zoom.
        f.Click(QPoint(f.Panel().CentreX - 100, f.Panel().CentreY));
        T_TRACK* copy = f.Panel().SelectedTrack;
        QVERIFY(copy != &track);
        QCOMPARE(copy->PartCount, 2);
        QCOMPARE(copy->Parts[0].Def, track.Parts[1].Def);
        QCOMPARE(copy->Parts[0].Status, uint8_t(PS_RIGHT));
        QCOMPARE(copy->Parts[0].Height, int8_t(3));
        QCOMPARE(copy->Parts[1].Def, track.Parts[2].Def);
        // The copy starts at angle 0, whatever the source's angle is.
        QCOMPARE(copy->Angle, 0);
        QCOMPARE(copy->X, -100 / f.Panel().Zoom);
        // The selection moves to the copy and covers both of its parts, 0 to 1.
        QCOMPARE(f.Panel().SelectionLast, 1);
        QCOMPARE(f.UndoCount(), 1);
    }

    // Copy, split and rotate need a selected track and stay in Select without one. Join takes its
    // source from the drag, so it enters its start mode anyway.
    void modesNeedingATrackDoNothingWithoutOne() {
        EditFixture f;
        f.Panel().SelectedTrack = nullptr;
        for (const char* command : {"CopyTrackButton", "SplitTrackButton", "RotateTrackButton"}) {
            f.Trigger(command);
            QCOMPARE(f.Mode(), EditMode::Select);
        }
        f.Trigger("JoinTrackButton");
        QCOMPARE(f.Mode(), EditMode::JoinTrackStart);
        f.Click(QPoint(5, 5), Qt::RightButton);
        QCOMPARE(f.Mode(), EditMode::Select);
    }

    void splitKeepsTheRemainingPiecesInPlace_data() {
        // Anchor is the part ReAnchor gives the track before the split. First and last are the
        // range split off from a six-part track indexed 0 to 5.
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("head") << 0 << 0 << 2;
        QTest::newRow("middle") << 0 << 2 << 3;
        QTest::newRow("tail") << 0 << 3 << 5;
        QTest::newRow("head, anchor inside") << 1 << 0 << 2;
        QTest::newRow("middle, anchor after") << 5 << 2 << 3;
        QTest::newRow("tail, anchor inside") << 4 << 3 << 5;
    }
    void splitKeepsTheRemainingPiecesInPlace() {
        QFETCH(int, anchor);
        QFETCH(int, first);
        QFETCH(int, last);
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350", "C2-450", "S175", "C2-450", "S350", "S088"}, 5, 7);
        // A nonzero angle makes world poses depend on the rotation, so a piece placed wrongly
        // after the split would show up.
        track.Angle = 100;
        ReAnchor(track, anchor, f.Appl->Canvases.Placement);
        f.Repaint();
        // World poses of every part before the split, by part index, so each part can be compared
        // by its old index afterwards.
        const std::vector<Pose> before = f.WorldPoses(track);
        f.Panel().SelectedTrack = &track;
        f.Panel().SelectionFirst = first;
        f.Panel().SelectionLast = last;
        f.Trigger("SplitTrackButton");
        const QPoint press(f.Panel().CentreX + 50, f.Panel().CentreY + 60);
        f.Click(press);
        // Every part that did not move out keeps its place, in whichever track.
        T_TRACK* split = f.Panel().SelectedTrack;
        QCOMPARE(split->PartCount, last - first + 1);
        QCOMPARE(split->X, 50 / f.Panel().Zoom);
        // The split-off track starts at the world angle its first part had before the split.
        QCOMPARE(split->Angle, before[first].Angle);
        int kept = 0;
        for (T_TRACK& piece : f.Design().Tracks) {
            if (!piece.InUse || &piece == split)
                continue;
            const std::vector<Pose> now = f.WorldPoses(piece);
            // The original track keeps the parts before the range when there are any, so its parts
            // compare from index 0. Any other piece holds the parts after the range, starting at
            // last + 1. For the middle row (2..3), the track keeps 0 and 1, and the new tail holds
            // 4 and 5, compared with before[4] and before[5]. For the head row (0..2), the track
            // holds what were parts 3 to 5.
            const int offset = &piece == &track && first != 0 ? 0 : last + 1;
            for (size_t k = 0; k < now.size(); ++k)
                QVERIFY2(SamePose(now[k], before[offset + k]), qPrintable(QString::number(k)));
            kept += piece.PartCount;
        }
        // Every part not split off is still in some track.
        QCOMPARE(kept, 6 - (last - first + 1));
        // A middle range leaves a piece on each side and makes the split track as well, giving
        // three tracks; a head or tail range leaves only one remaining piece, giving two.
        QCOMPARE(f.Design().TrackCount(), first != 0 && last != 5 ? 3 : 2);
        QCOMPARE(f.UndoCount(), 1);
    }

    void aMiddleSplitWithoutTwoFreeSlotsChangesNothing() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 6);
        // This leaves one free slot. A middle split needs two, one for the split-off range and one
        // for the tail.
        while (f.Design().TrackCount() < MAX_TRACKS - 1)
            f.Design().AllocateTrack();
        f.Panel().SelectedTrack = &track;
        f.Panel().SelectionFirst = 2;
        f.Panel().SelectionLast = 3;
        f.Trigger("SplitTrackButton");
        f.Click(QPoint(10, 10));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot add any more tracks (max 32) !"));
        QCOMPARE(f.Design().TrackCount(), MAX_TRACKS - 1);
        // The refusal changes nothing: no tracks are added and the source keeps all six parts.
        QCOMPARE(track.PartCount, 6);
        QCOMPARE(f.Mode(), EditMode::Select);
    }

    void joinFollowsTheGrabbedEnd_data() {
        // grabFirst picks which end of the source is dragged, and ontoFirst picks which end of the
        // target it is dropped on.
        QTest::addColumn<bool>("grabFirst");
        QTest::addColumn<bool>("ontoFirst");
        QTest::addColumn<QString>("expected"); // the target's codes and sides afterwards
        // The target is S350 S088 and the source is S175 then a right-hand curve. When the join
        // reverses the source, the curve reads as left-handed (L) instead of right (R).
        QTest::newRow("last onto first") << false << true << "S175 C2-450R S350 S088";
        QTest::newRow("first onto first") << true << true << "C2-450L S175 S350 S088";
        QTest::newRow("first onto last") << true << false << "S350 S088 S175 C2-450R";
        QTest::newRow("last onto last") << false << false << "S350 S088 C2-450L S175";
    }
    void joinFollowsTheGrabbedEnd() {
        QFETCH(bool, grabFirst);
        QFETCH(bool, ontoFirst);
        QFETCH(QString, expected);
        EditFixture f;
        T_TRACK& target = f.Lay(0, {"S350", "S088"}, -60, 0);
        T_TRACK& source = f.Lay(1, {"S175", "C2-450"}, 60, 0);
        source.Parts[1].Status = PS_RIGHT;
        f.Repaint();
        const std::vector<Pose> targetBefore = f.WorldPoses(target);
        f.Trigger("JoinTrackButton");
        // In Join mode a drag from a source part to a target part performs the join once it is
        // dropped.
        f.Drag(f.At(source, grabFirst ? 0 : 1), f.At(target, ontoFirst ? 0 : 1));
        QString codes;
        // Builds a space-separated string of part codes, adding R or L after curves only.
        for (int i = 0; i < target.PartCount; ++i) {
            const T_PART& part = target.Parts[i];
            codes += QString::fromStdString(part.Def->Code);
            if (part.Def->Type == PT_Curve)
                codes += part.Status & PS_RIGHT ? "R" : "L";
            codes += i + 1 < target.PartCount ? " " : "";
        }
        QCOMPARE(codes, expected);
        // The source's slot is freed once its parts have moved into the target.
        QVERIFY(!source.InUse);
        const std::vector<Pose> targetAfter = f.WorldPoses(target);
        // When the source is joined at the target's front, its two parts come first, so the
        // target's old part 0 is now at index 2. Either way that part keeps its world pose: the
        // target does not move.
        const int shift = ontoFirst ? 2 : 0;
        QVERIFY(SamePose(targetAfter[shift], targetBefore[0]));
        QCOMPARE(f.Mode(), EditMode::Select);
        QCOMPARE(f.UndoCount(), 1);
    }

    // A part tinted in Join mode belongs to the placement it was found in:
    // a new design lays the parts anew, and nothing of the old one is tinted
    // or painted when the pointer goes on.
    void aNewDesignForgetsTheJoinTarget() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 3);
        // A second one-part track is laid off to the side and selected.
        f.Panel().SelectedTrack = &f.LayStraights(1, 1, 150, 0);
        f.Trigger("JoinTrackButton");
        // Hovering over part 2 in Join mode is enough to set a drop target.
        f.Move(f.At(track, 2));
        QVERIFY(DropTargetOf(*f.Appl));
        f.Trigger("SelectButton");
        // The queued answers let NewMenu run without a user: the wizard is accepted and the
        // question that follows is answered No.
        NewDesignAnswer answer;
        answer.Ok = true;
        f.Dialogs->WizardAnswers.push_back(answer);
        f.Dialogs->Answers = {DialogAnswer::No};
        f.Trigger("NewMenu");
        // The new design must clear the drop target found in the old placement.
        QVERIFY(!DropTargetOf(*f.Appl));
        f.Trigger("JoinTrackButton");
        // The canvas is grabbed before the move, so any stale tint or paint from the old design
        // would make the after image differ.
        const QImage before = f.Canvas()->grab().toImage();
        f.Move(QPoint(7, 9));
        QCOMPARE(f.Canvas()->grab().toImage(), before);
    }

    void aJoinDroppedNowherePutsTheSourceBack() {
        EditFixture f;
        T_TRACK& source = f.LayStraights(0, 2, 10, 10);
        f.Trigger("JoinTrackButton");
        // The drag ends on empty space away from any target.
        f.Drag(f.At(source, 1), QPoint(5, 5));
        QCOMPARE(source.X, 10.0f);
        QCOMPARE(source.Y, 10.0f);
        QVERIFY(source.InUse);
        // The source is back at (10, 10) and still in use, and one undo step is recorded for the
        // attempt.
        QCOMPARE(f.UndoCount(), 1);
    }

    void aGroupTrackIsNoJoinSource() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, 2);
        // Marking the track as a group makes it a multi-lane group, which join refuses as a
        // source.
        track.Group = true;
        f.Trigger("JoinTrackButton");
        f.Drag(f.At(track, 0), QPoint(5, 5));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot use a multi-lane group as a source to join!"));
        // After the refusal the mode stays in JoinTrackStart, so another source can be picked.
        QCOMPARE(f.Mode(), EditMode::JoinTrackStart);
    }

    // A target that cannot take the whole source takes none of it.
    void aTooFullTargetRefusesTheWholeJoin_data() {
        QTest::addColumn<int>("targetParts");
        // The source has two parts, so both rows overflow: a full target, and a target one part
        // short of the limit.
        QTest::newRow("full") << MAX_TRACK_PARTS;
        QTest::newRow("one short") << MAX_TRACK_PARTS - 1;
    }
    void aTooFullTargetRefusesTheWholeJoin() {
        QFETCH(int, targetParts);
        EditFixture f;
        // The target starts with no parts, takes targetParts - 1 S088 parts, and then gets an S350
        // in front, for exactly targetParts parts.
        T_TRACK& target = f.LayStraights(0, 0, -100, 0);
        for (int i = 0; i < targetParts - 1; ++i)
            target.InsertCopyAfter(nullptr, T_PART{0, 0, f.Part("S088")});
        target.InsertCopyBefore(nullptr, T_PART{0, 0, f.Part("S350")});
        T_TRACK& source = f.LayStraights(1, 2, 100, 0);
        f.Repaint();
        // The undo count is taken here so the test can show the refused join adds nothing to it.
        const int undo = f.UndoCount();
        f.Trigger("JoinTrackButton");
        f.Drag(f.At(source, 1), f.At(target, 0));
        QCOMPARE(f.Dialogs->Messages.back(),
                 std::string("You cannot add any more parts to this track (max 2000) !"));
        QVERIFY(source.InUse);
        QCOMPARE(source.PartCount, 2);
        QCOMPARE(target.PartCount, targetParts);
        QCOMPARE(source.X, 100.0f); // put back
        // The source is put back and the target is unchanged, and neither the undo count nor the
        // mode carries anything from the attempt.
        QCOMPARE(f.UndoCount(), undo);
        QCOMPARE(f.Mode(), EditMode::Select);
    }

    void rightPressShowsTheLaneLengths() {
        EditFixture f;
        T_TRACK& selected = f.LayStraights(0, 4);
        T_TRACK& other = f.LayStraights(1, 2, 0, 100);
        f.Panel().SelectedTrack = &selected;
        f.Panel().SelectionFirst = f.Panel().SelectionLast = 1;
        f.Repaint();
        // A right press over a part opens the popup in Popup mode; the popup lasts only as long as
        // the button is held.
        QTest::mousePress(f.Canvas(), Qt::RightButton, {}, f.At(selected, 2));
        QCOMPARE(f.Mode(), EditMode::Popup);
        QVERIFY(f.Form->TrackPopup->isVisible());
        QCOMPARE(f.Form->TrackPopup->Travel1->text(), QString("0.35 m")); // the range only
        QTest::mouseRelease(f.Canvas(), Qt::RightButton, {}, f.At(selected, 2));
        QVERIFY(!f.Form->TrackPopup->isVisible());
        QCOMPARE(f.Mode(), EditMode::Select);
        // Turning Metric off makes the popup show lengths in feet.
        f.Appl->Metric = false;
        // The other track is not selected, so its popup lengths come from its own parts.
        QTest::mousePress(f.Canvas(), Qt::RightButton, {}, f.At(other, 0));
        QCOMPARE(f.Form->TrackPopup->Travel2->text(), QString("2.30 ft")); // 70 cm
        QTest::mouseRelease(f.Canvas(), Qt::RightButton, {}, f.At(other, 0));
    }

    // The hint names the part and where the check and the track list find
    // it: tracks in use counted from 1 (slot 1 is free), parts from 1.
    void hoverHintNamesThePart() {
        EditFixture f;
        // Slot 0 is already in use, so the test relies on the fixture's design starting with one
        // track.
        QVERIFY(f.Design().Tracks[0].InUse);
        // Laying into slot 2 leaves slot 1 free, so the hint counts tracks in use and calls this
        // track 2.
        T_TRACK& track = f.Lay(2, {"S350", "C2-450"}, 100, 0);
        track.Parts[1].Status = PS_LEFT;
        // A left-hand curve at height -1 checks that the side letter and a negative height both
        // appear in the hint.
        track.Parts[1].Height = -1;
        f.Repaint();
        f.Move(f.At(track, 0));
        QCOMPARE(f.Canvas()->toolTip(),
                 QString("S350 - Straight, standard - 0  - track 2 part 1 - height 0 (0.0 cm)"));
        f.Move(f.At(track, 1));
        QCOMPARE(f.Canvas()->toolTip(),
                 QString("C2-450 - Curve R2 45° - -1 L - track 2 part 2 - height -1 (-2.5 cm)"));
        // The centimetres follow the heights the user chose for the system.
        SystemHeights chosen = DefaultHeightsFor(*f.Design().Brand);
        chosen.LevelMm = 12.5f;
        f.Appl->ChosenHeights[f.Design().Brand->Name] = chosen;
        track.Parts[0].Height = 3;
        f.Repaint();
        f.Move(f.At(track, 0));
        QCOMPARE(f.Canvas()->toolTip(),
                 QString("S350 - Straight, standard - 3  - track 2 part 1 - height 3 (3.8 cm)"));
        // Hovering over empty canvas clears the tooltip.
        f.Move(QPoint(3, 3));
        QCOMPARE(f.Canvas()->toolTip(), QString());
    }

    void moveModeDragsTheView() {
        EditFixture f;
        // Move mode waits in MoveStart, turns into Move while the button is held, and goes back to
        // MoveStart on release.
        f.Trigger("MoveButton");
        QCOMPARE(f.Mode(), EditMode::MoveStart);
        QCOMPARE(f.Status(0), QString("Move Start"));
        QTest::mousePress(f.Canvas(), Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(f.Mode(), EditMode::Move);
        QTest::mouseMove(f.Canvas(), QPoint(130, 90));
        QTest::mouseRelease(f.Canvas(), Qt::LeftButton, {}, QPoint(130, 90));
        // In this mode the offset follows the pointer in raw pixels, (30, -10), without dividing
        // by the zoom.
        QCOMPARE(f.Panel().Offset.X, 30.0f);
        QCOMPARE(f.Panel().Offset.Y, -10.0f);
        QCOMPARE(f.Mode(), EditMode::MoveStart);
        f.Click(QPoint(5, 5), Qt::RightButton);
        QCOMPARE(f.Mode(), EditMode::Select);
    }

    void wheelZoomsAboutThePointer() {
        EditFixture f;
        const QPoint at(f.Panel().CentreX + 120, f.Panel().CentreY - 40);
        // The world point under the pointer is taken before zooming, so the test can show it is
        // still under the pointer afterwards.
        const WorldPoint before = ScreenToWorld(f.Panel(), at.x(), at.y());
        const float zoom = f.Panel().Zoom;
        // One notch forward is a zoom in by WHEEL_ZOOM_STEP.
        QWheelEvent wheel(at, f.Canvas()->mapToGlobal(at), QPoint(), QPoint(0, WHEEL_NOTCH),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.Canvas(), &wheel);
        QCOMPARE(f.Panel().Zoom, zoom * WHEEL_ZOOM_STEP);
        const WorldPoint after = ScreenToWorld(f.Panel(), at.x(), at.y());
        QVERIFY(std::fabs(after.X - before.X) < 0.01f && std::fabs(after.Y - before.Y) < 0.01f);
        QCOMPARE(f.Form->ZoomFactor->text(), QString::fromStdString(FormatZoom(f.Panel().Zoom)));
        QCOMPARE(f.Form->ZoomBar->value(), 31);           // 2.5 is nearest to 0.2 + 31 x 0.075
        // Updating the slider to match the new zoom must not feed back and change the zoom.
        QCOMPARE(f.Panel().Zoom, zoom * WHEEL_ZOOM_STEP); // the slider did not set it
    }

    // Sends a single wheel event at the canvas centre with the given delta and modifiers.
    static void Wheel(EditFixture& f, QPoint delta, Qt::KeyboardModifiers modifiers = {}) {
        const QPoint at(f.Panel().CentreX, f.Panel().CentreY);
        QWheelEvent wheel(at, f.Canvas()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.Canvas(), &wheel);
    }

    // The wheel reaches the zooms a user can type, far past the slider's ends;
    // the slider waits at its end and the field tells the zoom.
    void wheelZoomsFromAHallToCloseWork() {
        EditFixture f;
        // Forty notches are more than needed, so the zoom ends clamped at WHEEL_ZOOM_MAX.
        for (int i = 0; i < 40; ++i)
            Wheel(f, QPoint(0, WHEEL_NOTCH));
        QCOMPARE(f.Panel().Zoom, WHEEL_ZOOM_MAX);
        // The slider waits at its end while the field shows the real zoom.
        QCOMPARE(f.Form->ZoomBar->value(), ZOOM_BAR_MAX);
        QCOMPARE(f.Form->ZoomFactor->text(), QString(" 50.0000"));
        // Eighty notches back are enough to pass the whole range down to the minimum clamp.
        for (int i = 0; i < 80; ++i)
            Wheel(f, QPoint(0, -WHEEL_NOTCH));
        QCOMPARE(f.Panel().Zoom, WHEEL_ZOOM_MIN);
        QCOMPARE(f.Form->ZoomBar->value(), ZOOM_BAR_MIN);
    }

    // A sideways turn and Shift with the wheel pan across; only the plain
    // wheel zooms.
    void sidewaysWheelPans_data() {
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<bool>("shift");
        QTest::newRow("tilted wheel") << QPoint(-WHEEL_NOTCH, 0) << false;
        QTest::newRow("Shift and the wheel") << QPoint(0, -WHEEL_NOTCH) << true;
    }
    void sidewaysWheelPans() {
        QFETCH(QPoint, delta);
        QFETCH(bool, shift);
        EditFixture f;
        const float zoom = f.Panel().Zoom;
        Wheel(f, delta, shift ? Qt::ShiftModifier : Qt::NoModifier);
        // The zoom is unchanged, and only the horizontal offset moves; both rows move it to the
        // negative side.
        QCOMPARE(f.Panel().Zoom, zoom);
        QVERIFY(f.Panel().Offset.X < 0.0f);
        QCOMPARE(f.Panel().Offset.Y, 0.0f);
    }

    // Raised parts cast a shadow down and right by their height, sunk parts
    // show darker; only while Show Heights is on, and only on the screen.
    void heightsShowOnTheCanvas() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350", "S350", "S350"});
        track.Parts[1].Height = 2;
        track.Parts[2].Height = -1;
        f.Repaint();
        auto pixels = [&] { return f.Panel().Bitmap.Pixels(); };
        // The raised part's screen box. A point 3 pixels past its right edge, at mid height, lies
        // where a shadow cast down and to the right falls.
        const BoundingBox raised = PartBox(*f.Placed(track.Parts[1]), f.Panel().View);
        const QPoint beside(raised.MaxX + 3, (raised.MinY + raised.MaxY) / 2);
        const T_PLACED& sunkPart = *f.Placed(track.Parts[2]);
        // A point inside the sunk part's own frame, used to compare its shade with and without
        // heights shown.
        const PixelPoint sunk = PartFrame(sunkPart.StartPose(), f.Panel().Zoom).At(1.5f, 17.5f);
        QVERIFY(f.Panel().ShowHeights);
        const QImage on = pixels();
        f.Trigger("ShowHeightsMenu");
        QVERIFY(!f.Panel().ShowHeights);
        const QImage off = pixels();
        // With heights off, the point beside the raised part is plain white; with them on, it is
        // darker, shaded by the shadow.
        QCOMPARE(off.pixel(beside) & 0xFFFFFF, 0xFFFFFFu);
        QVERIFY(qGray(on.pixel(beside)) < 230);
        // The sunk part must be more than 10 grey levels darker with heights shown.
        QVERIFY(qGray(on.pixel(sunk.X, sunk.Y)) < qGray(off.pixel(sunk.X, sunk.Y)) - 10);
        // The printout and the tool draw as they always did.
        QImage printed(400, 300, QImage::Format_ARGB32_Premultiplied), again = printed;
        for (QImage* image : {&printed, &again}) {
            f.Panel().ShowHeights = image == &printed;
            f.Repaint();
            image->fill(Qt::white);
            QPainter painter(image);
            PaintAtScale(f.Appl->Canvases, painter, {2.0f, 200, 20, false, 2});
        }
        QCOMPARE(printed, again);
    }

    // With Show Heights, a raised run is labelled with its height at its
    // highest part, and a road under a raised part shows through it.
    void raisedRunsNameTheirHeightAndShowWhatLiesUnder() {
        EditFixture f;
        T_TRACK& bridge = f.LayStraights(0, 5, 0, 0);
        // The run rises to height 2 at part 2, so that part is where the label should appear.
        const int levels[] = {0, 1, 2, 1, 0};
        for (int i = 0; i < 5; ++i)
            bridge.Parts[i].Height = static_cast<int8_t>(levels[i]);
        // Across the bridge's fourth part, from its start on the right.
        const float underX = 60.0f, underY = 115.0f;
        T_TRACK& under = f.LayStraights(1, 3, underX, underY);
        // A quarter turn lays the lower road across the bridge, under its fourth part.
        under.Angle = FULL_TURN / 4;
        under.Anchor = 0;
        bridge.Angle = 0;
        f.Repaint();
        // Entries are laid again by every repaint: their points are kept.
        auto boxOf = [&](int i) { return PartBox(*f.Placed(bridge.Parts[i]), f.Panel().View); };
        auto middleOf = [](const BoundingBox& box) {
            return QPoint((box.MinX + box.MaxX) / 2, (box.MinY + box.MaxY) / 2);
        };
        const QPoint peak = middleOf(boxOf(2)), risen = middleOf(boxOf(1));
        // Where the lower road's edges pass under the middle of the bridge's
        // fourth part, and a point on the lower road between them.
        const BoundingBox lower = PartBox(*f.Placed(under.Parts[1]), f.Panel().View);
        const int across = middleOf(boxOf(3)).x();
        // The brightest grey over three rows around an edge line, at the column across the
        // bridge's fourth part.
        auto edgeGrey = [&](const QImage& image, int edgeY) {
            int grey = 0;
            for (int y = edgeY - 1; y <= edgeY + 1; ++y)
                grey = std::max(grey, qGray(image.pixel(across, y)));
            return grey;
        };
        // The road shows through when its middle is dark (under 60) and both of its edges are at
        // least 50 grey levels brighter than that.
        auto showsThrough = [&](const QImage& image) {
            const int road = qGray(image.pixel(across, (lower.MinY + lower.MaxY) / 2 + 3));
            return road < 60 && edgeGrey(image, lower.MinY) > road + 50 &&
                   edgeGrey(image, lower.MaxY) > road + 50;
        };
        // Counts white pixels in a 17 by 7 box around the point.
        auto whites = [](const QImage& image, QPoint at) {
            int count = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -8; dx <= 8; ++dx)
                    count += (image.pixel(at + QPoint(dx, dy)) & 0xFFFFFF) == 0xFFFFFF;
            return count;
        };
        const QImage on = f.Panel().Bitmap.Pixels();
        f.Panel().ShowHeights = false;
        f.Repaint();
        const QImage off = f.Panel().Bitmap.Pixels();
        QVERIFY(whites(on, peak) > 20);
        // The label's white box has a black frame: the row above its top is black.
        int top = peak.y();
        // Scans down from 20 rows above the peak and stops at the first row that holds any white,
        // which is the label's top.
        for (int y = peak.y() - 20; y < peak.y() && top == peak.y(); ++y)
            for (int x = peak.x() - 8; x <= peak.x() + 8; ++x)
                if ((on.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    top = y;
        int frame = 0;
        for (int x = peak.x() - 8; x <= peak.x() + 8; ++x)
            frame += (on.pixel(x, top - 1) & 0xFFFFFF) == 0;
        // All 17 pixels in the row just above the label's top are black, so the frame spans the
        // whole scanned width.
        QCOMPARE(frame, 17);
        QCOMPARE(whites(off, peak), 0);
        // Part 1 is raised but not the highest, so it gets no label and looks the same with
        // heights on or off.
        QCOMPARE(whites(on, risen), whites(off, risen));
        QVERIFY(showsThrough(on));
        QVERIFY(!showsThrough(off));
        // Nothing under: nothing shows through.
        under.X = underX + 400.0f;
        f.Panel().ShowHeights = true;
        f.Repaint();
        QVERIFY(edgeGrey(f.Panel().Bitmap.Pixels(), lower.MinY) < 60);
        // Other heights for the system write other centimetres at once.
        f.Panel().ShowHeights = true;
        f.Repaint();
        const QImage before = f.Panel().Bitmap.Pixels();
        SystemHeights chosen = DefaultHeightsFor(*f.Design().Brand);
        chosen.LevelMm = 40.0f;
        f.Appl->ChosenHeights[f.Design().Brand->Name] = chosen;
        // Announcing a heights change must repaint at once, so the label's centimetres change
        // without an explicit Repaint.
        f.Appl->Changes.Announce({ChangeKind::Heights});
        const QImage after = f.Panel().Bitmap.Pixels();
        QVERIFY(before.copy(peak.x() - 20, peak.y() - 6, 40, 12) !=
                after.copy(peak.x() - 20, peak.y() - 6, 40, 12));
    }

    // A long raised road: its parts are found on their grid, and a road
    // under any of them shows through; a track laid far beyond any room
    // draws nothing of it and breaks nothing.
    void aLongBridgeShowsWhatLiesUnderAnyOfItsParts() {
        EditFixture f;
        T_TRACK& bridge = f.LayStraights(0, 40, 0, 0);
        for (int i = 0; i < 40; ++i)
            bridge.Parts[i].Height = 1;
        bridge.Angle = 0;
        T_TRACK& under = f.LayStraights(1, 3, 60.0f, 115.0f);
        under.Angle = FULL_TURN / 4;
        under.Anchor = 0;
        // At zoom 0.5 the long bridge fits further across the canvas, so part 3 is drawn on
        // screen.
        f.Panel().Zoom = 0.5f;
        f.Repaint();
        const BoundingBox over = PartBox(*f.Placed(bridge.Parts[3]), f.Panel().View);
        const BoundingBox lower = PartBox(*f.Placed(under.Parts[1]), f.Panel().View);
        const int across = (over.MinX + over.MaxX) / 2;
        auto grey = [&](int y) { return qGray(f.Panel().Bitmap.Pixels().pixel(across, y)); };
        auto edge = [&](int y) { return std::max({grey(y - 1), grey(y), grey(y + 1)}); };
        const int road = grey((lower.MinY + lower.MaxY) / 2);
        QVERIFY(road < 60);
        QVERIFY(edge(lower.MinY) > road + 50);
        QVERIFY(edge(lower.MaxY) > road + 50);
        // Huge coordinates move both tracks far beyond any room. The repaint must still finish,
        // and the spot where the road was turns bright.
        under.X = 1e30f;
        bridge.Y = -1e30f;
        f.Repaint();
        QVERIFY(grey((lower.MinY + lower.MaxY) / 2) > road + 50);
    }

    void middleButtonPans() {
        EditFixture f;
        // The middle button pans in any mode. The offset moves by the raw pixel delta, (-50, 60),
        // and adds no undo step.
        QTest::mousePress(f.Canvas(), Qt::MiddleButton, {}, QPoint(200, 200));
        QTest::mouseMove(f.Canvas(), QPoint(150, 260));
        QTest::mouseRelease(f.Canvas(), Qt::MiddleButton, {}, QPoint(150, 260));
        QCOMPARE(f.Panel().Offset.X, -50.0f);
        QCOMPARE(f.Panel().Offset.Y, 60.0f);
        QCOMPARE(f.Mode(), EditMode::Select);
        QCOMPARE(f.UndoCount(), 0);
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TrackCanvasTest)
#include "TrackCanvasTest.moc"
