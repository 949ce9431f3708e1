/*
 * Holds the mesh building blocks. Box3D starts inside out, so it stays Empty until its first Add.
 * Mesh3D appends four vertices per quad and three per triangle, each with its own copy of the face
 * normal and colour, and keeps Bounds growing as it goes. Append merges another mesh by shifting
 * that mesh's indices past the vertices already present.
 */
#include "Mesh3D.h"

#include <algorithm>
#include <cmath>

void Box3D::Add(const Point3D& p) {
    Min = {std::min(Min.X, p.X), std::min(Min.Y, p.Y), std::min(Min.Z, p.Z)};
    Max = {std::max(Max.X, p.X), std::max(Max.Y, p.Y), std::max(Max.Z, p.Z)};
}

// An empty box is skipped, because its inverted corners would stretch this box out to ±1e30.
void Box3D::Add(const Box3D& box) {
    if (box.Empty())
        return;
    Add(box.Min);
    Add(box.Max);
}

Point3D Box3D::Centre() const {
    return {(Min.X + Max.X) / 2, (Min.Y + Max.Y) / 2, (Min.Z + Max.Z) / 2};
}

// The byte above RRGGBB is ignored. For example, 0x2E7D32 becomes 46/255, 125/255 and 50/255,
// about 0.18, 0.49 and 0.20.
Colour3D ColourOf(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

namespace {

Point3D Normal(const Point3D& a, const Point3D& b, const Point3D& c) {
    const Point3D u{b.X - a.X, b.Y - a.Y, b.Z - a.Z};
    const Point3D v{c.X - a.X, c.Y - a.Y, c.Z - a.Z};
    // The cross product u × v, so counter-clockwise points give a normal toward the viewer.
    Point3D n{u.Y * v.Z - u.Z * v.Y, u.Z * v.X - u.X * v.Z, u.X * v.Y - u.Y * v.X};
    const float length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    // The negated test also catches a NaN length.
    if (!(length > 0.0f))
        return {0.0f, 1.0f, 0.0f}; // a degenerate face faces up
    return {n.X / length, n.Y / length, n.Z / length};
}

} // namespace

void Mesh3D::Quad(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d,
                  const Colour3D& colour) {
    // The normal of the diagonal's two halves together: a ramp's twisted
    // quad is lit as one face.
    Point3D n = Normal(a, b, c);
    const Point3D m = Normal(a, c, d);
    // Adding the two unit normals and normalising the sum gives their average direction; for a
    // flat quad this is simply its plane's normal.
    n = {n.X + m.X, n.Y + m.Y, n.Z + m.Z};
    const float length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    if (length > 0.0f)
        n = {n.X / length, n.Y / length, n.Z / length};
    const auto first = static_cast<uint32_t>(Vertices.size());
    for (const Point3D* p : {&a, &b, &c, &d}) {
        Vertices.push_back({p->X, p->Y, p->Z, n.X, n.Y, n.Z, colour.R, colour.G, colour.B, 1.0f});
        Bounds.Add(*p);
    }
    // Two triangles, a b c and a c d, split along the diagonal from a to c.
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh3D::Triangle(const Point3D& a, const Point3D& b, const Point3D& c,
                      const Colour3D& colour) {
    const Point3D n = Normal(a, b, c);
    const auto first = static_cast<uint32_t>(Vertices.size());
    for (const Point3D* p : {&a, &b, &c}) {
        Vertices.push_back({p->X, p->Y, p->Z, n.X, n.Y, n.Z, colour.R, colour.G, colour.B, 1.0f});
        Bounds.Add(*p);
    }
    Indices.insert(Indices.end(), {first, first + 1, first + 2});
}

void Mesh3D::Pillar(const Point3D corners[4], float bottom, float top, const Colour3D& colour) {
    // The i % 4 wraps the index, so the fourth side joins corner 3 back to corner 0. The box has
    // no bottom face.
    auto at = [&](int i, float y) { return Point3D{corners[i % 4].X, y, corners[i % 4].Z}; };
    for (int i = 0; i < 4; ++i)
        Quad(at(i, bottom), at(i + 1, bottom), at(i + 1, top), at(i, top), colour);
    Quad(at(0, top), at(1, top), at(2, top), at(3, top), colour);
}

void Mesh3D::Append(const Mesh3D& other) {
    const auto offset = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    // Indices of the other mesh are shifted by this mesh's vertex count taken before the insert.
    for (uint32_t index : other.Indices)
        Indices.push_back(index + offset);
    Bounds.Add(other.Bounds);
}
