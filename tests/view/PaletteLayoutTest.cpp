/*
 * Checks LayOutPalette, which turns groups of item sizes, a panel width and a label height into
 * several results: heading boxes, cell, drawing and label boxes for each item, a column count and
 * a total height. The tests compare those boxes with each other and with the margin and padding
 * constants, not with fixed coordinates.
 */
#include "view/PaletteLayout.h"

#include <gtest/gtest.h>

namespace {

using Groups = std::vector<std::vector<PaletteItemSize>>;

const Groups SOME = {
    {{20, 45, 30}, {20, 23, 30}, {20, 12, 60}}, // the widest code: 60
    {{48, 48, 40}, {48, 48, 40}, {30, 20, 40}, {30, 20, 40}, {25, 25, 40}},
};

} // namespace

// Columns as many as fit the width, never fewer than one; each group under
// its heading; no cell on another or on a heading; the drawing above the code.
TEST(PaletteLayout, ColumnsFollowTheWidth) {
    // Every cell takes the width of the widest entry in SOME, 60, plus padding on both sides,
    // whatever its own size.
    const int cell = 60 + 2 * PALETTE_CELL_PADDING;
    // The widths sit around the column thresholds: 40 is narrower than one cell yet still gives
    // one column, and one or two cells plus both margins fit exactly. One pixel short of two cells
    // drops back to one column.
    const struct {
        int Width;
        int Columns;
    } cases[] = {{40, 1},
                 {cell + 2 * PALETTE_MARGIN, 1},
                 {2 * cell + 2 * PALETTE_MARGIN, 2},
                 {2 * cell + 2 * PALETTE_MARGIN - 1, 1},
                 {400, 400 / cell}};
    for (const auto& c : cases) {
        const PaletteLayoutResult laid = LayOutPalette(SOME, c.Width, 14);
        EXPECT_EQ(laid.Columns, c.Columns) << c.Width;
        // Headings go into the same list as the cells, so the pairwise overlap check below also
        // catches a cell lying on a heading.
        std::vector<PaletteBox> all(laid.Headings.begin(), laid.Headings.end());
        int below = 0;
        for (size_t g = 0; g < SOME.size(); ++g) {
            EXPECT_GE(laid.Headings[g].Y, below);
            ASSERT_EQ(laid.Cells[g].size(), SOME[g].size());
            for (size_t i = 0; i < SOME[g].size(); ++i) {
                const PaletteCellPlace& place = laid.Cells[g][i];
                EXPECT_EQ(place.Cell.Width, cell);
                EXPECT_GE(place.Cell.Y, laid.Headings[g].Y + laid.Headings[g].Height);
                // The column is the item's index within its own group modulo the column count, so
                // each group starts a new row at the left margin.
                EXPECT_EQ(place.Cell.X, PALETTE_MARGIN + int(i % c.Columns) * cell);
                EXPECT_EQ(place.Drawing.Width, SOME[g][i].Width);
                EXPECT_EQ(place.Drawing.Height, SOME[g][i].Height);
                EXPECT_LE(place.Drawing.Y + place.Drawing.Height, place.Label.Y);
                EXPECT_EQ(place.Label.Height, 14);
                EXPECT_LE(place.Label.Y + place.Label.Height, place.Cell.Y + place.Cell.Height);
                below = std::max(below, place.Cell.Y + place.Cell.Height);
                all.push_back(place.Cell);
            }
        }
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(all[i].Overlaps(all[j])) << c.Width << ": " << i << " and " << j;
        EXPECT_EQ(laid.Height, below + PALETTE_MARGIN);
    }
}

// A row is as high as its highest drawing: the short ones sit in its middle.
TEST(PaletteLayout, ARowTakesItsHighestDrawing) {
    // The shorter drawing is centred in the row's height: (40 − 20) / 2 = 10 lower than the taller
    // one.
    const PaletteLayoutResult laid = LayOutPalette({{{10, 40, 10}, {10, 20, 10}}}, 400, 10);
    const PaletteCellPlace& high = laid.Cells[0][0];
    const PaletteCellPlace& low = laid.Cells[0][1];
    EXPECT_EQ(high.Cell.Height, low.Cell.Height);
    EXPECT_EQ(low.Drawing.Y - high.Drawing.Y, 10);
    EXPECT_EQ(high.Label.Y, low.Label.Y);
}

TEST(PaletteLayout, NoGroupsNoHeight) {
    const PaletteLayoutResult laid = LayOutPalette({}, 200, 12);
    EXPECT_TRUE(laid.Headings.empty());
    EXPECT_EQ(laid.Height, PALETTE_MARGIN);
}
