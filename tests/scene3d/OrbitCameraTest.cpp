#include "scene3d/OrbitCamera.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = 1280, H = 800;

Box3D BoxOf(Point3D a, Point3D b) {
    Box3D box;
    box.Add(a);
    box.Add(b);
    return box;
}

} // namespace

// A pixel's ray meets the floor where projecting that point gives the pixel
// back, from any direction the camera may look.
TEST(OrbitCamera, APixelAndItsPointOnTheFloorAgree) {
    for (float az : {0.0f, 37.0f, 190.0f, -75.0f})
        for (float el : {5.0f, 40.0f, 89.0f}) {
            OrbitCamera camera;
            camera.AzimuthDeg = az;
            camera.ElevationDeg = el;
            camera.Target = {120, 0, -40};
            Point3D p;
            ASSERT_TRUE(camera.PlaneAt(900, 500, W, H, 0.0f, p)) << az << " " << el;
            EXPECT_NEAR(p.Y, 0.0f, 1e-3f);
            float sx = 0, sy = 0;
            ASSERT_TRUE(camera.Project(p, W, H, sx, sy));
            EXPECT_NEAR(sx, 900.0f, 0.05f) << az << " " << el;
            EXPECT_NEAR(sy, 500.0f, 0.05f) << az << " " << el;
            // Nothing behind the camera reaches the picture.
            const Point3D eye = camera.Position();
            EXPECT_FALSE(camera.Project({2 * eye.X - camera.Target.X, 2 * eye.Y - camera.Target.Y,
                                         2 * eye.Z - camera.Target.Z},
                                        W, H, sx, sy));
            // The target lies in the middle of the view.
            ASSERT_TRUE(camera.Project(camera.Target, W, H, sx, sy));
            EXPECT_NEAR(sx, W / 2.0f, 0.05f);
            EXPECT_NEAR(sy, H / 2.0f, 0.05f);
        }
}

// The start view looks from the plan's bottom edge: a point nearer that edge
// (larger z) lies lower on the screen, one further right on the plan further
// right on the screen.
TEST(OrbitCamera, TheStartViewLooksFromThePlansBottomEdge) {
    OrbitCamera camera;
    const Box3D box = BoxOf({0, 0, 0}, {300, 10, 200});
    camera.Home(box, W, H);
    float x0, y0, x1, y1;
    ASSERT_TRUE(camera.Project({150, 0, 50}, W, H, x0, y0));
    ASSERT_TRUE(camera.Project({250, 0, 150}, W, H, x1, y1));
    EXPECT_GT(x1, x0);
    EXPECT_GT(y1, y0);
    // Rising from the floor rises on the screen.
    float xr, yr;
    ASSERT_TRUE(camera.Project({150, 20, 50}, W, H, xr, yr));
    EXPECT_LT(yr, y0);
}

// Zooming toward a point keeps it under the pointer; fitting shows every
// corner of the box, nearly filling the view one way.
TEST(OrbitCamera, ZoomKeepsThePointAndFitShowsTheWholeBox) {
    OrbitCamera camera;
    camera.AzimuthDeg = 30;
    const Box3D box = BoxOf({-500, -1, -200}, {700, 30, 900});
    camera.Fit(box, W, H);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (float x : {box.Min.X, box.Max.X})
        for (float y : {box.Min.Y, box.Max.Y})
            for (float z : {box.Min.Z, box.Max.Z}) {
                float sx, sy;
                ASSERT_TRUE(camera.Project({x, y, z}, W, H, sx, sy));
                minX = std::min(minX, sx), maxX = std::max(maxX, sx);
                minY = std::min(minY, sy), maxY = std::max(maxY, sy);
            }
    EXPECT_GE(minX, 0.0f);
    EXPECT_LE(maxX, W);
    EXPECT_GE(minY, 0.0f);
    EXPECT_LE(maxY, H);
    EXPECT_GT(std::max(maxX - minX, (maxY - minY) * W / H), W * 0.4f);

    Point3D under;
    ASSERT_TRUE(camera.PlaneAt(300, 600, W, H, 0.0f, under));
    const float distance = camera.Distance;
    camera.ZoomToward(under, 0.5f);
    EXPECT_NEAR(camera.Distance, distance / 2, 1e-2f);
    float sx, sy;
    ASSERT_TRUE(camera.Project(under, W, H, sx, sy));
    EXPECT_NEAR(sx, 300.0f, 0.1f);
    EXPECT_NEAR(sy, 600.0f, 0.1f);
}

// A drag turns and tilts but never under the floor nor over the top; a pan
// moves what was under the pointer with it.
TEST(OrbitCamera, OrbitStaysAboveTheFloorAndPanFollowsThePointer) {
    OrbitCamera camera;
    camera.Orbit(100, 0);
    EXPECT_NEAR(camera.AzimuthDeg, -100 * ORBIT_DEG_PER_PIXEL, 1e-4f);
    camera.Orbit(0, -1000);
    EXPECT_EQ(camera.ElevationDeg, MIN_ELEVATION_DEG);
    camera.Orbit(0, 5000);
    EXPECT_EQ(camera.ElevationDeg, MAX_ELEVATION_DEG);

    camera.ElevationDeg = 60;
    Point3D target = camera.Target;
    float sx, sy;
    camera.Pan(40, -25, H);
    ASSERT_TRUE(camera.Project(target, W, H, sx, sy));
    EXPECT_NEAR(sx, W / 2.0f + 40, 0.1f);
    EXPECT_NEAR(sy, H / 2.0f - 25, 0.1f);
}

// The clip planes hold the whole scene from a camera far above or close in.
TEST(OrbitCamera, TheClipPlanesHoldTheScene) {
    const Box3D scene = BoxOf({0, -1, 0}, {10000, 20, 6000});
    OrbitCamera camera;
    camera.Fit(scene, W, H);
    EXPECT_LT(camera.NearPlane(scene), camera.Distance - 5000);
    EXPECT_GT(camera.FarPlane(scene), camera.Distance + 5000);
    camera.Distance = 30;
    camera.Target = {5000, 0, 3000};
    EXPECT_LE(camera.NearPlane(scene), 15.0f);
    EXPECT_GT(camera.FarPlane(scene), 11000.0f);
}
