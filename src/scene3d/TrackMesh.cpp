#include "TrackMesh.h"

#include "ShapeMesh.h"
#include "check/HeightCheck.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float MM_PER_CM = 10.0f;
// Slots and kerbs lie just above the road so that they are never hidden in it.
constexpr float SLOT_LIFT_CM = 0.04f;
constexpr float KERB_LIFT_CM = 0.02f;
constexpr float SLOT_WIDTH_CM = 0.8f;
constexpr float SUPPORT_WIDTH_CM = 2.0f;
// Kerbs come as pixel quads: laid at this many points per cm.
constexpr float KERB_SCALE = 16.0f;
// A part's printing lies over its slots; each later shape a little higher
// than the one before (up to a few), as the canvas paints them over it.
constexpr float SILK_LIFT_CM = 0.06f;
constexpr float SILK_ORDER_LIFT_CM = 0.01f;
constexpr int SILK_ORDER_LEVELS = 8;
constexpr float SILK_CM_PER_PEN_PIXEL = 0.3f;
constexpr float RADIANS_PER_QUARTER = 3.14159265f / 720.0f;

// A place across and along a part: its left and right edge at a fraction of
// its length, on the plan.
struct Across {
    float X0, Y0, X1, Y1;
};

// Two places across the part at fraction t of its length: curves are sampled
// at whole quarter degrees, as the canvas samples them. An interface's road
// widens from its start to its end; its lanes run straight.
bool EdgesAt(const T_PART& part, const PartFrame& frame, float t, float u0, float u1, Across& out,
             bool road = false) {
    const L_PARTDEF& def = *part.Def;
    switch (def.Type) {
    case PT_Straight: {
        const float v = t * def.StraightLength;
        out = {frame.WorldX(u0, v), frame.WorldY(u0, v), frame.WorldX(u1, v), frame.WorldY(u1, v)};
        return true;
    }
    case PT_Interface: {
        // The edges run from the start's width to the end's.
        const float widen = road ? t * (def.InterfaceWidth2 - def.InterfaceWidth1) / 2 : 0.0f;
        const float v = t * def.InterfaceLength;
        const float a = u0 - widen, b = u1 + widen;
        out = {frame.WorldX(a, v), frame.WorldY(a, v), frame.WorldX(b, v), frame.WorldY(b, v)};
        return true;
    }
    case PT_Curve: {
        const Arc arc = ArcOf(def, part.Status);
        const int phi = static_cast<int>(std::lround(t * static_cast<float>(def.CurveAngle)));
        out = {frame.WorldX(arc.U(u0, phi), Arc::V(u0, phi)),
               frame.WorldY(arc.U(u0, phi), Arc::V(u0, phi)),
               frame.WorldX(arc.U(u1, phi), Arc::V(u1, phi)),
               frame.WorldY(arc.U(u1, phi), Arc::V(u1, phi))};
        return true;
    }
    default:
        return false;
    }
}

bool HasRoad(const L_PARTDEF& def) {
    switch (def.Type) {
    case PT_Straight:
    case PT_Interface:
        return true;
    case PT_Curve:
        return CurveHasShape(def, false);
    default:
        return false;
    }
}

// Far away a curve is laid in a quarter of the pieces: its chords stay under
// a pixel there.
constexpr int FAR_CURVE_STEPS = 4;

// How many pieces a part's surface is laid in along its length.
int Segments(const L_PARTDEF& def, MeshDetail detail) {
    if (def.Type != PT_Curve)
        return 1;
    const int step =
        CurveStep(def.CurveAngle, false) * (detail == MeshDetail::RoadOnly ? FAR_CURVE_STEPS : 1);
    return std::clamp((def.CurveAngle + step - 1) / step, 1, PointBuffer::CAPACITY);
}

// Across range of the road: from one edge to the other (curves: radii).
void RoadEdges(const L_PARTDEF& def, float& u0, float& u1) {
    switch (def.Type) {
    case PT_Straight:
        u0 = 0.0f, u1 = def.StraightWidth;
        return;
    case PT_Interface:
        u0 = 0.0f, u1 = def.InterfaceWidth1;
        return;
    default:
        u0 = def.CurveInnerRadius, u1 = def.CurveOuterRadius;
        return;
    }
}

// Where lane 1 or 2 runs across the road (curves: its radius).
float LaneAcrossPart(const T_PART& part, bool first) {
    const L_PARTDEF& def = *part.Def;
    return def.Type == PT_Curve ? LaneRadius(def, part.Status, first) : LaneAcross(def, first);
}

class PartMesher {
  public:
    PartMesher(Mesh3D& mesh, const T_PLACED& placed, const PartSlope& slope, float deckCm,
               MeshDetail detail)
        : Mesh(mesh), Placed(placed), Part(*placed.Part), Slope(slope), DeckCm(deckCm),
          Detail(detail), Frame(Pose{placed.WorldX, placed.WorldY, placed.Angle}, 1.0f) {}

    float HeightAt(float t) const {
        return (Slope.StartMm + t * (Slope.EndMm - Slope.StartMm)) / MM_PER_CM;
    }

    // A strip along the part between two across places, lifted above the road.
    void Strip(float u0, float u1, float lift, const Colour3D& colour, bool road = false) {
        const int n = Segments(*Part.Def, Detail);
        Across a{}, b{};
        EdgesAt(Part, Frame, 0.0f, u0, u1, a, road);
        for (int k = 1; k <= n; ++k) {
            const float t0 = static_cast<float>(k - 1) / n, t = static_cast<float>(k) / n;
            EdgesAt(Part, Frame, t, u0, u1, b, road);
            const float y0 = HeightAt(t0) + lift, y1 = HeightAt(t) + lift;
            Mesh.Quad({a.X0, y0, a.Y0}, {b.X0, y1, b.Y0}, {b.X1, y1, b.Y1}, {a.X1, y0, a.Y1},
                      colour);
            a = b;
        }
    }

    // The deck's two sides, from the road down to its underside.
    void Sides(float u0, float u1) {
        const int n = Segments(*Part.Def, Detail);
        const Colour3D colour = ColourOf(DECK_SIDE_3D);
        Across a{}, b{};
        EdgesAt(Part, Frame, 0.0f, u0, u1, a, true);
        for (int k = 1; k <= n; ++k) {
            const float t0 = static_cast<float>(k - 1) / n, t = static_cast<float>(k) / n;
            EdgesAt(Part, Frame, t, u0, u1, b, true);
            const float y0 = HeightAt(t0), y1 = HeightAt(t);
            Mesh.Quad({a.X0, y0 - DeckCm, a.Y0}, {b.X0, y1 - DeckCm, b.Y0}, {b.X0, y1, b.Y0},
                      {a.X0, y0, a.Y0}, colour);
            Mesh.Quad({a.X1, y0, a.Y1}, {b.X1, y1, b.Y1}, {b.X1, y1 - DeckCm, b.Y1},
                      {a.X1, y0 - DeckCm, a.Y1}, colour);
            a = b;
        }
    }

    void Kerbs(Border border) {
        const L_PARTDEF& def = *Part.Def;
        const int count = std::max(KerbCount(def, border), 1);
        const Pose scaled{Placed.WorldX * KERB_SCALE, Placed.WorldY * KERB_SCALE, Placed.Angle};
        // Which corners of a kerb quad lie at its far end along the part.
        const bool straight = def.Type == PT_Straight;
        const int farCorners[2][4] = {{0, 0, 1, 1}, {0, 1, 1, 0}};
        ForEachKerb(Part, border, scaled, KERB_SCALE, false,
                    [&](const std::array<PixelPoint, 4>& quad, int k) {
                        const Colour3D colour = ColourOf(k % 2 == 0 ? RGB_RED : RGB_WHITE);
                        Point3D p[4];
                        for (int i = 0; i < 4; ++i) {
                            const int along = k + farCorners[straight ? 1 : 0][i];
                            const float t = std::min(1.0f, static_cast<float>(along) / count);
                            p[i] = {static_cast<float>(quad[i].X) / KERB_SCALE,
                                    HeightAt(t) + KERB_LIFT_CM,
                                    static_cast<float>(quad[i].Y) / KERB_SCALE};
                        }
                        Mesh.Quad(p[0], p[1], p[2], p[3], colour);
                    });
    }

    void Road() {
        const L_PARTDEF& def = *Part.Def;
        if (!HasRoad(def))
            return;
        float u0 = 0.0f, u1 = 0.0f;
        RoadEdges(def, u0, u1);
        Strip(u0, u1, 0.0f, ColourOf(ROAD_3D), true);
        if (Detail == MeshDetail::RoadOnly)
            return; // a deck's side is under a pixel far away
        Sides(u0, u1);
        if (HasLanes(def)) {
            const float half = SLOT_WIDTH_CM / 2;
            const float lane1 = LaneAcrossPart(Part, true), lane2 = LaneAcrossPart(Part, false);
            Strip(lane1 - half, lane1 + half, SLOT_LIFT_CM, ColourOf(Placed.FirstLaneColor));
            Strip(lane2 - half, lane2 + half, SLOT_LIFT_CM, ColourOf(Placed.SecondLaneColor));
        }
        Kerbs(Border::Inner);
        Kerbs(Border::Outer);
    }

    // The part's printing (start grids, crossing and changeover marks) on
    // its road, placed as the canvas places it: a right curve's mirrored.
    void Silkscreen() {
        const L_PARTDEF& def = *Part.Def;
        const F_FREEHAND* silkscreen = def.Silkscreen.get();
        if (!silkscreen || (def.Type == PT_Curve && !CurveHasShape(def, false)))
            return;
        const bool mirrored = def.Type == PT_Curve && (Part.Status & PS_RIGHT);
        const float offset = mirrored ? def.CurveWidth : 0.0f;
        const int count = std::clamp(silkscreen->ShapeCount, 0, MAX_SHAPES);
        for (int s = 0; s < count; ++s) {
            const F_SHAPE& shape = silkscreen->Shapes[s];
            const float lift = SILK_LIFT_CM + SILK_ORDER_LIFT_CM * std::min(s, SILK_ORDER_LEVELS);
            const float line =
                SILK_CM_PER_PEN_PIXEL * static_cast<float>(std::max(shape.PenWidth, 1));
            LayShape(Mesh, shape, line, SilkColour(shape, mirrored), [&](float x, float v) {
                const float u = (mirrored ? -x : x) + offset;
                return Point3D{Frame.WorldX(u, v), HeightAt(AlongAt(u, v)) + lift,
                               Frame.WorldY(u, v)};
            });
        }
    }

    // A support from the floor to the deck's underside, under the middle of
    // the road at fraction t.
    void Support(float t, float heightMm, float floorCm) {
        const L_PARTDEF& def = *Part.Def;
        float u0 = 0.0f, u1 = 0.0f;
        Across middle{};
        if (HasRoad(def)) {
            RoadEdges(def, u0, u1);
            const float mid = (u0 + u1) / 2;
            EdgesAt(Part, Frame, t, mid, mid, middle);
        } else {
            // A part without a road stands on its start.
            middle = {Placed.WorldX, Placed.WorldY, Placed.WorldX, Placed.WorldY};
        }
        const float h = SUPPORT_WIDTH_CM / 2;
        const Point3D corners[4] = {{middle.X0 - h, 0, middle.Y0 - h},
                                    {middle.X0 - h, 0, middle.Y0 + h},
                                    {middle.X0 + h, 0, middle.Y0 + h},
                                    {middle.X0 + h, 0, middle.Y0 - h}};
        Mesh.Pillar(corners, floorCm, heightMm / MM_PER_CM - DeckCm, ColourOf(SUPPORT_3D));
    }

  private:
    // How far along the part (0..1) a place u across, v along its frame lies.
    float AlongAt(float u, float v) const {
        const L_PARTDEF& def = *Part.Def;
        float t = 0.0f;
        switch (def.Type) {
        case PT_Straight:
            t = v / def.StraightLength;
            break;
        case PT_Interface:
            t = v / def.InterfaceLength;
            break;
        case PT_Curve: {
            const Arc arc = ArcOf(def, Part.Status);
            t = std::atan2(v, arc.Sign * (u - arc.CentreU)) /
                (static_cast<float>(def.CurveAngle) * RADIANS_PER_QUARTER);
            break;
        }
        default:
            break;
        }
        return std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
    }

    // Black is the road's own colour, as the canvas fills it; a mirrored
    // part's lanes swap sides.
    Colour3D SilkColour(const F_SHAPE& shape, bool mirrored) const {
        const Rgb first = mirrored ? Placed.SecondLaneColor : Placed.FirstLaneColor;
        const Rgb second = mirrored ? Placed.FirstLaneColor : Placed.SecondLaneColor;
        return ColourOf(PrintingColour(shape.Color, ROAD_3D, first, second));
    }

    Mesh3D& Mesh;
    const T_PLACED& Placed;
    const T_PART& Part;
    const PartSlope& Slope;
    float DeckCm;
    MeshDetail Detail;
    PartFrame Frame;
};

} // namespace

float FloorHeightCm(const SystemHeights& heights) {
    return -heights.DeckMm / MM_PER_CM;
}

Mesh3D TrackMesh(T_TRACK& track, bool closed, const SystemHeights& heights, LaneColours lanes,
                 MeshDetail detail) {
    Mesh3D mesh;
    if (!track.InUse || track.HoldsOnlyEmptyPart())
        return mesh;
    P_VIEW view;
    view.FirstLaneColor = lanes.First;
    view.SecondLaneColor = lanes.Second;
    const T_PLACEMENT& placement = PlaceTrackAlone(track, view);
    const TrackProfile profile = ProfileOf(track, closed, heights.LevelMm);
    const float deckCm = heights.DeckMm / MM_PER_CM;
    const int count = std::min(placement.Count, static_cast<int>(profile.Parts.size()));
    for (int i = 0; i < count; ++i) {
        PartMesher part(mesh, placement.Entries[static_cast<size_t>(i)],
                        profile.Parts[static_cast<size_t>(i)], deckCm, detail);
        part.Road();
        if (detail == MeshDetail::Full)
            part.Silkscreen(); // printing is under a pixel far away
    }
    if (detail == MeshDetail::RoadOnly)
        return mesh; // a support is under a pixel far away
    for (const SupportPlace& place : SupportPlaces(profile, closed, heights)) {
        if (place.Part >= count)
            continue;
        const size_t at = static_cast<size_t>(place.Part);
        PartMesher part(mesh, placement.Entries[at], profile.Parts[at], deckCm, detail);
        part.Support(place.Along, place.HeightMm, FloorHeightCm(heights));
    }
    return mesh;
}
