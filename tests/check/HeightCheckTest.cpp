#include "check/HeightCheck.h"
#include "check/Crossing.h"
#include "defs/DefinitionsFile.h"
#include "design/LayoutText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Tracks of the shipped S132SPORT system laid from text, at 25 mm a level.
struct Heights : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design;
    SystemHeights S132;

    Heights() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        Design = std::make_unique<T_DESIGN>(&EmptyDef);
        Design->SetDesignBrand(Library->FindBrand("S132SPORT"));
        S132 = DefaultHeightsFor(*Design->Brand);
        for (int i = 0; i < Design->Brand->PartCount; ++i)
            Design->Brand->Parts[i].Stock = 100;
    }
    T_TRACK& Lay(const std::string& text, float x = 0, float y = 0, QuarterDegrees angle = 0) {
        const LayoutTextResult read = ReadLayoutText(*Design->Brand, text);
        EXPECT_EQ(read.Error, "");
        T_TRACK& track = *Design->AllocateTrack();
        track.X = x;
        track.Y = y;
        track.Angle = angle;
        for (const T_PART& part : read.Parts)
            track.InsertCopyAfter(nullptr, part);
        return track;
    }
    TrackProfile Profile(const std::string& text, bool closed = false) {
        return ProfileOf(Lay(text), closed, S132.LevelMm);
    }
};

// A figure-eight of S132SPORT whose first road runs over the second on the
// levels given for the upper road's half from the bridge outwards; the
// other half mirrors it.
std::string BridgeEight(const std::vector<int>& levels) {
    const char* upper[] = {"S350", "S350", "S350", "S350", "S350", "S175"};
    auto at = [&](size_t i) {
        return std::string(upper[i]) + (levels[i] ? "^" + std::to_string(levels[i]) : "");
    };
    std::string text;
    for (size_t i = 0; i < 6; ++i)
        text += at(i) + " ";
    const std::string lobe = "3*C2-450%1 4*S350 2*S175 4*S078 3*C2-450%1 ";
    auto turn = [&](const char* hand) {
        std::string t = lobe;
        for (size_t p; (p = t.find("%1")) != std::string::npos;)
            t.replace(p, 2, hand);
        return t;
    };
    text += turn("R") + "S175 4*S350 S350 4*S350 S175 " + turn("L");
    for (size_t i = 5; i >= 1; --i)
        text += at(i) + " ";
    return text;
}

} // namespace

TEST(SystemHeights, EachSystemHasItsOwnAndOthersGoByTheirBreadth) {
    const struct {
        const char* Name;
        float Width;
        float Level, Deck, Clearance, Comfortable, Maximum, Span;
    } cases[] = {
        {"S132SPORT", 15.6f, 25, 10, 60, 6, 10, 35}, {"W124WIDE", 19.8f, 25, 10, 75, 6, 10, 35},
        {"F132FLEX", 18.0f, 25, 8, 60, 6, 10, 40},   {"C143COMPACT", 11.4f, 15, 8, 40, 7, 12, 30},
        {"HO64STD", 7.62f, 12.5f, 6, 32, 7, 12, 23}, {"HO64FLAT", 7.45f, 12.5f, 6, 32, 7, 12, 23},
        {"MY 1:24", 20.0f, 25, 10, 75, 6, 10, 35},   {"MY 1:32", 16.0f, 25, 10, 60, 6, 10, 35},
        {"MY 1:43", 10.0f, 15, 8, 40, 7, 12, 30},    {"MY HO", 6.0f, 12.5f, 6, 32, 7, 12, 23},
    };
    for (const auto& c : cases) {
        L_BRAND brand;
        brand.Name = c.Name;
        brand.DefaultWidth = c.Width;
        const SystemHeights h = DefaultHeightsFor(brand);
        EXPECT_EQ(h.LevelMm, c.Level) << c.Name;
        EXPECT_EQ(h.DeckMm, c.Deck) << c.Name;
        EXPECT_EQ(h.ClearanceMm, c.Clearance) << c.Name;
        EXPECT_EQ(h.ComfortablePercent, c.Comfortable) << c.Name;
        EXPECT_EQ(h.MaximumPercent, c.Maximum) << c.Name;
        EXPECT_EQ(h.SupportSpanCm, c.Span) << c.Name;
    }
}

// What a user may set: a road with no room asked under a deck or no deck is
// sound, a level of nothing or a comfortable climb beyond the maximum not.
TEST(SystemHeights, SoundFiguresOnly) {
    const auto with = [](auto change) {
        SystemHeights h;
        change(h);
        return SoundHeights(h);
    };
    EXPECT_TRUE(with([](SystemHeights&) {}));
    EXPECT_TRUE(with([](SystemHeights& h) { h.ClearanceMm = 0; }));
    EXPECT_TRUE(with([](SystemHeights& h) { h.DeckMm = 0; }));
    EXPECT_TRUE(with([](SystemHeights& h) { h.ComfortablePercent = h.MaximumPercent; }));
    EXPECT_TRUE(with([](SystemHeights& h) { h.MaximumPercent = 100; }));
    EXPECT_FALSE(with([](SystemHeights& h) { h.LevelMm = 0; }));
    EXPECT_FALSE(with([](SystemHeights& h) { h.ClearanceMm = -1; }));
    EXPECT_FALSE(with([](SystemHeights& h) { h.ComfortablePercent = 11; }));
    EXPECT_FALSE(with([](SystemHeights& h) { h.MaximumPercent = 101; }));
    EXPECT_FALSE(with([](SystemHeights& h) { h.SupportSpanCm = 0; }));
    EXPECT_FALSE(with([](SystemHeights& h) { h.DeckMm = std::nanf(""); }));
}

// Each joint lies at the mean of its two parts' levels: the gradients of
// open tracks worked out by hand (25 mm a level, S350 35 cm, S175 17.5 cm,
// C2-450 19.87 cm on its inner lane).
TEST_F(Heights, RampsClimbFromJointToJoint) {
    const struct {
        const char* Text;
        std::vector<float> Percent;
    } cases[] = {
        {"S350 S350^1 S350", {12.5f / 3.5f, 0, -12.5f / 3.5f}}, // a hump
        {"S350 S350^3", {37.5f / 3.5f, 37.5f / 3.5f}},          // one step
        {"S350 S350^1 S350^2 S350^3 S350^3", {12.5f / 3.5f, 25 / 3.5f, 25 / 3.5f, 12.5f / 3.5f, 0}},
        {"S175 S175^1", {12.5f / 1.75f, 12.5f / 1.75f}},
        {"S350^1 C2-450L^1 C2-450L^2 C2-450L^2", {0, 12.5f / 1.987f, 12.5f / 1.987f, 0}},
        {"S350^2 S350^1 S350", {-12.5f / 3.5f, -25 / 3.5f, -12.5f / 3.5f}},
    };
    for (const auto& c : cases) {
        const TrackProfile profile = Profile(c.Text);
        ASSERT_EQ(profile.Parts.size(), c.Percent.size()) << c.Text;
        for (size_t i = 0; i < c.Percent.size(); ++i)
            EXPECT_NEAR(profile.Parts[i].GradientPercent(), c.Percent[i], 0.01f)
                << c.Text << " part " << i + 1;
    }
}

// The canvas names a raised run's height once, at the first of its highest parts.
TEST_F(Heights, EachRaisedRunIsNamedAtItsHighestPart) {
    const struct {
        const char* Text;
        std::vector<int> Peaks;
    } cases[] = {
        {"S350 S350 S350", {}},
        {"S350^-1 S350 S350^-2", {}},                           // sunk is no run
        {"S350 S350^1 S350", {1}},                              // a hump
        {"S350^1 S350^2 S350^3 S350^2 S350", {2}},              // up and down again
        {"S350^2 S350^2 S350^1", {0}},                          // the first of the highest
        {"S350^1 S350^3 S350 S350^2 S350^2", {1, 3}},           // two runs, the last to the end
        {"S350^1 S350^1 S350^-1 S350^4 S350^5 S350^5", {0, 4}}, // a dip between two runs
        {"S350^3 S350 S350^1", {0, 2}},                         // open: its ends are two runs
    };
    for (const auto& c : cases)
        EXPECT_EQ(RaisedRunPeaks(Lay(c.Text), false), c.Peaks) << c.Text;
    // Closed, a run goes on across the start: one peak, the first in driving order.
    const struct {
        const char* Text;
        std::vector<int> Peaks;
    } loops[] = {
        {"S350^3 S350^2 S350 S350 S350^1 S350^3", {5}},
        {"S350^3 S350^2 S350 S350^1 S350 S350^2", {0, 3}},
        {"S350^2 S350 S350^1", {0}},
        {"S350^1 S350^2 S350^1", {1}}, // raised all round
        {"S350 S350^2 S350", {1}},
    };
    for (const auto& c : loops)
        EXPECT_EQ(RaisedRunPeaks(Lay(c.Text), true), c.Peaks) << c.Text;
}

TEST(HeightCmText, ToTheMillimetreInCentimetres) {
    const struct {
        float Mm;
        const char* Text;
    } cases[] = {{0, "0.0"},    {25, "2.5"},    {12.5f, "1.3"}, {37.49f, "3.7"},
                 {-25, "-2.5"}, {-0.4f, "0.0"}, {1000, "100.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(HeightCmText(c.Mm), c.Text) << c.Mm;
}

// A part that drives one lane only (the other of no length) climbs on that
// one; a part of no length at all has no gradient.
TEST(PartSlope, TheGradientIsOnTheShorterLaneThatHasALength) {
    EXPECT_NEAR((PartSlope{0, 25, 0, 35}.GradientPercent()), 25 / 3.5f, 0.001f);
    EXPECT_NEAR((PartSlope{0, 25, 35, 0}.GradientPercent()), 25 / 3.5f, 0.001f);
    EXPECT_NEAR((PartSlope{25, 0, 30, 35}.GradientPercent()), -25 / 3.0f, 0.001f);
    EXPECT_EQ((PartSlope{0, 25, 0, 0}.GradientPercent()), 0.0f);
}

TEST_F(Heights, ALoopJoinsItsLastPartToItsFirst) {
    const std::string text = "S350^2 S350 S350";
    EXPECT_EQ(Profile(text, false).Parts[0].StartMm, 50.0f);
    EXPECT_EQ(Profile(text, false).Parts[2].EndMm, 0.0f);
    EXPECT_EQ(Profile(text, true).Parts[0].StartMm, 25.0f);
    EXPECT_EQ(Profile(text, true).Parts[2].EndMm, 25.0f);
}

// The height and gradient under a car anywhere along either lane, held to
// the lane's ends outside it.
TEST_F(Heights, TheProfileAlongALane) {
    const TrackProfile profile = Profile("S350 S350^2 C2-450L^2");
    EXPECT_NEAR(profile.LaneLengthCm(1), 70 + 26.0f, 0.01f); // lane 1 outside on a left curve
    EXPECT_NEAR(profile.LaneLengthCm(2), 70 + 19.87f, 0.01f);
    const struct {
        int Lane;
        float Distance, Height, Percent;
        int Part;
    } cases[] = {
        {1, -5, 0, 25 / 3.5f, 0},        {1, 0, 0, 25 / 3.5f, 0},
        {1, 17.5f, 12.5f, 25 / 3.5f, 0}, {1, 35, 25, 25 / 3.5f, 1},
        {1, 52.5f, 37.5f, 25 / 3.5f, 1}, {1, 83, 50, 0, 2},
        {2, 70 + 19.87f, 50, 0, 2},      {1, 500, 50, 0, 2},
    };
    for (const auto& c : cases) {
        const ProfilePoint at = profile.At(c.Lane, c.Distance);
        EXPECT_NEAR(at.HeightMm, c.Height, 0.01f) << c.Lane << " at " << c.Distance;
        EXPECT_NEAR(at.GradientPercent, c.Percent, 0.01f) << c.Lane << " at " << c.Distance;
        EXPECT_EQ(at.Part, c.Part) << c.Lane << " at " << c.Distance;
    }
}

TEST_F(Heights, ClimbsBeyondTheMaximumAndBeyondComfortAreFound) {
    Lay("S350 S350^3 S350^3 S350^1 S350^1 S350^1 S350^1");
    std::vector<GradientFinding> found;
    CheckGradients(ProfileOf(Design->Tracks[0], false, S132.LevelMm), 0, S132, found);
    ASSERT_EQ(found.size(), 4u);
    const struct {
        int Index;
        float Percent;
        bool Beyond;
    } expected[] = {{0, 37.5f / 3.5f, true},
                    {1, 37.5f / 3.5f, true},
                    {2, 25 / 3.5f, false},
                    {3, 25 / 3.5f, false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(found[i].Index, expected[i].Index);
        EXPECT_NEAR(found[i].Percent, expected[i].Percent, 0.01f);
        EXPECT_EQ(found[i].BeyondMaximum, expected[i].Beyond);
    }
}

// Two S350 crossing at right angles, the second raised: the room under its
// deck is its height less the 10 mm deck; the cars need 60 mm.
TEST_F(Heights, ABridgeIsHighEnoughOrTooLow) {
    const struct {
        int Level;
        bool TooLow;
        float Gap;
        bool Overlap;
    } cases[] = {
        {3, false, 65, false}, {2, true, 40, false}, {1, true, 15, false}, {0, false, 0, true}};
    for (const auto& c : cases) {
        Design->ClearDesign();
        T_TRACK& lower = Lay("S350");
        T_TRACK& upper = Lay("S350^" + std::to_string(c.Level), 0, 0, 360);
        const CrossingAxis a = AxisOf(PlaceTrackAlone(lower).Entries[0]);
        const CrossingAxis b = AxisOf(PlaceTrackAlone(upper).Entries[0]);
        upper.X += a.CentreX - b.CentreX; // their middles on one point
        upper.Y += a.CentreY - b.CentreY;
        const CheckResult result = CheckDesign(*Design, {}, S132);
        EXPECT_EQ(!result.Overlaps.empty(), c.Overlap) << c.Level;
        ASSERT_EQ(result.Heights.Clearances.size(), c.TooLow ? 1u : 0u) << c.Level;
        if (c.TooLow) {
            const ClearanceFinding& gap = result.Heights.Clearances[0];
            EXPECT_EQ(gap.SlotA, 0); // the lower road first
            EXPECT_EQ(gap.SlotB, 1);
            EXPECT_NEAR(gap.GapMm, c.Gap, 0.01f);
            EXPECT_EQ(gap.NeededMm, 60.0f);
        }
    }
}

// Beside each other, or touching only through their kerbs, two roads at
// different heights ask nothing of each other; half over one another they do.
TEST_F(Heights, OnlyRoadsOverEachOtherNeedClearance) {
    const struct {
        float Offset;
        size_t Found;
    } cases[] = {{15.6f, 0}, {-15.6f, 0}, {16.6f, 0}, {7.8f, 1}, {0, 1}};
    for (const auto& c : cases) {
        Design->ClearDesign();
        Lay("S350/IO");
        Lay("S350^1/IO", c.Offset, 0, 0);
        const CheckResult result = CheckDesign(*Design, {}, S132);
        EXPECT_EQ(result.Heights.Clearances.size(), c.Found) << c.Offset;
        EXPECT_TRUE(result.Overlaps.empty()) << c.Offset;
    }
}

// One support under every raised joint and an open end; a part longer than
// the span stands on one more in its middle.
TEST_F(Heights, SupportsToBuy) {
    Lay("S350^2 S350^4 S350^4 S350^2");
    std::vector<bool> closed(MAX_TRACKS, false);
    HeightFindings found = CheckHeights(*Design, closed, {}, S132);
    ASSERT_EQ(found.Supports.size(), 3u);
    EXPECT_EQ(found.Supports[0].HeightMm, 50.0f);
    EXPECT_EQ(found.Supports[0].Count, 2);
    EXPECT_EQ(found.Supports[1].HeightMm, 75.0f);
    EXPECT_EQ(found.Supports[1].Count, 2);
    EXPECT_EQ(found.Supports[2].HeightMm, 100.0f);
    EXPECT_EQ(found.Supports[2].Count, 1);
    EXPECT_EQ(SupportsText(found.Supports), "2 at 5.0 cm, 2 at 7.5 cm, 1 at 10.0 cm");

    SystemHeights shortSpan = S132;
    shortSpan.SupportSpanCm = 30;
    found = CheckHeights(*Design, closed, {}, shortSpan);
    EXPECT_EQ(SupportsText(found.Supports),
              "2 at 5.0 cm, 2 at 6.3 cm, 2 at 7.5 cm, 2 at 8.8 cm, 1 at 10.0 cm");

    closed[0] = true; // the loop's last joint: 2 and 2, at 5 cm
    found = CheckHeights(*Design, closed, {}, S132);
    EXPECT_EQ(SupportsText(found.Supports), "1 at 5.0 cm, 2 at 7.5 cm, 1 at 10.0 cm");

    Design->ClearDesign();
    Lay("S350 S350 S350");
    EXPECT_TRUE(CheckHeights(*Design, closed, {}, S132).Supports.empty());
}

// A figure-eight over a bridge: a one-step ramp is too steep and leaves the
// bridge too low; the approach raised a level a piece and the bridge three
// levels up check clean, with the supports to buy.
TEST_F(Heights, ABridgeEight) {
    Lay(BridgeEight({3, 0, 0, 0, 0, 0}));
    CheckResult result = CheckDesign(*Design, {}, S132);
    ASSERT_TRUE(result.Tracks[0].Closed);
    EXPECT_TRUE(result.Heights.TooSteep());
    ASSERT_EQ(result.Heights.Clearances.size(), 1u);
    EXPECT_NEAR(result.Heights.Clearances[0].GapMm, 27.5f, 0.01f); // 37.5 mm, less the deck
    EXPECT_FALSE(result.Clean());

    Design->ClearDesign();
    Lay(BridgeEight({3, 3, 2, 1, 0, 0}));
    result = CheckDesign(*Design, {}, S132);
    ASSERT_TRUE(result.Tracks[0].Closed);
    EXPECT_FALSE(result.Heights.TooSteep());
    EXPECT_EQ(result.Heights.Gradients.size(), 4u); // 7.1 %: steeper than comfortable
    EXPECT_TRUE(result.Heights.Clearances.empty());
    EXPECT_TRUE(result.Overlaps.empty());
    EXPECT_TRUE(result.Clean());
    EXPECT_EQ(SupportsText(result.Heights.Supports),
              "2 at 1.3 cm, 2 at 3.8 cm, 2 at 6.3 cm, 2 at 7.5 cm");
    const std::vector<SupportCount> alone = SupportsOf(*Design, S132);
    EXPECT_EQ(SupportsText(alone), SupportsText(result.Heights.Supports));
    // An open track's ends stand on supports of their own.
    Design->ClearDesign();
    Lay("S350^2 S350^2");
    EXPECT_EQ(SupportsText(SupportsOf(*Design, S132)), "3 at 5.0 cm");
}
