#include "scene3d/RaceCamera.h"
#include "SceneFixture.h"
#include "sim/Race.h"

#include <cmath>

namespace {

float Dot(const Point3D& a, const Point3D& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Point3D Minus(const Point3D& a, const Point3D& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

} // namespace

// At given times of a race on an oval with a hill, each car stands on its
// lane where the race puts it, at the height its lane's profile has at the
// distance it has driven; the chase camera looks at it from behind and
// above, and the driver's eye rides on its nose looking ahead.
TEST_F(SceneFixture, TheCamerasFollowTheSimulatedCar) {
    T_TRACK& track = Lay("S350^1 S350^2 S350^1 4*C2-450R S350 S350 S350 4*C2-450R");
    ASSERT_TRUE(TrackCloses(track));
    const TrackProfile profile = ProfileOf(track, true, S132.LevelMm);
    Race race;
    ASSERT_TRUE(race.Start(*Design, Car{}, S132.LevelMm));
    ASSERT_EQ(race.Entrants().size(), 2u);
    const float lanes = track.Parts[0].Def->LaneDistance;
    Point3D before{};
    for (double t : {0.05, 0.2, 0.45, 0.9}) {
        race.Advance(t - race.Elapsed());
        const std::vector<CarState> states = race.States();
        for (size_t i = 0; i < states.size(); ++i) {
            const RaceCar& entrant = race.Entrants()[i];
            const double metres = DistanceAtTime(entrant.Lap, race.Elapsed());
            const CarPose3D car = CarPoseOf(states[i].Spot, profile);
            EXPECT_FLOAT_EQ(car.Position.X, static_cast<float>(states[i].Spot.X));
            EXPECT_FLOAT_EQ(car.Position.Z, static_cast<float>(states[i].Spot.Y));
            EXPECT_NEAR(car.Position.Y * 10,
                        profile.At(entrant.Lane + 1, static_cast<float>(metres * 100)).HeightMm,
                        0.05f)
                << "at " << t << " s, " << metres << " m";

            const OrbitCamera chase = FollowCamera(car, CameraMode::Chase, lanes);
            const Point3D ahead{static_cast<float>(std::cos(car.Heading)), 0.0f,
                                static_cast<float>(std::sin(car.Heading))};
            const Point3D back = Minus(chase.Position(), car.Position);
            EXPECT_NEAR(Dot(Minus(chase.Target, car.Position), Minus(chase.Target, car.Position)),
                        0.0f, 1e-6f);
            EXPECT_LT(Dot(back, ahead), -5 * lanes); // behind it
            EXPECT_GT(back.Y, 1 * lanes);            // and above it

            const OrbitCamera driver = FollowCamera(car, CameraMode::Driver, lanes);
            const Point3D eye = Minus(driver.Position(), car.Position);
            // On the car's nose, out of its body, a little above the road.
            EXPECT_NEAR(Dot(eye, ahead), 0.8f * lanes, 1e-2f);
            EXPECT_NEAR(std::hypot(eye.X, eye.Z), 0.8f * lanes, 1e-2f);
            EXPECT_GT(eye.Y, 0.0f);
            EXPECT_GT(Dot(Minus(driver.Target, driver.Position()), ahead), 0.0f); // looks ahead
        }
        // The first car has moved on since the last time looked at.
        const CarPose3D first = CarPoseOf(states[0].Spot, profile);
        EXPECT_GT(std::hypot(first.Position.X - before.X, first.Position.Z - before.Z), 1.0f);
        before = first.Position;
    }
}

// A spot on a part the profile does not hold (a race started before an
// edit shortened the track) stands on the floor's level, read from nowhere.
TEST_F(SceneFixture, ASpotBeyondTheProfileStandsAtLevelZero) {
    T_TRACK& track = Lay("S350^3 S350^3 S350^3");
    TrackProfile profile = ProfileOf(track, false, S132.LevelMm);
    profile.Parts.pop_back(); // the part after the last one still lies in memory
    for (int piece : {-1, 2, 1000}) {
        LaneSpot spot;
        spot.Piece = piece;
        spot.Share = 0.5;
        EXPECT_EQ(CarPoseOf(spot, profile).Position.Y, 0.0f) << piece;
    }
    LaneSpot on;
    on.Piece = 1;
    EXPECT_NEAR(CarPoseOf(on, profile).Position.Y, 7.5f, 1e-4f);
}

// A body's +z, turned by BodyTurnDeg about the upright, points along the heading.
TEST(RaceCamera, ABodyPointsAlongItsHeading) {
    for (double heading : {0.0, 0.7, 2.0, -1.2, 3.1}) {
        const float turn = BodyTurnDeg(heading) * static_cast<float>(M_PI) / 180.0f;
        EXPECT_NEAR(std::sin(turn), std::cos(heading), 1e-5);
        EXPECT_NEAR(std::cos(turn), std::sin(heading), 1e-5);
    }
}
