#pragma once
#include "Mesh3D.h"
#include "freehand/Freehand.h"

#include <functional>
#include <vector>

// Where a shape's point (x, y in its own centimetres) lies in the scene.
using ShapeMap = std::function<Point3D(float x, float y)>;

// The shape as a path of points: a polygon, rectangle or ellipse closed; a
// text has none (only the canvas writes texts).
std::vector<F_POINT> ShapePath(const F_SHAPE& shape);

// The four corners of a band of the given width along a segment, on the
// plane; false for a segment of no length.
bool BandCorners(const F_POINT& a, const F_POINT& b, float width, F_POINT corners[4]);

// A freehand shape laid flat through map, facing up: its lines as bands
// lineCm wide, a filled rectangle as its area.
void LayShape(Mesh3D& mesh, const F_SHAPE& shape, float lineCm, const Colour3D& colour,
              const ShapeMap& map);
