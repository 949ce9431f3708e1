#include "geometry/WorldExtent.h"
#include "GeometryTestParts.h"
#include "freehand/Freehand.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A circle of eight 45 degree curves (radii 20 and 40) from the origin, to the
// left: its centre lies at (40, 0), its fifth part starts at (80, 0).
struct Circle : ::testing::Test {
    L_PARTDEF Empty;
    L_PARTDEF Def = Curve(180, 20, 40);
    std::unique_ptr<T_DESIGN> Design = std::make_unique<T_DESIGN>(&Empty);

    Circle() {
        FillAngleTable();
        Def.OuterBorderWidth = 8;
        Def.OuterBorderStep = 2;
    }
    void Lay(uint8_t status) {
        T_TRACK& track = *Design->AllocateTrack();
        for (int i = 0; i < 8; ++i)
            track.InsertCopyAfter(nullptr, PartOf(Def, status));
    }
};

} // namespace

TEST_F(Circle, WhatIsDrawnReachesToTheKerbs) {
    Lay(PS_LEFT);
    const WorldExtent plain = TracksExtent(*Design);
    EXPECT_NEAR(plain.Width(), 80.0f, 0.1f);
    EXPECT_NEAR(plain.Height(), 80.0f, 0.1f);
    Design->Tracks[0].Parts[4].Status |= PS_OUTER_BORDER; // the part at the far side
    const WorldExtent kerbed = TracksExtent(*Design);
    EXPECT_NEAR(kerbed.MaxX, plain.MaxX + 8.0f, 0.1f);
    EXPECT_NEAR(kerbed.MinX, plain.MinX, 0.01f);
    EXPECT_NEAR(kerbed.Height(), plain.Height(), 0.01f);
}

// A part's printing may reach beyond it; a right curve mirrors it across the track.
TEST_F(Circle, WhatIsDrawnReachesToTheSilkscreen) {
    F_SHAPE* mark = Def.Silkscreen.Create().AddShape();
    mark->Kind = SK_Polyline;
    mark->AddPoint(-30, 0);
    mark->AddPoint(0, 0);
    T_TRACK& track = *Design->AllocateTrack();
    track.InsertCopyAfter(nullptr, PartOf(Def, PS_LEFT));
    EXPECT_NEAR(TracksExtent(*Design).MinX, -30.0f, 0.01f);
    track.Parts[0].Status = PS_RIGHT;
    const WorldExtent mirrored = TracksExtent(*Design);
    EXPECT_GT(mirrored.MinX, -10.0f);
    EXPECT_NEAR(mirrored.MaxX, 50.0f, 0.01f); // 30 beyond the curve's width of 20
}

TEST(WorldExtent, GrowsWithFinitePointsOnly) {
    WorldExtent extent;
    EXPECT_TRUE(extent.Empty);
    extent.Add(NAN, 3);
    EXPECT_TRUE(extent.Empty);
    extent.Add(2, -1);
    extent.Add(-4, 5);
    EXPECT_FALSE(extent.Empty);
    EXPECT_EQ(extent.Width(), 6.0f);
    EXPECT_EQ(extent.Height(), 6.0f);
    WorldExtent other;
    extent.Add(other); // an empty one adds nothing
    other.Add(10, 10);
    extent.Add(other);
    EXPECT_EQ(extent.MaxX, 10.0f);
    EXPECT_EQ(extent.MinY, -1.0f);
}
