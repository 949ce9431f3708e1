/*
 * Builds the floor scene as three meshes. Each segment of the room's outline becomes a band
 * WALL_THICKNESS_CM thick and ROOM_WALL_CM high. The drawing's shapes are laid just above the
 * floor. One floor quad then spans the layout, walls and lines with a margin, and the walls and
 * lines are appended after it.
 */
#include "FloorMesh.h"

#include "ShapeMesh.h"
#include "TrackMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float FLOOR_MARGIN_CM = 30.0f;
constexpr float WALL_THICKNESS_CM = 2.0f;
// The small lift keeps the lines from sharing depth with the floor plane and flickering against
// it.
constexpr float LINE_LIFT_CM = 0.02f;
constexpr float MIN_LINE_CM = 0.5f;
constexpr float CM_PER_PEN_PIXEL = 0.2f;

} // namespace

Mesh3D FloorMesh(const Box3D& layout, const F_FREEHAND& room, const F_FREEHAND& drawing,
                 float floorCm) {
    Mesh3D walls;
    for (int s = 0; s < room.ShapeCount; ++s) {
        const std::vector<F_POINT> path = ShapePath(room.Shapes[s]);
        for (size_t i = 1; i < path.size(); ++i) {
            F_POINT c[4];
            // Segments for which BandCorners fails are skipped.
            if (!BandCorners(path[i - 1], path[i], WALL_THICKNESS_CM, c))
                continue;
            const Point3D corners[4] = {
                {c[0].X, 0, c[0].Y}, {c[1].X, 0, c[1].Y}, {c[2].X, 0, c[2].Y}, {c[3].X, 0, c[3].Y}};
            walls.Pillar(corners, floorCm, floorCm + ROOM_WALL_CM, ColourOf(WALL_3D));
        }
    }
    Mesh3D lines;
    const ShapeMap onFloor = [&](float x, float y) {
        return Point3D{x, floorCm + LINE_LIFT_CM, y};
    };
    for (int s = 0; s < drawing.ShapeCount; ++s) {
        const F_SHAPE& shape = drawing.Shapes[s];
        // Pen widths become centimetres at 0.2 cm per pixel, with a floor of 0.5 cm: a pen of 1
        // draws 0.5 cm and a pen of 4 draws 0.8 cm.
        const float width = std::max(MIN_LINE_CM, CM_PER_PEN_PIXEL * shape.PenWidth);
        LayShape(lines, shape, width, ColourOf(RgbFromStored(shape.Color)), onFloor);
    }
    Box3D extent = layout;
    extent.Add(walls.Bounds);
    extent.Add(lines.Bounds);
    Mesh3D floor;
    // An empty scene still gets a floor: a 60 cm square around the origin at floorCm.
    if (extent.Empty())
        extent.Add(Point3D{0.0f, floorCm, 0.0f});
    const float x0 = extent.Min.X - FLOOR_MARGIN_CM, x1 = extent.Max.X + FLOOR_MARGIN_CM;
    const float z0 = extent.Min.Z - FLOOR_MARGIN_CM, z1 = extent.Max.Z + FLOOR_MARGIN_CM;
    floor.Quad({x0, floorCm, z0}, {x0, floorCm, z1}, {x1, floorCm, z1}, {x1, floorCm, z0},
               ColourOf(FLOOR_3D));
    floor.Append(walls);
    floor.Append(lines);
    return floor;
}
