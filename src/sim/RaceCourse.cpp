/*
 * Turns a lane's simulated segments into pieces that can be drawn. LaneCourse lays the track out
 * alone and works out which side of each part the lane is on when it enters and when it leaves. It
 * then copies the geometry of every part that LanePath names into a CoursePiece carrying that
 * segment's metres of the lap. SpotOnCourse walks those metres piece by piece and asks PointOf for
 * the world point and heading, so the car crosses each piece at the pace of the simulated lap.
 */
#include "RaceCourse.h"

#include "geometry/Placement.h"

#include <algorithm>
#include <cmath>

namespace {

// A quarter degree is pi/720 radians, since 180 degrees make 720 quarters.
constexpr double RADIANS_PER_QUARTER = M_PI / 720.0;

// Straights and interfaces keep the lane's offset across the part at entry and at exit, so a lane
// swap draws as a slant. Curves keep the lane's radius on the leaving side. Parts without lanes
// keep only their start and end poses, the end found by advancing the start over the whole part.
CoursePiece PieceOf(const T_PLACED& placed, bool firstBefore, bool firstAfter, double lapLength) {
    const T_PART& part = *placed.Part;
    const L_PARTDEF& def = *part.Def;
    CoursePiece piece;
    piece.Start = placed.StartPose();
    piece.LapLength = lapLength;
    piece.Type = HasLanes(def) ? def.Type : PT_None;
    switch (piece.Type) {
    case PT_Straight:
    case PT_Interface:
        piece.Length = def.Type == PT_Interface ? def.InterfaceLength : def.StraightLength;
        piece.FromU = LaneAcross(def, firstBefore);
        piece.ToU = LaneAcross(def, firstAfter);
        break;
    case PT_Curve:
        piece.CurveArc = ArcOf(def, part.Status);
        piece.Radius = LaneRadius(def, part.Status, firstAfter);
        piece.Angle = def.CurveAngle;
        break;
    default:
        break;
    }
    piece.End = piece.Start;
    AdvancePose(part, piece.End.X, piece.End.Y, piece.End.Angle, 1.0f);
    return piece;
}

// The point of the piece at that share (0 to 1) of its length, world cm.
void PointOf(const CoursePiece& piece, double share, double& x, double& y) {
    // Local u runs across the part and v along it; both are rotated by the start heading and added
    // to the start point.
    const double turn = piece.Start.Angle * RADIANS_PER_QUARTER;
    const double c = std::cos(turn), s = std::sin(turn);
    double u = 0.0, v = 0.0;
    switch (piece.Type) {
    case PT_Straight:
    case PT_Interface:
        u = piece.FromU + (piece.ToU - piece.FromU) * share;
        v = piece.Length * share;
        break;
    case PT_Curve: {
        const double phi = piece.Angle * share * RADIANS_PER_QUARTER;
        // At share 0, v is 0 and u is CentreU plus Sign times Radius; Sign chooses which side of
        // the start line the arc turns to.
        u = piece.CurveArc.CentreU + piece.CurveArc.Sign * piece.Radius * std::cos(phi);
        v = piece.Radius * std::sin(phi);
        break;
    }
    default:
        // Parts without lanes are followed in a straight line from the start pose to the end pose.
        x = piece.Start.X + (piece.End.X - piece.Start.X) * share;
        y = piece.Start.Y + (piece.End.Y - piece.Start.Y) * share;
        return;
    }
    x = piece.Start.X + u * c - v * s;
    y = piece.Start.Y + u * s + v * c;
}

} // namespace

std::vector<CoursePiece> LaneCourse(T_TRACK& track, int lane) {
    const std::vector<LaneSegment> path = LanePath(track, lane);
    const T_PLACEMENT& placement = PlaceTrackAlone(track);
    // Lane 1 runs on the part's first lane until a lane swap exchanges them,
    // counted from the track's first part.
    std::vector<std::pair<bool, bool>> firstLane; // on entering and on leaving each part
    bool swapped = false;
    // TravelOf updates swapped as it passes a part, and before keeps its value on entry. Lane 0 is
    // on the first lane while no swap has been passed, and lane 1 while one has. So after one
    // swap, lane 0 is on the second lane from the next part on.
    for (int i = 0; i < placement.Count; ++i) {
        const bool before = swapped;
        TravelOf(track.Parts[i], swapped);
        firstLane.emplace_back((lane == 0) != before, (lane == 0) != swapped);
    }
    std::vector<CoursePiece> course;
    for (const LaneSegment& segment : path) {
        // A segment naming a part beyond the placement is skipped, so the course can hold fewer
        // pieces than the path.
        if (segment.Part >= placement.Count)
            continue;
        const auto [entering, leaving] = firstLane[size_t(segment.Part)];
        course.push_back(
            PieceOf(placement.Entries[segment.Part], entering, leaving, segment.Length));
        course.back().Part = segment.Part;
    }
    return course;
}

LaneSpot SpotOnCourse(const std::vector<CoursePiece>& course, double metres) {
    LaneSpot spot;
    if (course.empty())
        return spot;
    // Negative or non-finite distances count as the start of the lap.
    double left = std::isfinite(metres) ? std::max(metres, 0.0) : 0.0;
    size_t i = 0;
    // Each whole piece passed is taken off the distance, and the last piece takes whatever
    // remains; its share is clamped to 1 below. With pieces of 0.5 m and 0.3 m, 0.6 m leaves 0.1 m
    // in the second piece, a share of one third.
    while (i + 1 < course.size() && left >= course[i].LapLength) {
        left -= course[i].LapLength;
        ++i;
    }
    const CoursePiece& piece = course[i];
    const double share = piece.LapLength > 0 ? std::clamp(left / piece.LapLength, 0.0, 1.0) : 0.0;
    PointOf(piece, share, spot.X, spot.Y);
    // The direction from a point a little behind to one a little ahead.
    double ax = 0, ay = 0, bx = 0, by = 0;
    // Near either end of the piece the window shrinks to one side, so both sample points stay on
    // the same piece.
    PointOf(piece, std::max(share - 0.01, 0.0), ax, ay);
    PointOf(piece, std::min(share + 0.01, 1.0), bx, by);
    spot.Heading = std::atan2(by - ay, bx - ax);
    spot.Piece = piece.Part;
    spot.Share = share;
    return spot;
}
