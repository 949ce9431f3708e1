#include "SceneFixture.h"

#include <cmath>
#include <vector>

// An edit lays again only the mesh of the track it changed; the heights of
// the system, the lane colours of a group and the floor's room lay what
// they change.
TEST_F(SceneFixture, AnEditLaysOnlyTheEditedTrackAgain) {
    Lay("S350 C2-450R C2-450R S350", 0, 0);
    T_TRACK& second = Lay("S350 S350 S350", 200, 0);
    Lay("C2-450L C2-450L", 400, 0);
    SceneMeshes scene;
    F_FREEHAND room, drawing;
    EXPECT_EQ(scene.Update(*Design, S132, true, room, drawing), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(scene.FloorChanged());
    EXPECT_EQ(scene.Update(*Design, S132, true, room, drawing), std::vector<int>{});
    EXPECT_FALSE(scene.FloorChanged());

    const float before = scene.Track(1).Bounds.Max.Y;
    ASSERT_TRUE(second.ChangeHeight(1, 1, 1));
    EXPECT_EQ(scene.Update(*Design, S132, true, room, drawing), std::vector<int>{1});
    EXPECT_NEAR(scene.Track(1).Bounds.Max.Y, before + 1.25f,
                1e-3f); // a hump: joints at half a level

    second.X += 10; // moved as a whole
    EXPECT_EQ(scene.Update(*Design, S132, true, room, drawing), std::vector<int>{1});

    second.Group = true; // its lanes take the group's colours
    EXPECT_EQ(scene.Update(*Design, S132, true, room, drawing), std::vector<int>{1});
    EXPECT_GT(VerticesOf(scene.Track(1), 0x0000FF) + VerticesOf(scene.Track(1), 0xFF0000), 0);

    SystemHeights higher = S132;
    higher.LevelMm = 30;
    EXPECT_EQ(scene.Update(*Design, higher, true, room, drawing), (std::vector<int>{0, 1, 2}));

    Design->FreeTrack(&Design->Tracks[2]);
    EXPECT_EQ(scene.Update(*Design, higher, true, room, drawing), std::vector<int>{2});
    EXPECT_TRUE(scene.Track(2).Empty());
    EXPECT_TRUE(scene.FloorChanged()); // the layout is smaller
}

// The room's outline stands as low walls, the design's drawing lies flat on
// the floor, and the floor reaches beyond both and the layout.
TEST_F(SceneFixture, TheFloorHoldsTheRoomAndTheDrawing) {
    Lay("S350 S350");
    F_FREEHAND room, drawing;
    F_SHAPE& walls = *room.AddShape();
    walls.Kind = SK_Rectangle;
    walls.AddPoint(-100, -50);
    walls.AddPoint(300, 250);
    F_SHAPE& line = *drawing.AddShape();
    line.Kind = SK_Polyline;
    line.Color = 0x0000FF; // red as 0x00BBGGRR
    line.AddPoint(0, 100);
    line.AddPoint(50, 100);
    line.AddPoint(50, 150);
    F_SHAPE& corner = *room.AddShape(); // a triangle: three walls, the last closing it
    corner.Kind = SK_Polygon;
    corner.AddPoint(500, 0);
    corner.AddPoint(600, 0);
    corner.AddPoint(600, 80);
    F_SHAPE& text = *drawing.AddShape();
    text.Kind = SK_Text;
    text.AddPoint(10, 10);

    SceneMeshes scene;
    scene.Update(*Design, S132, true, room, drawing);
    const Mesh3D& floor = scene.Floor();
    const float floorCm = FloorHeightCm(S132);
    EXPECT_EQ(VerticesOf(floor, WALL_3D), 7 * 20); // seven walls, five faces each
    EXPECT_EQ(VerticesOf(floor, RGB_RED), 2 * 4);  // two segments, the text not drawn
    EXPECT_NEAR(floor.Bounds.Max.Y, floorCm + ROOM_WALL_CM, 1e-4f);
    EXPECT_LT(floor.Bounds.Min.X, -100.0f);
    EXPECT_GT(floor.Bounds.Max.Z, 250.0f);
    for (const Vertex3D& v : floor.Vertices) {
        if (v.R == 1.0f && v.G == 0.0f) {
            EXPECT_GT(v.Y, floorCm); // on the floor, not in it
            EXPECT_GE(v.X, -0.5f);   // and along the line, its width about it
            EXPECT_LE(v.X, 50.5f);
            EXPECT_GE(v.Z, 99.5f);
            EXPECT_LE(v.Z, 150.5f);
        }
    }

    // Each wall is as long as its side of the room and a wall thick: the
    // area of its top. Walls follow the floor's own quad, a pillar each.
    const std::vector<float> sides{400, 300, 400, 300, 100, 80, std::hypot(100.0f, 80.0f)};
    const Colour3D wall = ColourOf(WALL_3D);
    size_t first = 0;
    while (first < floor.Vertices.size() && floor.Vertices[first].R != wall.R)
        ++first;
    ASSERT_EQ(first + sides.size() * 20, floor.Vertices.size() - 2 * 4);
    for (size_t k = 0; k < sides.size(); ++k) {
        const Vertex3D* top = &floor.Vertices[first + 20 * k + 16];
        float area = 0;
        for (int i = 0; i < 4; ++i)
            area += top[i].X * top[(i + 1) % 4].Z - top[(i + 1) % 4].X * top[i].Z;
        EXPECT_NEAR(std::fabs(area) / 2, sides[k] * 2.0f, 0.01f) << "wall " << k;
    }

    walls.Points[1].X = 700;
    scene.Update(*Design, S132, true, room, drawing);
    EXPECT_TRUE(scene.FloorChanged());
    EXPECT_GT(scene.Floor().Bounds.Max.X, 700.0f);
}
