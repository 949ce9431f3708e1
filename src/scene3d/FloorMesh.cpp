#include "FloorMesh.h"

#include "TrackMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float FLOOR_MARGIN_CM = 30.0f;
constexpr float WALL_THICKNESS_CM = 2.0f;
constexpr float LINE_LIFT_CM = 0.02f;
constexpr float MIN_LINE_CM = 0.5f;
constexpr float CM_PER_PEN_PIXEL = 0.2f;
constexpr int ELLIPSE_POINTS = 36;

using Path = std::vector<F_POINT>;

// The shape as a path of points: a polygon, rectangle or ellipse closed.
Path PathOf(const F_SHAPE& shape) {
    const int count = std::clamp(shape.PointCount, 0, MAX_POINTS);
    Path path(shape.Points.begin(), shape.Points.begin() + count);
    switch (shape.Kind) {
    case SK_Polyline:
        return path;
    case SK_Polygon:
        if (!path.empty())
            path.push_back(path.front());
        return path;
    case SK_Rectangle:
    case SK_FilledRectangle:
        if (count < 2)
            return {};
        return {path[0], {path[1].X, path[0].Y}, path[1], {path[0].X, path[1].Y}, path[0]};
    case SK_Ellipse: {
        if (count < 2)
            return {};
        const float cx = (path[0].X + path[1].X) / 2, cy = (path[0].Y + path[1].Y) / 2;
        const float rx = std::fabs(path[1].X - path[0].X) / 2;
        const float ry = std::fabs(path[1].Y - path[0].Y) / 2;
        Path ring;
        for (int i = 0; i <= ELLIPSE_POINTS; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / ELLIPSE_POINTS;
            ring.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        return ring;
    }
    default:
        return {}; // texts lie on the canvas only
    }
}

// The four floor corners of a band of the given width along a segment.
bool Band(const F_POINT& a, const F_POINT& b, float width, Point3D corners[4], float y) {
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f) || !std::isfinite(length))
        return false;
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    corners[0] = {a.X + nx, y, a.Y + ny};
    corners[1] = {b.X + nx, y, b.Y + ny};
    corners[2] = {b.X - nx, y, b.Y - ny};
    corners[3] = {a.X - nx, y, a.Y - ny};
    return true;
}

template <typename Visit> void ForEachSegment(const F_FREEHAND& layer, Visit visit) {
    for (int s = 0; s < layer.ShapeCount; ++s) {
        const F_SHAPE& shape = layer.Shapes[s];
        const Path path = PathOf(shape);
        for (size_t i = 1; i < path.size(); ++i)
            visit(shape, path[i - 1], path[i]);
    }
}

} // namespace

Mesh3D FloorMesh(const Box3D& layout, const F_FREEHAND& room, const F_FREEHAND& drawing,
                 float floorCm) {
    Mesh3D walls;
    ForEachSegment(room, [&](const F_SHAPE&, const F_POINT& a, const F_POINT& b) {
        Point3D corners[4];
        if (Band(a, b, WALL_THICKNESS_CM, corners, 0.0f))
            walls.Pillar(corners, floorCm, floorCm + ROOM_WALL_CM, ColourOf(WALL_3D));
    });
    Mesh3D lines;
    ForEachSegment(drawing, [&](const F_SHAPE& shape, const F_POINT& a, const F_POINT& b) {
        const float width = std::max(MIN_LINE_CM, CM_PER_PEN_PIXEL * shape.PenWidth);
        // Freehand colours are 0x00BBGGRR.
        const auto bgr = static_cast<uint32_t>(shape.Color);
        const Rgb rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
        Point3D c[4];
        if (Band(a, b, width, c, floorCm + LINE_LIFT_CM))
            lines.Quad(c[0], c[1], c[2], c[3], ColourOf(rgb));
    });
    Box3D extent = layout;
    extent.Add(walls.Bounds);
    extent.Add(lines.Bounds);
    Mesh3D floor;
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
