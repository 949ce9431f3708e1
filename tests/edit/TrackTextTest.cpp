#include "edit/TrackText.h"
#include "EditFixture.h"
#include "design/LayoutText.h"

#include <QClipboard>

// Track > Lay from Text... and Copy as Text in the window.
class TrackTextTest : public QObject {
    Q_OBJECT

    static QStringList Codes(const T_TRACK& track) {
        QStringList codes;
        for (int i = 0; i < track.PartCount; ++i)
            codes << QString::fromStdString(track.Parts[i].Def->Code);
        return codes;
    }

  private slots:
    // A new design's empty track takes the text; the laid parts are the
    // selection and one step of undo.
    void aTextLaysIntoTheEmptyTrack() {
        EditFixture f;
        f.Panel().SelectedTrack = nullptr;
        f.Dialogs->LineAnswers = {"S350 2*C2-450L S175^1"};
        f.Trigger("LayFromTextMenu");
        const T_TRACK& track = f.Design().Tracks[0];
        QCOMPARE(Codes(track), QStringList({"S350", "C2-450", "C2-450", "S175"}));
        QCOMPARE(track.Parts[1].Status, PS_LEFT);
        QCOMPARE(int(track.Parts[3].Height), 1);
        QCOMPARE(f.Design().TrackCount(), 1);
        QCOMPARE(f.Panel().SelectedTrack, &track);
        QCOMPARE(f.Panel().SelectionFirst, 0);
        QCOMPARE(f.Panel().SelectionLast, 3);
        QCOMPARE(f.UndoCount(), 1);
        f.Trigger("UndoItemMenu");
        QVERIFY(f.Design().Tracks[0].HoldsOnlyEmptyPart());
    }

    // With a track's end selected the text goes on at that end; at its start
    // it runs into the first part, which stays where it lies.
    void aTextGoesOnAtTheSelectedEnd() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350", "C2-450", "S350"});
        f.Select(track, 2, 2);
        QCOMPARE(LayText(*f.Appl, "S088 S078"), std::string());
        QCOMPARE(Codes(track), QStringList({"S350", "C2-450", "S350", "S088", "S078"}));
        QCOMPARE(f.Panel().SelectionFirst, 3);
        QCOMPARE(f.Panel().SelectionLast, 4);
        const Pose first = f.WorldPoses(track)[0];
        f.Select(track, 0, 0);
        QCOMPARE(LayText(*f.Appl, "C1-450R S175"), std::string());
        QCOMPARE(Codes(track),
                 QStringList({"C1-450", "S175", "S350", "C2-450", "S350", "S088", "S078"}));
        QCOMPARE(f.Panel().SelectionFirst, 0);
        QCOMPARE(f.Panel().SelectionLast, 1);
        QVERIFY(SamePose(f.WorldPoses(track)[2], first));
        QCOMPARE(f.UndoCount(), 2);
    }

    // A text it cannot lay changes nothing and is offered again for mending.
    void aBadTextIsSaidAndOfferedAgain() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350"});
        f.Select(track, 0, 0);
        f.Dialogs->LineAnswers = {"S175 C2-450X", "S175 C2-450R"};
        f.Trigger("LayFromTextMenu");
        QCOMPARE(f.Dialogs->Messages.size(), size_t(1));
        QCOMPARE(f.Dialogs->Messages[0],
                 std::string("Unknown part code C2-450X (token 2 at character 6) in S132SPORT."));
        QCOMPARE(f.Dialogs->LinesShown, std::vector<std::string>({"", "S175 C2-450X"}));
        QCOMPARE(Codes(track), QStringList({"S350", "S175", "C2-450"}));
        QCOMPARE(f.UndoCount(), 1); // the bad text took no step
        // Cancelled: nothing laid, nothing said.
        f.Trigger("LayFromTextMenu");
        QCOMPARE(track.PartCount, 3);
        QCOMPARE(f.Dialogs->Messages.size(), size_t(1));
    }

    void fullTracksAndTrackSlotsRefuse() {
        EditFixture f;
        T_TRACK& track = f.LayStraights(0, MAX_TRACK_PARTS - 1);
        f.Select(track, MAX_TRACK_PARTS - 2, MAX_TRACK_PARTS - 2);
        QCOMPARE(LayText(*f.Appl, "2*S350"),
                 std::string("You cannot add any more parts to this track (max 2000) !"));
        QCOMPARE(track.PartCount, MAX_TRACK_PARTS - 1);
        QCOMPARE(LayText(*f.Appl, "S350"), std::string());
        for (int slot = 1; slot < MAX_TRACKS; ++slot)
            f.Lay(slot, {"S350"});
        f.Panel().SelectedTrack = nullptr;
        QCOMPARE(LayText(*f.Appl, "S350"),
                 std::string("You cannot add any more tracks (max 32) !"));
    }

    // Copy as Text puts the selected track on the clipboard in the grammar
    // the laying reads.
    void aTrackCopiedAsTextLaysTheSameParts() {
        EditFixture f;
        T_TRACK& track = f.Lay(0, {"S350", "S350", "C2-450", "X350A"});
        track.Parts[2].Status = PS_RIGHT | PS_OUTER_BORDER;
        track.Parts[3].Height = -1;
        f.Panel().SelectedTrack = nullptr;
        f.Trigger("CopyAsTextMenu");
        QCOMPARE(f.Dialogs->Messages.back(), std::string("Select a track to copy it as text."));
        f.Select(track, 1, 1);
        f.Trigger("CopyAsTextMenu");
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, QString("2*S350 C2-450R/O X350A^-1"));
        f.Panel().SelectedTrack = nullptr;
        QCOMPARE(LayText(*f.Appl, copied.toStdString()), std::string());
        const T_TRACK& again = *f.Panel().SelectedTrack;
        QVERIFY(&again != &track);
        QCOMPARE(TrackText(again), copied.toStdString());
    }
};

QTEST_MAIN(TrackTextTest)
#include "TrackTextTest.moc"
