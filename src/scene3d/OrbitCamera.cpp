/*
 * Implements the orbit camera, whose whole state is the azimuth, elevation, distance, target and
 * field of view. Position is recomputed from them on each call. Axes derives the forward, right
 * and up directions that Pan, PlaneAt and Project share. Orbit changes only the angles, Pan and
 * ZoomToward move the target and the distance, and Fit and Home set them from a box. The clip
 * planes come from the scene's bounds and the current position, so they should be asked for after
 * any move.
 */
#include "OrbitCamera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DEG = 3.14159265f / 180.0f;
constexpr float HOME_ELEVATION_DEG = 40.0f;
// The fitted box fills this share of the view.
constexpr float FIT_MARGIN = 1.08f;

Point3D Add(const Point3D& a, const Point3D& b, float k = 1.0f) {
    return {a.X + k * b.X, a.Y + k * b.Y, a.Z + k * b.Z};
}

float Dot(const Point3D& a, const Point3D& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// Gives 100 cm for an empty box and at least 1 cm otherwise. For example, a box 300 × 20 × 200
// gives √130400 / 2 ≈ 180.6.
float HalfDiagonal(const Box3D& box) {
    if (box.Empty())
        return 100.0f;
    const float dx = box.Max.X - box.Min.X, dy = box.Max.Y - box.Min.Y, dz = box.Max.Z - box.Min.Z;
    return std::max(1.0f, std::sqrt(dx * dx + dy * dy + dz * dz) / 2);
}

} // namespace

Point3D OrbitCamera::Position() const {
    const float el = ElevationDeg * DEG, az = AzimuthDeg * DEG;
    // The unit vector from the target to the camera. At azimuth 0 and elevation 40 it is (0, 0.64,
    // 0.77), so the camera stands on the +Z side.
    const Point3D back{std::cos(el) * std::sin(az), std::sin(el), std::cos(el) * std::cos(az)};
    return Add(Target, back, Distance);
}

Point3D OrbitCamera::EulerRotation() const {
    return {-ElevationDeg, AzimuthDeg, 0.0f};
}

void OrbitCamera::Axes(Point3D& forward, Point3D& right, Point3D& up) const {
    const float el = ElevationDeg * DEG, az = AzimuthDeg * DEG;
    forward = {-std::cos(el) * std::sin(az), -std::sin(el), -std::cos(el) * std::cos(az)};
    // The right vector stays horizontal and perpendicular to forward.
    right = {std::cos(az), 0.0f, -std::sin(az)};
    // up = right x forward
    up = {right.Y * forward.Z - right.Z * forward.Y, right.Z * forward.X - right.X * forward.Z,
          right.X * forward.Y - right.Y * forward.X};
}

float OrbitCamera::NearPlane(const Box3D& scene) const {
    const Point3D p = Position();
    // This is the distance to the near side of the scene's bounding sphere. Over the box's
    // footprint, the height above the box's top is used instead.
    float nearest = Distance - HalfDiagonal(scene);
    if (!scene.Empty() && p.X >= scene.Min.X && p.X <= scene.Max.X && p.Z >= scene.Min.Z &&
        p.Z <= scene.Max.Z)
        nearest = p.Y - scene.Max.Y; // over the scene: the nearest lies below
    // Half the gap, kept between 0.5 cm and half the distance; a camera inside the sphere gets a
    // negative gap and so 0.5.
    return std::clamp(nearest * 0.5f, 0.5f, Distance * 0.5f);
}

float OrbitCamera::FarPlane(const Box3D& scene) const {
    const Point3D c = scene.Empty() ? Target : scene.Centre();
    const Point3D p = Position();
    const Point3D d{c.X - p.X, c.Y - p.Y, c.Z - p.Z};
    // The distance to the scene's centre plus its whole diagonal and 10 cm to spare.
    return std::sqrt(Dot(d, d)) + 2 * HalfDiagonal(scene) + 10.0f;
}

void OrbitCamera::Orbit(float dxPixels, float dyPixels) {
    // The fmod keeps the azimuth within ±360, and a drag to the right lowers it.
    AzimuthDeg = std::fmod(AzimuthDeg - dxPixels * ORBIT_DEG_PER_PIXEL, 360.0f);
    ElevationDeg = std::clamp(ElevationDeg + dyPixels * ORBIT_DEG_PER_PIXEL, MIN_ELEVATION_DEG,
                              MAX_ELEVATION_DEG);
}

void OrbitCamera::Pan(float dxPixels, float dyPixels, int viewportHeight) {
    Point3D forward, right, up;
    Axes(forward, right, up);
    // The height of the view at the target's distance, divided by the viewport's pixels. For
    // example, distance 400 and 45° give 331 cm over 600 px, about 0.55 cm per pixel.
    const float perPixel =
        2 * Distance * std::tan(FieldOfViewDeg * DEG / 2) / std::max(viewportHeight, 1);
    Target = Add(Target, right, -dxPixels * perPixel);
    Target = Add(Target, up, dyPixels * perPixel);
}

void OrbitCamera::ZoomToward(const Point3D& point, float factor) {
    const float distance = std::clamp(Distance * factor, MIN_DISTANCE_CM, MAX_DISTANCE_CM);
    // Scaling the target's offset from the point by the same ratio as the distance moves the
    // camera along its own line to the point, so the point keeps its pixel. For example, with
    // factor 0.5, a distance of 400 becomes 200 and a target 100 cm from the point ends 50 cm from
    // it.
    const float k = distance / Distance;
    // The camera and its target both move on their lines to the point.
    Target = Add(point, Point3D{Target.X - point.X, Target.Y - point.Y, Target.Z - point.Z}, k);
    Distance = distance;
}

void OrbitCamera::Fit(const Box3D& box, int width, int height) {
    Target = box.Empty() ? Point3D{} : box.Centre();
    const float aspect = static_cast<float>(std::max(width, 1)) / std::max(height, 1);
    const float halfV = FieldOfViewDeg * DEG / 2;
    const float halfH = std::atan(std::tan(halfV) * aspect);
    // The narrower of the two half-angles decides. The box's bounding sphere just fits when
    // distance = radius × 1.08 / sin(half); a square viewport at 45° with radius 180.6 gives about
    // 510 cm.
    const float half = std::min(halfV, halfH);
    Distance = std::clamp(HalfDiagonal(box) * FIT_MARGIN / std::sin(half), MIN_DISTANCE_CM,
                          MAX_DISTANCE_CM);
}

void OrbitCamera::Home(const Box3D& box, int width, int height) {
    AzimuthDeg = 0.0f;
    ElevationDeg = HOME_ELEVATION_DEG;
    Fit(box, width, height);
}

bool OrbitCamera::PlaneAt(float sx, float sy, int width, int height, float y, Point3D& out) const {
    Point3D forward, right, up;
    Axes(forward, right, up);
    const float t = std::tan(FieldOfViewDeg * DEG / 2);
    const float aspect = static_cast<float>(std::max(width, 1)) / std::max(height, 1);
    // Pixel coordinates map to -1..1 and are scaled so that the ray has unit length along forward.
    const float nx = (2 * sx / std::max(width, 1) - 1) * t * aspect;
    const float ny = (1 - 2 * sy / std::max(height, 1)) * t;
    const Point3D ray = Add(Add(forward, right, nx), up, ny);
    const Point3D from = Position();
    // A ray parallel to the plane never meets it.
    if (std::fabs(ray.Y) < 1e-6f)
        return false;
    const float s = (y - from.Y) / ray.Y;
    // A meeting point behind the camera counts as none.
    if (!(s > 0.0f))
        return false;
    out = Add(from, ray, s);
    return true;
}

bool OrbitCamera::Project(const Point3D& point, int width, int height, float& sx, float& sy) const {
    Point3D forward, right, up;
    Axes(forward, right, up);
    const Point3D p = Position();
    const Point3D d{point.X - p.X, point.Y - p.Y, point.Z - p.Z};
    const float depth = Dot(d, forward);
    // Points level with or behind the camera are rejected, which also keeps depth from being zero
    // in the divisions below.
    if (!(depth > 0.0f))
        return false;
    const float t = std::tan(FieldOfViewDeg * DEG / 2);
    const float aspect = static_cast<float>(std::max(width, 1)) / std::max(height, 1);
    // Inverts PlaneAt's mapping: the offsets along right and up, divided by depth, go back to
    // pixels with y down.
    sx = (Dot(d, right) / (depth * t * aspect) + 1) * width / 2;
    sy = (1 - Dot(d, up) / (depth * t)) * height / 2;
    return true;
}
