/*
 * Works out the geometry of a single track part in its own frame: u runs across the road and v
 * along it, and PartFrame maps both to world pixels at a pose and scale. AdvancePose moves a pose
 * to a part's exit. PartOutline and the lane functions fill a PointBuffer with an outline or a
 * lane line, sampling curves at a step that depends on the angle and on printing. PartReach bounds
 * how far an outline reaches from the part's start. The border functions say whether a straight or
 * a curve carries an inner or outer kerb strip, and where that strip lies.
 */
#include "PartGeometry.h"

#include "base/TextValues.h"

#include <algorithm>
#include <cmath>

namespace {

// A lane distance or border width at or below these values counts as absent.
constexpr float LANE_MIN_DISTANCE = 0.001f;
constexpr float BORDER_MIN_WIDTH = 0.001f;

// The outline walks one edge down from alpha and the other up from 0, so its points go round the
// shape; both stop when the buffer is full.
void SampleDown(const Arc& arc, const PartFrame& frame, float r, int alpha, int step,
                PointBuffer& out) {
    for (int phi = alpha; phi >= 0 && out.Count < PointBuffer::CAPACITY; phi -= step)
        out.Add(frame.At(arc.U(r, phi), Arc::V(r, phi)));
}

void SampleUp(const Arc& arc, const PartFrame& frame, float r, int alpha, int step,
              PointBuffer& out) {
    for (int phi = 0; phi <= alpha && out.Count < PointBuffer::CAPACITY; phi += step)
        out.Add(frame.At(arc.U(r, phi), Arc::V(r, phi)));
}

void Rectangle(const PartFrame& frame, float width, float length, PointBuffer& out) {
    out.Add(frame.At(0, 0));
    out.Add(frame.At(0, length));
    out.Add(frame.At(width, length));
    out.Add(frame.At(width, 0));
    out.Close();
}

void StraightLane(const PartFrame& frame, float u, float length, PointBuffer& out) {
    out.Add(frame.At(u, 0));
    out.Add(frame.At(u, length));
}

} // namespace

float LaneRadius(const L_PARTDEF& def, uint8_t status, bool first) {
    // The road's middle lies half its width inside the outer radius, with each lane half the lane
    // distance either side. Outer 40, width 10 and lane distance 4 give 33 and 37; the first lane
    // takes the outer radius on a left turn.
    const float middle = def.CurveOuterRadius - def.CurveWidth / 2;
    const float inner = middle - def.LaneDistance / 2;
    const float outer = middle + def.LaneDistance / 2;
    return (first == TurnsLeft(status)) ? outer : inner;
}

float LaneAcross(const L_PARTDEF& def, bool first) {
    const float width = def.Type == PT_Interface ? def.InterfaceWidth1 : def.StraightWidth;
    // Width 10 and lane distance 4 put the lanes at u = 3 and u = 7.
    return width / 2 + (first ? -def.LaneDistance / 2 : def.LaneDistance / 2);
}

PixelPoint PartFrame::At(float u, float v) const {
    return {TruncToPixel(WorldX(u, v)), TruncToPixel(WorldY(u, v))};
}

void AdvancePose(const T_PART& part, float& x, float& y, QuarterDegrees& angle, float scale) {
    const L_PARTDEF& def = *part.Def;
    float u = 0.0f, v = 0.0f;
    int64_t turn = 0;
    switch (def.Type) {
    case PT_None:
    case PT_Straight:
        v = def.StraightLength;
        break;
    case PT_Curve: {
        const int alpha = def.CurveAngle;
        // A left curve measures from its outer radius and turns by minus alpha; a right curve
        // measures from its inner radius, so its u is negative and its turn positive.
        if (TurnsLeft(part.Status)) {
            u = def.CurveOuterRadius * (1 - CosQ(alpha));
            turn = -static_cast<int64_t>(alpha);
        } else {
            u = def.CurveInnerRadius * (CosQ(alpha) - 1);
            turn = alpha;
        }
        v = (TurnsLeft(part.Status) ? def.CurveOuterRadius : def.CurveInnerRadius) * SinQ(alpha);
        break;
    }
    case PT_Interface:
        u = (def.InterfaceWidth1 - def.InterfaceWidth2) / 2;
        v = def.InterfaceLength;
        break;
    case PT_Freeform:
        u = def.FreeformNextX;
        v = def.FreeformNextY;
        turn = def.FreeformAngle;
        break;
    // Any other type leaves the pose untouched.
    default:
        return;
    }
    // The exit offset (u, v) is mapped through a frame at the current pose, giving the exit in
    // world coordinates.
    const PartFrame frame(Pose{x, y, angle}, scale);
    const float endX = frame.WorldX(u, v);
    y = frame.WorldY(u, v);
    x = endX;
    angle = NormalizeAngle(angle + turn);
}

Pose PartDelta(const T_PART& part) {
    Pose delta;
    // From the zero pose at scale 1, the result is the exit relative to the part's start.
    AdvancePose(part, delta.X, delta.Y, delta.Angle, 1.0f);
    return delta;
}

int CurveStep(QuarterDegrees alpha, bool printing) {
    // Angles 45 and 90 always step by 15; any other angle steps by 5 when printing and by 30 on
    // screen.
    if (alpha == 45 || alpha == 90)
        return 15;
    return printing ? 5 : 30;
}

bool CurveHasShape(const L_PARTDEF& def, bool printing) {
    // A curve whose angle is smaller than its step draws nothing, so its buffer stays empty.
    return def.CurveAngle >= CurveStep(def.CurveAngle, printing);
}

void PartOutline(const T_PART& part, const Pose& pose, float scale, bool printing,
                 PointBuffer& out) {
    out.Clear();
    const L_PARTDEF& def = *part.Def;
    const PartFrame frame(pose, scale);
    switch (def.Type) {
    case PT_None:
    case PT_Straight:
        Rectangle(frame, def.StraightWidth, def.StraightLength, out);
        break;
    case PT_Interface: {
        // h is half the width difference, added on each side at the far end.
        const float h = (def.InterfaceWidth2 - def.InterfaceWidth1) / 2;
        out.Add(frame.At(0, 0));
        out.Add(frame.At(-h, def.InterfaceLength));
        out.Add(frame.At(def.InterfaceWidth1 + h, def.InterfaceLength));
        out.Add(frame.At(def.InterfaceWidth1, 0));
        out.Close();
        break;
    }
    case PT_Curve: {
        if (!CurveHasShape(def, printing))
            break;
        const Arc arc = ArcOf(def, part.Status);
        const bool left = TurnsLeft(part.Status);
        const int step = CurveStep(def.CurveAngle, printing);
        // A left curve runs down its inner edge and back up its outer edge; a right curve does the
        // reverse. Either way the ring closes.
        SampleDown(arc, frame, left ? def.CurveInnerRadius : def.CurveOuterRadius, def.CurveAngle,
                   step, out);
        SampleUp(arc, frame, left ? def.CurveOuterRadius : def.CurveInnerRadius, def.CurveAngle,
                 step, out);
        out.Close();
        break;
    }
    case PT_Freeform:
        // Freeform parts draw only their silkscreen. Their box is the area a
        // pointer hits and their exit point, both turned with the part, so
        // that fitting and culling see the part where it lies.
        Rectangle(frame, def.FreeformWidth, def.FreeformLength, out);
        // The exit point follows the closed rectangle, so the buffer holds five corners' worth
        // plus the exit.
        out.Add(frame.At(def.FreeformNextX, def.FreeformNextY));
        break;
    default:
        break;
    }
}

float PartBreadth(const L_PARTDEF& def) {
    switch (def.Type) {
    case PT_Straight:
        return def.StraightWidth;
    case PT_Interface:
        return std::min(def.InterfaceWidth1, def.InterfaceWidth2);
    case PT_Curve:
        return def.CurveOuterRadius - def.CurveInnerRadius;
    default:
        // -1 marks a type with no breadth; PartReach treats it as 0.
        return -1.0f;
    }
}

float PartReach(const T_PART& part) {
    // At 16 units per world unit, truncating to pixels moves each point by less than 1/16.
    constexpr float SCALE = 16.0f; // finer than any pixel an outline is drawn at
    PointBuffer outline;
    PartOutline(part, Pose{}, SCALE, true, outline);
    const L_PARTDEF& def = *part.Def;
    float reach = 0.0f;
    // A curve not sampled whole (too small, or more points than the buffer
    // holds) lies within its circle, which passes through the start pose.
    if (def.Type == PT_Curve && (outline.Count == 0 || outline.Count == PointBuffer::CAPACITY))
        reach = 2 * std::max(def.CurveOuterRadius, def.CurveInnerRadius);
    for (int i = 0; i < outline.Count; ++i)
        reach = std::max(reach, std::hypot(static_cast<float>(outline.Points[i].X),
                                           static_cast<float>(outline.Points[i].Y)) /
                                    SCALE);
    // Samples cut across the arcs, and the stroke of a part drawn small is
    // as wide as the road round its middle.
    return reach * 1.01f + std::max(PartBreadth(def), 0.0f) * 0.75f + 1.0f;
}

bool HasScreenOutline(const L_PARTDEF& def) {
    switch (def.Type) {
    case PT_None:
    case PT_Straight:
    case PT_Interface:
    case PT_Freeform:
        return true;
    case PT_Curve:
        return CurveHasShape(def, false);
    default:
        return false;
    }
}

float DrawingReach(const L_PARTDEF& def) {
    // The widest border or freeform extent can reach past the outline.
    return std::max(
        {def.InnerBorderWidth, def.OuterBorderWidth, def.FreeformWidth, def.FreeformLength});
}

bool HasLanes(const L_PARTDEF& def) {
    const bool laned = def.Type == PT_Straight || def.Type == PT_Curve || def.Type == PT_Interface;
    return laned && def.LaneDistance > LANE_MIN_DISTANCE;
}

namespace {

void Lane(const T_PART& part, const Pose& pose, float scale, bool printing, bool first,
          PointBuffer& out) {
    out.Clear();
    const L_PARTDEF& def = *part.Def;
    if (!HasLanes(def))
        return;
    const PartFrame frame(pose, scale);
    switch (def.Type) {
    case PT_Straight:
        StraightLane(frame, LaneAcross(def, first), def.StraightLength, out);
        break;
    case PT_Interface:
        StraightLane(frame, LaneAcross(def, first), def.InterfaceLength, out);
        break;
    case PT_Curve: {
        if (!CurveHasShape(def, printing))
            break;
        const Arc arc = ArcOf(def, part.Status);
        const float radius = LaneRadius(def, part.Status, first);
        const int step = CurveStep(def.CurveAngle, printing);
        // The first lane samples up and the second down, so each lane's points run in opposite
        // directions along the arc.
        if (first)
            SampleUp(arc, frame, radius, def.CurveAngle, step, out);
        else
            SampleDown(arc, frame, radius, def.CurveAngle, step, out);
        break;
    }
    default:
        break;
    }
}

} // namespace

void FirstLane(const T_PART& part, const Pose& pose, float scale, bool printing, PointBuffer& out) {
    Lane(part, pose, scale, printing, true, out);
}

void SecondLane(const T_PART& part, const Pose& pose, float scale, bool printing,
                PointBuffer& out) {
    Lane(part, pose, scale, printing, false, out);
}

bool HasBorder(const T_PART& part, Border border) {
    const L_PARTDEF& def = *part.Def;
    if (def.Type != PT_Straight && def.Type != PT_Curve)
        return false;
    const bool inner = border == Border::Inner;
    const float width = inner ? def.InnerBorderWidth : def.OuterBorderWidth;
    const uint8_t bit = inner ? PS_INNER_BORDER : PS_OUTER_BORDER;
    // The width must exceed the minimum, the kerb count must be positive, and the part's status
    // bit must be set.
    return width > BORDER_MIN_WIDTH && KerbCount(def, border) > 0 && (part.Status & bit);
}

int KerbCount(const L_PARTDEF& def, Border border) {
    return border == Border::Inner ? def.InnerBorderStep : def.OuterBorderStep;
}

BorderStrip StripOf(const L_PARTDEF& def, Border border) {
    const bool inner = border == Border::Inner;
    if (def.Type == PT_Straight)
        return inner ? BorderStrip{def.StraightWidth, def.StraightWidth + def.InnerBorderWidth}
                     : BorderStrip{-def.OuterBorderWidth, 0.0f};
    // On a straight, the inner strip lies beyond the road's width and the outer strip lies before
    // u = 0. Every type that is not a straight takes the curve strips: inner inside the inner
    // radius, outer outside the outer radius.
    return inner ? BorderStrip{def.CurveInnerRadius - def.InnerBorderWidth, def.CurveInnerRadius}
                 : BorderStrip{def.CurveOuterRadius, def.CurveOuterRadius + def.OuterBorderWidth};
}
