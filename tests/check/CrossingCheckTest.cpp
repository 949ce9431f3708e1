#include "check/Crossing.h"
#include "check/LayoutCheck.h"
#include "defs/DefinitionsFile.h"
#include "defs/SharedPiece.h"
#include "design/LayoutText.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Two roads of the shipped systems laid through each other at right angles,
// their middles on one point: a figure-eight's crossing, built of whatever
// parts a racer dragged there.
struct CrossingFixture : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design;

    CrossingFixture() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
    }
    L_BRAND& Brand(const char* name) {
        Design = std::make_unique<T_DESIGN>(&EmptyDef);
        Design->SetDesignBrand(Library->FindBrand(name));
        return *Design->Brand;
    }
    L_PARTDEF* Part(const char* code) { return Design->Brand->FindCode(code); }
    T_TRACK& Lay(const char* code, float x, float y, QuarterDegrees angle, int8_t height = 0) {
        T_TRACK& track = *Design->AllocateTrack();
        track.X = x;
        track.Y = y;
        track.Angle = angle;
        track.InsertCopyAfter(nullptr, T_PART{height, 0, Part(code)});
        return track;
    }
    static CrossingAxis Axis(T_TRACK& track) { return AxisOf(PlaceTrackAlone(track).Entries[0]); }
    // A road of one part through another at x, y.
    void Cross(const char* first, const char* second, float x, float y, int8_t height = 0) {
        T_TRACK& a = Lay(first, x, y, 0);
        T_TRACK& b = Lay(second, x, y, 360, height);
        const CrossingAxis at = Axis(a), other = Axis(b);
        b.X += at.CentreX - other.CentreX;
        b.Y += at.CentreY - other.CentreY;
        ASSERT_TRUE(IsCrossing(Axis(a), Axis(b)));
    }
    int64_t ToBuy(const CheckResult& result, const std::string& code) {
        for (const MissingPart& missing : result.Shopping)
            if (missing.Code == code)
                return missing.Missing;
        return 0;
    }
};

} // namespace

// Only crossing pieces may cross: two plain straights crossing at one height
// overlap, and the check names the crossing piece that belongs there.
TEST_F(CrossingFixture, PlainStraightsCrossingAreAnOverlapThatWantsTheCrossingPiece) {
    const struct {
        const char* System;
        const char* Straight;
        const char* Piece;
        int64_t PiecesPerCrossing; // an X piece, or one crossing piece per road
    } systems[] = {{"S132SPORT", "S350", "X350A", 1}, {"W124WIDE", "S345", "X518", 2}};
    for (const auto& system : systems) {
        Brand(system.System);
        Cross(system.Straight, system.Straight, 0, 0);
        Cross(system.Straight, system.Straight, 500, 0);
        CheckResult result = CheckDesign(*Design);
        ASSERT_EQ(result.Overlaps.size(), 2u) << system.System;
        EXPECT_EQ(result.Overlaps[0].CrossingPiece, system.Piece);
        EXPECT_TRUE(result.Crossings.empty());
        EXPECT_EQ(ToBuy(result, system.Piece), 2 * system.PiecesPerCrossing) << system.System;
        Part(system.Piece)->Stock = 2;
        result = CheckDesign(*Design);
        EXPECT_EQ(ToBuy(result, system.Piece), 2 * system.PiecesPerCrossing - 2);
        EXPECT_FALSE(result.Clean());
    }
}

TEST_F(CrossingFixture, NoCrossingPieceNoProposalAndABridgeIsNoOverlap) {
    Brand("F132FLEX");
    ASSERT_EQ(CrossingPieceOf(*Design->Brand), nullptr);
    const char* straight = Design->Brand->Parts[0].Code.c_str();
    Cross(straight, straight, 0, 0);
    CheckResult result = CheckDesign(*Design);
    ASSERT_EQ(result.Overlaps.size(), 1u);
    EXPECT_EQ(result.Overlaps[0].CrossingPiece, "");
    Brand("S132SPORT");
    Cross("S350", "S350", 0, 0, 1);
    EXPECT_TRUE(CheckDesign(*Design).Overlaps.empty());
}

// One X piece carries both roads whichever half was dragged into each; its
// halves that do not cross each other are pieces of their own.
TEST_F(CrossingFixture, OneXPieceForEachPairOfHalvesThatCross) {
    const struct {
        const char* First;
        const char* Second;
        bool Crossing;
        int64_t Pieces;
    } cases[] = {{"X350A", "X350B", true, 1},
                 {"X350A", "X350A", true, 1},
                 {"X350B", "X350B", true, 1},
                 {"X350B", "X350A", true, 1},
                 {"X350A", "X350B", false, 2}};
    for (const auto& c : cases) {
        Brand("S132SPORT");
        Part("X350A")->Stock = 1;
        if (c.Crossing) {
            Cross(c.First, c.Second, 0, 0);
        } else {
            Lay(c.First, 0, 0, 0);
            Lay(c.Second, 300, 0, 0);
        }
        const CheckResult result = CheckDesign(*Design);
        EXPECT_TRUE(result.Overlaps.empty()) << c.First << " " << c.Second;
        EXPECT_EQ(result.Crossings.size(), c.Crossing ? 1u : 0u);
        EXPECT_EQ(ToBuy(result, "X350A"), c.Pieces - 1) << c.First << " " << c.Second;
        EXPECT_EQ(ToBuy(result, "X350B"), 0);
    }
}

// A crossing piece through a plain straight is still an overlap: the other
// road wants its half too; the X piece is counted once.
TEST_F(CrossingFixture, AHalfThroughAPlainStraightOverlaps) {
    Brand("S132SPORT");
    Cross("X350A", "S350", 0, 0);
    const CheckResult result = CheckDesign(*Design);
    ASSERT_EQ(result.Overlaps.size(), 1u);
    EXPECT_EQ(result.Overlaps[0].CrossingPiece, "X350A");
    EXPECT_EQ(ToBuy(result, "X350A"), 1);
}

// The two ends of an open track are not joined: a half-built eight's second
// road through its first is one X piece, and an open track that runs back
// over its first part overlaps it.
TEST_F(CrossingFixture, TheEndsOfAnOpenTrackAreNotNeighbours) {
    Brand("S132SPORT");
    const auto lay = [&](const char* text) {
        T_TRACK& track = *Design->AllocateTrack();
        for (const T_PART& part : ReadLayoutText(*Design->Brand, text).Parts)
            track.InsertCopyAfter(nullptr, part);
    };
    lay("X350A C1-450L S078 S088 C1-450L S078 C1-900HL C2-900L X350B");
    CheckResult result = CheckDesign(*Design);
    ASSERT_FALSE(result.Tracks[0].Closed);
    EXPECT_EQ(result.Crossings.size(), 1u);
    EXPECT_EQ(ToBuy(result, "X350A"), 1);
    EXPECT_TRUE(result.Overlaps.empty());

    Brand("S132SPORT");
    lay("S350 4*C2-450L S350 4*C2-450L S175");
    result = CheckDesign(*Design);
    ASSERT_FALSE(result.Tracks[0].Closed);
    ASSERT_EQ(result.Overlaps.size(), 1u);
    EXPECT_EQ(result.Overlaps[0].A.Index, 0);
    EXPECT_EQ(result.Overlaps[0].B.Index, 10);
}
