#include "generate/LoopRamps.h"
#include "UnlimitedKit.h"
#include "check/HeightCheck.h"

namespace {

TEST(OverpassLevel, ClearanceAndDeckInWholeLevels) {
    struct Case {
        float Level, Deck, Clearance;
        int Levels;
    };
    for (const Case c : {Case{25, 10, 60, 3}, Case{25, 15, 60, 3}, Case{25, 16, 60, 4},
                         Case{12.5f, 6, 32, 4}, Case{40, 10, 20, 1}}) {
        SystemHeights heights;
        heights.LevelMm = c.Level;
        heights.DeckMm = c.Deck;
        heights.ClearanceMm = c.Clearance;
        EXPECT_EQ(OverpassLevel(heights), c.Levels)
            << c.Level << " " << c.Deck << " " << c.Clearance;
    }
}

struct Ramps : UnlimitedKit {
    SystemHeights Heights = DefaultHeightsFor(*Brand);

    // An oval: a run of straights of one code and a half turn of R2 curves,
    // laid twice; two pieces raised from raised on.
    Loop Oval(const char* straight, int straights, size_t raised = 0) const {
        Loop half(static_cast<size_t>(straights), LoopPiece{Shape(straight), 0, 0});
        const Loop bend = CurveRun(Shape("C2-450"), 4, PS_LEFT);
        half.insert(half.end(), bend.begin(), bend.end());
        Loop loop = Doubled(half);
        loop[raised].Height = loop[raised + 1].Height = 1;
        return loop;
    }
    // The gradients the check finds on the loop laid as a design.
    std::vector<GradientFinding> Gradients(const Loop& loop) {
        Lay(loop);
        std::vector<GradientFinding> found;
        CheckGradients(ProfileOf(Design->Tracks[0], true, Heights.LevelMm), 0, Heights, found);
        return found;
    }
};

// Long straights: half a level a piece, the shortest ramp there is; no
// climb steeper than comfortable; the rest on the floor.
TEST_F(Ramps, FromThePassDownBothWaysNoSteeperThanComfortable) {
    Loop loop = Oval("S350", 16, 7);
    ASSERT_TRUE(WithRamps(Kit, Heights, loop));
    EXPECT_EQ(loop[7].Height, 3);
    EXPECT_EQ(loop[8].Height, 3);
    const std::vector<int> ramp{2, 2, 1, 1, 0, 0};
    for (size_t k = 0; k < ramp.size(); ++k) {
        EXPECT_EQ(loop[9 + k].Height, ramp[k]) << "ahead " << k;
        EXPECT_EQ(loop[6 - k].Height, ramp[k]) << "behind " << k;
    }
    for (size_t k = 15; k < loop.size(); ++k)
        EXPECT_EQ(loop[k].Height, 0) << k;
    EXPECT_TRUE(Gradients(loop).empty());
}

// Half straights by the pass cannot climb comfortably: the ramp waits for the
// long ones beyond them (each piece's own length counts).
TEST_F(Ramps, ShortPiecesByThePassStayLevelWithIt) {
    const int main = Shape("S350"), half = Shape("S175");
    Loop side{{main, 0, 1}, {main, 0, 1}, {half, 0, 0}, {half, 0, 0}};
    side.insert(side.end(), 8, LoopPiece{main, 0, 0});
    const Loop bend = CurveRun(Shape("C2-450"), 4, PS_LEFT);
    side.insert(side.end(), bend.begin(), bend.end());
    Loop loop = Doubled(side);
    for (size_t k = 16; k < loop.size(); ++k)
        loop[k].Height = 0; // the second side's pass stays on the floor
    ASSERT_TRUE(WithRamps(Kit, Heights, loop));
    EXPECT_EQ(loop[2].Height, 3);
    EXPECT_EQ(loop[3].Height, 3);
    EXPECT_EQ(loop[11].Height, 0);
    EXPECT_TRUE(Gradients(loop).empty());
}

// Half straights cannot climb half a level comfortably (12.5 mm over 17.5 cm):
// their ramps are as steep as the cars manage, and no steeper.
TEST_F(Ramps, SteeperWithinTheMaximumWhereComfortIsTooLong) {
    Loop loop = Oval("S175", 12);
    ASSERT_TRUE(WithRamps(Kit, Heights, loop));
    EXPECT_EQ(loop[0].Height, 3);
    const std::vector<GradientFinding> found = Gradients(loop);
    EXPECT_FALSE(found.empty());
    for (const GradientFinding& steep : found)
        EXPECT_FALSE(steep.BeyondMaximum) << steep.Index << ": " << steep.Percent << " %";
}

TEST_F(Ramps, NoneWithoutOneRaisedRunOrWithoutRoomForBoth) {
    Loop flat = Oval("S350", 10);
    flat[0].Height = flat[1].Height = 0;
    EXPECT_FALSE(WithRamps(Kit, Heights, flat));
    Loop two = Oval("S350", 10);
    two[5].Height = 1;
    EXPECT_FALSE(WithRamps(Kit, Heights, two));
    // Too few pieces for both ramps; pieces too short to climb at all.
    for (Loop loop : {Oval("S350", 2), Oval("S078", 12)}) {
        const Loop before = loop;
        EXPECT_FALSE(WithRamps(Kit, Heights, loop));
        EXPECT_EQ(loop, before);
    }
}

} // namespace
