/*
 * Tests the lap-time features through the main window: the car dialog, the car kept in the
 * settings, the lap times in the layout check and on the Info page, the speed trace dock, and the
 * race view. Most tests start from the same six-part closed track built by Oval. The race tests
 * take snapshots of the undo count, the Modified flag and the world poses, then check that running
 * cars leave all three unchanged. FromLaneOfItsColour rebuilds the lane lines from the canvas
 * placement at the current zoom, so a repaint must come before it is used.
 */
#include "EditFixture.h"
#include "app/ReportCommands.h"
#include "ui/CarDialog.h"
#include "ui/LayoutCheckDock.h"
#include "ui/RaceView.h"
#include "ui/SpeedTraceDock.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>

// Lap times in the window: the car, the Info page, the check, the speed
// trace and the race view.
class LapTimesUiTest : public QObject {
    Q_OBJECT

    static T_TRACK& Oval(EditFixture& f) {
        // Four C2-900 curves and two S350 straights; with the curves turned right the later checks
        // treat this track as closed.
        T_TRACK& track = f.Lay(0, {"C2-900", "C2-900", "S350", "C2-900", "C2-900", "S350"});
        for (int i : {0, 1, 3, 4})
            track.Parts[i].Status = PS_RIGHT;
        f.Repaint();
        // Records the laid track as an undo step, so undo counts and later undo steps start from
        // this closed state.
        PushUndo(*f.Appl, {ChangeKind::Track}, "Lay");
        return track;
    }
    // Distance from p to the segment a-b: p is projected onto the line and t is clamped to the
    // segment; a zero-length segment uses t = 0, giving the distance to a. Example: a=(0,0),
    // b=(10,0), p=(15,3) gives t=1.5, clamped to 1, so the distance is hypot(5,3), about 5.83.
    static double Distance(QPointF p, PixelPoint a, PixelPoint b) {
        const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
        const double t =
            len2 > 0 ? std::clamp(((p.x() - a.X) * dx + (p.y() - a.Y) * dy) / len2, 0.0, 1.0) : 0;
        return std::hypot(p.x() - a.X - t * dx, p.y() - a.Y - t * dy);
    }
    // How far a car is from the nearest lane line the canvas draws in the car's colour.
    static double FromLaneOfItsColour(EditFixture& f, const CarMark& car) {
        const T_PLACEMENT& drawn = f.Appl->Canvases.Placement;
        // If no lane has the car's colour the result stays 1e9, so the race test's 1.5 pixel bound
        // fails.
        double best = 1e9;
        PointBuffer line;
        for (int i = 0; i < drawn.Count; ++i) {
            const T_PLACED& placed = drawn.Entries[i];
            for (bool first : {true, false}) {
                // Each placed part has two lanes; only a lane drawn in this car's colour counts.
                if (ToQColor(first ? placed.FirstLaneColor : placed.SecondLaneColor) != car.Colour)
                    continue;
                (first ? FirstLane : SecondLane)(*placed.Part, placed.StartPose(), f.Panel().Zoom,
                                                 false, line);
                // Consecutive points form segments, so a line with fewer than two points adds
                // nothing.
                for (int k = 1; k < line.Count; ++k)
                    best = std::min(best, Distance(car.At, line.Points[k - 1], line.Points[k]));
            }
        }
        return best;
    }

  private slots:
    // Picking a preset fills the fields with its values, and editing any field switches the preset
    // box to Custom.
    void theCarDialogShowsPresetsAndOwnValues() {
        TCarForm form(nullptr);
        form.SetCar(*FindCarPreset("HO"));
        QCOMPARE(form.TopSpeed->value(), FindCarPreset("HO")->Values.TopSpeed);
        form.Preset->setCurrentText("1:24");
        QCOMPARE(form.Lateral->value(), FindCarPreset("1:24")->Values.Lateral);
        QCOMPARE(form.ChosenCar().Name, std::string("1:24"));
        form.Braking->setValue(11.5);
        QCOMPARE(form.Preset->currentText(), QString("Custom"));
        QCOMPARE(form.ChosenCar().Values.Braking, 11.5);
        form.SetCar({"Custom", {6.25, 7, 8, 9}});
        QCOMPARE(form.Preset->currentText(), QString("Custom"));
        QCOMPARE(form.TopSpeed->value(), 6.25);
    }

    // The car chosen is kept in the settings, and every lap time follows it.
    void theCarIsKeptAndTheLapTimesFollowIt() {
        EditFixture f;
        Oval(f);
        f.Trigger("LayoutCheckMenu");
        const QString before = f.Form->LayoutCheck->LayoutCheckList->item(0)->text();
        QVERIFY(before.contains(", lap 2 +"));
        // A preset keeps its own values whatever the dialog held.
        f.Dialogs->CarAnswers = {CarPreset{"1:24", {1, 1, 1, 1}}};
        f.Trigger("CarMenu");
        QCOMPARE(f.Appl->RaceCar.Values.TopSpeed, FindCarPreset("1:24")->Values.TopSpeed);
        // The dialog is offered the car in use at that point, which is 1:32.
        QCOMPARE(f.Dialogs->CarsAsked.back().Name, std::string("1:32"));
        // The check list is rebuilt after the car changes, so its first lap-time line reads
        // differently.
        QVERIFY(f.Form->LayoutCheck->LayoutCheckList->item(0)->text() != before);
        f.Dialogs->CarAnswers = {CarPreset{"Custom", {7.5, 8, 9, 10}}};
        f.Trigger("CarMenu");
        QVERIFY(TrackListHtml(InfoPageOfDesign(*f.Appl)).find("Estimated lap times, car Custom") !=
                std::string::npos);
        QVERIFY(TrackListOfDesign(*f.Appl).find("Estimated lap times") == std::string::npos);
        f.Restart();
        QCOMPARE(f.Appl->RaceCar.Name, std::string("Custom"));
        // Braking 9 and Lateral 10 are the third and fourth values of the custom car set above,
        // read back from the settings after the restart.
        QCOMPARE(f.Appl->RaceCar.Values.Braking, 9.0);
        // Cancelling changes nothing.
        f.Trigger("CarMenu");
        QCOMPARE(f.Appl->RaceCar.Values.Lateral, 10.0);
    }

    void theSpeedTraceDrawsBothLanes() {
        EditFixture f;
        Oval(f);
        f.Trigger("SpeedTraceMenu");
        QCOMPARE(f.Form->SpeedTrace->TrackChoice->count(), 1);
        QCOMPARE(f.Form->SpeedTrace->TrackChoice->itemText(0), QString("Track 1, car 1:32"));
        const QImage chart = f.Form->SpeedTrace->Chart->grab().toImage();
        int red = 0, green = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x) {
                const QColor c = chart.pixelColor(x, y);
                red += c == QColor(Qt::red);
                green += c == QColor(Qt::green);
            }
        // More than 20 pixels in each pure colour shows that both lanes are drawn.
        QVERIFY(red > 20 && green > 20);
        // An open design has no trace.
        f.Design().Tracks[0].DeleteRange(5, 5);
        f.Appl->Changes.Announce({ChangeKind::Track, 0});
        QCOMPARE(f.Form->SpeedTrace->TrackChoice->itemText(0), QString("No closed track"));
    }

    // The cars keep to the lane lines of their colour as the canvas draws
    // them, count their laps, and leave the design and its history alone.
    void theRaceRunsOnTheLanesAndChangesNothing() {
        EditFixture f;
        T_TRACK& track = Oval(f);
        // The repaint at zoom 3 makes the placement match the zoom that FromLaneOfItsColour uses
        // to rebuild the lanes.
        f.Panel().Zoom = 3.0f;
        f.Repaint();
        const int undo = f.UndoCount();
        const bool modified = track.Modified;
        const std::vector<Pose> poses = f.WorldPoses(track);
        f.Trigger("RaceMenu");
        TRaceView& race = *f.Form->Racing;
        QVERIFY(race.Running());
        QVERIFY(f.Action("RaceMenu")->isChecked());
        QCOMPARE(race.Scene().Cars.size(), size_t(2));
        const double lap = race.Racing().Entrants()[0].Lap.LapTime;
        // Twelve ticks of a ninth of a lap each make about 1.33 laps, so the board shows lap 2.
        for (int step = 0; step < 12; ++step) {
            race.Tick(lap / 9);
            for (const CarMark& car : race.Scene().Cars)
                QVERIFY2(FromLaneOfItsColour(f, car) < 1.5, qPrintable(QString::number(step)));
        }
        QVERIFY(race.Scene().Board[0].startsWith("Track 1 lane 1: lap 2, last "));
        // An edit while the cars run starts them again on the new lanes.
        f.Appl->Changes.Announce({ChangeKind::Track, 0});
        QVERIFY(race.Running());
        QVERIFY(f.Action("RaceMenu")->isChecked());
        QCOMPARE(race.Racing().States()[0].Laps, 0);
        // Half a lap past the start of lap 2 means exactly one lap is counted since the restart.
        race.Tick(lap * 1.5);
        QCOMPARE(race.Racing().States()[0].Laps, 1);
        QCOMPARE(f.UndoCount(), undo);
        QCOMPARE(track.Modified, modified);
        const std::vector<Pose> after = f.WorldPoses(track);
        QVERIFY(std::equal(poses.begin(), poses.end(), after.begin(), after.end(), SamePose));
        f.Trigger("CancelEditing"); // Escape
        QVERIFY(!race.Running());
        QVERIFY(!f.Action("RaceMenu")->isChecked());
        QCOMPARE(f.UndoCount(), undo);
    }

    // An undo that opens the track stops a running race without a message.
    void anUndoThatOpensTheTrackStopsTheRaceQuietly() {
        EditFixture f;
        T_TRACK& track = Oval(f);
        // A copy is kept so that the straight can go back in at the same place.
        const T_PART straight = track.Parts[2];
        track.DeleteRange(2, 2);
        PushUndo(*f.Appl, {ChangeKind::Track, 0}, "Lay"); // the track open
        track.InsertCopyAfter(&track.Parts[1], straight);
        PushUndo(*f.Appl, {ChangeKind::Track, 0}, "Lay"); // closed again
        f.Trigger("RaceMenu");
        QVERIFY(f.Form->Racing->Running());
        const size_t messages = f.Dialogs->Messages.size();
        // The undo returns to the open step, which must stop the race without adding a message.
        f.Trigger("UndoButton");
        QVERIFY(!f.Form->Racing->Running());
        QVERIFY(!f.Action("RaceMenu")->isChecked());
        QCOMPARE(f.Dialogs->Messages.size(), messages);
    }

    void withoutAClosedTrackNothingRaces() {
        EditFixture f;
        // Three straights in a row cannot close, so the race refuses to start and says why.
        f.LayStraights(0, 3);
        f.Trigger("RaceMenu");
        QVERIFY(!f.Form->Racing->Running());
        QVERIFY(!f.Action("RaceMenu")->isChecked());
        QVERIFY(f.Dialogs->Messages.back().find("closed track") != std::string::npos);
    }
};

QTEST_MAIN(LapTimesUiTest)
#include "LapTimesUiTest.moc"
