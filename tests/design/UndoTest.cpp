#include "design/Undo.h"
#include "TestLibrary.h"

#include <gtest/gtest.h>

namespace {

struct UndoFixture : ::testing::Test {
    TestLibrary Lib;
    std::unique_ptr<T_DESIGN> Design = Lib.NewDesign();
    std::unique_ptr<T_UNDO> History = std::make_unique<T_UNDO>(&Lib.EmptyDef);

    // An edit that leaves its number in the design: n tracks in use.
    void EditTo(int n) {
        Design->ClearDesign();
        for (int i = 0; i < n; ++i)
            Design->AllocateTrack();
        History->PushUndo(*Design);
    }
};

} // namespace

TEST_F(UndoFixture, ResetDisablesBothAndUndoThenDoesNothing) {
    Design->AllocateTrack();
    History->ResetUndo(*Design);
    EXPECT_FALSE(History->UndoEnabled());
    EXPECT_FALSE(History->RedoEnabled());
    EXPECT_FALSE(History->Undo(*Design));
    EXPECT_EQ(Design->TrackCount(), 1);
    EXPECT_FALSE(History->UndoEnabled());
    EXPECT_FALSE(History->RedoEnabled());
}

// Thousands of steps back, each named; beyond the limit the oldest go first.
TEST_F(UndoFixture, TheHistoryKeepsItsStepsAndDropsTheOldestBeyond) {
    T_TRACK& track = *Design->AllocateTrack();
    History->ResetUndo(*Design);
    const int pushes = UNDO_STEPS + 5;
    for (int n = 1; n <= pushes; ++n) {
        track.X = static_cast<float>(n);
        History->PushUndo(*Design, "Move " + std::to_string(n));
    }
    EXPECT_EQ(History->UndoCount(), UNDO_STEPS);
    EXPECT_EQ(History->UndoStep(), "Move " + std::to_string(pushes));
    EXPECT_EQ(History->RedoStep(), "");
    int undone = 0;
    while (History->Undo(*Design))
        ++undone;
    EXPECT_EQ(undone, UNDO_STEPS);
    EXPECT_EQ(track.X, 5.0f); // the first five steps are gone
    EXPECT_EQ(History->UndoStep(), "");
    EXPECT_EQ(History->RedoStep(), "Move 6");
    ASSERT_TRUE(History->Redo(*Design));
    EXPECT_EQ(track.X, 6.0f);
    EXPECT_EQ(History->UndoStep(), "Move 6");
    while (History->Redo(*Design)) {
    }
    EXPECT_EQ(track.X, static_cast<float>(pushes));
}

// A step on one track keeps only that track anew; the memory cap drops the
// oldest steps of a large design, never the last one.
TEST_F(UndoFixture, StepsShareUnchangedTracksAndKeepToTheMemoryCap) {
    for (int t = 0; t < MAX_TRACKS; ++t) {
        T_TRACK& track = *Design->AllocateTrack();
        track.PartCount = MAX_TRACK_PARTS;
        track.Parts.fill(T_PART{0, 0, Lib.S});
    }
    History->ResetUndo(*Design);
    const size_t whole = History->KeptBytes();
    EXPECT_GE(whole, MAX_TRACKS * MAX_TRACK_PARTS * sizeof(T_PART));
    Design->Tracks[7].Parts[100].Height = 1;
    History->PushUndo(*Design, "Raise");
    const size_t step = History->KeptBytes() - whole;
    EXPECT_GE(step, MAX_TRACK_PARTS * sizeof(T_PART));
    EXPECT_LT(step, 2 * MAX_TRACK_PARTS * sizeof(T_PART)); // one track, not 32
    // Every track changed at every step: about whole per step.
    const int steps = static_cast<int>(UNDO_BYTES / whole) + 20;
    for (int n = 0; n < steps; ++n) {
        for (T_TRACK& track : Design->Tracks)
            track.Parts[0].Height = static_cast<int8_t>(n % 100);
        History->PushUndo(*Design, "Raise");
    }
    EXPECT_LE(History->KeptBytes(), UNDO_BYTES);
    EXPECT_LT(History->UndoCount(), steps);
    EXPECT_GT(History->UndoCount(), steps - 40);
    ASSERT_TRUE(History->Undo(*Design));
    EXPECT_EQ(Design->Tracks[31].Parts[0].Height, (steps - 2) % 100);
}

TEST_F(UndoFixture, PushAfterUndoDiscardsRedo) {
    History->ResetUndo(*Design);
    EditTo(1);
    EditTo(2);
    History->Undo(*Design);
    EXPECT_TRUE(History->RedoEnabled());
    EditTo(5);
    EXPECT_FALSE(History->RedoEnabled());
    EXPECT_TRUE(History->UndoEnabled());
    EXPECT_FALSE(History->Redo(*Design));
    EXPECT_EQ(Design->TrackCount(), 5);
    History->Undo(*Design);
    EXPECT_EQ(Design->TrackCount(), 1);
}

TEST_F(UndoFixture, RestoresFileNameAndSavedState) {
    Design->FileName = "saved.tr3";
    Design->AllocateTrack();
    Design->SetModified(false);
    History->ResetUndo(*Design);
    Design->FileName = "other.tr3";
    Append(Design->Tracks[0], {Lib.S});
    History->PushUndo(*Design);
    EXPECT_TRUE(Design->IsModified());
    History->Undo(*Design);
    EXPECT_EQ(Design->FileName, "saved.tr3");
    EXPECT_FALSE(Design->IsModified());
    EXPECT_TRUE(Design->Tracks[0].HoldsOnlyEmptyPart());
}

// A change that records no step of its own (a quick turn) is undone with the
// edit before it, and a redo brings both back.
TEST_F(UndoFixture, RedoBringsBackWhatChangedSinceTheLastRecord) {
    History->ResetUndo(*Design);
    EditTo(1);
    Design->SetTrackAngle(&Design->Tracks[0], 720);
    ASSERT_TRUE(History->Undo(*Design));
    EXPECT_EQ(Design->TrackCount(), 0);
    ASSERT_TRUE(History->Redo(*Design));
    EXPECT_EQ(Design->TrackCount(), 1);
    EXPECT_EQ(Design->Tracks[0].Angle, 720);
}

// Before any reset the history starts from an empty design, as it always did.
TEST_F(UndoFixture, UndoBeforeAnyResetGoesBackToAnEmptyDesign) {
    EditTo(3);
    ASSERT_TRUE(History->Undo(*Design));
    EXPECT_EQ(Design->TrackCount(), 0);
    ASSERT_TRUE(History->Redo(*Design));
    EXPECT_EQ(Design->TrackCount(), 3);
}
