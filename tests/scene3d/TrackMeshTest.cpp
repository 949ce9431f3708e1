#include "SceneFixture.h"
#include "check/HeightCheck.h"
#include "check/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The road's height (cm) a distance along a straight track laid from the
// origin at angle 0 (it runs along +y), from its profile: straight from
// joint to joint.
float ProfileHeightCm(const TrackProfile& profile, float distance) {
    float at = 0.0f;
    for (const PartSlope& part : profile.Parts) {
        const float length = part.Lane1Cm;
        if (distance <= at + length + 1e-3f) {
            const float t = std::clamp((distance - at) / length, 0.0f, 1.0f);
            return (part.StartMm + t * (part.EndMm - part.StartMm)) / 10;
        }
        at += length;
    }
    return profile.Parts.back().EndMm / 10;
}

} // namespace

// Every corner of the road's surface lies on the profile: joints at the mean
// of two levels, each part straight from joint to joint.
TEST_F(SceneFixture, TheRoadFollowsTheHeightProfile) {
    T_TRACK& track = Lay("S350 S350^1 S350^2 S175^2 S350^1 S350");
    const Mesh3D mesh = TrackMesh(track, false, S132, {});
    const TrackProfile profile = ProfileOf(track, false, S132.LevelMm);
    const Colour3D road = ColourOf(ROAD_3D);
    int checked = 0;
    for (const Vertex3D& v : mesh.Vertices) {
        if (v.R != road.R || v.G != road.G || v.B != road.B)
            continue;
        EXPECT_NEAR(v.Y, ProfileHeightCm(profile, v.Z), 0.01f) << "at " << v.Z << " cm";
        ++checked;
    }
    EXPECT_EQ(checked, 6 * 4); // one quad a straight
    // The top of the hump: level 2 at 2.5 cm a level, and the slots on it.
    EXPECT_NEAR(mesh.Bounds.Max.Y, 5.0f + 0.04f, 0.001f);
    // The deck's underside on the floor where the road lies at level 0.
    EXPECT_NEAR(mesh.Bounds.Min.Y, FloorHeightCm(S132), 0.001f);
}

// A support stands under every place the shopping list counts one, from the
// floor to the deck's underside.
TEST_F(SceneFixture, SupportsStandWhereTheShoppingListCountsThem) {
    Open("bridge8_s132sport.tr3");
    T_TRACK& track = Design->Tracks[0];
    const bool closed = TrackCloses(track);
    ASSERT_TRUE(closed);
    const Mesh3D mesh = TrackMesh(track, closed, S132, {});
    int bought = 0;
    for (const SupportCount& s : SupportsOf(*Design, S132))
        bought += s.Count;
    ASSERT_GT(bought, 0);
    // A pillar is four sides and a top: 20 vertices.
    EXPECT_EQ(VerticesOf(mesh, SUPPORT_3D), bought * 20);
    const Colour3D wood = ColourOf(SUPPORT_3D);
    std::map<int, int> tops; // pillar tops by height in 0.1 mm
    for (const Vertex3D& v : mesh.Vertices) {
        if (v.R == wood.R && v.G == wood.G && v.B == wood.B) {
            EXPECT_GE(v.Y, FloorHeightCm(S132) - 1e-4f);
        }
    }
    const std::vector<SupportPlace> places =
        SupportPlaces(ProfileOf(track, closed, S132.LevelMm), closed, S132);
    for (const SupportPlace& place : places)
        ++tops[static_cast<int>(std::lround((place.HeightMm - S132.DeckMm) * 10))];
    for (size_t i = 0; i < mesh.Vertices.size(); i += 4) {
        const Vertex3D& v = mesh.Vertices[i];
        if (v.R == wood.R && v.G == wood.G && v.B == wood.B && v.NY > 0.99f)
            --tops[static_cast<int>(std::lround(v.Y * 100))];
    }
    for (const auto& [height, left] : tops)
        EXPECT_EQ(left, 0) << "pillar tops at " << height / 100.0 << " cm";
}

// The slots in the track's lane colours, swapped after a crossover; kerbs
// red and white; far away the road alone.
TEST_F(SceneFixture, SlotsKerbsAndTheRoadAlone) {
    Open("kerbs.tr3");
    T_TRACK& track = Design->Tracks[0];
    const Mesh3D full = TrackMesh(track, false, S132, {0x0000FF, 0xFFFF00});
    EXPECT_GT(VerticesOf(full, 0x0000FF), 0);
    EXPECT_EQ(VerticesOf(full, 0x0000FF), VerticesOf(full, 0xFFFF00));
    EXPECT_GT(VerticesOf(full, RGB_RED), 0);
    EXPECT_GT(VerticesOf(full, RGB_WHITE), 0);
    const Mesh3D road = TrackMesh(track, false, S132, {0x0000FF, 0xFFFF00}, MeshDetail::RoadOnly);
    EXPECT_EQ(VerticesOf(road, 0x0000FF) + VerticesOf(road, RGB_RED) + VerticesOf(road, RGB_WHITE),
              0);
    EXPECT_EQ(VerticesOf(road, DECK_SIDE_3D), 0);
    T_TRACK& raised = Lay("S350^2 S350^2", 500, 0);
    EXPECT_GT(VerticesOf(TrackMesh(raised, false, S132, {}), SUPPORT_3D), 0);
    EXPECT_EQ(VerticesOf(TrackMesh(raised, false, S132, {}, MeshDetail::RoadOnly), SUPPORT_3D), 0);
    EXPECT_GT(VerticesOf(road, ROAD_3D), 0);
    EXPECT_LT(VerticesOf(road, ROAD_3D), VerticesOf(full, ROAD_3D)); // curves in fewer pieces
    // The same road: it covers the same ground but for the kerbs (7.8 cm).
    EXPECT_NEAR(road.Bounds.Min.X, full.Bounds.Min.X, 7.8f);
    EXPECT_NEAR(road.Bounds.Max.Z, full.Bounds.Max.Z, 7.8f);
    EXPECT_GT(road.Bounds.Max.X - road.Bounds.Min.X, 70.0f);
}

// Each slot keeps its colour through a lane change: after the crossover the
// first lane's colour runs on the other side of the road's middle.
TEST_F(SceneFixture, ACrossoverSwapsTheSlotColours) {
    T_TRACK& track = Lay("S350 XC2-900R C2-900L S350");
    ASSERT_TRUE(track.Parts[1].Def->CrossTrack);
    const Mesh3D mesh = TrackMesh(track, false, S132, {0x0000FF, 0xFFFF00});
    // Both straights run along +z, the first from 0, the last to the end,
    // each one quad long: their corners lie at their ends.
    auto meanX = [&](Rgb rgb, float z0, float z1) {
        const Colour3D c = ColourOf(rgb);
        float sum = 0.0f;
        int n = 0;
        for (const Vertex3D& v : mesh.Vertices)
            if (v.R == c.R && v.G == c.G && v.B == c.B && v.Z > z0 && v.Z < z1)
                sum += v.X, ++n;
        EXPECT_GT(n, 0);
        return n ? sum / n : 0.0f;
    };
    const float end = mesh.Bounds.Max.Z;
    const float before = meanX(0x0000FF, -0.5f, 35.5f) - meanX(ROAD_3D, -0.5f, 35.5f);
    const float after =
        meanX(0x0000FF, end - 35.5f, end + 0.5f) - meanX(ROAD_3D, end - 35.5f, end + 0.5f);
    EXPECT_NEAR(std::fabs(before), 3.9f, 0.01f);
    EXPECT_LT(before * after, 0.0f) << before << " then " << after;
}

// On a ramp of curves the road and its kerbs have no steps: wherever two of
// their faces share a corner, they share its height.
TEST_F(SceneFixture, RampedKerbsAndRoadHaveNoSteps) {
    Open("kerbs.tr3");
    T_TRACK& track = Design->Tracks[0];
    ASSERT_TRUE(track.DeleteRange(6, track.PartCount - 1)); // a circle's end would meet its start
    for (int first = 0; first < track.PartCount; ++first)
        ASSERT_TRUE(track.ChangeHeight(first, track.PartCount - 1, 1));
    const Mesh3D mesh = TrackMesh(track, false, S132, {});
    int kerbCorners = 0;
    // Kerbs alternate red and white: neighbours differ in colour.
    for (std::vector<Rgb> colours : {std::vector<Rgb>{RGB_RED, RGB_WHITE}, {ROAD_3D}}) {
        std::map<std::pair<long, long>, float> heights;
        for (const Vertex3D& v : mesh.Vertices) {
            const bool wanted = std::any_of(colours.begin(), colours.end(), [&](Rgb rgb) {
                const Colour3D c = ColourOf(rgb);
                return v.R == c.R && v.G == c.G && v.B == c.B;
            });
            if (!wanted || v.NY < 0.5f)
                continue; // the top faces only
            const auto key = std::make_pair(std::lround(v.X * 1000), std::lround(v.Z * 1000));
            const auto [at, added] = heights.emplace(key, v.Y);
            if (!added) {
                EXPECT_NEAR(at->second, v.Y, 1e-3f) << "at " << v.X << ", " << v.Z;
                kerbCorners += colours.size() == 2;
            }
        }
    }
    EXPECT_GT(kerbCorners, 10);
}

// A slot is a strip of its width about its lane's line, on either side of
// the road's middle.
TEST_F(SceneFixture, SlotsRunAlongTheirLanes) {
    T_TRACK& track = Lay("S350");
    const Mesh3D mesh = TrackMesh(track, false, S132, {0x0000FF, 0xFFFF00});
    const L_PARTDEF& def = *track.Parts[0].Def;
    const float middle = def.StraightWidth / 2;
    for (auto [rgb, lane] : {std::pair{Rgb(0x0000FF), middle - def.LaneDistance / 2},
                             std::pair{Rgb(0xFFFF00), middle + def.LaneDistance / 2}}) {
        const Colour3D c = ColourOf(rgb);
        float lo = 1e9f, hi = -1e9f;
        for (const Vertex3D& v : mesh.Vertices)
            if (v.R == c.R && v.G == c.G && v.B == c.B)
                lo = std::min(lo, v.X), hi = std::max(hi, v.X);
        EXPECT_NEAR(lo, lane - 0.4f, 1e-4f);
        EXPECT_NEAR(hi, lane + 0.4f, 1e-4f);
    }
}

// A face is lit by the unit normal of its plane, facing up: a ramp's quad
// leans back against the climb.
TEST(Mesh3D, AFaceIsLitByItsPlanesNormal) {
    Mesh3D mesh;
    // Rising 3 along +z over 4: the normal is (0, 4, -3) / 5.
    mesh.Quad({0, 0, 0}, {0, 3, 4}, {2, 3, 4}, {2, 0, 0}, ColourOf(RGB_WHITE));
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    for (const Vertex3D& v : mesh.Vertices) {
        EXPECT_NEAR(v.NX, 0.0f, 1e-6f);
        EXPECT_NEAR(std::fabs(v.NY), 0.8f, 1e-6f);
        EXPECT_NEAR(std::fabs(v.NZ), 0.6f, 1e-6f);
        EXPECT_LT(v.NY * v.NZ, 0.0f);
    }
}

namespace {

// The vertices of a part's printing on a straight run along +z: those above
// the road's surface by more than its slots. surfaceAt gives the road's
// height at a z.
template <typename SurfaceAt>
std::vector<Vertex3D> PrintingOf(const Mesh3D& mesh, SurfaceAt surfaceAt, float z0, float z1) {
    std::vector<Vertex3D> printing;
    for (const Vertex3D& v : mesh.Vertices)
        if (v.Z > z0 && v.Z < z1 && v.Y > surfaceAt(v.Z) + 0.05f)
            printing.push_back(v);
    return printing;
}

bool IsColour(const Vertex3D& v, Rgb rgb) {
    const Colour3D c = ColourOf(rgb);
    return v.R == c.R && v.G == c.G && v.B == c.B;
}

} // namespace

// A start grid's printing lies on its road where the road climbs: white
// lines and squares, the black ones in the road's colour over them, each
// shape a little above the one before, all facing up; far away none.
TEST_F(SceneFixture, APartsPrintingLiesOnItsRoadUpARamp) {
    T_TRACK& track = Lay("S350 SF175^1 S350^2");
    const TrackProfile profile = ProfileOf(track, false, S132.LevelMm);
    const PartSlope& grid = profile.Parts[1];
    ASSERT_LT(grid.StartMm, grid.EndMm);
    const float start = 35.0f, length = 17.5f;
    auto surface = [&](float z) {
        const float t = std::clamp((z - start) / length, 0.0f, 1.0f);
        return (grid.StartMm + t * (grid.EndMm - grid.StartMm)) / 10;
    };
    const Mesh3D mesh = TrackMesh(track, false, S132, {0x0000FF, 0xFFFF00});
    const std::vector<Vertex3D> printing = PrintingOf(mesh, surface, start, start + length);
    int white = 0, black = 0;
    for (const Vertex3D& v : printing) {
        const float lift = v.Y - surface(v.Z);
        EXPECT_GT(lift, 0.055f);
        EXPECT_LT(lift, 0.15f) << "at z " << v.Z;
        EXPECT_GT(v.NY, 0.9f);
        white += IsColour(v, RGB_WHITE);
        black += IsColour(v, ROAD_3D);
    }
    EXPECT_EQ(white + black, static_cast<int>(printing.size()));
    EXPECT_GE(white, 4 * 3); // two lines and a square
    EXPECT_EQ(black, 4 * 6); // six squares
    const Mesh3D far = TrackMesh(track, false, S132, {}, MeshDetail::RoadOnly);
    EXPECT_TRUE(PrintingOf(far, surface, start, start + length).empty());
}

// A crossover's marks start at the slot of their own colour, on a left and
// on a (mirrored) right curve: red and green follow the lane colours.
TEST_F(SceneFixture, LaneMarksStartAtTheirOwnSlots) {
    for (const char* layout : {"S350 XC2-900L", "S350 XC2-900R"}) {
        SCOPED_TRACE(layout);
        T_TRACK& track = Lay(layout);
        const Mesh3D mesh = TrackMesh(track, false, S132, {0x0000FF, 0xFFFF00});
        const std::vector<Vertex3D> printing = PrintingOf(
            mesh, [](float) { return 0.0f; }, 35.0f - 0.5f, 35.0f + 0.3f);
        for (Rgb lane : {Rgb(0x0000FF), Rgb(0xFFFF00)}) {
            float slotX = 0.0f, markX = 0.0f;
            int slots = 0, marks = 0;
            for (const Vertex3D& v : mesh.Vertices)
                if (IsColour(v, lane) && v.Z < 30.0f && v.Y < 0.05f)
                    slotX += v.X, ++slots;
            for (const Vertex3D& v : printing)
                if (IsColour(v, lane))
                    markX += v.X, ++marks;
            ASSERT_GT(slots, 0);
            ASSERT_GT(marks, 0);
            EXPECT_NEAR(markX / marks, slotX / slots, 0.3f);
        }
        Design->FreeTrack(&track);
    }
}

// A curve's road is laid in the canvas's pieces, one a sampling step; a curve
// too small for a shape on the canvas has no road and no printing either.
TEST_F(SceneFixture, ACurveIsLaidInTheCanvassPieces) {
    T_TRACK& curve = Lay("C2-450L");
    const L_PARTDEF& def = *curve.Parts[0].Def;
    const int pieces = def.CurveAngle / CurveStep(def.CurveAngle, false);
    EXPECT_EQ(VerticesOf(TrackMesh(curve, false, S132, {}), ROAD_3D), pieces * 4);

    T_TRACK& crossover = Lay("XC2-900L");
    L_PARTDEF tiny = *crossover.Parts[0].Def;
    ASSERT_TRUE(tiny.Silkscreen);
    tiny.CurveAngle = 20; // 5 degrees: drawn on paper, not on screen
    ASSERT_TRUE(CurveHasShape(tiny, true));
    ASSERT_FALSE(CurveHasShape(tiny, false));
    crossover.Parts[0].Def = &tiny;
    EXPECT_TRUE(TrackMesh(crossover, false, S132, {}).Empty());
}
