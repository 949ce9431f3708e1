#pragma once
#include "OrbitCamera.h"
#include "geometry/HeightProfile.h"
#include "sim/RaceCourse.h"

// Where the 3D view looks from while a race runs: around the layout as the
// user moves it, behind and above one car, or from its driver's seat.
enum class CameraMode { Orbit, Chase, Driver };

// A car in the scene: where it stands on its lane's road (cm) and which way
// it points (radians, 0 along the plan's +x, turning toward its +y).
struct CarPose3D {
    Point3D Position;
    double Heading = 0.0;
};

// The car at a spot of its lane, on the road as the track's profile lays it.
CarPose3D CarPoseOf(const LaneSpot& spot, const TrackProfile& profile);

// The camera that follows the car: for Chase from behind and above it, for
// Driver from its seat looking ahead; the car's size scales both (its
// lane distance, cm).
OrbitCamera FollowCamera(const CarPose3D& car, CameraMode mode, float laneDistanceCm);

// The turn about the upright axis that points a body's +z along the heading
// (degrees).
float BodyTurnDeg(double heading);
