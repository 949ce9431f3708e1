#pragma once
#include <cstdint>
#include <vector>

// A point of the 3D scene in centimetres: X and Z lie on the floor as the
// plan's x and y (so the plan seen from above reads as on the canvas), Y is
// the height above the floor.
struct Point3D {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

// A vertex as the renderer reads it: position, normal, colour (0..1).
struct Vertex3D {
    float X, Y, Z;
    float NX, NY, NZ;
    float R, G, B, A;
};
static_assert(sizeof(Vertex3D) == 40, "the renderer reads 10 floats per vertex");

struct Box3D {
    Point3D Min{1e30f, 1e30f, 1e30f};
    Point3D Max{-1e30f, -1e30f, -1e30f};
    bool Empty() const { return Min.X > Max.X; }
    void Add(const Point3D& p);
    void Add(const Box3D& box);
    Point3D Centre() const;
};

// A colour with components 0..1.
struct Colour3D {
    float R = 0.0f, G = 0.0f, B = 0.0f;
};
// From 0xRRGGBB.
Colour3D ColourOf(uint32_t rgb);

// Triangles that share one vertex format, flat-shaded per face.
struct Mesh3D {
    std::vector<Vertex3D> Vertices;
    std::vector<uint32_t> Indices;
    Box3D Bounds;

    // A face a, b, c, d (counter-clockwise seen from its front), lit by the
    // normal of its plane.
    void Quad(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d,
              const Colour3D& colour);
    void Triangle(const Point3D& a, const Point3D& b, const Point3D& c, const Colour3D& colour);
    // An upright box from its floor corners (counter-clockwise from above)
    // between the heights given: the four sides and the top.
    void Pillar(const Point3D corners[4], float bottom, float top, const Colour3D& colour);
    void Append(const Mesh3D& other);
    bool Empty() const { return Indices.empty(); }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
};
