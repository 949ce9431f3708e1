#include "RaceCamera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DEG_PER_RAD = 180.0 / M_PI;
// In lane distances (a 1:32 car is about two long): far enough behind to see
// the bends coming, the driver's eye just above the body.
constexpr float CHASE_DISTANCE = 9.0f;
constexpr float CHASE_ELEVATION_DEG = 16.0f;
constexpr float EYE_HEIGHT = 0.5f;
constexpr float EYE_AHEAD = 0.8f; // just before the body's nose: the body out of sight
constexpr float DRIVER_LOOK_AHEAD = 12.0f;
constexpr float DRIVER_ELEVATION_DEG = 2.0f;

} // namespace

CarPose3D CarPoseOf(const LaneSpot& spot, const TrackProfile& profile) {
    float heightMm = 0.0f;
    if (spot.Piece >= 0 && static_cast<size_t>(spot.Piece) < profile.Parts.size()) {
        const PartSlope& slope = profile.Parts[static_cast<size_t>(spot.Piece)];
        heightMm = slope.StartMm + static_cast<float>(spot.Share) * (slope.EndMm - slope.StartMm);
    }
    return {{static_cast<float>(spot.X), heightMm / 10.0f, static_cast<float>(spot.Y)},
            spot.Heading};
}

float BodyTurnDeg(double heading) {
    return static_cast<float>(std::atan2(std::cos(heading), std::sin(heading)) * DEG_PER_RAD);
}

OrbitCamera FollowCamera(const CarPose3D& car, CameraMode mode, float laneDistanceCm) {
    OrbitCamera camera;
    const float size = laneDistanceCm > 0.0f ? laneDistanceCm : 7.8f;
    // Behind the car: the camera's azimuth points back against the heading.
    camera.AzimuthDeg = static_cast<float>(
        std::atan2(-std::cos(car.Heading), -std::sin(car.Heading)) * DEG_PER_RAD);
    const Point3D ahead{static_cast<float>(std::cos(car.Heading)), 0.0f,
                        static_cast<float>(std::sin(car.Heading))};
    if (mode == CameraMode::Driver) {
        // The eye sits on the car's nose; the target lies ahead of it.
        const float d = DRIVER_LOOK_AHEAD * size;
        camera.ElevationDeg = DRIVER_ELEVATION_DEG;
        camera.Distance = d;
        const float rise = d * std::sin(DRIVER_ELEVATION_DEG * static_cast<float>(M_PI) / 180.0f);
        const float run = d * std::cos(DRIVER_ELEVATION_DEG * static_cast<float>(M_PI) / 180.0f);
        const float from = EYE_AHEAD * size + run;
        camera.Target = {car.Position.X + ahead.X * from, car.Position.Y + EYE_HEIGHT * size - rise,
                         car.Position.Z + ahead.Z * from};
        return camera;
    }
    camera.ElevationDeg = CHASE_ELEVATION_DEG;
    camera.Distance = CHASE_DISTANCE * size;
    camera.Target = car.Position;
    return camera;
}
