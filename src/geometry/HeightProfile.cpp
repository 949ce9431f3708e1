/*
 * Turns a track's part levels into road heights and lane distances. ProfileOf walks the parts
 * once: it sets each part's start and end heights at the joints and records each lane's distance
 * at each part's start. At finds a part by binary search over those starts and interpolates the
 * height within it. RaisedRunPeaks groups consecutive raised parts into runs, wrapping across the
 * start on a closed track, and names the highest part of each run. Heights are in millimetres and
 * lengths in centimetres.
 */
#include "HeightProfile.h"

#include "base/UiText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MM_PER_CM = 10.0f;

float Percent(float riseMm, float runCm) {
    // Rise in mm over run in cm × 10: 15 mm over 10 cm gives 15%. A zero run gives 0 rather than
    // dividing by zero.
    return runCm > 0.0f ? riseMm / (runCm * MM_PER_CM) * 100.0f : 0.0f;
}

float JointMm(const T_PART& a, const T_PART& b, float levelMm) {
    // Levels 0 and 1 with levelMm 30 give a joint at 15 mm.
    return (a.Height + b.Height) * levelMm / 2.0f;
}

} // namespace

float PartSlope::GradientPercent() const {
    const float shorter = std::min(Lane1Cm, Lane2Cm);
    // A zero-length shorter lane falls back to the longer one.
    return Percent(EndMm - StartMm, shorter > 0.0f ? shorter : std::max(Lane1Cm, Lane2Cm));
}

float PartSlope::LanePercent(int lane) const {
    return Percent(EndMm - StartMm, LaneCm(lane));
}

float TrackProfile::LaneLengthCm(int lane) const {
    if (Parts.empty())
        return 0.0f;
    const PartSlope& last = Parts.back();
    // The last part's start distance plus its length on that lane.
    return (lane == 2 ? Start2 : Start1).back() + last.LaneCm(lane);
}

ProfilePoint TrackProfile::At(int lane, float distanceCm) const {
    if (Parts.empty())
        return {};
    const std::vector<float>& starts = lane == 2 ? Start2 : Start1;
    // The last start not after the distance marks the part. With starts [0, 30, 60] and distance
    // 45, upper_bound lands on index 2, so part 1 with 15 cm into it. A distance before 0 is held
    // to part 0.
    const auto after = std::upper_bound(starts.begin(), starts.end(), distanceCm);
    const int part = static_cast<int>(std::max<std::ptrdiff_t>(after - starts.begin() - 1, 0));
    const PartSlope& slope = Parts[static_cast<size_t>(part)];
    const float length = slope.LaneCm(lane);
    // Clamping holds a distance past the end to the part's end height; a zero-length part reports
    // its EndMm.
    const float into = std::clamp(distanceCm - starts[static_cast<size_t>(part)], 0.0f, length);
    const float rise = slope.EndMm - slope.StartMm;
    const float height = length > 0.0f ? slope.StartMm + rise * into / length : slope.EndMm;
    return {height, slope.LanePercent(lane), part};
}

TrackProfile ProfileOf(const T_TRACK& track, bool closed, float levelMm) {
    TrackProfile profile;
    profile.Closed = closed;
    const int n = track.PartCount;
    profile.Parts.resize(static_cast<size_t>(n));
    profile.Start1.resize(static_cast<size_t>(n));
    profile.Start2.resize(static_cast<size_t>(n));
    bool swapped = false;
    float at1 = 0.0f, at2 = 0.0f;
    for (int i = 0; i < n; ++i) {
        const T_PART& part = track.Parts[static_cast<size_t>(i)];
        const bool first = i == 0, last = i == n - 1;
        // Neighbours wrap round, but at an open track's ends they are not used.
        const T_PART& before = first ? track.Parts[static_cast<size_t>(n - 1)] : track.Parts[i - 1];
        const T_PART& next = last ? track.Parts[0] : track.Parts[i + 1];
        PartSlope& slope = profile.Parts[static_cast<size_t>(i)];
        // An open track's first start and last end sit at the part's own level rather than at a
        // joint.
        slope.StartMm = first && !closed ? part.Height * levelMm : JointMm(before, part, levelMm);
        slope.EndMm = last && !closed ? part.Height * levelMm : JointMm(part, next, levelMm);
        const LaneTravel travel = TravelOf(part, swapped);
        slope.Lane1Cm = travel.Lane1;
        slope.Lane2Cm = travel.Lane2;
        // Starts are stored before this part's length is added, so part 0 starts at 0.
        profile.Start1[static_cast<size_t>(i)] = at1;
        profile.Start2[static_cast<size_t>(i)] = at2;
        at1 += travel.Lane1;
        at2 += travel.Lane2;
    }
    return profile;
}

namespace {

// The first of the highest parts from `from`, `count` parts on, round the track.
int PeakOf(const T_TRACK& track, int from, int count) {
    int peak = from;
    for (int k = 1; k < count; ++k) {
        const int i = (from + k) % track.PartCount;
        // Only a strictly higher part replaces the peak, so ties keep the first part in driving
        // order.
        if (track.Parts[i].Height > track.Parts[peak].Height)
            peak = i;
    }
    return peak;
}

} // namespace

std::vector<int> RaisedRunPeaks(const T_TRACK& track, bool closed) {
    const int n = track.PartCount;
    const auto raised = [&](int i) { return track.Parts[i].Height > 0; };
    // A closed track's run across its start begins before it.
    int start = 0;
    // Part 0 and the last part are both raised on a closed track: walking back finds where the run
    // that crosses the start begins. Reaching 0 means every part is raised.
    if (closed && n > 0 && raised(0) && raised(n - 1)) {
        start = n - 1;
        while (start > 0 && raised(start - 1))
            --start;
        if (start == 0)
            return {PeakOf(track, 0, n)}; // raised all round
    }
    std::vector<int> peaks;
    for (int k = 0; k < n;) {
        const int i = (start + k) % n;
        if (!raised(i)) {
            ++k;
            continue;
        }
        int length = 1;
        // k + length < n ends a run at the lap's end, so a wrapping run is counted once.
        while (k + length < n && raised((start + k + length) % n))
            ++length;
        peaks.push_back(PeakOf(track, i, length));
        k += length;
    }
    // A run that crosses the start is met first but may peak at a high index, hence the sort.
    std::sort(peaks.begin(), peaks.end());
    return peaks;
}

std::string HeightCmText(float mm) {
    // Rounded to whole millimetres before dividing: 12.5 mm becomes 13, which gives 1.3.
    return Texts::Number(std::round(mm) / MM_PER_CM, 1);
}
