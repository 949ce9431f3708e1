#pragma once
#include "Mesh3D.h"

// The 3D view's camera: it looks at a target from an azimuth (0 from the
// plan's bottom edge, turning clockwise seen from above), an elevation above
// the floor and a distance, with a vertical field of view. Pixels are those
// of a viewport of the given size.
class OrbitCamera {
  public:
    float AzimuthDeg = 0.0f;
    float ElevationDeg = 40.0f;
    float Distance = 400.0f; // cm
    Point3D Target;
    float FieldOfViewDeg = 45.0f;

    Point3D Position() const;
    // The rotation a camera looking along -Z needs, in degrees about X, Y, Z.
    Point3D EulerRotation() const;
    // Clip planes that hold the scene of the given bounds from where it stands.
    float NearPlane(const Box3D& scene) const;
    float FarPlane(const Box3D& scene) const;

    // A drag of the pointer: across turns about the target, up and down tilts.
    void Orbit(float dxPixels, float dyPixels);
    // Moves the target with the pointer so that what lay under it stays there.
    void Pan(float dxPixels, float dyPixels, int viewportHeight);
    // Closer (factor below 1) or farther toward a point of the scene: that
    // point stays under the pointer.
    void ZoomToward(const Point3D& point, float factor);
    // The whole box in view, from the present direction.
    void Fit(const Box3D& box, int width, int height);
    // The start view: from the plan's bottom edge, half up, the whole box.
    void Home(const Box3D& box, int width, int height);

    // Where the ray through a pixel meets the horizontal plane at height y;
    // false when it points away from it.
    bool PlaneAt(float sx, float sy, int width, int height, float y, Point3D& out) const;
    // Where a point of the scene lies on the viewport (pixels, y down); false
    // when it lies behind the camera.
    bool Project(const Point3D& point, int width, int height, float& sx, float& sy) const;

  private:
    void Axes(Point3D& forward, Point3D& right, Point3D& up) const;
};

// The camera's limits: it never goes under the floor nor straight overhead
// (where the azimuth would lose its meaning), nor closer than a car's length.
constexpr float MIN_ELEVATION_DEG = 2.0f;
constexpr float MAX_ELEVATION_DEG = 89.5f;
constexpr float MIN_DISTANCE_CM = 5.0f;
constexpr float MAX_DISTANCE_CM = 1.0e6f;
// Degrees a camera turns per pixel of a drag.
constexpr float ORBIT_DEG_PER_PIXEL = 0.4f;
