#include "generate/AllLoops.h"
#include "defs/DefinitionsFile.h"
#include "generate/Board.h"
#include "generate/LayoutGenerator.h"
#include "geometry/Placement.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// S132SPORT's 4 standard and 2 half straights, 8 R2 45-degree and 2 R2
// 22.5-degree curves.
struct EveryLoopOf : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    PieceKit Kit;
    std::vector<int64_t> Budget;

    EveryLoopOf() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        Box({{"S350", 4}, {"S175", 2}, {"C2-450", 8}, {"C2-225", 2}});
    }
    void Box(std::initializer_list<std::pair<const char*, int>> box) {
        L_BRAND& brand = *Library->FindBrand("S132SPORT");
        Budget.assign(brand.PartCount, 0);
        for (const auto& [code, count] : box)
            Budget[brand.IndexOfPart(brand.FindCode(code))] = count;
        Kit = KitOf(brand, Budget);
    }
    std::vector<Loop> Loops(const LoopFrame& frame, LoopSearchEnd expected) const {
        std::vector<Loop> loops;
        EXPECT_EQ(EveryLoop(
                      Kit, frame, 100'000'000, [] { return false; },
                      [&](const Loop& loop) { loops.push_back(loop); }),
                  expected);
        return loops;
    }
    // Whether the loop's parts, laid, fit the board in one of the turns the
    // generator tries.
    bool OutlineFits(const Loop& loop, const Board& board) const {
        L_PARTDEF empty;
        const auto design = std::make_unique<T_DESIGN>(&empty);
        SuggestedLayout layout;
        for (const LoopPiece& piece : loop)
            layout.Parts.push_back(PartOf(Kit, piece));
        LayLayout(*design, *Library->FindBrand("S132SPORT"), layout);
        T_TRACK& track = design->Tracks[0];
        for (QuarterDegrees turn = 0; turn < FULL_TURN; turn += 90) {
            track.Angle = turn;
            double dx = 0, dy = 0;
            if (FitFootprint(board, FootprintOf(PlaceTrackAlone(track)), dx, dy))
                return true;
        }
        return false;
    }
    // The joints' spread in the best of the frame's turns, less the frame.
    static double Overhang(const std::vector<Pose>& poses, const LoopFrame& frame) {
        double best = 1e9;
        for (QuarterDegrees turn : frame.Turns) {
            double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            for (const Pose& p : poses) {
                const double x = p.X * CosQ(turn) - p.Y * SinQ(turn);
                const double y = p.X * SinQ(turn) + p.Y * CosQ(turn);
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            best = std::min(best, std::max(maxX - minX - frame.Width, maxY - minY - frame.Height));
        }
        return best;
    }
};

// Frames that hold every loop of the box, and frames that hold some of them
// in one direction only (a frame on end holds the same loops turned).
TEST_F(EveryLoopOf, ASmallBoxComesHomeWithinItsFrameAndItsPieces) {
    struct Case {
        double Width, Height;
        size_t Plans;
    };
    for (const Case c : {Case{200, 100, 6}, Case{150, 95, 4}, Case{95, 150, 4}}) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        const LoopFrame frame{{0, 180, 360, 540}, c.Width, c.Height};
        const std::vector<Loop> loops = Loops(frame, LoopSearchEnd::Complete);
        std::set<std::string> plans;
        for (const Loop& loop : loops)
            plans.insert(PlanKey(Kit, loop));
        EXPECT_EQ(plans.size(), c.Plans);
        for (const Loop& loop : loops) {
            const std::vector<Pose> poses = PosesOf(Kit, loop);
            EXPECT_LE(std::hypot(poses.back().X, poses.back().Y), CLOSING_GAP_MM / 10.0);
            EXPECT_EQ(NormalizeAngle(poses.back().Angle), 0);
            EXPECT_LE(Overhang(poses, frame), 0.0);
            std::vector<int64_t> uses(Kit.Shapes.size(), 0);
            for (const LoopPiece& piece : loop)
                ++uses[piece.Shape];
            for (size_t s = 0; s < uses.size(); ++s)
                EXPECT_LE(uses[s], Kit.Shapes[s].Total);
        }
    }
}

// Only loops that cannot fit are cut off: every plan found in a roomier frame
// whose parts, laid, fit the board is found on the board too.
TEST_F(EveryLoopOf, CutsOffNoLoopWhoseOutlineFits) {
    Box({{"S350", 2}, {"S175", 1}, {"S078", 2}, {"C2-450", 8}, {"C2-225", 2}});
    const std::vector<QuarterDegrees> turns{0, 90, 180, 270, 360, 450, 540, 630};
    std::map<std::string, Loop> roomy;
    for (const Loop& loop : Loops({turns, 165, 125}, LoopSearchEnd::Complete))
        roomy[PlanKey(Kit, loop)] = loop;
    for (const auto& [width, height] : {std::pair{160.0, 110.0}, std::pair{110.0, 150.0},
                                        std::pair{120.0, 120.0}, std::pair{150.0, 95.0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        std::set<std::string> found;
        for (const Loop& loop : Loops({turns, width, height}, LoopSearchEnd::Complete))
            found.insert(PlanKey(Kit, loop));
        const Board board =
            RectangleBoard(width + 2 * BOARD_MARGIN_CM, height + 2 * BOARD_MARGIN_CM);
        size_t fitting = 0;
        for (const auto& [plan, loop] : roomy)
            if (OutlineFits(loop, board)) {
                ++fitting;
                EXPECT_TRUE(found.count(plan)) << plan;
            }
        EXPECT_GE(fitting, 4u);
    }
}

// The search is cut short early: the small box's every loop within a few
// hundred thousand runs tried, on the board and on end, and a box of many
// straights within twice that.
TEST_F(EveryLoopOf, CutsShortEarly) {
    const std::vector<QuarterDegrees> turns{0, 90, 180, 270, 360, 450, 540, 630};
    struct Case {
        double Width, Height;
        long long Steps;
    };
    const auto complete = [&](double width, double height, long long steps) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_EQ(EveryLoop(
                      Kit, {turns, width, height}, steps, [] { return false; }, [](const Loop&) {}),
                  LoopSearchEnd::Complete);
    };
    for (const Case c : {Case{236, 116, 260'000}, Case{160, 110, 120'000}, Case{110, 150, 85'000}})
        complete(c.Width, c.Height, c.Steps);
    // A starter box's straights: long runs across the board end a half at once.
    Box({{"S350", 4}, {"S175", 2}, {"S088", 2}, {"S078", 4}, {"C2-450", 8}});
    complete(236, 116, 560'000);
}

// Curves and no straights: eight make the ring and nothing else (no slack
// at all for where the arcs take the loop); twelve also make the ring kinked
// by a right curve on each side (the kinks must lie opposite to bring it
// home).
TEST_F(EveryLoopOf, CurvesAloneCloseKinkedOnlyWhereTheKinksCancel) {
    struct Case {
        int Curves;
        size_t Plans;
        bool Kinked;
    };
    for (const Case c : {Case{8, 1, false}, Case{12, 2, true}}) {
        SCOPED_TRACE(c.Curves);
        Box({{"C2-450", c.Curves}});
        std::set<std::string> plans;
        bool kinked = false;
        for (const Loop& loop : Loops({{0, 180, 360, 540}, 400, 400}, LoopSearchEnd::Complete)) {
            const std::vector<Pose> poses = PosesOf(Kit, loop);
            EXPECT_LE(std::hypot(poses.back().X, poses.back().Y), CLOSING_GAP_MM / 10.0);
            EXPECT_LE(loop.size(), static_cast<size_t>(c.Curves));
            plans.insert(PlanKey(Kit, loop));
            kinked |= std::any_of(loop.begin(), loop.end(),
                                  [&](const LoopPiece& p) { return LeftTurn(Kit, p) < 0; });
        }
        EXPECT_EQ(kinked, c.Kinked);
        EXPECT_EQ(plans.size(), c.Plans); // the ring; five left, one right, five left, one right
    }
}

// Tight and wide quarter turns in turn make a rounded square of curves alone:
// the arcs still to come are not all of the first radius.
TEST_F(EveryLoopOf, CurvesOfTwoRadiiCloseTogether) {
    Box({{"C1-450", 4}, {"C2-450", 4}});
    bool mixed = false;
    for (const Loop& loop : Loops({{0, 180, 360, 540}, 400, 400}, LoopSearchEnd::Complete)) {
        const std::vector<Pose> poses = PosesOf(Kit, loop);
        EXPECT_LE(std::hypot(poses.back().X, poses.back().Y), CLOSING_GAP_MM / 10.0);
        mixed |= std::adjacent_find(loop.begin(), loop.end(),
                                    [](const LoopPiece& a, const LoopPiece& b) {
                                        return a.Shape != b.Shape;
                                    }) != loop.end();
    }
    EXPECT_TRUE(mixed);
}

// Every joint of a run of one curve, either hand, lies where its heading
// puts it on the circle about the curve's centre.
TEST_F(EveryLoopOf, CurveJointsLieRoundTheirCentre) {
    for (int shape = Kit.FirstCurve(); shape < static_cast<int>(Kit.Shapes.size()); ++shape)
        for (uint8_t hand : {PS_LEFT, PS_RIGHT}) {
            const LoopPiece curve{shape, hand, 0};
            const Offset centre = CurveCentre(Kit, curve);
            EXPECT_GT(std::hypot(centre.X, centre.Y), 10.0);
            const Loop run = CurveRun(shape, 7, hand);
            for (const Pose& at : PosesOf(Kit, run)) {
                const Offset turned = Rotated(centre, at.Angle);
                EXPECT_NEAR(at.X, centre.X - turned.X, 0.01) << at.Angle;
                EXPECT_NEAR(at.Y, centre.Y - turned.Y, 0.01) << at.Angle;
            }
        }
}

TEST_F(EveryLoopOf, NothingInAFrameSmallerThanItsSmallestRing) {
    EXPECT_TRUE(Loops({{0, 180, 360, 540}, 60, 60}, LoopSearchEnd::Complete).empty());
}

TEST_F(EveryLoopOf, GivesUpWhenTooLargeOrStopped) {
    const LoopFrame frame{{0, 180, 360, 540}, 400, 200};
    const auto none = [](const Loop&) {};
    EXPECT_EQ(EveryLoop(
                  Kit, frame, 1000, [] { return false; }, none),
              LoopSearchEnd::TooLarge);
    EXPECT_EQ(EveryLoop(
                  Kit, frame, 100'000'000, [] { return true; }, none),
              LoopSearchEnd::Stopped);
}

} // namespace
