#include "AllLoops.h"

#include "PieceCounts.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <unordered_map>

namespace {

constexpr long long STOP_EVERY = 4096;
// First halves kept before the search gives up: memory for a few hundred MB.
constexpr size_t MAX_FIRST_HALVES = 1'000'000;
constexpr double LENGTH_UNITS = 1000.0;              // a straight run's length in 0.01 mm
constexpr double CLOSING_CM = CLOSING_GAP_MM / 10.0; // how far a loop may miss its start
constexpr double QUARTER_RADIANS = 3.14159265358979323846 / (FULL_TURN / 2);
constexpr long long HALF = FULL_TURN / 2;
constexpr double ROUNDING_CM = 0.01; // of the poses laid in float

// The kit's straights, or its curves of one radius: every run they make.
struct PieceGroup {
    std::vector<int> Shapes;
    PieceCounts Counts;
    std::vector<long long> Values; // of a run, smallest first
};

constexpr size_t STRAIGHTS = 0; // the group of the straights

// An arc or a straight run of a plan: which group makes it, its hand, and its
// length or turn.
struct PlanRun {
    uint8_t Group = 0;
    uint8_t Hand = 0;
    long long Value = 0;
};
using Plan = std::vector<PlanRun>;

struct Direction {
    double X = 0.0, Y = 0.0;
};

struct Extent {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Where a half of a plan has come to.
struct Place {
    Pose At;
    long long Turned = 0;        // to the left, quarter degrees
    long long TurnLeft = 0;      // what the curves left can still turn
    double StraightLeft = 0.0;   // what the straights left can still run, cm
    std::vector<MixSet> Left;    // of each group
    std::vector<Extent> Extents; // of the joints, in each turn tried
    std::vector<Extent> Centres; // of the curves' centre path, in each turn tried
    long long Longest = 0;       // straight run
};

// The first half of a loop, up to where it has first turned half round.
struct FirstHalf {
    Pose At;
    long long Turned = 0;
    size_t Runs = 0; // where its runs start in the pool
    size_t Count = 0;
    size_t Extents = 0; // where its extents start in theirs
    long long Longest = 0;
};

PieceGroup GroupOf(const PieceKit& kit, std::vector<int> shapes) {
    std::vector<int64_t> counts;
    std::vector<long long> values;
    for (int shape : shapes) {
        const L_PARTDEF& def = kit.Shapes[shape].Def();
        counts.push_back(kit.Shapes[shape].Total);
        values.push_back(kit.Shapes[shape].Curve()
                             ? def.CurveAngle
                             : std::llround(def.StraightLength * LENGTH_UNITS));
    }
    PieceGroup group{std::move(shapes), PieceCounts(counts, values), {}};
    if (group.Counts.Followable())
        group.Values = group.Counts.Values();
    return group;
}

bool SameArc(const PieceKit& kit, int a, int b) {
    return Interchangeable(kit, {a, PS_LEFT, 0}, {b, PS_LEFT, 0});
}

Direction Ahead(QuarterDegrees angle) {
    return {-SinQ(angle), CosQ(angle)};
}

// Columns as wide as a loop may miss its start: halves that meet, the closing
// run between them, lie in the same column or a neighbouring one.
long long CellAt(double at) {
    return static_cast<long long>(std::floor(at / CLOSING_CM));
}
long long CellOf(long long cx, long long cy) {
    return cx * 2'000'003LL + cy;
}

// Every loop, met in the middle: all first halves from a left arc up to where
// the loop has first turned half round (kept by where they end), then all
// second halves laid backwards from the start, each joined to the first
// halves that end where it begins.
class Enumeration {
  public:
    Enumeration(const PieceKit& kit, const LoopFrame& frame, long long maxSteps,
                const std::function<bool()>& stop, const LoopSink& sink)
        : Kit(kit), Frame(frame), MaxSteps(maxSteps), Stop(stop), Sink(sink) {
        std::vector<int> straights;
        for (int s = 0; s < kit.FirstCurve(); ++s)
            straights.push_back(s);
        Groups.push_back(GroupOf(kit, straights));
        std::vector<std::vector<int>> radii;
        for (int s = kit.FirstCurve(); s < static_cast<int>(kit.Shapes.size()); ++s)
            if (s > kit.FirstCurve() && SameArc(kit, s - 1, s))
                radii.back().push_back(s);
            else
                radii.push_back({s});
        for (std::vector<int>& shapes : radii)
            Groups.push_back(GroupOf(kit, std::move(shapes)));
        for (QuarterDegrees turn : frame.Turns) {
            Cos.push_back(CosQ(turn));
            Sin.push_back(SinQ(turn));
        }
    }

    LoopSearchEnd Run() {
        Place start;
        start.Extents.resize(Frame.Turns.size());
        start.Centres.assign(Frame.Turns.size(), Extent{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX});
        for (const PieceGroup& group : Groups) {
            // A run names its group in a byte.
            if (!group.Counts.Followable() || Groups.size() > UINT8_MAX)
                return LoopSearchEnd::TooLarge;
            start.Left.push_back(group.Counts.Full());
        }
        for (const KitShape& shape : Kit.Shapes)
            if (shape.Curve()) {
                start.TurnLeft += shape.Total * shape.Def().CurveAngle;
                SmallestTurn = std::min<long long>(SmallestTurn, shape.Def().CurveAngle);
                TotalTurn += shape.Total * shape.Def().CurveAngle;
            } else
                start.StraightLeft += shape.Total * shape.Def().StraightLength;
        for (int sign : {1, -1}) {
            Sign = sign;
            Reach();
            Firsts.clear();
            Pool.clear();
            ExtentPool.clear();
            Columns.clear();
            // A loop turning right has a left arc (else it is a loop turning
            // left mirrored) and is laid from one.
            Arcs(start, true, Sign > 0 ? 0 : PS_LEFT);
            SortColumns();
            Join(start); // the closing run all of the second half
            Arcs(start, false);
        }
        return End;
    }

  private:
    const PieceKit& Kit;
    const LoopFrame& Frame;
    long long MaxSteps;
    const std::function<bool()>& Stop;
    const LoopSink& Sink;
    std::vector<PieceGroup> Groups; // the straights first, then each radius
    std::vector<float> Cos, Sin;
    // The arcs still to lay move a joint as arcs of the first radius in the
    // loop's own hand would, give or take what each quarter degree of
    // another radius or hand may add (cm): with and against the loop's turn.
    Offset Centre;
    double OffWith = 0.0, OffAgainst = 0.0;
    int Sign = 1; // whether the loops turn round to the left or right
    // Across a loop of one radius, where it goes round its curves' centres
    // path (the centre a curve in its own turn would have, which moves
    // along the heading on straights and on arcs against the turn), it is
    // that path's width and the curve's outside (kerb and all) on both
    // sides: always, when the loop only turns one way; else the ways across
    // whose headings no arc against the turn sweeps (in the width of
    // the loop's one such arc, laid first).
    bool OneRadius = false;
    double Outside = 0.0;                   // from a curve's centre, cm
    std::vector<std::array<bool, 2>> Clean; // in each turn, across x and y
    long long SmallestTurn = FULL_TURN;     // of a curve
    long long TotalTurn = 0;
    Plan Runs; // of the half being laid; the second half backwards
    std::vector<FirstHalf> Firsts;
    Plan Pool;
    std::vector<Extent> ExtentPool;
    // First halves by their turn and across where they end (heading 0 runs
    // along y), each column from the least y.
    std::unordered_map<long long, std::vector<size_t>> Columns;
    long long Steps = 0;
    LoopSearchEnd End = LoopSearchEnd::Complete;

    bool Going() {
        if (End != LoopSearchEnd::Complete)
            return false;
        if (++Steps > MaxSteps)
            End = LoopSearchEnd::TooLarge;
        else if (Steps % STOP_EVERY == 0 && Stop())
            End = LoopSearchEnd::Stopped;
        return End == LoopSearchEnd::Complete;
    }

    void Add(Extent& e, double wx, double wy, size_t t) const {
        const float x = static_cast<float>(wx * Cos[t] - wy * Sin[t]);
        const float y = static_cast<float>(wx * Sin[t] + wy * Cos[t]);
        e.MinX = std::min(e.MinX, x);
        e.MaxX = std::max(e.MaxX, x);
        e.MinY = std::min(e.MinY, y);
        e.MaxY = std::max(e.MaxY, y);
    }
    bool Within(const Extent& e, double beyond) const {
        return e.MaxX - e.MinX + beyond <= Frame.Width && e.MaxY - e.MinY + beyond <= Frame.Height;
    }
    bool AroundCentres(const Extent& e, size_t t) const {
        if (!OneRadius)
            return true;
        const double beyond = 2 * Outside - CLOSING_CM - ROUNDING_CM;
        return (!Clean[t][0] || e.MaxX - e.MinX + beyond <= Frame.Width) &&
               (!Clean[t][1] || e.MaxY - e.MinY + beyond <= Frame.Height);
    }
    // Adds the points across the road at a joint (local u from the joint's
    // side of the road) and, of a loop of one radius, the curves' centre
    // there; says whether all so far fit the board in one of the turns.
    bool Fits(Place& place, const Pose& at, float across, float beyond) const {
        const PartFrame frame(at, 1.0f);
        const Offset centre = OneRadius ? Rotated(Centre, at.Angle) : Offset{};
        bool any = false;
        for (size_t t = 0; t < place.Extents.size(); ++t) {
            for (float u : {beyond, across})
                Add(place.Extents[t], frame.WorldX(u, 0.0f), frame.WorldY(u, 0.0f), t);
            if (OneRadius)
                Add(place.Centres[t], at.X + centre.X, at.Y + centre.Y, t);
            any |= Within(place.Extents[t], 0.0) && AroundCentres(place.Centres[t], t);
        }
        return any;
    }
    // At a joint of a straight run the road; of an arc the road and the
    // arc's kerb outside it.
    bool FitsStraight(Place& place) const {
        const L_PARTDEF& def = Kit.Shapes[Groups[STRAIGHTS].Shapes.front()].Def();
        return Fits(place, place.At, def.StraightWidth, 0.0f);
    }
    bool FitsArc(Place& place, size_t g, uint8_t hand, const Pose& at) const {
        const L_PARTDEF& def = Kit.Shapes[Groups[g].Shapes.front()].Def();
        const float width = def.CurveOuterRadius - def.CurveInnerRadius;
        // The road lies right of a joint; a left curve's outside is there.
        return hand == PS_LEFT ? Fits(place, at, width, -def.OuterBorderWidth)
                               : Fits(place, at, 0.0f, width + def.OuterBorderWidth);
    }

    // The second half moved back by the closing run.
    bool FitTogether(const Extent* a, const std::vector<Extent>& b, double closing) const {
        for (size_t t = 0; t < b.size(); ++t) {
            const float dx = static_cast<float>(closing * Sin[t]);
            const float dy = static_cast<float>(-closing * Cos[t]);
            if (std::max(a[t].MaxX, b[t].MaxX + dx) - std::min(a[t].MinX, b[t].MinX + dx) <=
                    Frame.Width &&
                std::max(a[t].MaxY, b[t].MaxY + dy) - std::min(a[t].MinY, b[t].MinY + dy) <=
                    Frame.Height)
                return true;
        }
        return false;
    }

    // Whether the curves left can still turn the loop round: the rest of the
    // whole turn, and laying backwards, back under half a turn while the
    // first half still turns half round.
    bool TurnPossible(const Place& place, bool forward) const {
        const long long turned = Sign * place.Turned;
        if (std::llabs(FULL_TURN - turned) > place.TurnLeft)
            return false;
        return forward || std::max(turned - HALF, 0LL) + HALF <= place.TurnLeft;
    }
    // The first radius's centre in the loop's own hand, and how far each
    // curve's centre lies from it with and against the loop's turn.
    void Reach() {
        const uint8_t with = Sign > 0 ? PS_LEFT : PS_RIGHT;
        const uint8_t against = Sign > 0 ? PS_RIGHT : PS_LEFT;
        Centre = CurveCentre(Kit, {Kit.FirstCurve(), with, 0});
        const auto off = [this](const LoopPiece& curve) {
            const Offset centre = CurveCentre(Kit, curve);
            return std::hypot(centre.X - Centre.X, centre.Y - Centre.Y) * QUARTER_RADIANS;
        };
        OffWith = OffAgainst = 0.0;
        // More than one arc against the turn would leave its headings open.
        OneRadius = Groups.size() == 2 && (Sign > 0 || TotalTurn < FULL_TURN + 4 * SmallestTurn);
        if (OneRadius) {
            const L_PARTDEF& def = Kit.Shapes[Kit.FirstCurve()].Def();
            Outside = def.CurveOuterRadius + def.OuterBorderWidth;
            CleanWays();
        }
        for (int s = Kit.FirstCurve(); s < static_cast<int>(Kit.Shapes.size()); ++s) {
            OffWith = std::max(OffWith, off({s, with, 0}));
            OffAgainst = std::max(OffAgainst, off({s, against, 0}));
        }
    }
    // Across x and y in each turn: clean unless the heading on which a curve
    // goes furthest that way, or back, lies within the arc against the turn
    // (a left arc from heading 0, of at most half the curves' spare turn).
    void CleanWays() {
        const long long kink = Sign > 0 ? -1 : (TotalTurn - FULL_TURN) / 2;
        const double radius = std::hypot(Centre.X, Centre.Y);
        Clean.assign(Frame.Turns.size(), {true, true});
        for (size_t t = 0; t < Frame.Turns.size(); ++t)
            for (QuarterDegrees heading = 0; heading <= kink; ++heading) {
                const Offset out = Rotated(Centre, heading);
                // Across x the board's x axis is (cos, -sin) of the turn.
                const double x = (out.X * Cos[t] - out.Y * Sin[t]) / radius;
                const double y = (out.X * Sin[t] + out.Y * Cos[t]) / radius;
                Clean[t][0] = Clean[t][0] && std::abs(std::abs(x) - 1.0) > 1e-6;
                Clean[t][1] = Clean[t][1] && std::abs(std::abs(y) - 1.0) > 1e-6;
            }
    }

    // Whether the straights and arcs left can still bring the loop home: the
    // arcs to come move the joint from where the heading puts it on the first
    // radius's circle to where the start's heading does, and the rest of
    // the way is the straights' and what other radii and hands add.
    bool NearEnough(const Place& place) const {
        const Offset turned = Rotated(Centre, place.At.Angle);
        const double x = place.At.X - (Centre.X - turned.X);
        const double y = place.At.Y - (Centre.Y - turned.Y);
        const double net = static_cast<double>(FULL_TURN - Sign * place.Turned);
        const double with = std::max((place.TurnLeft + net) / 2, 0.0);
        const double against = std::max((place.TurnLeft - net) / 2, 0.0);
        return std::hypot(x, y) <= place.StraightLeft + with * OffWith + against * OffAgainst +
                                       CLOSING_CM + ROUNDING_CM;
    }

    // The pose before a piece laid to end at pose.
    Pose Before(const LoopPiece& piece, const Pose& pose) const {
        Pose start{0.0f, 0.0f,
                   NormalizeAngle(int64_t{pose.Angle} - (After(Kit, piece, Pose{}).Angle))};
        const Pose moved = After(Kit, piece, start);
        start.X = pose.X - moved.X;
        start.Y = pose.Y - moved.Y;
        return start;
    }

    // Curves of one radius and hand lay the same arc in any mix: laid here
    // from the longest, each joint on the board.
    bool AlongArc(Place& place, size_t g, uint8_t hand, long long turn, bool forward) const {
        const std::vector<int>& shapes = Groups[g].Shapes;
        long long left = turn;
        bool fits = FitsArc(place, g, hand, place.At);
        for (auto s = shapes.rbegin(); s != shapes.rend() && left > 0 && fits; ++s) {
            const int angle = Kit.Shapes[*s].Def().CurveAngle;
            for (; left >= angle && fits; left -= angle) {
                place.At =
                    forward ? After(Kit, {*s, hand, 0}, place.At) : Before({*s, hand, 0}, place.At);
                fits = FitsArc(place, g, hand, place.At);
            }
        }
        return fits;
    }

    void Arcs(const Place& place, bool forward, uint8_t onlyHand = 0) {
        // An arc straight after one of its own radius and hand is one arc.
        const bool joined =
            Runs.size() >= 2 && Runs.back().Group == STRAIGHTS && Runs.back().Value == 0;
        for (size_t g = 1; g < Groups.size(); ++g)
            for (uint8_t hand : {PS_LEFT, PS_RIGHT}) {
                // A loop turning left with right arcs in it is found
                // mirrored: turning right, with left arcs.
                if ((Sign > 0 && hand == PS_RIGHT) || (onlyHand && hand != onlyHand) ||
                    (joined && Runs[Runs.size() - 2].Group == g &&
                     Runs[Runs.size() - 2].Hand == hand))
                    continue;
                for (long long turn : Groups[g].Values)
                    if (turn > 0 && turn <= place.TurnLeft)
                        Arc(place, g, hand, turn, forward);
            }
    }

    // The place after one more run of a group, or false when what is left
    // of the group cannot make it (the place is copied only when it can).
    bool TakeRun(const Place& from, size_t g, long long value, Place& place) const {
        MixSet left = Groups[g].Counts.Take(from.Left[g], value);
        if (left.empty())
            return false;
        place = from;
        place.Left[g] = std::move(left);
        return true;
    }

    void Arc(const Place& from, size_t g, uint8_t hand, long long turn, bool forward) {
        const long long turned = from.Turned + (hand == PS_LEFT ? turn : -turn);
        if (!Going())
            return;
        Place place;
        if (!TakeRun(from, g, turn, place))
            return;
        const bool fits = AlongArc(place, g, hand, turn, forward);
        place.Turned = turned;
        place.TurnLeft -= turn;
        if (!fits || !TurnPossible(place, forward) || !NearEnough(place))
            return;
        Runs.push_back({static_cast<uint8_t>(g), hand, turn});
        // The first half ends with the arc that first turns it half round.
        if (forward && Sign * turned >= HALF)
            Keep(place);
        else
            Straights(place, forward);
        Runs.pop_back();
    }

    void Straights(const Place& from, bool forward) {
        const Direction ahead = Ahead(from.At.Angle);
        const double way = forward ? 1.0 : -1.0;
        for (long long value : Groups[STRAIGHTS].Values) {
            if (!Going())
                return;
            Place place;
            if (!TakeRun(from, STRAIGHTS, value, place))
                continue;
            const double length = value / LENGTH_UNITS;
            place.At.X += static_cast<float>(way * ahead.X * length);
            place.At.Y += static_cast<float>(way * ahead.Y * length);
            place.StraightLeft -= length;
            if (Sign > 0 && value > place.Longest)
                Lengthen(place, way * length);
            place.Longest = std::max(place.Longest, value);
            // An empty run adds no joint (and a box may hold no straights).
            if (value > 0 && !FitsStraight(place))
                return; // a longer run lies farther out still
            if (!NearEnough(place))
                continue;
            Runs.push_back({STRAIGHTS, 0, value});
            if (!forward && Sign * place.Turned <= HALF)
                Join(place);
            Arcs(place, forward);
            Runs.pop_back();
        }
    }

    // A loop turning left is laid from the arc after its longest straight
    // run: the closing run, on heading 0 into the start, is at least as long
    // as any run so far (a half laid backwards is laid as if it were empty).
    void Lengthen(Place& place, double way) const {
        const L_PARTDEF& def = Kit.Shapes[Groups[STRAIGHTS].Shapes.front()].Def();
        for (size_t t = 0; t < place.Extents.size(); ++t) {
            Add(place.Extents[t], 0.0, -way, t);
            Add(place.Extents[t], def.StraightWidth, -way, t);
            if (OneRadius)
                Add(place.Centres[t], Centre.X, Centre.Y - way, t);
        }
    }

    void Keep(const Place& place) {
        if (Firsts.size() >= MAX_FIRST_HALVES) {
            End = LoopSearchEnd::TooLarge;
            return;
        }
        Firsts.push_back(
            {place.At, place.Turned, Pool.size(), Runs.size(), ExtentPool.size(), place.Longest});
        Pool.insert(Pool.end(), Runs.begin(), Runs.end());
        ExtentPool.insert(ExtentPool.end(), place.Extents.begin(), place.Extents.end());
        Columns[CellOf(CellAt(place.At.X), place.Turned)].push_back(Firsts.size() - 1);
    }
    void SortColumns() {
        for (auto& [key, column] : Columns)
            std::sort(column.begin(), column.end(),
                      [this](size_t a, size_t b) { return Firsts[a].At.Y < Firsts[b].At.Y; });
    }

    // The second half, laid backwards from the start as if the closing run
    // were empty, joined to every first half that ends behind it by a
    // closing run the straights make.
    void Join(const Place& second) {
        const Pose& at = second.At;
        const double longest = static_cast<double>(Groups[STRAIGHTS].Values.back()) / LENGTH_UNITS;
        const long long turned = Sign * FULL_TURN - second.Turned;
        for (long long dx = -1; dx <= 1; ++dx) {
            const auto column = Columns.find(CellOf(CellAt(at.X) + dx, turned));
            if (column == Columns.end())
                continue;
            const auto below = [this](size_t first, double y) { return Firsts[first].At.Y < y; };
            auto first = std::lower_bound(column->second.begin(), column->second.end(),
                                          at.Y - longest - CLOSING_CM, below);
            for (; first != column->second.end() && Firsts[*first].At.Y <= at.Y + CLOSING_CM;
                 ++first)
                JoinTo(Firsts[*first], second);
        }
    }

    void JoinTo(const FirstHalf& first, const Place& second) {
        const std::vector<long long>& values = Groups[STRAIGHTS].Values;
        const double gap = second.At.Y - first.At.Y;
        auto value = std::lower_bound(values.begin(), values.end(),
                                      std::llround((gap - CLOSING_CM) * LENGTH_UNITS));
        for (; value != values.end() && *value <= (gap + CLOSING_CM) * LENGTH_UNITS; ++value)
            JoinBy(first, second, *value);
    }

    void JoinBy(const FirstHalf& first, const Place& second, long long closing) {
        const double length = static_cast<double>(closing) / LENGTH_UNITS;
        if ((Sign > 0 && closing < std::max(first.Longest, second.Longest)) ||
            std::hypot(first.At.X - second.At.X, first.At.Y - (second.At.Y - length)) >
                CLOSING_CM ||
            !FitTogether(&ExtentPool[first.Extents], second.Extents, length))
            return;
        const PlanRun& last = Pool[first.Runs + first.Count - 1];
        // An arc going on where the halves meet is one arc: the first half
        // that ends with all of it joins this one.
        if (Runs.size() >= 2 && Runs.back().Value == 0 &&
            Runs[Runs.size() - 2].Group == last.Group && Runs[Runs.size() - 2].Hand == last.Hand)
            return;
        Plan plan(Pool.begin() + static_cast<std::ptrdiff_t>(first.Runs),
                  Pool.begin() + static_cast<std::ptrdiff_t>(first.Runs + first.Count));
        plan.insert(plan.end(), Runs.rbegin(), Runs.rend());
        plan.push_back({STRAIGHTS, 0, closing});
        Emit(plan);
    }

    // The pieces of each run, when the box holds them all at once.
    void Emit(const Plan& plan) const {
        std::vector<std::vector<std::vector<int>>> splits(Groups.size());
        for (size_t g = 0; g < Groups.size(); ++g) {
            std::vector<long long> values;
            for (const PlanRun& run : plan)
                if (run.Group == g)
                    values.push_back(run.Value);
            if (!Groups[g].Counts.Split(values, splits[g]))
                return;
        }
        Loop loop;
        std::vector<size_t> used(Groups.size(), 0);
        for (const PlanRun& run : plan) {
            const std::vector<int>& counts = splits[run.Group][used[run.Group]++];
            for (size_t k = 0; k < counts.size(); ++k)
                for (int n = 0; n < counts[k]; ++n)
                    loop.push_back({Groups[run.Group].Shapes[k], run.Hand, 0});
        }
        Sink(loop);
    }
};

} // namespace

LoopSearchEnd EveryLoop(const PieceKit& kit, const LoopFrame& frame, long long maxSteps,
                        const std::function<bool()>& stop, const LoopSink& sink) {
    return Enumeration(kit, frame, maxSteps, stop, sink).Run();
}
