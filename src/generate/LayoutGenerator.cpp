#include "LayoutGenerator.h"

#include "AllLoops.h"
#include "LoopMoves.h"
#include "LoopRamps.h"
#include "LoopSeeds.h"
#include "SuggestOrder.h"
#include "WhyNot.h"
#include "base/UiText.h"
#include "check/HeightCheck.h"
#include "check/LayoutCheck.h"
#include "defs/SharedPiece.h"
#include "geometry/Placement.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <thread>
#include <unordered_set>

namespace {

constexpr int QUARTER_TURN = FULL_TURN / 4;
constexpr int RANDOM_PIECES = 40;
constexpr int LOBES = 24;
// Runs tried before a search of every loop gives up: about two seconds.
constexpr long long ALL_LOOPS_STEPS = 10'000'000;
constexpr float OUTLINE_SCALE = 10.0f; // outlines in millimetres
// Candidates that pass the rough tests are laid and checked in batches of
// this many, spread over the threads: a fixed size keeps the proposals the
// same whatever the number of threads.
constexpr size_t BATCH = 64;

using Clock = std::chrono::steady_clock;

bool AxisRectangle(const Board& board) {
    if (board.Outline.size() != 4)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const BoardPoint &a = board.Outline[i], &b = board.Outline[(i + 1) % 4];
        if (a.X != b.X && a.Y != b.Y)
            return false;
    }
    return true;
}

// Square to the board first; then at 45 degrees, as figure-eights lie best.
// A rectangle looks the same half a turn round.
std::vector<QuarterDegrees> TurnsFor(const Board& board) {
    const int eighth = QUARTER_TURN / 2;
    if (AxisRectangle(board))
        return {0, QUARTER_TURN, eighth, QUARTER_TURN + eighth};
    std::vector<QuarterDegrees> turns;
    for (int k = 0; k < 4; ++k)
        turns.push_back(k * QUARTER_TURN);
    for (int k = 0; k < 4; ++k)
        turns.push_back(k * QUARTER_TURN + eighth);
    return turns;
}

void AddPolygon(Footprint& footprint, const PixelPoint* points, int count) {
    std::vector<BoardPoint>& polygon = footprint.Polygons.emplace_back();
    for (int i = 0; i < count; ++i)
        polygon.push_back({points[i].X / OUTLINE_SCALE, points[i].Y / OUTLINE_SCALE});
}

} // namespace

Footprint FootprintOf(const T_PLACEMENT& placement) {
    Footprint footprint;
    PointBuffer buffer;
    std::vector<BoardPoint> all;
    for (int k = 0; k < placement.Count; ++k) {
        const T_PLACED& placed = placement.Entries[k];
        Pose pose = placed.StartPose();
        pose.X *= OUTLINE_SCALE;
        pose.Y *= OUTLINE_SCALE;
        PartOutline(*placed.Part, pose, OUTLINE_SCALE, true, buffer);
        AddPolygon(footprint, buffer.Points.data(), std::max(buffer.Count - 1, 0));
        for (Border border : {Border::Inner, Border::Outer})
            ForEachKerb(*placed.Part, border, pose, OUTLINE_SCALE, true,
                        [&](const std::array<PixelPoint, 4>& quad, int) {
                            AddPolygon(footprint, quad.data(), 4);
                        });
    }
    for (const std::vector<BoardPoint>& polygon : footprint.Polygons)
        all.insert(all.end(), polygon.begin(), polygon.end());
    footprint.Bounds = BoxOf(all);
    return footprint;
}

namespace {

// Lays loops in a design of its own and keeps those that pass.
class Search {
  public:
    Search(L_BRAND& brand, const SuggestOptions& options, JobProgress* progress)
        : Brand(brand), Options(options), Progress(progress), Kit(KitOf(brand, options.Budget)),
          Heights(options.Heights.value_or(DefaultHeightsFor(brand))), Pieces(PiecesOfKit(Kit)),
          Random(options.Seed),
          Deadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(options.TimeLimitSeconds))),
          Room(BoxOf(options.Table)), Turns(TurnsFor(options.Table)),
          TurnPeriod(AxisRectangle(options.Table) ? FULL_TURN / 2 : FULL_TURN) {
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
        const size_t threads = options.Threads > 0 ? static_cast<size_t>(options.Threads) : cores;
        for (size_t k = 0; k < std::min(threads, BATCH); ++k) {
            Designs.push_back(std::make_unique<T_DESIGN>(EmptyDef.get()));
            Designs.back()->SetDesignBrand(&brand);
        }
        if (Progress) {
            Progress->Total = Options.MaxCandidates;
            Progress->Found = 0; // nothing of an earlier search
            Progress->TryingAll = false;
        }
    }

    SuggestResult Run();

  private:
    L_BRAND& Brand;
    const SuggestOptions& Options;
    JobProgress* Progress;
    PieceKit Kit;
    SystemHeights Heights;
    KitPieces Pieces;
    LoopRandom Random;
    Clock::time_point Deadline;
    Box Room;
    std::vector<QuarterDegrees> Turns; // the layout is tried turned by these
    int TurnPeriod = FULL_TURN;        // after which the board looks the same
    std::unique_ptr<L_PARTDEF> EmptyDef = std::make_unique<L_PARTDEF>();
    // One design for each thread to lay candidates in.
    std::vector<std::unique_ptr<T_DESIGN>> Designs;
    std::vector<Loop> Pending; // passed the rough tests, not yet laid
    std::unordered_set<std::string> Seen;
    struct EightKind {
        EightRoads Roads;
        std::vector<Lobe> Lobes;
        std::vector<Loop> Runs; // the straight runs random lobes start and turn with
    };
    std::vector<EightKind> Eights; // the kinds of figure-eight asked for
    std::vector<Loop> Kept;
    std::vector<SuggestedLayout> Found;
    std::vector<std::string> FoundPlans; // the plan of each found layout
    std::unordered_set<std::string> Plans;
    long long Candidates = 0;

    bool Stopped() const {
        return Candidates >= Options.MaxCandidates || Clock::now() >= Deadline ||
               (Progress && Progress->Cancelled());
    }
    // A candidate made on a thread of its own: a figure-eight's new lobe joins
    // the lobes once every thread is done, so that what a move reads is the
    // same on any number of threads.
    struct Move {
        Loop Next;
        Lobe NewLobe;
        int EightKind = -1;
        std::string Key; // when it is worth a look
        bool RoughlyFits = false;
    };
    void InParallel(size_t count, const std::function<void(size_t, size_t)>& work);
    void Try(const Loop& loop);
    Move MakeMove(uint64_t seed) const;
    void Judge(Move& move) const;
    Loop NextEight(LoopRandom& random, Move& move) const;
    Loop Ramped(Loop loop) const;
    bool BuildableHeights(T_DESIGN& design) const;
    void Consider(Move& move);
    bool WithinBudget(const Loop& loop) const;
    bool RoughlyFits(const Loop& loop) const;
    bool Lay(const Loop& loop, T_DESIGN& design, SuggestedLayout& layout) const;
    void LayPending();
    std::vector<QuarterDegrees> TurnsOf(const std::vector<Pose>& poses) const;
    std::vector<Pose> SquareFirst(const Loop& loop) const;
    std::vector<QuarterDegrees> KitTurns() const;
    bool Fit(T_TRACK& track, Footprint& footprint, const std::vector<QuarterDegrees>& turns) const;
    std::string SmallestLoopMessage();
    std::vector<SuggestedLayout> Chosen() const;
    bool FewEnoughForAll() const;
    bool SearchAll();
    void Explore();
};

bool Search::WithinBudget(const Loop& loop) const {
    std::vector<int64_t> uses(Kit.Shapes.size(), 0);
    int64_t first = 0, second = 0;
    for (const LoopPiece& piece : loop) {
        if (piece.Shape == CROSSING_FIRST)
            ++first;
        else if (piece.Shape == CROSSING_SECOND)
            ++second;
        else if (++uses[piece.Shape] > Kit.Shapes[piece.Shape].Total)
            return false;
    }
    const KitCrossing& x = Kit.Crossing;
    if (first + second == 0)
        return true;
    if (x.FirstRoad == x.SecondRoad)
        return first + second <= x.FirstBudget;
    return first <= x.FirstBudget && second <= x.SecondBudget;
}

// The start points of the parts lie inside the outlines: when their spread
// does not fit the board's box in any turn, the loop does not fit at all.
bool Search::RoughlyFits(const Loop& loop) const {
    const std::vector<Pose> poses = PosesOf(Kit, loop);
    const Pose& end = poses.back();
    if (std::hypot(end.X, end.Y) * 10.0f > CLOSING_GAP_MM || NormalizeAngle(end.Angle) != 0)
        return false;
    const double room = 2 * Options.Table.Margin;
    const double roomW = Room.Width() - room, roomH = Room.Height() - room;
    for (QuarterDegrees turn : TurnsOf(poses)) {
        const float c = CosQ(turn), s = SinQ(turn);
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const Pose& p : poses) {
            const float x = p.X * c - p.Y * s, y = p.X * s + p.Y * c;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        if (maxX - minX <= roomW && maxY - minY <= roomH)
            return true;
    }
    return false;
}

// Each of the board's turns, the loop square to it by the heading of any of
// its parts: where a loop starts must not decide whether it fits.
std::vector<QuarterDegrees> Search::TurnsOf(const std::vector<Pose>& poses) const {
    std::vector<QuarterDegrees> turns;
    for (size_t k = 0; k + 1 < poses.size(); ++k) // the last pose is the first again
        for (QuarterDegrees board : Turns) {
            const QuarterDegrees turn = NormalizeAngle(int64_t{board} - poses[k].Angle);
            if (std::none_of(turns.begin(), turns.end(), [&](QuarterDegrees other) {
                    return (turn - other) % TurnPeriod == 0;
                }))
                turns.push_back(turn);
        }
    return turns;
}

// The loop's joints, those on the headings with the most straight first (a
// layout lies best with its long straights along the board's edges), and
// its end.
std::vector<Pose> Search::SquareFirst(const Loop& loop) const {
    std::vector<Pose> poses = PosesOf(Kit, loop);
    const Pose end = poses.back();
    poses.pop_back();
    std::map<int, double> straight; // by heading within a quarter turn
    for (size_t k = 0; k < loop.size(); ++k)
        straight[poses[k].Angle % QUARTER_TURN] += DefOf(Kit, loop[k]).StraightLength;
    std::stable_sort(poses.begin(), poses.end(), [&](const Pose& a, const Pose& b) {
        return straight[a.Angle % QUARTER_TURN] > straight[b.Angle % QUARTER_TURN];
    });
    poses.push_back(end);
    return poses;
}

// Every turn a loop of the kit's curves can come to the board in.
std::vector<QuarterDegrees> Search::KitTurns() const {
    int step = 0;
    for (const KitShape& shape : Kit.Shapes)
        if (shape.Curve())
            step = std::gcd(step, static_cast<int>(shape.Def().CurveAngle));
    std::vector<Pose> headings;
    for (int angle = 0; step > 0 && angle < FULL_TURN; angle += step)
        headings.push_back(Pose{0.0f, 0.0f, static_cast<QuarterDegrees>(angle)});
    headings.push_back(Pose{});
    return TurnsOf(headings);
}

bool Search::Fit(T_TRACK& track, Footprint& footprint,
                 const std::vector<QuarterDegrees>& turns) const {
    for (QuarterDegrees turn : turns) {
        track.Angle = turn;
        track.X = track.Y = 0.0f;
        footprint = FootprintOf(PlaceTrackAlone(track));
        double dx = 0, dy = 0;
        if (FitFootprint(Options.Table, footprint, dx, dy)) {
            track.X = static_cast<float>(dx);
            track.Y = static_cast<float>(dy);
            footprint.Bounds = {footprint.Bounds.MinX + dx, footprint.Bounds.MinY + dy,
                                footprint.Bounds.MaxX + dx, footprint.Bounds.MaxY + dy};
            return true;
        }
    }
    return false;
}

// Parts of one shape go to the brand's parts of that shape in order, each
// up to its budget.
bool Search::Lay(const Loop& loop, T_DESIGN& design, SuggestedLayout& layout) const {
    T_TRACK& track = design.Tracks[0];
    track.Initialise(design.EmptyDef());
    track.InUse = true;
    std::vector<int64_t> taken(Kit.Shapes.size(), 0);
    for (const LoopPiece& piece : loop) {
        T_PART part = PartOf(Kit, piece);
        if (piece.Shape >= 0) {
            const KitShape& shape = Kit.Shapes[piece.Shape];
            int64_t k = taken[piece.Shape]++;
            size_t member = 0;
            while (member + 1 < shape.Parts.size() && k >= shape.Budget[member])
                k -= shape.Budget[member++];
            part.Def = shape.Parts[member];
        }
        track.InsertCopyAfter(nullptr, part);
    }
    if (!TrackCloses(track))
        return false;
    design.ComputeTrackStats(true, nullptr, 0, -1);
    layout.Lane1 = track.Lane1Total;
    layout.Lane2 = track.Lane2Total;
    if (layout.LapCm() < Options.MinimumLapCm)
        return false;
    Footprint footprint;
    const bool raised = Raised(loop);
    if (!Fit(track, footprint, TurnsOf(SquareFirst(loop))) ||
        !(raised ? BuildableHeights(design) : FindOverlaps(design).empty()))
        return false;
    layout.Parts.assign(track.Parts.begin(), track.Parts.begin() + track.PartCount);
    layout.Start = Pose{track.X, track.Y, track.Angle};
    layout.Bounds = footprint.Bounds;
    layout.DirectionChanges = DirectionChanges(Kit, loop);
    layout.Corners = CornersOf(layout.Parts);
    layout.RadiusChanges = RadiusChangesOf(layout.Parts);
    layout.ToBuy = PartsToBuy(Brand, layout.Parts, Options.Stock);
    layout.Bridge = raised;
    for (const LoopPiece& piece : loop)
        layout.Crossing |= piece.Shape < 0;
    return true;
}

// A loop from the seeds or the complete search, taken as a move is.
void Search::Try(const Loop& loop) {
    if (loop.empty() || Stopped())
        return;
    Move move;
    move.Next = loop;
    Judge(move);
    Consider(move);
}

// Each thread lays every n-th pending loop in its own design; the kept ones
// join in the order they were found.
// Thread t does items t, t + n, ... of count (n threads, one design each).
void Search::InParallel(size_t count, const std::function<void(size_t, size_t)>& work) {
    const size_t threads = std::min(Designs.size(), count);
    const auto share = [&](size_t thread) {
        for (size_t i = thread; i < count; i += threads)
            work(i, thread);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(share, t);
    if (threads > 0)
        share(0);
    for (std::thread& helper : helpers)
        helper.join();
}

void Search::LayPending() {
    const size_t count = Pending.size();
    std::vector<SuggestedLayout> layouts(count);
    std::vector<char> laid(count, 0);
    InParallel(count, [&](size_t i, size_t thread) {
        laid[i] = Lay(Pending[i], *Designs[thread], layouts[i]);
    });
    for (size_t i = 0; i < count; ++i)
        if (laid[i]) {
            FoundPlans.push_back(PlanKey(Kit, Pending[i]));
            Plans.insert(FoundPlans.back());
            Kept.push_back(std::move(Pending[i]));
            Found.push_back(std::move(layouts[i]));
        }
    Pending.clear();
    if (Progress)
        Progress->Found = static_cast<long long>(Plans.size());
}

std::string Search::SmallestLoopMessage() {
    const PieceKit unlimited = KitOf(Brand, UnlimitedBudget(Brand));
    Box smallest;
    bool any = false;
    for (int c = unlimited.FirstCurve(); c < static_cast<int>(unlimited.Shapes.size()); ++c) {
        if ((FULL_TURN / 2) % unlimited.Shapes[c].Def().CurveAngle != 0)
            continue;
        T_TRACK& track = Designs[0]->Tracks[0];
        track.Initialise(Designs[0]->EmptyDef());
        track.InUse = true;
        for (const LoopPiece& piece : SmallestLoop(unlimited, c))
            track.InsertCopyAfter(nullptr, PartOf(unlimited, piece));
        Footprint footprint;
        if (Fit(track, footprint, Turns))
            return std::string();
        const Box box = footprint.Bounds;
        if (!any || box.Width() * box.Height() < smallest.Width() * smallest.Height())
            smallest = box;
        any = true;
    }
    if (!any)
        return std::string();
    return Texts::Fill(Texts::Mark("The board is smaller than the smallest closed loop of %1 (%2 x "
                                   "%3 cm with a margin of %4 cm all round)."),
                       {Brand.Name, Texts::Number(smallest.Width(), 0),
                        Texts::Number(smallest.Height(), 0),
                        Texts::Number(Options.Table.Margin, 0)});
}

// The best of every plan; when figure-eights were asked for, up to half of
// the places go to them (they are rarely the longest laps); ranked.
std::vector<SuggestedLayout> Search::Chosen() const {
    std::vector<size_t> ranked(Found.size());
    for (size_t i = 0; i < ranked.size(); ++i)
        ranked[i] = i;
    const auto ranks = [this](size_t x, size_t y) {
        return RanksBefore(Options.Order, Found[x], Found[y]);
    };
    std::stable_sort(ranked.begin(), ranked.end(), ranks);
    std::vector<size_t> chosen;
    std::unordered_set<std::string> plans;
    const auto choose = [&](bool eightsOnly, size_t upTo) {
        for (size_t i : ranked) {
            if (chosen.size() >= upTo)
                return;
            const bool eight = Found[i].Crossing || Found[i].Bridge;
            if ((eight || !eightsOnly) && plans.insert(FoundPlans[i]).second)
                chosen.push_back(i);
        }
    };
    const size_t count = static_cast<size_t>(std::max(Options.Count, 0));
    if (Options.Crossing || Options.Bridges)
        choose(true, (count + 1) / 2);
    choose(false, count);
    std::stable_sort(chosen.begin(), chosen.end(), ranks);
    std::vector<SuggestedLayout> layouts;
    for (size_t i : chosen)
        layouts.push_back(Found[i]);
    return layouts;
}

// A new lobe found at random, paired with one found before (or itself).
Loop Search::NextEight(LoopRandom& random, Move& move) const {
    const size_t k = std::uniform_int_distribution<size_t>(0, Eights.size() - 1)(random);
    const EightKind& kind = Eights[k];
    if (!RandomLobe(Kit, Pieces, random, kind.Roads, kind.Runs, move.NewLobe))
        return {};
    move.EightKind = static_cast<int>(k);
    const size_t other = std::uniform_int_distribution<size_t>(0, kind.Lobes.size())(random);
    return Ramped(FigureEight(kind.Roads, move.NewLobe,
                              other < kind.Lobes.size() ? kind.Lobes[other] : move.NewLobe));
}

// A figure-eight over a bridge with its pass as high and its ramps as gentle
// as the heights ask; nothing when its lobes leave no room for the ramps.
Loop Search::Ramped(Loop loop) const {
    return !Raised(loop) || WithRamps(Kit, Heights, loop) ? loop : Loop{};
}

// A road over another with room enough under it, and ramps no steeper than
// the cars manage (the check's own measure of a sound design).
bool Search::BuildableHeights(T_DESIGN& design) const {
    std::vector<CrossingPair> crossings;
    std::vector<StackedPair> stacked;
    if (!FindOverlaps(design, crossings, stacked).empty())
        return false;
    std::vector<bool> closed(MAX_TRACKS, false);
    closed[0] = true;
    const HeightFindings found = CheckHeights(design, closed, stacked, Heights);
    return !found.TooSteep() && found.Clearances.empty();
}

// One candidate from its own seed, reading only what the search had kept
// when the round began; with what Try would ask of it.
Search::Move Search::MakeMove(uint64_t seed) const {
    LoopRandom random(seed);
    Move move;
    const double what = std::uniform_real_distribution<double>(0, 1)(random);
    if (!Eights.empty() && what < 0.2) {
        move.Next = NextEight(random, move);
    } else if (!Kept.empty() && what < 0.6) {
        const Loop& from = Kept[std::uniform_int_distribution<size_t>(0, Kept.size() - 1)(random)];
        const int change = std::uniform_int_distribution<int>(0, 5)(random);
        move.Next = change == 0   ? Stretched(Kit, from, random)
                    : change == 1 ? Shrunk(Kit, from, random)
                    : change == 2 ? WithSBends(Kit, from, random)
                    : change == 3 ? WithChicanes(Kit, from, random)
                    : change == 4 ? WithDoubleBacks(Kit, from, random)
                                  : WithRunReplaced(Kit, Pieces, from, random);
    } else if (what < 0.8) {
        move.Next = RandomDoubledHalf(Kit, random, RANDOM_PIECES / 2);
    } else {
        move.Next = RandomClosedWalk(Kit, Pieces, random, RANDOM_PIECES);
    }
    Judge(move);
    return move;
}

// What Consider asks of a candidate, worked out where it was made: its key
// when it is worth a look, and whether it roughly fits.
void Search::Judge(Move& move) const {
    if (!move.Next.empty() && move.Next.size() <= MAX_LOOP_PIECES && WithinBudget(move.Next)) {
        move.Key = CanonicalKey(Kit, move.Next);
        move.RoughlyFits = RoughlyFits(move.Next);
    }
}

// A candidate counted, kept once and laid when it roughly fits, in the order
// the candidates came.
void Search::Consider(Move& move) {
    if (move.EightKind >= 0)
        Eights[move.EightKind].Lobes.push_back(std::move(move.NewLobe));
    if (Stopped())
        return;
    if (move.Next.empty()) {
        // Nothing to try still counts against the limit: the search ends.
        ++Candidates;
        return;
    }
    if (move.Key.empty() || !Seen.insert(move.Key).second)
        return;
    ++Candidates;
    if (Progress)
        Progress->Step();
    if (!move.RoughlyFits)
        return;
    Pending.push_back(std::move(move.Next));
    if (Pending.size() >= BATCH)
        LayPending();
}

// Rounds of moves made on every thread, each from a seed drawn in turn.
void Search::Explore() {
    std::vector<uint64_t> seeds(BATCH);
    std::vector<Move> moves(BATCH);
    while (!Stopped()) {
        for (uint64_t& seed : seeds)
            seed = Random();
        InParallel(BATCH, [&](size_t i, size_t) { moves[i] = MakeMove(seeds[i]); });
        for (Move& move : moves)
            Consider(move);
    }
}

// Every loop can be tried when no part is unlimited and, with figure-eights
// asked for, the curves are short of one (the loops tried turn once round).
bool Search::FewEnoughForAll() const {
    for (const KitShape& shape : Kit.Shapes)
        if (shape.Total >= UNLIMITED_PARTS)
            return false;
    return !(Options.Crossing || Options.Bridges) || KitCurveTurn(Kit) < EIGHT_TURN;
}

// Tries every loop; true when that came to its end.
bool Search::SearchAll() {
    if (!FewEnoughForAll())
        return false;
    const double margin = 2 * Options.Table.Margin;
    const LoopFrame frame{KitTurns(), Room.Width() - margin, Room.Height() - margin};
    // Half the time at most: what is left goes to the search at random.
    const Clock::time_point giveUp = Clock::now() + (Deadline - Clock::now()) / 2;
    // One loop of each plan: the others lay the same.
    std::unordered_set<std::string> plans;
    if (Progress)
        Progress->TryingAll = true;
    const LoopSearchEnd end = EveryLoop(
        Kit, frame, ALL_LOOPS_STEPS, [&] { return Stopped() || Clock::now() >= giveUp; },
        [this, &plans](const Loop& loop) {
            if (plans.insert(PlanKey(Kit, loop)).second)
                Try(loop);
        });
    LayPending();
    if (Progress)
        Progress->TryingAll = false;
    return end == LoopSearchEnd::Complete && !Stopped();
}

SuggestResult Search::Run() {
    SuggestResult result;
    result.TooSmall = SmallestLoopMessage();
    result.WhyNot = WhyNotSentences(Brand, Options);
    if (!result.TooSmall.empty() || Pieces.Loop.empty())
        return result;
    const bool complete = SearchAll();
    if (!complete) {
        const float longest = static_cast<float>(std::max(Room.Width(), Room.Height()));
        const LoopSink sink = [this](const Loop& loop) { Try(Ramped(loop)); };
        SymmetricSeeds(Kit, longest, sink);
        DogBoneSeeds(Kit, longest / 2, sink);
        for (bool bridge : {false, true})
            if (bridge ? Options.Bridges : Options.Crossing) {
                Eights.push_back({RoadsOf(Kit, bridge), {}, StraightRuns(Kit, 3, longest / 6)});
                Eights.back().Lobes =
                    FigureEightSeeds(Kit, Eights.back().Roads, longest / 2, LOBES, sink);
            }
        LayPending(); // the seeds are what the search's moves start from
        Explore();
        LayPending();
    }
    result.Layouts = Chosen();
    result.Candidates = Candidates;
    result.Found = static_cast<long long>(Plans.size());
    result.Cancelled = Progress && Progress->Cancelled();
    result.End = result.Cancelled                      ? SuggestEnd::Cancelled
                 : complete                            ? SuggestEnd::Complete
                 : Candidates >= Options.MaxCandidates ? SuggestEnd::CandidateLimit
                                                       : SuggestEnd::TimeLimit;
    return result;
}

} // namespace

SuggestResult SuggestLayouts(L_BRAND& brand, const SuggestOptions& options, JobProgress* progress) {
    return Search(brand, options, progress).Run();
}

std::vector<int64_t> UnlimitedBudget(const L_BRAND& brand) {
    return std::vector<int64_t>(std::clamp(brand.PartCount, 0, MAX_PARTDEFS), UNLIMITED_PARTS);
}

std::vector<int64_t> StockBudget(const L_BRAND& brand) {
    std::vector<int64_t> budget;
    for (int i = 0; i < std::clamp(brand.PartCount, 0, MAX_PARTDEFS); ++i)
        budget.push_back(std::max<int64_t>(StockOf(brand, brand.Parts[i]), 0));
    return budget;
}

void LayLayout(T_DESIGN& design, L_BRAND& brand, const SuggestedLayout& layout) {
    design.ClearDesign();
    design.SetDesignBrand(&brand);
    T_TRACK* track = design.AllocateTrack();
    if (!track)
        return;
    for (const T_PART& part : layout.Parts)
        if (!track->InsertCopyAfter(nullptr, part))
            break;
    track->X = layout.Start.X;
    track->Y = layout.Start.Y;
    track->Angle = layout.Start.Angle;
    design.SetModified(true);
}
