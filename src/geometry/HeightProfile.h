#pragma once
#include "design/Design.h"

#include <string>
#include <vector>

// The road's height along a track. A part lies at its level; where two
// joined parts differ, the joint between them lies at the mean of the two
// levels and each part runs straight from joint to joint. A racer makes a
// gentle ramp by raising the approach pieces one level at a time, as with
// graded supports; a level-1 part between level-0 ones is a hump.
struct PartSlope {
    float StartMm = 0.0f; // road surface at the part's start and end
    float EndMm = 0.0f;
    float Lane1Cm = 0.0f; // what each lane drives on the part
    float Lane2Cm = 0.0f;
    // Steepest on the shorter lane: the inner lane of a curve.
    float GradientPercent() const;
    // What lane 1 or 2 drives on the part, and its gradient there.
    float LaneCm(int lane) const { return lane == 2 ? Lane2Cm : Lane1Cm; }
    float LanePercent(int lane) const;
    float LowestMm() const { return StartMm < EndMm ? StartMm : EndMm; }
    float HighestMm() const { return StartMm > EndMm ? StartMm : EndMm; }
};

struct ProfilePoint {
    float HeightMm = 0.0f;
    float GradientPercent = 0.0f; // positive climbing in driving direction
    int Part = 0;                 // index of the part at that distance
};

struct TrackProfile {
    std::vector<PartSlope> Parts;
    bool Closed = false; // the last part's end is part 0's start
    // Lane 1 or 2.
    float LaneLengthCm(int lane) const;
    // The road under a lane's car a distance along its lane from the start of
    // part 0; distances outside the lane are held to its ends.
    ProfilePoint At(int lane, float distanceCm) const;

  private:
    friend TrackProfile ProfileOf(const T_TRACK&, bool, float);
    std::vector<float> Start1, Start2; // lane distance at each part's start
};

// A closed track's last joint lies between its last part and part 0; an open
// track's ends lie at their parts' own levels.
TrackProfile ProfileOf(const T_TRACK& track, bool closed, float levelMm);

// The parts that name the height of the raised runs of a track (parts
// joined one after another above level 0): the first of a run's highest
// parts in driving order, ascending. On a closed track a run may go on
// across its start.
std::vector<int> RaisedRunPeaks(const T_TRACK& track, bool closed);

// A height as a racer sets a support: to the millimetre, in centimetres with
// one decimal ("12.5 mm" is "1.3"), never "-0.0".
std::string HeightCmText(float mm);
