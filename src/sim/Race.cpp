/*
 * Drives the race view from laps worked out once: Start simulates the design and keeps, for each
 * lane of each closed track with a positive lap time, that lap and its drawn course. Advance moves
 * a single clock shared by every car. States reads that clock through each car's lap to find its
 * distance, then its spot on the course and its completed laps.
 */
#include "Race.h"

#include <algorithm>
#include <cmath>

// Stop comes first, so a restart never keeps cars of an earlier design.
bool Race::Start(T_DESIGN& design, const Car& car, float levelMm) {
    Stop();
    for (const TrackLaps& track : SimulateDesign(design, car, levelMm)) {
        if (!track.Closed)
            continue;
        for (int lane = 0; lane < 2; ++lane)
            if (track.Lanes[lane].LapTime > 0)
                Cars.push_back({track.Slot, track.Number, lane, track.Lanes[lane],
                                LaneCourse(design.Tracks[track.Slot], lane)});
    }
    return Running();
}

void Race::Stop() {
    Cars.clear();
    Clock = 0.0;
}

void Race::Advance(double seconds) {
    // Non-finite, zero or negative steps leave the clock where it is.
    if (std::isfinite(seconds) && seconds > 0)
        Clock += seconds * Factor;
}

void Race::SetSpeedFactor(double factor) {
    // Out-of-range factors are pulled to the nearest end, so 10 becomes 4; NaN or infinity resets
    // to 1.
    Factor = std::isfinite(factor) ? std::clamp(factor, RACE_SLOWEST, RACE_FASTEST) : 1.0;
}

std::vector<CarState> Race::States() const {
    std::vector<CarState> states;
    for (const RaceCar& car : Cars) {
        CarState state;
        state.Spot = SpotOnCourse(car.Course, DistanceAtTime(car.Lap, Clock));
        // Start admits only positive lap times, so this division is defined; a clock of 25 s on a
        // 10 s lap gives 2 completed laps.
        state.Laps = static_cast<int>(std::floor(Clock / car.Lap.LapTime));
        // Every lap after the first is the same flying lap.
        state.LastLap = state.Laps > 0 ? car.Lap.LapTime : 0.0;
        states.push_back(state);
    }
    return states;
}
