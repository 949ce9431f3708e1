/*
 * Estimates lap times for both lanes of each closed track in a design. LanePath turns a track into
 * lane segments holding length, curve radius and slope, rotated so the start piece comes first.
 * SimulateLane caps each segment's speed by the car's grip and settles the speed at every joint
 * with JointSpeeds. It then drives each segment as accelerate, hold, brake through DriveSegment
 * and records a trace of distance, speed and time. DistanceAtTime replays that trace, and
 * SimulateDesign runs the whole design. The car's figures are raised to at least LEAST before any
 * of this.
 */
#include "LapSimulation.h"

#include "check/LayoutCheck.h"
#include "defs/PartFamily.h"
#include "defs/SystemHeights.h"
#include "geometry/HeightProfile.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double M_PER_CM = 0.01;
// Curve angles are counted in quarter degrees, so one unit is π/720 radians.
constexpr double RADIANS_PER_QUARTER = M_PI / 720.0;
constexpr double LEAST = 1e-3;   // the least value a car's figure is taken as
constexpr int MAX_PASSES = 64;   // the speeds settle within a few passes around the loop
constexpr double GRAVITY = 9.81; // m/s^2
constexpr double MM_PER_M = 1000.0;

// Replaces any figure that is non-finite or not above LEAST: a braking of 0 or NaN becomes 0.001,
// which keeps the divisions by a and b finite.
Car Sound(const Car& car) {
    const auto positive = [](double v) { return std::isfinite(v) && v > LEAST ? v : LEAST; };
    return {positive(car.TopSpeed), positive(car.Acceleration), positive(car.Braking),
            positive(car.Lateral)};
}

// The fastest a car may drive the segment.
double LimitOf(const LaneSegment& segment, const Car& car) {
    // A radius of zero or less is treated as straight, so only top speed limits it.
    if (segment.Radius <= 0.0)
        return car.TopSpeed;
    // From lateral = v²/r: lateral 16 m/s² on a 0.25 m radius gives 2 m/s, and the result is kept
    // between LEAST and top speed.
    return std::clamp(std::sqrt(car.Lateral * segment.Radius), LEAST, car.TopSpeed);
}

// The along-road part of gravity on a segment's slope, g sin(angle): it
// takes from the car's acceleration and adds to its braking uphill.
double AlongGravity(const LaneSegment& segment) {
    // Uphill slopes are positive. A slope of 0.1 gives 9.81 · sin(atan 0.1) ≈ 0.976 m/s², and a
    // non-finite slope counts as level.
    return std::isfinite(segment.Slope) ? GRAVITY * std::sin(std::atan(segment.Slope)) : 0.0;
}
double AccelerationOn(const LaneSegment& segment, const Car& car) {
    // Floored at LEAST, so even a steep climb lets the car gain some speed.
    return std::max(car.Acceleration - AlongGravity(segment), LEAST);
}
double BrakingOn(const LaneSegment& segment, const Car& car) {
    return std::max(car.Braking + AlongGravity(segment), LEAST);
}

// A segment driven from v0 to v1 under limit c: accelerate, hold, brake.
struct Drive {
    double Peak = 0.0;       // the highest speed reached
    double Accelerating = 0; // s
    double Holding = 0;      // s at the peak
    double Braking = 0;      // s
    double AccelerateTo = 0; // m from the start where the peak is reached
    double BrakeFrom = 0;    // m from the start where braking begins
    double Time() const { return Accelerating + Holding + Braking; }
};

Drive DriveSegment(const LaneSegment& segment, double v0, double v1, double c, const Car& car) {
    const double a = AccelerationOn(segment, car), b = BrakingOn(segment, car);
    const double length = segment.Length;
    Drive d;
    // The squared speed where accelerating from v0 meets braking to v1 inside the segment, from
    // solving v² = v0² + 2ax = v1² + 2b(L − x). With a = b = 10, L = 1 and v0 = v1 = 0 it gives
    // 10, a peak of about 3.16 m/s.
    const double peak2 = (2 * a * b * length + b * v0 * v0 + a * v1 * v1) / (a + b);
    // The peak is capped by the limit and floored by the larger end speed, which keeps an
    // impossible pair of end speeds from giving a negative square.
    d.Peak = std::min(c, std::sqrt(std::max(peak2, std::max(v0 * v0, v1 * v1))));
    d.Accelerating = std::max(d.Peak - v0, 0.0) / a;
    d.Braking = std::max(d.Peak - v1, 0.0) / b;
    d.AccelerateTo = std::max(d.Peak * d.Peak - v0 * v0, 0.0) / (2 * a);
    const double braking = std::max(d.Peak * d.Peak - v1 * v1, 0.0) / (2 * b);
    // Taking the max with AccelerateTo keeps holding time from going negative when the
    // accelerating and braking stretches overlap.
    d.BrakeFrom = std::max(length - braking, d.AccelerateTo);
    d.Holding = (d.BrakeFrom - d.AccelerateTo) / d.Peak;
    return d;
}

// Entry speeds at every joint: as high as the limits on both sides allow,
// then lowered by what acceleration reaches from the joint before and what
// braking allows towards the joint after, round the loop until they settle.
std::vector<double> JointSpeeds(const std::vector<LaneSegment>& lane,
                                const std::vector<double>& limits, const Car& car) {
    const size_t n = lane.size();
    std::vector<double> v(n);
    for (size_t j = 0; j < n; ++j)
        v[j] = std::min(limits[j], limits[(j + n - 1) % n]);
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        bool changed = false;
        // Runs forward twice round the loop so that a lowered speed carries past the joint that
        // wraps from the last segment to the first.
        for (size_t k = 0; k < 2 * n; ++k) {
            const size_t j = k % n, next = (j + 1) % n;
            // The fastest the car can arrive at the next joint by accelerating over segment j,
            // capped by that segment's limit.
            const double reach =
                std::min(limits[j], std::sqrt(v[j] * v[j] +
                                              2 * AccelerationOn(lane[j], car) * lane[j].Length));
            // The 1e-12 margin keeps rounding noise from counting as a change.
            if (reach < v[next] - 1e-12) {
                v[next] = reach;
                changed = true;
            }
        }
        // Runs backward twice round the loop, lowering each joint so the car can still brake to
        // the next joint's speed. For example, v[next] = 1, braking 14 and length 0.5 give √15 ≈
        // 3.87.
        for (size_t k = 2 * n; k-- > 0;) {
            const size_t j = k % n, next = (j + 1) % n;
            const double stop =
                std::sqrt(v[next] * v[next] + 2 * BrakingOn(lane[j], car) * lane[j].Length);
            if (stop < v[j] - 1e-12) {
                v[j] = stop;
                changed = true;
            }
        }
        // Stops after a pass that lowers nothing, or after MAX_PASSES passes.
        if (!changed)
            break;
    }
    return v;
}

} // namespace

const std::vector<CarPreset>& CarPresets() {
    // Typical club cars with magnets, from published figures and racers' reports.
    static const std::vector<CarPreset> presets = {
        {"1:32", {8.0, 9.0, 14.0, 16.0}},
        {"1:24", {10.0, 10.0, 15.0, 14.0}},
        {"1:43", {5.0, 7.0, 10.0, 12.0}},
        {"HO", {4.0, 8.0, 12.0, 15.0}},
    };
    return presets;
}

// Matches the exact name. The pointer returned points into the static list, or is null when no
// name matches.
const CarPreset* FindCarPreset(const std::string& name) {
    for (const CarPreset& preset : CarPresets())
        if (preset.Name == name)
            return &preset;
    return nullptr;
}

// Returns the first start piece, or part 0 when the track has none.
int LapStart(const T_TRACK& track) {
    for (int i = 0; i < std::min(track.PartCount, MAX_TRACK_PARTS); ++i)
        if (IsStartPiece(*track.Parts[i].Def))
            return i;
    return 0;
}

std::vector<LaneSegment> LanePath(const T_TRACK& track, int lane, float levelMm) {
    std::vector<LaneSegment> path;
    // The profile is taken as closed because only closed tracks reach this code.
    const TrackProfile profile = ProfileOf(track, true, levelMm);
    // Which lane a car drives is counted from the track's first part.
    bool swapped = false;
    for (int i = 0; i < track.PartCount; ++i) {
        const T_PART& part = track.Parts[i];
        const LaneTravel travel = TravelOf(part, swapped);
        LaneSegment segment;
        // TravelOf gives centimetres, which are converted to metres here; a length that is
        // non-finite or not positive becomes 0.
        const double length = (lane == 0 ? travel.Lane1 : travel.Lane2) * M_PER_CM;
        segment.Length = std::isfinite(length) && length > 0 ? length : 0.0;
        const double angle = part.Def->CurveAngle * RADIANS_PER_QUARTER;
        // Radius is arc length over angle: a 0.3 m lane through 360 quarters (90°) gives 0.3 /
        // (π/2) ≈ 0.19 m.
        if (part.Def->Type == PT_Curve && std::isfinite(angle) && angle > 0)
            segment.Radius = segment.Length / angle;
        segment.Part = i;
        const PartSlope& slope = profile.Parts[static_cast<size_t>(i)];
        // Slope is the rise in metres over the lane length, and a segment of zero length keeps its
        // default slope.
        if (segment.Length > 0)
            segment.Slope = (slope.EndMm - slope.StartMm) / MM_PER_M / segment.Length;
        path.push_back(segment);
    }
    // Each segment keeps its Part index, so after the rotation traces still name the original
    // parts.
    std::rotate(path.begin(), path.begin() + std::min<size_t>(LapStart(track), path.size()),
                path.end());
    return path;
}

LaneLap SimulateLane(const std::vector<LaneSegment>& lane, const Car& given) {
    LaneLap lap;
    if (lane.empty())
        return lap;
    const Car car = Sound(given);
    std::vector<double> limits;
    for (const LaneSegment& segment : lane)
        limits.push_back(LimitOf(segment, car));
    lap.EntrySpeeds = JointSpeeds(lane, limits, car);
    double throttle = 0.0, distance = 0.0;
    const size_t n = lane.size();
    for (size_t j = 0; j < n; ++j) {
        // The last segment exits at joint 0's speed, which closes the loop.
        const double v0 = lap.EntrySpeeds[j], v1 = lap.EntrySpeeds[(j + 1) % n];
        const Drive d = DriveSegment(lane[j], v0, v1, limits[j], car);
        const int piece = lane[j].Part;
        const double start = lap.LapTime;
        // Three trace points per segment: entry, reaching the peak, and the start of braking. The
        // end of braking is the next segment's entry point.
        lap.Trace.push_back({distance, v0, piece, start});
        lap.Trace.push_back({distance + d.AccelerateTo, d.Peak, piece, start + d.Accelerating});
        lap.Trace.push_back(
            {distance + d.BrakeFrom, d.Peak, piece, start + d.Accelerating + d.Holding});
        lap.LapTime += d.Time();
        // Holding counts as full throttle only when the peak is top speed; holding at a grip limit
        // below it does not.
        throttle += d.Accelerating + (d.Peak >= car.TopSpeed - 1e-9 ? d.Holding : 0.0);
        lap.TopSpeed = std::max(lap.TopSpeed, d.Peak);
        distance += lane[j].Length;
    }
    // The closing point, at the full length and lap time, lets DistanceAtTime interpolate the last
    // segment's braking.
    lap.Trace.push_back({distance, lap.EntrySpeeds[0], lane.back().Part, lap.LapTime});
    lap.Length = distance;
    if (lap.LapTime > 0) {
        lap.AverageSpeed = lap.Length / lap.LapTime;
        lap.FullThrottleShare = throttle / lap.LapTime;
    }
    return lap;
}

double DistanceAtTime(const LaneLap& lap, double seconds) {
    if (lap.Trace.size() < 2 || !(lap.LapTime > 0) || !std::isfinite(seconds))
        return 0.0;
    // Wraps the time into one lap: a 5 s lap at 12 s gives 2 s.
    const double t = std::max(std::fmod(seconds, lap.LapTime), 0.0);
    // The first point has time 0 and t is not negative, so after never lands on the first point
    // and std::prev stays valid.
    const auto after =
        std::upper_bound(lap.Trace.begin(), lap.Trace.end(), t,
                         [](double time, const TracePoint& p) { return time < p.Time; });
    if (after == lap.Trace.end())
        return lap.Length;
    const TracePoint& from = *std::prev(after);
    const double span = after->Distance - from.Distance;
    const double elapsed = t - from.Time;
    // Assumes constant acceleration between two points, from v² − u² = 2as, then position = u·t +
    // a·t²/2, capped at the next point; a holding span gives zero acceleration.
    const double acceleration =
        span > 0 ? (after->Speed * after->Speed - from.Speed * from.Speed) / (2 * span) : 0.0;
    return std::min(from.Distance + from.Speed * elapsed + acceleration * elapsed * elapsed / 2,
                    after->Distance);
}

double TrackLaps::DifferencePercent() const {
    // A percentage of the first lane's lap time, and 0 when that lane has no time, as for an open
    // track.
    return Lanes[0].LapTime > 0 ? 100.0 * Difference() / Lanes[0].LapTime : 0.0;
}

std::vector<TrackLaps> SimulateDesign(T_DESIGN& design, const Car& car) {
    return SimulateDesign(design, car,
                          design.Brand ? DefaultHeightsFor(*design.Brand).LevelMm : 0.0f);
}

std::vector<TrackLaps> SimulateDesign(T_DESIGN& design, const Car& car, float levelMm) {
    std::vector<TrackLaps> laps;
    int number = 0;
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        T_TRACK& t = design.Tracks[slot];
        if (!t.InUse)
            continue;
        ++number; // as the track list numbers tracks, empty ones too
        if (t.HoldsOnlyEmptyPart())
            continue;
        TrackLaps track;
        track.Slot = slot;
        track.Number = number;
        track.Closed = TrackCloses(t);
        // An open track still gets an entry, with Closed false and lanes left at their defaults.
        if (track.Closed)
            for (int lane = 0; lane < 2; ++lane)
                track.Lanes[lane] = SimulateLane(LanePath(t, lane, levelMm), car);
        laps.push_back(std::move(track));
    }
    return laps;
}
