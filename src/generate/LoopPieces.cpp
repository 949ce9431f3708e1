/*
 * Turns the generator's loop pieces into the brand's parts, lays them out from the origin as
 * poses, measures their turns, and reduces a loop to a text key. CanonicalKey and PlanKey both try
 * the loop, its mirror image and both of these driven the other way. They sort interchangeable
 * pieces within each run and keep the smallest rotation of the text, so loops that racers see as
 * one layout give one key. PlanKey also writes each run as one fixed-width token of total length
 * or turn, so different pieces that make the same plan give the same key.
 */
#include "LoopPieces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

const L_PARTDEF& DefOf(const PieceKit& kit, const LoopPiece& piece) {
    // Crossing roads use negative shapes; every other shape indexes kit.Shapes.
    if (piece.Shape == CROSSING_FIRST)
        return *kit.Crossing.FirstRoad;
    if (piece.Shape == CROSSING_SECOND)
        return *kit.Crossing.SecondRoad;
    return kit.Shapes[piece.Shape].Def();
}

T_PART PartOf(const PieceKit& kit, const LoopPiece& piece) {
    // const_cast is needed because T_PART holds a non-const definition pointer.
    L_PARTDEF& def = const_cast<L_PARTDEF&>(DefOf(kit, piece));
    // Kerbs lie where the system has them, as racers lay them: every curve.
    uint8_t borders = 0;
    // Straights and crossing roads get no kerb flags; a curve gets each flag only for a border of
    // nonzero width.
    if (def.Type == PT_Curve)
        borders = (def.InnerBorderWidth > 0 ? PS_INNER_BORDER : 0) |
                  (def.OuterBorderWidth > 0 ? PS_OUTER_BORDER : 0);
    return T_PART{piece.Height, static_cast<uint8_t>(piece.Hand | borders), &def};
}

Pose After(const PieceKit& kit, const LoopPiece& piece, Pose pose) {
    // AdvancePose moves the local copy in place at scale 1.0.
    AdvancePose(PartOf(kit, piece), pose.X, pose.Y, pose.Angle, 1.0f);
    return pose;
}

std::vector<Pose> PosesOf(const PieceKit& kit, const Loop& loop) {
    // Starts at the origin with heading 0, so a loop of n pieces gives n + 1 poses.
    std::vector<Pose> poses{Pose{}};
    for (const LoopPiece& piece : loop)
        poses.push_back(After(kit, piece, poses.back()));
    return poses;
}

Offset Rotated(const Offset& v, QuarterDegrees angle) {
    const double c = CosQ(angle), s = SinQ(angle);
    return {c * v.X - s * v.Y, s * v.X + c * v.Y};
}

// The piece moves its joint by (1 - its turn) times the offset.
Offset CurveCentre(const PieceKit& kit, const LoopPiece& curve) {
    // Laid from the origin at heading 0, the piece's end is the centre's image under the piece's
    // rotation R: end = (I - R) times the centre.
    const Pose end = After(kit, curve, Pose{});
    const double c = CosQ(end.Angle), s = SinQ(end.Angle);
    // This is the determinant of I - R; it is zero for a piece that keeps its heading, so the
    // piece must turn.
    const double det = 2.0 - 2.0 * c;
    // The inverse of I - R applied to the end.
    return {((1.0 - c) * end.X - s * end.Y) / det, (s * end.X + (1.0 - c) * end.Y) / det};
}

bool Raised(const Loop& loop) {
    return std::any_of(loop.begin(), loop.end(), [](const LoopPiece& p) { return p.Height > 0; });
}

int LeftTurn(const PieceKit& kit, const LoopPiece& piece) {
    const L_PARTDEF& def = DefOf(kit, piece);
    if (def.Type != PT_Curve)
        return 0;
    return TurnsLeft(piece.Hand) ? def.CurveAngle : -def.CurveAngle;
}

int DirectionChanges(const PieceKit& kit, const Loop& loop) {
    std::vector<bool> hands;
    for (const LoopPiece& piece : loop)
        if (DefOf(kit, piece).Type == PT_Curve)
            hands.push_back(TurnsLeft(piece.Hand));
    // Comparing each curve with the next, and the last with the first, counts changes round the
    // loop: L, L, R gives 2, and a single curve gives 0.
    int changes = 0;
    for (size_t i = 0; i < hands.size(); ++i)
        changes += hands[i] != hands[(i + 1) % hands.size()];
    return changes;
}

bool Interchangeable(const PieceKit& kit, const LoopPiece& a, const LoopPiece& b) {
    if (a.Shape < 0 || b.Shape < 0 || a.Height != b.Height || a.Hand != b.Hand)
        return false;
    const L_PARTDEF& x = DefOf(kit, a);
    const L_PARTDEF& y = DefOf(kit, b);
    if (x.Type != y.Type)
        return false;
    // Straights of different lengths count as interchangeable; curves need equal inner and outer
    // radii, whatever their angles.
    return x.Type != PT_Curve ||
           (x.CurveInnerRadius == y.CurveInnerRadius && x.CurveOuterRadius == y.CurveOuterRadius);
}

namespace {

char HandMark(uint8_t hand) {
    // S marks a piece with no hand.
    return (hand & PS_LEFT) ? 'L' : (hand & PS_RIGHT) ? 'R' : 'S';
}

uint8_t Swapped(uint8_t hand) {
    return (hand & PS_LEFT) ? PS_RIGHT : (hand & PS_RIGHT) ? PS_LEFT : hand;
}

// Three characters a piece: shape, hand, height.
std::string Text(const Loop& loop) {
    std::string text;
    for (const LoopPiece& piece : loop) {
        // The two roads of a crossing are one piece seen from the loop.
        text += static_cast<char>(piece.Shape < 0 ? '0' : '1' + piece.Shape);
        text += HandMark(piece.Hand);
        text += static_cast<char>('0' + piece.Height);
    }
    return text;
}

// The loop with the pieces of each run in one order; a run may go on from
// the last piece to the first.
Loop RunsInOrder(const PieceKit& kit, Loop loop) {
    const size_t n = loop.size();
    size_t start = 0;
    // Moves the start forward while the piece before it, counting round the end, continues its
    // run, so the rotation begins with a whole run and a run that wraps across the end stays
    // together.
    while (start < n && Interchangeable(kit, loop[(start + n - 1) % n], loop[start]))
        ++start;
    if (start == n)
        start = 0; // one run all round
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(start), loop.end());
    for (size_t from = 0; from < n;) {
        size_t to = from + 1;
        while (to < n && Interchangeable(kit, loop[to - 1], loop[to]))
            ++to;
        // Interchangeable pieces of one shape also match in hand and height, so sorting by shape
        // alone gives a single order.
        std::sort(loop.begin() + static_cast<std::ptrdiff_t>(from),
                  loop.begin() + static_cast<std::ptrdiff_t>(to),
                  [](const LoopPiece& x, const LoopPiece& y) { return x.Shape < y.Shape; });
        from = to;
    }
    return loop;
}

std::string SmallestRotation(const std::string& text, size_t width = 3) {
    std::string best = text;
    // Rotates by whole tokens only, so no text starts part way through a piece.
    for (size_t start = width; start < text.size(); start += width) {
        const std::string turned = text.substr(start) + text.substr(0, start);
        if (turned < best)
            best = turned;
    }
    return best;
}

// One token of fixed width a run: what it is, its hand and level, and how
// long a straight run is (0.1 mm) or how far an arc of one radius turns.
constexpr size_t PLAN_TOKEN = 16;
std::string PlanText(const PieceKit& kit, const Loop& loop) {
    // RunsInOrder puts the start of a run first, so each run yields exactly one token.
    const Loop runs = RunsInOrder(kit, loop);
    std::string text;
    for (size_t from = 0; from < runs.size();) {
        size_t to = from + 1;
        while (to < runs.size() && Interchangeable(kit, runs[to - 1], runs[to]))
            ++to;
        const LoopPiece& first = runs[from];
        const L_PARTDEF& def = DefOf(kit, first);
        double length = 0;
        long long turn = 0;
        for (size_t k = from; k < to; ++k) {
            length += DefOf(kit, runs[k]).StraightLength;
            turn += DefOf(kit, runs[k]).CurveAngle;
        }
        char token[PLAN_TOKEN + 1];
        // Each token is a letter, the hand and the level, then 13 digits, or 6 digits of inner
        // radius and 7 of turn, 16 characters in all; three 15 cm straights at floor level give
        // SS0 followed by 0000000004500.
        if (first.Shape < 0)
            std::snprintf(token, sizeof token, "X%c%c%013lld", HandMark(first.Hand),
                          '0' + first.Height, std::llround(def.StraightLength * 100));
        else if (def.Type == PT_Curve)
            std::snprintf(token, sizeof token, "C%c%c%06ld%07lld", HandMark(first.Hand),
                          '0' + first.Height, std::lround(def.CurveInnerRadius * 100), turn);
        else
            std::snprintf(token, sizeof token, "S%c%c%013lld", HandMark(first.Hand),
                          '0' + first.Height, std::llround(length * 100));
        // snprintf writes 16 characters and a terminator, and only the 16 characters are appended.
        text.append(token, PLAN_TOKEN);
        from = to;
    }
    return text;
}

// The loop mirrored, driven the other way, and both.
std::array<Loop, 4> FormsOf(const Loop& loop) {
    Loop mirrored = loop;
    for (LoopPiece& piece : mirrored)
        piece.Hand = Swapped(piece.Hand);
    // Driven the other way a left curve is a right one.
    return {loop, mirrored, Loop(mirrored.rbegin(), mirrored.rend()),
            Loop(loop.rbegin(), loop.rend())};
}

} // namespace

std::string PlanKey(const PieceKit& kit, const Loop& loop) {
    std::string best;
    // Each form's smallest rotation competes, and the least of the four is the key; an empty loop
    // gives an empty key.
    for (const Loop& form : FormsOf(loop)) {
        const std::string text = SmallestRotation(PlanText(kit, form), PLAN_TOKEN);
        if (best.empty() || text < best)
            best = text;
    }
    return best;
}

std::string CanonicalKey(const PieceKit& kit, const Loop& loop) {
    std::string best;
    for (const Loop& form : FormsOf(loop)) {
        // Runs are put in order before the text is built, and rotations step by one
        // three-character piece.
        const std::string text = SmallestRotation(Text(RunsInOrder(kit, form)));
        if (best.empty() || text < best)
            best = text;
    }
    return best;
}
