/*
 * Measures in world centimetres what tracks draw, by growing a WorldExtent point by point.
 * AddPartDrawing lays a part's outline and kerbs at a hundred times its pose, so their integer
 * points keep tenths of a millimetre, and divides each point back. It adds the silkscreen points
 * straight from the part's frame at scale 1. TracksExtent runs this over every part of every track
 * laid alone.
 */
#include "WorldExtent.h"

#include "PartGeometry.h"
#include "freehand/Freehand.h"

#include <algorithm>
#include <cmath>

namespace {

// Outlines and kerbs are laid in tenths of a millimetre: an extent not
// rounded to whole centimetres.
constexpr float FINE = 100.0f;

void AddPoints(const PixelPoint* points, int count, WorldExtent& extent) {
    for (int i = 0; i < count; ++i)
        extent.Add(points[i].X / FINE, points[i].Y / FINE);
}

// The silkscreen as the canvas places it: a right curve mirrors it across
// the track.
void AddSilkscreen(const T_PART& part, const PartFrame& frame, WorldExtent& extent) {
    const F_FREEHAND* silkscreen = part.Def->Silkscreen.get();
    if (!silkscreen)
        return;
    // Only right curves mirror: u becomes CurveWidth minus x, so x = 2 on a 10 cm wide curve lands
    // at u = 8.
    const bool mirrored = part.Def->Type == PT_Curve && (part.Status & PS_RIGHT);
    const float offset = mirrored ? part.Def->CurveWidth : 0.0f;
    for (int s = 0; s < std::min<int>(silkscreen->ShapeCount, MAX_SHAPES); ++s) {
        const F_SHAPE& shape = silkscreen->Shapes[s];
        for (int i = 0; i < std::min<int>(shape.PointCount, MAX_POINTS); ++i) {
            const float u = (mirrored ? -shape.Points[i].X : shape.Points[i].X) + offset;
            extent.Add(frame.WorldX(u, shape.Points[i].Y), frame.WorldY(u, shape.Points[i].Y));
        }
    }
}

} // namespace

void WorldExtent::Add(float x, float y) {
    // A NaN or infinite coordinate would spoil every later min and max, so it is dropped.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // The first point sets all four sides at once and clears Empty; otherwise the zero defaults
    // would stay in the box.
    if (Empty) {
        *this = {x, y, x, y, false};
        return;
    }
    MinX = std::min(MinX, x);
    MinY = std::min(MinY, y);
    MaxX = std::max(MaxX, x);
    MaxY = std::max(MaxY, y);
}

void WorldExtent::Add(const WorldExtent& other) {
    // An empty box adds nothing, and two opposite corners are enough to take in a whole box.
    if (other.Empty)
        return;
    Add(other.MinX, other.MinY);
    Add(other.MaxX, other.MaxY);
}

void AddPartDrawing(const T_PLACED& placed, WorldExtent& extent) {
    Pose fine = placed.StartPose();
    fine.X *= FINE;
    fine.Y *= FINE;
    PointBuffer buffer;
    PartOutline(*placed.Part, fine, FINE, true, buffer);
    AddPoints(buffer.Points.data(), buffer.Count, extent);
    for (Border border : {Border::Inner, Border::Outer})
        ForEachKerb(
            *placed.Part, border, fine, FINE, true,
            [&](const std::array<PixelPoint, 4>& quad, int) { AddPoints(quad.data(), 4, extent); });
    AddSilkscreen(*placed.Part, PartFrame(placed.StartPose(), 1.0f), extent);
}

WorldExtent TracksExtent(T_DESIGN& design) {
    WorldExtent extent;
    ForEachTrackAlone(design, [&](int, const T_PLACEMENT& placement) {
        for (int k = 0; k < placement.Count; ++k)
            AddPartDrawing(placement.Entries[k], extent);
    });
    return extent;
}
