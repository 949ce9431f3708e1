/*
 * Finds which numbered boxes meet a rectangle by keeping them on a grid. Build takes the union of
 * the finite boxes and picks a cell size. It counts, then fills, each cell's box list in one
 * array: CellStart holds offsets into CellBoxes. Boxes that are not finite, or that cover more
 * than MAX_CELLS_PER_BOX cells, go to Large and are returned by every query. Move marks a box so
 * that queries test its new box directly instead of its old cells, and it rebuilds once more than
 * an eighth of the boxes have moved. Meeting scans every box when the query covers half the grid
 * or more. Otherwise it gathers candidates into a per-thread bit set and reads them out in
 * ascending order.
 */
#include "BoxIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Caps each side, so a grid holds at most 1024 × 1024 cells.
constexpr int MAX_GRID_SIDE = 1024;
// A box spanning more cells than this is kept in Large rather than being copied into every cell.
constexpr int MAX_CELLS_PER_BOX = 64;
constexpr int BOXES_PER_CELL = 2; // aimed at when the boxes are small for the area
constexpr size_t MOVED_SHARE = 8; // the grid is built again once an eighth moved

// An inverted box (Min greater than Max) counts as not finite too.
bool Finite(const WorldBox& box) {
    return std::isfinite(box.MinX) && std::isfinite(box.MinY) && std::isfinite(box.MaxX) &&
           std::isfinite(box.MaxY) && box.MinX <= box.MaxX && box.MinY <= box.MaxY;
}

// The cell of a coordinate measured from the grid's edge, within 0 .. cells - 1
// (NaN and infinities too).
int CellOf(float offset, float cellSize, int cells) {
    const float at = offset / cellSize;
    // The negated test sends negatives, zero and NaN to cell 0; +infinity and anything past the
    // grid go to the last cell. For example, offset 25 with size 10 and 3 cells gives 2.5, which
    // is cell 2.
    if (!(at > 0.0f))
        return 0;
    if (at >= static_cast<float>(cells))
        return cells - 1;
    return static_cast<int>(at);
}

// Cells about as wide as a box, and not more than the grid allows.
float ChooseCellSize(const std::vector<WorldBox>& boxes, const WorldBox& grid, int finite) {
    double extents = 0.0;
    // Sums the longer side of each finite box; divided by the finite count, this gives the mean
    // box size.
    for (const WorldBox& box : boxes)
        if (Finite(box))
            extents += std::max(box.MaxX - box.MinX, box.MaxY - box.MinY);
    const double width = grid.MaxX - grid.MinX, height = grid.MaxY - grid.MinY;
    // The side at which the grid has about finite / 2 cells: a 100 × 100 grid with 200 boxes gives
    // sqrt(10000 / 100) = 10, so 100 cells of about two boxes each.
    const double byArea = std::sqrt(width * height / std::max(1, finite / BOXES_PER_CELL));
    // The largest of the mean box size, the area-based size, the size that keeps each side within
    // MAX_GRID_SIDE, and a 1e-3 floor for a grid shrunk to a point.
    const double size = std::max({extents / std::max(1, finite), byArea, width / MAX_GRID_SIDE,
                                  height / MAX_GRID_SIDE, 1e-3});
    return static_cast<float>(size);
}

// Cells along an extent; one when the extent overflowed to infinity.
int Side(float extent, float cellSize) {
    const double cells = std::ceil(static_cast<double>(extent) / cellSize);
    // A zero extent gives 0 cells and NaN fails the comparison; both become one cell.
    if (!(cells >= 1.0))
        return 1;
    return cells >= MAX_GRID_SIDE ? MAX_GRID_SIDE : static_cast<int>(cells);
}

// Marks kept per thread: all clear between queries.
std::vector<uint64_t>& Marks(int count) {
    // Each thread has its own bit set, so concurrent const queries do not share it. It only grows,
    // and every query clears the bits it set, so all bits are zero between calls.
    thread_local std::vector<uint64_t> marks;
    const size_t words = (static_cast<size_t>(count) + 63) / 64;
    if (marks.size() < words)
        marks.resize(words, 0);
    return marks;
}

} // namespace

BoxIndex::CellRange BoxIndex::CellsOf(const WorldBox& box) const {
    return {CellOf(box.MinX - Grid.MinX, CellSize, Columns),
            CellOf(box.MinY - Grid.MinY, CellSize, Rows),
            CellOf(box.MaxX - Grid.MinX, CellSize, Columns),
            CellOf(box.MaxY - Grid.MinY, CellSize, Rows)};
}

// The first pass (fill false) counts into CellStart[cell + 1]. After the prefix sums, the second
// pass writes at CellStart[cell] and advances it.
void BoxIndex::Register(int i, const CellRange& cells, bool fill) {
    for (int y = cells.Y0; y <= cells.Y1; ++y)
        for (int x = cells.X0; x <= cells.X1; ++x) {
            const int cell = y * Columns + x;
            if (fill)
                CellBoxes[CellStart[cell]++] = i;
            else
                ++CellStart[cell + 1];
        }
}

void BoxIndex::Build(std::vector<WorldBox> boxes) {
    Boxes = std::move(boxes);
    Moved.assign(Boxes.size(), 0);
    MovedBoxes.clear();
    Large.clear();
    CellBoxes.clear();
    int finite = 0;
    for (const WorldBox& box : Boxes)
        if (Finite(box)) {
            // The first finite box starts the union, and each later finite box widens it.
            Grid = finite++ ? WorldBox{std::min(Grid.MinX, box.MinX), std::min(Grid.MinY, box.MinY),
                                       std::max(Grid.MaxX, box.MaxX), std::max(Grid.MaxY, box.MaxY)}
                            : box;
        }
    Columns = Rows = 0;
    CellStart.assign(1, 0);
    // No finite box: there are no cells, every box is Large, and Meeting returns every box in
    // index order.
    if (finite == 0) {
        for (int i = 0; i < Count(); ++i)
            Large.push_back(i);
        return;
    }
    CellSize = ChooseCellSize(Boxes, Grid, finite);
    Columns = Side(Grid.MaxX - Grid.MinX, CellSize);
    Rows = Side(Grid.MaxY - Grid.MinY, CellSize);
    // One slot more than the number of cells, so that after the prefix sums CellStart[c + 1] is
    // where cell c ends.
    CellStart.assign(static_cast<size_t>(Columns) * Rows + 1, 0);
    // Counted first, then filled: one array for every cell.
    std::vector<char> large(Boxes.size(), 0);
    for (int i = 0; i < Count(); ++i) {
        const CellRange cells = CellsOf(Boxes[i]);
        large[i] = !Finite(Boxes[i]) ||
                   (cells.X1 - cells.X0 + 1) * (cells.Y1 - cells.Y0 + 1) > MAX_CELLS_PER_BOX;
        if (large[i])
            Large.push_back(i);
        else
            Register(i, cells, false);
    }
    // Prefix sums turn counts into starts: [0, 2, 1, 3] becomes [0, 2, 3, 6].
    for (size_t c = 1; c < CellStart.size(); ++c)
        CellStart[c] += CellStart[c - 1];
    CellBoxes.resize(static_cast<size_t>(CellStart.back()));
    for (int i = 0; i < Count(); ++i)
        if (!large[i])
            Register(i, CellsOf(Boxes[i]), true);
    // Filling moved every start to the next cell's: back by one cell.
    for (size_t c = CellStart.size() - 1; c > 0; --c)
        CellStart[c] = CellStart[c - 1];
    CellStart[0] = 0;
}

void BoxIndex::Move(int i, const WorldBox& box) {
    Boxes[i] = box;
    // The flag keeps a box that moves twice from being listed twice in MovedBoxes.
    if (!Moved[i]) {
        Moved[i] = 1;
        MovedBoxes.push_back(i);
    }
    // With 100 boxes, the 13th distinct moved box triggers the rebuild, since 13 × 8 > 100. Build
    // clears Moved and MovedBoxes.
    if (MovedBoxes.size() * MOVED_SHARE > Boxes.size())
        Build(std::move(Boxes));
}

void BoxIndex::Meeting(const WorldBox& query, std::vector<int>& found) const {
    found.clear();
    const bool onGrid = Columns > 0 && query.Meets(Grid);
    // Off the grid, the empty range {0, 0, -1, -1} gives no cells; Large and moved boxes are still
    // handled below.
    const CellRange cells = onGrid ? CellsOf(query) : CellRange{0, 0, -1, -1};
    const long long asked =
        static_cast<long long>(cells.X1 - cells.X0 + 1) * (cells.Y1 - cells.Y0 + 1);
    // Large was filled in index order, so a single cursor walks it alongside i. An unmoved large
    // box is always included; a moved box is tested by its own box, and a non-finite one is always
    // included.
    if (onGrid && asked * 2 >= static_cast<long long>(Columns) * Rows) {
        // Most of the grid: every box once, in order.
        auto large = Large.begin();
        for (int i = 0; i < Count(); ++i) {
            const bool isLarge = large != Large.end() && *large == i;
            large += isLarge;
            if (Moved[i] ? !Finite(Boxes[i]) || Boxes[i].Meets(query)
                         : isLarge || Boxes[i].Meets(query))
                found.push_back(i);
        }
        return;
    }
    std::vector<uint64_t>& marks = Marks(Count());
    // Only the words between low and high were touched; if nothing is marked, low stays above high
    // and nothing is read.
    size_t low = marks.size(), high = 0;
    const auto mark = [&](int i) {
        const size_t word = static_cast<size_t>(i) / 64;
        marks[word] |= uint64_t{1} << (i % 64);
        low = std::min(low, word);
        high = std::max(high, word + 1);
    };
    for (int y = cells.Y0; y <= cells.Y1; ++y)
        for (int x = cells.X0; x <= cells.X1; ++x) {
            const int cell = y * Columns + x;
            // Unmoved boxes only: a moved box's cells still hold its old place.
            for (int k = CellStart[cell]; k < CellStart[cell + 1]; ++k)
                if (!Moved[CellBoxes[k]] && Boxes[CellBoxes[k]].Meets(query))
                    mark(CellBoxes[k]);
        }
    // Large boxes that have not moved are included untested.
    for (int i : Large)
        if (!Moved[i])
            mark(i);
    // Moved boxes are tested against their new box; a non-finite one always comes.
    for (int i : MovedBoxes)
        if (Boxes[i].Meets(query) || !Finite(Boxes[i]))
            mark(i);
    for (size_t word = low; word < high; ++word)
        for (uint64_t bits = std::exchange(marks[word], 0); bits; bits &= bits - 1)
            found.push_back(static_cast<int>(word * 64 + std::countr_zero(bits)));
}
