#pragma once
#include "PieceKit.h"
#include "geometry/PartGeometry.h"

#include <string>
#include <vector>

// A closed loop as the generator builds it: shapes of the kit and hands, in
// driving order; the parts are chosen once the loop is kept.

constexpr int MAX_LOOP_PIECES = 400;
// A loop whose laid-out end misses its start by more than this (mm) is not
// laid at all; the check decides on the rest.
constexpr float CLOSING_GAP_MM = 2.0f;

constexpr int CROSSING_FIRST = -1;  // the first road of the crossing
constexpr int CROSSING_SECOND = -2; // the second road

struct LoopPiece {
    int Shape = 0;     // into the kit's shapes, or a crossing road
    uint8_t Hand = 0;  // PS_LEFT or PS_RIGHT for a curve
    int8_t Height = 0; // above the floor on a bridge
    bool operator==(const LoopPiece&) const = default;
};
using Loop = std::vector<LoopPiece>;

const L_PARTDEF& DefOf(const PieceKit& kit, const LoopPiece& piece);
T_PART PartOf(const PieceKit& kit, const LoopPiece& piece);
// The pose after the piece, laid from pose at world scale.
Pose After(const PieceKit& kit, const LoopPiece& piece, Pose pose);
// The start pose of every piece and, last, where the loop ends; from the origin.
std::vector<Pose> PosesOf(const PieceKit& kit, const Loop& loop);
// A vector in the plane, cm.
struct Offset {
    double X = 0.0, Y = 0.0;
};
// The vector as it turns with a heading.
Offset Rotated(const Offset& v, QuarterDegrees angle);
// From a joint at heading 0 to the centre a curve piece turns it about: a
// curve's joint at heading h lies at the centre less the offset turned by h.
Offset CurveCentre(const PieceKit& kit, const LoopPiece& curve);
// Whether any piece lies above the floor.
bool Raised(const Loop& loop);
// Turn of a curve piece in quarter degrees, positive to the left.
int LeftTurn(const PieceKit& kit, const LoopPiece& piece);
// How often the curves change hand going round (the ends meet).
int DirectionChanges(const PieceKit& kit, const Loop& loop);
// Pieces that change places within a run without changing the plan or the
// road's heights: straights at one level, or curves of one arc (one radius,
// hand and level).
bool Interchangeable(const PieceKit& kit, const LoopPiece& a, const LoopPiece& b);
// The same text for loops that are one another driven from another start, the
// other way round, mirrored, or with the pieces of a run in another order
// (straights at one level, curves of one arc): racers see one layout in them.
std::string CanonicalKey(const PieceKit& kit, const Loop& loop);
// The same text for loops that lay the same plan: as CanonicalKey, and a run
// of straights of one length or an arc of one turn whatever pieces make it.
std::string PlanKey(const PieceKit& kit, const Loop& loop);
