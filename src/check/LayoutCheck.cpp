/*
 * Checks a track design using the placement each track gets on its own. CheckDesign first measures
 * each track's closing gap and heading, then pairs nearby open ends of different tracks as join
 * candidates, then finds parts that run into each other, then passes the closed flags and stacked
 * pairs to the height check, and finally compares piece counts with stock to build a shopping
 * list. To find overlaps, each part's outline is traced in millimetres and listed in every 50 cm
 * grid cell its box touches. Only outlines that share a cell are compared, and a set makes sure
 * each pair is compared once. PiecesNeeded zeroes and recounts the brand's Used counts, so it
 * changes the brand it reads.
 */
#include "LayoutCheck.h"

#include "Crossing.h"
#include "HeightCheck.h"
#include "base/UiText.h"
#include "defs/SharedPiece.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace {

// Across the road from its edge to its middle; a part of no known breadth
// keeps the pose.
Pose MiddleOf(const Pose& pose, const L_PARTDEF& def) {
    // A negative breadth is treated as 0. PartFrame at scale 1 turns the offset (half, 0) in the
    // part's own frame into world coordinates, and the heading is kept.
    const float half = std::max(PartBreadth(def), 0.0f) / 2;
    const PartFrame frame(pose, 1.0f);
    return {frame.WorldX(half, 0), frame.WorldY(half, 0), pose.Angle};
}

// Both limits are inclusive. With the default tolerance of 1 mm and 0 quarter degrees, a gap of
// exactly 1 mm passes, but any heading difference at all fails.
bool Within(float gapMillimetres, QuarterDegrees heading, const CheckTolerance& tolerance) {
    return gapMillimetres <= tolerance.GapMillimetres && heading <= tolerance.Heading;
}

} // namespace

// A track that is not in use, or that holds only the empty part, never counts as closed. Otherwise
// the end pose after the last part is compared with part 0's start, using the edge poses for both
// the gap and the heading.
bool TrackCloses(T_TRACK& track, const CheckTolerance& tolerance) {
    if (!track.InUse || track.HoldsOnlyEmptyPart())
        return false;
    const TrackEnds ends = EndsOf(track);
    return Within(GapMillimetres(ends.End, ends.Start),
                  HeadingDifference(ends.End.Angle, ends.Start.Angle), tolerance);
}

namespace {

constexpr float MM_PER_CM = 10.0f;
// Ends no more than 10 mm apart can become join candidates. The same limit decides whether a
// track's last part meets its first for the neighbour rule.
constexpr float JOIN_GAP_MM = 10.0f;
constexpr QuarterDegrees JOIN_HEADING = 4; // one degree
// A cell spans 50 cm, which is 500 outline units at OUTLINE_SCALE 10.
constexpr float GRID_CELL_CM = 50.0f;
// This gives 12 × 12 = 144 sample points for each pair whose boxes overlap.
constexpr int AREA_SAMPLES = 12; // per side of the boxes' common part
// Outlines are taken in millimetres: integer points fine enough for areas.
constexpr float OUTLINE_SCALE = 10.0f;

// Holds one part's outline as integer millimetre points together with its box, so pairs can be
// rejected by box before any sampling. Ref leads back to the slot and part index.
struct PlacedOutline {
    PartRef Ref;
    int8_t Height = 0;
    CrossingAxis Axis;
    bool CrossingRoad = false;
    int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0; // mm
    std::vector<PixelPoint> Points;
};

// Uses the even-odd rule: a ray from (x, y) toward +x flips the result at each edge it crosses,
// and j starts at the last point so the polygon is closed. The half-open test (yi > y) != (yj > y)
// counts a vertex on the ray only once and skips horizontal edges, so the division never has yj ==
// yi.
bool Inside(const std::vector<PixelPoint>& polygon, float x, float y) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = polygon[i].X, yi = polygon[i].Y, xj = polygon[j].X, yj = polygon[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// The area both outlines cover, estimated on a grid of samples, in cm².
float CommonArea(const PlacedOutline& a, const PlacedOutline& b) {
    // This is the overlap of the two boxes. Boxes that are apart or only touch return 0 without
    // sampling.
    const int left = std::max(a.MinX, b.MinX), right = std::min(a.MaxX, b.MaxX);
    const int top = std::max(a.MinY, b.MinY), bottom = std::min(a.MaxY, b.MaxY);
    if (left >= right || top >= bottom)
        return 0.0f;
    // Each sample sits at the centre of one grid cell and stands for dx·dy mm². Example: a 100 ×
    // 60 mm common box gives 8.33 × 5 mm cells; 72 hits give 72 × 41.67 = 3000 mm², which is 30
    // cm².
    const float dx = static_cast<float>(right - left) / AREA_SAMPLES;
    const float dy = static_cast<float>(bottom - top) / AREA_SAMPLES;
    int hits = 0;
    for (int i = 0; i < AREA_SAMPLES; ++i)
        for (int j = 0; j < AREA_SAMPLES; ++j) {
            const float x = left + (i + 0.5f) * dx, y = top + (j + 0.5f) * dy;
            hits += Inside(a.Points, x, y) && Inside(b.Points, x, y);
        }
    return hits * dx * dy / (MM_PER_CM * MM_PER_CM);
}

// The part's outline in millimetres with its box; none for a part without area.
void AddOutline(std::vector<PlacedOutline>& outlines, const L_BRAND* brand, const T_PLACED& placed,
                PartRef ref, PointBuffer& buffer) {
    // Design poses are in centimetres, so the pose is scaled by 10 to match the millimetre
    // outline.
    Pose pose = placed.StartPose();
    pose.X *= OUTLINE_SCALE;
    pose.Y *= OUTLINE_SCALE;
    // One buffer is reused for every part, so it has to be emptied before each one.
    buffer.Clear();
    PartOutline(*placed.Part, pose, OUTLINE_SCALE, false, buffer);
    // Fewer than 3 points enclose no area. Such a part gets no outline and can never overlap or
    // stack.
    if (buffer.Count < 3)
        return;
    PlacedOutline outline;
    outline.Ref = ref;
    outline.Height = placed.Part->Height;
    outline.Axis = AxisOf(placed);
    // When there is no brand, no part counts as a crossing road.
    outline.CrossingRoad = brand && IsCrossingRoad(*brand, *placed.Part->Def);
    outline.Points.assign(buffer.Points.begin(), buffer.Points.begin() + buffer.Count);
    // The box starts at the first point and grows to cover all the others.
    outline.MinX = outline.MaxX = outline.Points[0].X;
    outline.MinY = outline.MaxY = outline.Points[0].Y;
    for (const PixelPoint& p : outline.Points) {
        outline.MinX = std::min(outline.MinX, p.X);
        outline.MaxX = std::max(outline.MaxX, p.X);
        outline.MinY = std::min(outline.MinY, p.Y);
        outline.MaxY = std::max(outline.MaxY, p.Y);
    }
    outlines.push_back(std::move(outline));
}

// Where the last part of a placed track ends.
Pose EndOf(const T_PLACEMENT& placement) {
    // The end is the last entry's start pose moved forward over that part at scale 1.
    const T_PLACED& last = placement.Entries[placement.Count - 1];
    Pose end = last.StartPose();
    AdvancePose(*last.Part, end.X, end.Y, end.Angle, 1.0f);
    return end;
}

// The last part of a track ends where its first begins.
bool EndsMeet(const T_PLACEMENT& placement) {
    // Only positions are compared, not headings, so ends that touch at an angle still count as
    // meeting.
    return GapMillimetres(placement.Entries[0].StartPose(), EndOf(placement)) <= JOIN_GAP_MM;
}

std::vector<PlacedOutline> Outlines(T_DESIGN& design, std::vector<bool>& endsMeet) {
    std::vector<PlacedOutline> outlines;
    // There is one flag per slot; slots the loop does not visit stay false.
    endsMeet.assign(MAX_TRACKS, false);
    PointBuffer buffer;
    ForEachTrackAlone(design, [&](int slot, const T_PLACEMENT& placement) {
        for (int k = 0; k < placement.Count; ++k)
            AddOutline(outlines, design.Brand, placement.Entries[k], {slot, k}, buffer);
        // An empty placement has no ends that could meet.
        endsMeet[static_cast<size_t>(slot)] = placement.Count > 0 && EndsMeet(placement);
    });
    return outlines;
}

// Neighbours in one chain touch by design: a part and the next, and the two
// ends of a track that closes on itself. The ends of an open track are not
// joined: its last part may run over its first.
bool Neighbours(const T_DESIGN& design, const std::vector<bool>& endsMeet, const PartRef& a,
                const PartRef& b) {
    if (a.Slot != b.Slot)
        return false;
    const int n = design.Tracks[a.Slot].PartCount;
    const int d = std::abs(a.Index - b.Index);
    // Parts whose indexes differ by at most 1 touch. Example: in an 8-part track, parts 0 and 7 (d
    // = 7 = n - 1) are neighbours only if that track's ends meet. d = 0 is the same part.
    return d <= 1 || (d == n - 1 && endsMeet[static_cast<size_t>(a.Slot)]);
}

long long CellKey(int cx, int cy) {
    // Packs two ints into one key, x in the high half and y in the low half. y goes through
    // unsigned so a negative y does not sign-extend over x. OverlapSearch also uses it to key
    // pairs of outline indexes.
    return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cy);
}

// A lane 1 of zero or less gives 0 instead of dividing by it. Example: lane 2 longer by 15 cm on a
// 1500 cm lane 1 gives 1%.
float TrackPercent(float difference, float lane1) {
    return lane1 > 0 ? difference / lane1 * 100.0f : 0.0f;
}

} // namespace

float TrackFinding::LaneDifferencePercent() const {
    return TrackPercent(LaneDifference(), Lane1);
}

// This is a linear search; slots that are not in use have no finding and give 0.
int CheckResult::NumberOf(int slot) const {
    for (const TrackFinding& track : Tracks)
        if (track.Slot == slot)
            return track.Number;
    return 0;
}

bool CheckResult::Clean() const {
    // An empty track counts as closed here. Join candidates and crossings do not affect the
    // result.
    const bool allClosed = std::all_of(Tracks.begin(), Tracks.end(),
                                       [](const TrackFinding& t) { return t.Closed || t.Empty; });
    return allClosed && Overlaps.empty() && Shopping.empty() && !Heights.TooSteep() &&
           Heights.Clearances.empty();
}

TrackEnds EndsOf(T_TRACK& track) {
    // Start is part 0's start pose and End is the last part advanced over its length. Each middle
    // is shifted across by half of its own part's breadth.
    const T_PLACEMENT& placement = PlaceTrackAlone(track);
    TrackEnds ends;
    ends.Start = placement.Entries[0].StartPose();
    ends.End = EndOf(placement);
    ends.StartMiddle = MiddleOf(ends.Start, *placement.Entries[0].Part->Def);
    ends.EndMiddle = MiddleOf(ends.End, *placement.Entries[placement.Count - 1].Part->Def);
    return ends;
}

float GapMillimetres(const Pose& a, const Pose& b) {
    // Poses are in centimetres. Example: points 0.3 cm and 0.4 cm apart are 0.5 cm apart, which is
    // 5 mm.
    return std::hypot(a.X - b.X, a.Y - b.Y) * MM_PER_CM;
}

std::string GapDirection(const TrackFinding& finding) {
    // Below a tenth of a millimetre a side is no side.
    constexpr float NONE_MM = 0.05f;
    const float along = finding.AlongMillimetres, across = finding.AcrossMillimetres;
    // A side under 0.05 mm would print as 0.0 at one decimal, so it is left out. With both sides
    // left out the text is empty.
    const bool hasAlong = std::fabs(along) >= NONE_MM, hasAcross = std::fabs(across) >= NONE_MM;
    const std::string alongText = Texts::Fill(along > 0 ? Texts::Mark("%1 mm past the start")
                                                        : Texts::Mark("%1 mm short of the start"),
                                              {Texts::Number(std::fabs(along), 1)});
    // When across is shown alone, its text names the start. When both are shown, the along text
    // already names the start, so across uses the short form. Example: along -12.0 and across 3.0
    // give the short-of text joined with the to-the-left text.
    if (!hasAcross)
        return hasAlong ? alongText : std::string();
    if (!hasAlong)
        return Texts::Fill(across > 0 ? Texts::Mark("%1 mm to the left of the start")
                                      : Texts::Mark("%1 mm to the right of the start"),
                           {Texts::Number(std::fabs(across), 1)});
    const std::string acrossText = Texts::Fill(across > 0 ? Texts::Mark("%1 mm to the left")
                                                          : Texts::Mark("%1 mm to the right"),
                                               {Texts::Number(std::fabs(across), 1)});
    return Texts::Fill(Texts::Mark("%1 and %2"), {alongText, acrossText});
}

QuarterDegrees HeadingDifference(QuarterDegrees a, QuarterDegrees b) {
    // The difference is normalized into one turn, and then the shorter way round is taken. So
    // headings half a degree either side of zero differ by one degree, not by nearly a full turn.
    const QuarterDegrees d = NormalizeAngle(static_cast<int64_t>(a) - b);
    return std::min(d, FULL_TURN - d);
}

namespace {

// An outline that would be listed in more cells than this (a part of a
// damaged definition kilometres long) is compared with every outline instead.
constexpr long long MAX_OUTLINE_CELLS = 4096;

// Compares each pair of outlines once.
struct OverlapSearch {
    const T_DESIGN& Design;
    const std::vector<PlacedOutline>& Outlines;
    const std::vector<bool>& EndsMeet;
    // Compared strictly, in cm²: a common area exactly equal to it is neither an overlap nor a
    // stacked pair.
    float MinimumArea;
    // Records index pairs already handled, keyed smaller index first. A pair that shares several
    // cells, or that comes up again in the large-outline loop, is judged only once.
    std::unordered_set<long long> Seen;
    std::vector<Overlap> Found;
    std::vector<CrossingPair> Crossings;
    std::vector<StackedPair> Stacked;

    // The pair is ordered by outline index, so Seen keys and the A/B order of every result stay
    // the same whichever loop calls. The cheap rejections come first: the same outline, chain
    // neighbours, and boxes that are apart or only touch.
    void Compare(int i, int j) {
        const PlacedOutline& a = Outlines[std::min(i, j)];
        const PlacedOutline& b = Outlines[std::max(i, j)];
        if (i == j || Neighbours(Design, EndsMeet, a.Ref, b.Ref) || a.MaxX <= b.MinX ||
            b.MaxX <= a.MinX || a.MaxY <= b.MinY || b.MaxY <= a.MinY)
            return;
        // A pair is marked seen only after it passes the box test, so a rejected pair may be
        // tested again, which costs little.
        if (!Seen.insert(CellKey(std::min(i, j), std::max(i, j))).second)
            return;
        // Different heights never make an overlap or a crossing. Such a pair is handed on as a
        // stacked pair, and the height check judges its clearance.
        if (a.Height != b.Height) {
            // A bridge when there is room under it, which the heights say.
            if (CommonArea(a, b) > MinimumArea)
                Stacked.push_back({a.Ref, b.Ref});
            return;
        }
        const bool crossing = IsCrossing(a.Axis, b.Axis);
        // Two crossing roads laid across each other count as a crossing whatever their common
        // area, and no sampling is needed.
        if (crossing && a.CrossingRoad && b.CrossingRoad) {
            Crossings.push_back({a.Ref, b.Ref});
            return;
        }
        // Sampling happens only here, after every cheaper test has passed.
        const float area = CommonArea(a, b);
        if (area <= MinimumArea)
            return;
        // Only crossing roads may cross: elsewhere the crossing piece belongs.
        const L_PARTDEF* piece =
            crossing && Design.Brand ? CrossingPieceOf(*Design.Brand) : nullptr;
        Found.push_back({a.Ref, b.Ref, area, piece ? piece->Code : std::string()});
    }
};

} // namespace

std::vector<Overlap> FindOverlaps(T_DESIGN& design, float minimumArea) {
    // The crossings are thrown away; every overload ends in the one with three lists.
    std::vector<CrossingPair> crossings;
    return FindOverlaps(design, crossings, minimumArea);
}

std::vector<Overlap> FindOverlaps(T_DESIGN& design, std::vector<CrossingPair>& crossings,
                                  float minimumArea) {
    std::vector<StackedPair> stacked;
    return FindOverlaps(design, crossings, stacked, minimumArea);
}

std::vector<Overlap> FindOverlaps(T_DESIGN& design, std::vector<CrossingPair>& crossings,
                                  std::vector<StackedPair>& stacked, float minimumArea) {
    std::vector<bool> endsMeet;
    const std::vector<PlacedOutline> outlines = Outlines(design, endsMeet);
    // A grid of cells: each outline is listed in every cell its box touches,
    // so only parts that share a cell are compared.
    std::unordered_map<long long, std::vector<int>> cells;
    std::vector<int> large;
    // The cell side in outline units: 50 cm × 10 = 500 mm.
    constexpr int cell = static_cast<int>(GRID_CELL_CM * OUTLINE_SCALE);
    // Floor division, so negative coordinates fall into negative cells: -1 and -500 give cell -1,
    // and -501 gives -2.
    const auto cellOf = [](int mm) { return mm >= 0 ? mm / cell : -((-mm + cell - 1) / cell); };
    for (int i = 0; i < static_cast<int>(outlines.size()); ++i) {
        const PlacedOutline& o = outlines[i];
        const int x0 = cellOf(o.MinX), x1 = cellOf(o.MaxX);
        const int y0 = cellOf(o.MinY), y1 = cellOf(o.MaxY);
        // Counted in 64 bits so a huge box cannot overflow before the test. Example: a box
        // spanning 100 cells each way gives 10000 cells, which is over 4096, so that outline skips
        // the grid and is compared with every outline instead.
        if ((int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1) > MAX_OUTLINE_CELLS) {
            large.push_back(i);
            continue;
        }
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy)
                cells[CellKey(cx, cy)].push_back(i);
    }
    OverlapSearch search{design, outlines, endsMeet, minimumArea, {}, {}, {}, {}};
    // Every pair within one cell is compared. unordered_map visits cells in no set order, which is
    // why the overlaps are sorted afterwards.
    for (const auto& [key, members] : cells)
        for (size_t m = 0; m < members.size(); ++m)
            for (size_t n = m + 1; n < members.size(); ++n)
                search.Compare(members[m], members[n]);
    // Compare discards i == j, and Seen discards pairs the grid has already handled.
    for (int i : large)
        for (int j = 0; j < static_cast<int>(outlines.size()); ++j)
            search.Compare(i, j);
    std::vector<Overlap>& overlaps = search.Found;
    // Sorted by A's slot and index, then B's, so the report order does not depend on how the cells
    // are hashed.
    std::sort(overlaps.begin(), overlaps.end(), [](const Overlap& x, const Overlap& y) {
        return std::tie(x.A.Slot, x.A.Index, x.B.Slot, x.B.Index) <
               std::tie(y.A.Slot, y.A.Index, y.B.Slot, y.B.Index);
    });
    // Crossings and stacked pairs come back in search order, without sorting.
    crossings = std::move(search.Crossings);
    stacked = std::move(search.Stacked);
    return overlaps;
}

namespace {

const L_PARTDEF* DefOf(const T_DESIGN& design, const PartRef& ref) {
    // The part is read from the design's own track, not from the placement.
    return design.Tracks[ref.Slot].Parts[ref.Index].Def;
}

// The first road of the X piece a part is a road of; null for any other part.
const L_PARTDEF* XPieceOf(const L_BRAND& brand, const L_PARTDEF* def) {
    // A road that FirstRoadOf maps gives that first road, and a part with a second road gives
    // itself. Either way, both roads of one X piece share one key.
    if (const L_PARTDEF* first = FirstRoadOf(brand, *def))
        return first;
    return SecondRoadOf(brand, *def) ? def : nullptr;
}

} // namespace

std::vector<int64_t> PiecesNeeded(T_DESIGN& design, const std::vector<Overlap>& overlaps,
                                  const std::vector<CrossingPair>& crossings) {
    L_BRAND* brand = design.Brand;
    if (!brand)
        return {};
    // Used counts are zeroed before CountUses so that repeated calls do not add up.
    for (int i = 0; i < brand->PartCount; ++i)
        brand->Parts[i].Used = 0;
    design.CountUses();
    std::vector<int64_t> need(static_cast<size_t>(brand->PartCount), 0);
    auto piece = [&](const L_PARTDEF* def) -> int64_t& {
        return need[static_cast<size_t>(brand->IndexOfPart(def))];
    };
    // A second road passes the pieces of its first road.
    for (int i = 0; i < brand->PartCount; ++i) {
        const L_PARTDEF* def = &brand->Parts[i];
        const L_PARTDEF* first = FirstRoadOf(*brand, *def);
        // Example: 3 uses of a first road and 2 of its second road give 5 for the first road and 0
        // for the second.
        piece(first ? first : def) += def->Used;
    }
    // Two halves of one X piece that cross each other share a piece, so one piece is taken back.
    // Continuing the example, 2 such crossings bring the 5 down to 3.
    for (const CrossingPair& pair : crossings) {
        const L_PARTDEF* x = XPieceOf(*brand, DefOf(design, pair.A));
        if (x && x == XPieceOf(*brand, DefOf(design, pair.B)))
            piece(x) -= 1; // both its roads on one X piece
    }
    // Only overlaps that name a crossing piece, where neither part is a crossing road, add pieces.
    // They add 1 if the crossing piece has a second road, because one piece then carries both
    // straights, and 2 otherwise.
    if (const L_PARTDEF* crossing = CrossingPieceOf(*brand))
        for (const Overlap& overlap : overlaps)
            if (!overlap.CrossingPiece.empty() &&
                !IsCrossingRoad(*brand, *DefOf(design, overlap.A)) &&
                !IsCrossingRoad(*brand, *DefOf(design, overlap.B)))
                piece(crossing) += SecondRoadOf(*brand, *crossing) ? 1 : 2;
    return need;
}

namespace {

void CheckTracks(T_DESIGN& design, const CheckTolerance& tolerance, CheckResult& result,
                 std::vector<TrackEnds>& ends) {
    // Track stats are computed before the lane totals are read below.
    design.ComputeTrackStats(true, nullptr, 0, -1);
    int number = 0;
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        T_TRACK& track = design.Tracks[slot];
        if (!track.InUse)
            continue;
        TrackFinding finding;
        finding.Slot = slot;
        // Only tracks in use are numbered, so gaps in the slots leave no gaps in the numbers: if
        // slots 0 and 3 are in use, they become tracks 1 and 2.
        finding.Number = ++number;
        finding.Empty = track.HoldsOnlyEmptyPart();
        finding.Lane1 = track.Lane1Total;
        finding.Lane2 = track.Lane2Total;
        // Ends are kept by slot for FindJoins, including those of empty tracks.
        ends[slot] = EndsOf(track);
        // An empty track keeps a zero gap and stays not closed. Clean counts it as closed, and
        // FindJoins skips it.
        if (!finding.Empty) {
            const Pose& start = ends[slot].StartMiddle;
            const float dx = ends[slot].EndMiddle.X - start.X,
                        dy = ends[slot].EndMiddle.Y - start.Y;
            // The end-to-start offset is projected onto the start heading. Example: at heading 0
            // with dx = 0.3 cm and dy = -1.2 cm, along is -12 mm and across is 3 mm, meaning 12 mm
            // short of the start and 3 mm to its left.
            finding.AlongMillimetres =
                (-dx * SinQ(start.Angle) + dy * CosQ(start.Angle)) * MM_PER_CM;
            finding.AcrossMillimetres =
                (dx * CosQ(start.Angle) + dy * SinQ(start.Angle)) * MM_PER_CM;
            // The gap is measured between the middles, on the centre line, while the heading
            // compares the edge poses.
            finding.GapMillimetres = GapMillimetres(ends[slot].EndMiddle, start);
            const QuarterDegrees heading =
                HeadingDifference(ends[slot].End.Angle, ends[slot].Start.Angle);
            // Four quarter degrees make one degree.
            finding.HeadingDegrees = heading * 0.25f;
            finding.Closed = Within(finding.GapMillimetres, heading, tolerance);
        }
        result.Tracks.push_back(finding);
    }
}

// An end of one track meets an end of another: an end running into a start
// continues it; two ends (or two starts) meet head on.
void FindJoins(const CheckResult& result, const std::vector<TrackEnds>& ends,
               std::vector<JoinCandidate>& joins) {
    // Each pair of open, non-empty tracks is visited once (a.Slot < b.Slot). All four end
    // combinations are tried, so one pair can give several candidates.
    for (const TrackFinding& a : result.Tracks)
        for (const TrackFinding& b : result.Tracks) {
            if (a.Slot >= b.Slot || a.Closed || b.Closed || a.Empty || b.Empty)
                continue;
            for (bool endOfA : {true, false})
                for (bool endOfB : {true, false}) {
                    const Pose& pa = endOfA ? ends[a.Slot].EndMiddle : ends[a.Slot].StartMiddle;
                    const Pose& pb = endOfB ? ends[b.Slot].EndMiddle : ends[b.Slot].StartMiddle;
                    // An end meeting a start must point the same way. Two ends, or two starts,
                    // must face each other, so one heading is turned half a turn before comparing.
                    // Both limits are inclusive: 10 mm and 4 quarter degrees.
                    const QuarterDegrees turn = endOfA == endOfB ? FULL_TURN / 2 : 0;
                    const float gap = GapMillimetres(pa, pb);
                    if (gap <= JOIN_GAP_MM &&
                        HeadingDifference(pa.Angle, NormalizeAngle(pb.Angle + turn)) <=
                            JOIN_HEADING)
                        joins.push_back({a.Slot, endOfA, b.Slot, endOfB, gap});
                }
        }
}

void ShoppingList(T_DESIGN& design, CheckResult& result) {
    // This must run after Overlaps and Crossings are filled. Without a brand, need comes back
    // empty, so design.Brand is only dereferenced when it is set.
    const std::vector<int64_t> need = PiecesNeeded(design, result.Overlaps, result.Crossings);
    for (size_t i = 0; i < need.size(); ++i) {
        const L_PARTDEF& def = design.Brand->Parts[i];
        // Only a real shortfall of 1 or more becomes a shopping line; surplus stock is ignored.
        if (const int64_t missing = need[i] - def.Stock; missing > 0)
            result.Shopping.push_back({def.Code, missing});
    }
}

} // namespace

CheckResult CheckDesign(T_DESIGN& design, const CheckTolerance& tolerance) {
    // Without a brand, the heights are default-constructed.
    return CheckDesign(design, tolerance,
                       design.Brand ? DefaultHeightsFor(*design.Brand) : SystemHeights{});
}

CheckResult CheckDesign(T_DESIGN& design, const CheckTolerance& tolerance,
                        const SystemHeights& heights) {
    CheckResult result;
    std::vector<TrackEnds> ends(MAX_TRACKS);
    // The order matters. CheckTracks fills the Tracks and ends that FindJoins and the closed flags
    // read. FindOverlaps fills Crossings and the stacked pairs that the height check needs.
    // ShoppingList reads Overlaps and Crossings, so it has to come last.
    CheckTracks(design, tolerance, result, ends);
    FindJoins(result, ends, result.Joins);
    std::vector<StackedPair> stacked;
    // Uses the default minimum area of 1 cm².
    result.Overlaps = FindOverlaps(design, result.Crossings, stacked);
    // Slots that are not in use stay not closed.
    std::vector<bool> closed(MAX_TRACKS, false);
    for (const TrackFinding& track : result.Tracks)
        closed[static_cast<size_t>(track.Slot)] = track.Closed;
    result.Heights = CheckHeights(design, closed, stacked, heights);
    ShoppingList(design, result);
    return result;
}
