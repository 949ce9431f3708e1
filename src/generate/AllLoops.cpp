#include "AllLoops.h"

#include "PieceCounts.h"

#include <algorithm>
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
};

// The first half of a loop, up to where it has first turned half round.
struct FirstHalf {
    Pose At;
    long long Turned = 0;
    size_t Runs = 0; // where its runs start in the pool
    size_t Count = 0;
    size_t Extents = 0; // where its extents start in theirs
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

// Square cells as wide as a loop may miss its start: halves that meet lie in
// the same cell or a neighbouring one.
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
        for (const PieceGroup& group : Groups) {
            // A run names its group in a byte.
            if (!group.Counts.Followable() || Groups.size() > UINT8_MAX)
                return LoopSearchEnd::TooLarge;
            start.Left.push_back(group.Counts.Full());
        }
        for (const KitShape& shape : Kit.Shapes)
            if (shape.Curve())
                start.TurnLeft += shape.Total * shape.Def().CurveAngle;
            else
                start.StraightLeft += shape.Total * shape.Def().StraightLength;
        for (int sign : {1, -1}) {
            Sign = sign;
            Reach();
            Firsts.clear();
            Pool.clear();
            ExtentPool.clear();
            Cells.clear();
            Arcs(start, true, PS_LEFT); // a mirrored loop is the same layout
            Straights(start, false);    // the closing run, laid backwards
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
    Plan Runs;    // of the half being laid; the second half backwards
    std::vector<FirstHalf> Firsts;
    Plan Pool;
    std::vector<Extent> ExtentPool;
    std::unordered_map<long long, std::vector<size_t>> Cells; // first halves by where they end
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

    // Adds the points across the road at a joint (local u from the joint's
    // side of the road) and says whether all points so far fit the board in
    // one of the turns.
    bool Fits(std::vector<Extent>& extents, const Pose& at, float across, float beyond) const {
        const PartFrame frame(at, 1.0f);
        bool any = false;
        for (size_t t = 0; t < extents.size(); ++t) {
            Extent& e = extents[t];
            for (float u : {beyond, across}) {
                const float wx = frame.WorldX(u, 0.0f), wy = frame.WorldY(u, 0.0f);
                const float x = wx * Cos[t] - wy * Sin[t], y = wx * Sin[t] + wy * Cos[t];
                e.MinX = std::min(e.MinX, x);
                e.MaxX = std::max(e.MaxX, x);
                e.MinY = std::min(e.MinY, y);
                e.MaxY = std::max(e.MaxY, y);
            }
            any |= e.MaxX - e.MinX <= Frame.Width && e.MaxY - e.MinY <= Frame.Height;
        }
        return any;
    }
    // At a joint of a straight run the road; of an arc the road and the
    // arc's kerb outside it.
    bool FitsStraight(Place& place) const {
        const L_PARTDEF& def = Kit.Shapes[Groups[STRAIGHTS].Shapes.front()].Def();
        return Fits(place.Extents, place.At, def.StraightWidth, 0.0f);
    }
    bool FitsArc(Place& place, size_t g, uint8_t hand, const Pose& at) const {
        const L_PARTDEF& def = Kit.Shapes[Groups[g].Shapes.front()].Def();
        const float width = def.CurveOuterRadius - def.CurveInnerRadius;
        // The road lies right of a joint; a left curve's outside is there.
        return hand == PS_LEFT ? Fits(place.Extents, at, width, -def.OuterBorderWidth)
                               : Fits(place.Extents, at, 0.0f, width + def.OuterBorderWidth);
    }

    bool FitTogether(const Extent* a, const std::vector<Extent>& b) const {
        for (size_t t = 0; t < b.size(); ++t)
            if (std::max(a[t].MaxX, b[t].MaxX) - std::min(a[t].MinX, b[t].MinX) <= Frame.Width &&
                std::max(a[t].MaxY, b[t].MaxY) - std::min(a[t].MinY, b[t].MinY) <= Frame.Height)
                return true;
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
        for (int s = Kit.FirstCurve(); s < static_cast<int>(Kit.Shapes.size()); ++s) {
            OffWith = std::max(OffWith, off({s, with, 0}));
            OffAgainst = std::max(OffAgainst, off({s, against, 0}));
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

    void Arcs(const Place& place, bool forward, uint8_t onlyHand) {
        // An arc straight after one of its own radius and hand is one arc.
        const bool joined =
            Runs.size() >= 2 && Runs.back().Group == STRAIGHTS && Runs.back().Value == 0;
        for (size_t g = 1; g < Groups.size(); ++g)
            for (uint8_t hand : {PS_LEFT, PS_RIGHT}) {
                if ((onlyHand && hand != onlyHand) || (joined && Runs[Runs.size() - 2].Group == g &&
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
            // An empty run adds no joint (and a box may hold no straights).
            if (value > 0 && !FitsStraight(place))
                return; // a longer run lies farther out still
            if (!NearEnough(place))
                continue;
            Runs.push_back({STRAIGHTS, 0, value});
            if (!forward && Sign * place.Turned <= HALF)
                Join(place);
            Arcs(place, forward, 0);
            Runs.pop_back();
        }
    }

    void Keep(const Place& place) {
        if (Firsts.size() >= MAX_FIRST_HALVES) {
            End = LoopSearchEnd::TooLarge;
            return;
        }
        Firsts.push_back({place.At, place.Turned, Pool.size(), Runs.size(), ExtentPool.size()});
        Pool.insert(Pool.end(), Runs.begin(), Runs.end());
        ExtentPool.insert(ExtentPool.end(), place.Extents.begin(), place.Extents.end());
        Cells[CellOf(CellAt(place.At.X), CellAt(place.At.Y))].push_back(Firsts.size() - 1);
    }

    // The second half (laid backwards) joined to every first half that ends
    // where it begins.
    void Join(const Place& second) {
        const Pose& at = second.At;
        const long long cx = CellAt(at.X), cy = CellAt(at.Y);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                const auto cell = Cells.find(CellOf(cx + dx, cy + dy));
                if (cell == Cells.end())
                    continue;
                for (size_t first : cell->second)
                    JoinTo(Firsts[first], second);
            }
    }

    void JoinTo(const FirstHalf& first, const Place& second) {
        if (first.Turned + second.Turned != Sign * FULL_TURN ||
            std::hypot(first.At.X - second.At.X, first.At.Y - second.At.Y) > CLOSING_CM ||
            !FitTogether(&ExtentPool[first.Extents], second.Extents))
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
