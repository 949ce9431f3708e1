#include "UnlimitedKit.h"
#include "check/LayoutCheck.h"
#include "generate/LoopMoves.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int HALF = FULL_TURN / 2;

struct RacerShapes : UnlimitedKit {
    // Four standard straights and a half turn of R2 curves, laid twice.
    Loop Oval() const {
        const int straight = Shape("S350"), curve = Shape("C2-450");
        Loop half(4, LoopPiece{straight, 0, 0});
        const Loop bend = CurveRun(curve, 4, PS_LEFT);
        half.insert(half.end(), bend.begin(), bend.end());
        return Doubled(half);
    }
    static bool Closes(const PieceKit& kit, const Loop& loop) {
        const Pose end = PosesOf(kit, loop).back();
        return std::hypot(end.X, end.Y) <= CLOSING_GAP_MM / 10.0 && NormalizeAngle(end.Angle) == 0;
    }
    // Closed and clear of itself, as the check says.
    bool Sound(const Loop& loop) {
        Lay(loop);
        const CheckResult check = CheckDesign(*Design);
        return check.Tracks[0].Closed && check.Overlaps.empty();
    }
    int CurvePieces(const Loop& loop) const {
        return static_cast<int>(std::count_if(
            loop.begin(), loop.end(), [&](const LoopPiece& p) { return LeftTurn(Kit, p) != 0; }));
    }
};

// The longest run of curves of one shape and hand: its turn, quarter degrees.
int LongestArc(const PieceKit& kit, const Loop& loop, int shape, uint8_t hand) {
    int longest = 0, run = 0;
    for (const LoopPiece& piece : loop) {
        run = piece.Shape == shape && piece.Hand == hand ? run + std::abs(LeftTurn(kit, piece)) : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(RacerShapes, TheTightestCurveThatMakesATurn) {
    const int tightest = TightestCurve(Kit, HALF);
    ASSERT_GE(tightest, Kit.FirstCurve());
    for (int c = Kit.FirstCurve(); c < static_cast<int>(Kit.Shapes.size()); ++c) {
        if (HALF % Kit.Shapes[c].Def().CurveAngle == 0) {
            EXPECT_LE(Kit.Shapes[tightest].Def().CurveInnerRadius,
                      Kit.Shapes[c].Def().CurveInnerRadius);
        }
    }
    // A turn no curve makes: none.
    EXPECT_EQ(TightestCurve(Kit, 7), -1);
}

// Each figure added to an oval at two places heading opposite ways keeps it
// closed, and is there: a chicane four curves of one shape turning left,
// right, right, left (or mirrored); a double-back two hairpins of the
// tightest curves turning opposite ways.
TEST_F(RacerShapes, ChicanesAndDoubleBacksKeepALoopClosed) {
    const Loop oval = Oval();
    const int tight = TightestCurve(Kit, HALF);
    int bothWays = 0;
    size_t longestBack = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        LoopRandom random(seed);
        const Loop chicanes = WithChicanes(Kit, oval, random);
        ASSERT_FALSE(chicanes.empty());
        EXPECT_TRUE(Closes(Kit, chicanes));
        EXPECT_EQ(CurvePieces(chicanes), CurvePieces(oval) + 8);
        // Into the loop's turn first: two changes each; out of it first: four.
        const int changes = DirectionChanges(Kit, chicanes);
        EXPECT_TRUE(changes == 4 || changes == 8) << changes;
        bothWays |= 1 << (changes / 4 - 1);
        const Loop doubleBacks = WithDoubleBacks(Kit, oval, random);
        ASSERT_FALSE(doubleBacks.empty());
        EXPECT_TRUE(Closes(Kit, doubleBacks));
        EXPECT_GE(LongestArc(Kit, doubleBacks, tight, PS_LEFT), HALF);
        EXPECT_GE(LongestArc(Kit, doubleBacks, tight, PS_RIGHT), HALF);
        EXPECT_EQ(DirectionChanges(Kit, doubleBacks), 4);
        // Between its hairpins a double-back runs back up to three straights.
        const size_t hairpin = static_cast<size_t>(HALF / Kit.Shapes[tight].Def().CurveAngle);
        const size_t back = (doubleBacks.size() - oval.size()) / 2 - 2 * hairpin;
        EXPECT_LE(back, 3u);
        longestBack = std::max(longestBack, back);
        for (const Loop* loop : {&chicanes, &doubleBacks})
            EXPECT_TRUE(std::all_of(loop->begin(), loop->end(),
                                    [](const LoopPiece& p) { return p.Height == 0; }));
    }
    EXPECT_EQ(bothWays, 3);
    EXPECT_EQ(longestBack, 3u);
}

// A box of curves alone still makes double-backs (nothing runs back between
// the hairpins) and chicanes on its ring.
TEST_F(RacerShapes, CurvesAloneMakeDoubleBacksAndChicanes) {
    std::vector<int64_t> budget(Brand->PartCount, 0);
    for (const char* code : {"C1-450", "C2-450"})
        budget[Brand->IndexOfPart(Brand->FindCode(code))] = 40;
    const PieceKit curves = KitOf(*Brand, budget);
    ASSERT_EQ(curves.FirstCurve(), 0);
    const int wide =
        curves.Shapes[0].Def().CurveInnerRadius > curves.Shapes[1].Def().CurveInnerRadius ? 0 : 1;
    const Loop ring = Doubled(CurveRun(wide, 4, PS_LEFT));
    LoopRandom random(3);
    const Loop doubleBacks = WithDoubleBacks(curves, ring, random);
    ASSERT_FALSE(doubleBacks.empty());
    EXPECT_TRUE(Closes(curves, doubleBacks));
    EXPECT_EQ(doubleBacks.size(), ring.size() + 16u); // two hairpins of four each, twice
    const Loop chicanes = WithChicanes(curves, ring, random);
    ASSERT_FALSE(chicanes.empty());
    EXPECT_TRUE(Closes(curves, chicanes));
}

TEST_F(RacerShapes, NothingToAddToALoopWithoutOppositeHeadings) {
    LoopRandom random(1);
    const Loop quarter = CurveRun(Shape("C2-450"), 2, PS_LEFT);
    EXPECT_TRUE(WithChicanes(Kit, quarter, random).empty());
    EXPECT_TRUE(WithDoubleBacks(Kit, quarter, random).empty());
}

// Dog-bones close, waist in twice, bulge 270 degrees at each end, and the
// wider curves make some that lie clear of themselves.
TEST_F(RacerShapes, DogBonesCloseAndSomeAreClearOfThemselves) {
    int bones = 0, clear = 0;
    DogBoneSeeds(Kit, 150, [&](const Loop& loop) {
        ++bones;
        EXPECT_TRUE(Closes(Kit, loop));
        EXPECT_EQ(DirectionChanges(Kit, loop), 4);
        int bulge = 0;
        for (int c = Kit.FirstCurve(); c < static_cast<int>(Kit.Shapes.size()); ++c)
            bulge = std::max(bulge, LongestArc(Kit, loop, c, PS_LEFT));
        EXPECT_EQ(bulge, 3 * FULL_TURN / 4);
        clear += Sound(loop);
    });
    EXPECT_GT(bones, 0);
    EXPECT_GT(clear, 0);
    EXPECT_LT(clear, bones); // the tightest bulbs bring the waist onto itself
}

} // namespace
