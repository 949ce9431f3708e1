/*
 * Turns freehand shapes into flat quads in a 3D mesh. ShapePath reduces each kind of shape to a
 * path of points, closing polygons, rectangles and ellipses back onto their first point. LayShape
 * lays a filled rectangle as one quad and any other path as one band per segment, with BandCorners
 * supplying each band's corners. Every corner passes through the caller's map into the scene, and
 * QuadFacingUp orders the corners so the quad faces up even under a mirroring map.
 */
#include "ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives 37 ring points, because the loop below includes both ends and its last point repeats the
// first.
constexpr int ELLIPSE_POINTS = 36;

// A mirrored map turns a face over: lay it the other way round so that it
// faces up and is lit from above.
void QuadFacingUp(Mesh3D& mesh, const Point3D& a, const Point3D& b, const Point3D& c,
                  const Point3D& d, const Colour3D& colour) {
    // This is the sign of the cross product of the two diagonals on the X/Z plane. When it is
    // positive the corners are passed as a, d, c, b, which reverses the winding.
    const float ux = c.X - a.X, uz = c.Z - a.Z, vx = d.X - b.X, vz = d.Z - b.Z;
    if (ux * vz - uz * vx > 0.0f)
        mesh.Quad(a, d, c, b, colour);
    else
        mesh.Quad(a, b, c, d, colour);
}

} // namespace

std::vector<F_POINT> ShapePath(const F_SHAPE& shape) {
    // Clamping keeps a negative or oversized count from reading outside the point array.
    const int count = std::clamp(shape.PointCount, 0, MAX_POINTS);
    std::vector<F_POINT> path(shape.Points.begin(), shape.Points.begin() + count);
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
        // The two points are opposite corners: (0,0) and (4,2) give (0,0), (4,0), (4,2), (0,2),
        // (0,0).
        return {path[0], {path[1].X, path[0].Y}, path[1], {path[0].X, path[1].Y}, path[0]};
    case SK_Ellipse: {
        if (count < 2)
            return {};
        // The centre and half-axes of the box spanned by the two points: (0,0) and (4,2) give
        // centre (2,1), rx 2 and ry 1.
        const float cx = (path[0].X + path[1].X) / 2, cy = (path[0].Y + path[1].Y) / 2;
        const float rx = std::fabs(path[1].X - path[0].X) / 2;
        const float ry = std::fabs(path[1].Y - path[0].Y) / 2;
        std::vector<F_POINT> ring;
        for (int i = 0; i <= ELLIPSE_POINTS; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / ELLIPSE_POINTS;
            ring.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        }
        return ring;
    }
    default:
        return {};
    }
}

bool BandCorners(const F_POINT& a, const F_POINT& b, float width, F_POINT corners[4]) {
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written with a negation so that a NaN length also fails.
    if (!(length > 0.0f) || !std::isfinite(length))
        return false;
    // Takes the perpendicular (-dy, dx), normalised and scaled to half the width. For example,
    // (0,0) to (10,0) at width 2 gives offset (0,1) and corners (0,1), (10,1), (10,-1), (0,-1).
    const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
    corners[0] = {a.X + nx, a.Y + ny};
    corners[1] = {b.X + nx, b.Y + ny};
    corners[2] = {b.X - nx, b.Y - ny};
    corners[3] = {a.X - nx, a.Y - ny};
    return true;
}

void LayShape(Mesh3D& mesh, const F_SHAPE& shape, float lineCm, const Colour3D& colour,
              const ShapeMap& map) {
    const std::vector<F_POINT> path = ShapePath(shape);
    // A five-point path only comes from ShapePath's rectangle case; the fifth, closing point is
    // left out of the quad.
    if (shape.Kind == SK_FilledRectangle && path.size() == 5) {
        QuadFacingUp(mesh, map(path[0].X, path[0].Y), map(path[1].X, path[1].Y),
                     map(path[2].X, path[2].Y), map(path[3].X, path[3].Y), colour);
        return;
    }
    // Each segment becomes its own band, and segments of zero length are skipped.
    for (size_t i = 1; i < path.size(); ++i) {
        F_POINT c[4];
        if (BandCorners(path[i - 1], path[i], lineCm, c))
            QuadFacingUp(mesh, map(c[0].X, c[0].Y), map(c[1].X, c[1].Y), map(c[2].X, c[2].Y),
                         map(c[3].X, c[3].Y), colour);
    }
}
