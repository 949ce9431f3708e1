/*
 * Computes where the palette's headings and cells go, in pixels from its top. One cell width is
 * shared by all groups, and the column count follows from the palette width. Going down, y passes
 * each group's heading strip, then its rows, then a margin. A row is as tall as its tallest
 * drawing plus the label line. The final y is the palette's height.
 */
#include "PaletteLayout.h"

#include <algorithm>

namespace {

int CellWidth(const std::vector<std::vector<PaletteItemSize>>& groups) {
    int widest = 0;
    for (const auto& group : groups)
        for (const PaletteItemSize& item : group)
            widest = std::max({widest, item.Width, item.LabelWidth});
    // Example: a widest drawing of 50 and a widest code of 40 give a cell 50 + 8 = 58 wide. With
    // no items at all, cells are 8 wide, so the column count never divides by zero.
    return widest + 2 * PALETTE_CELL_PADDING;
}

// Lays one group's cells in rows from y; returns the bottom of the last row.
int LayOutRows(const std::vector<PaletteItemSize>& items, std::vector<PaletteCellPlace>& cells,
               int columns, int cellWidth, int textHeight, int y) {
    // Each pass lays one row of up to `columns` items; the last row may be short.
    for (size_t first = 0; first < items.size(); first += static_cast<size_t>(columns)) {
        const size_t end = std::min(items.size(), first + static_cast<size_t>(columns));
        int drawingHeight = 0;
        for (size_t i = first; i < end; ++i)
            drawingHeight = std::max(drawingHeight, items[i].Height);
        // The padding goes three times: above the drawing, between drawing and label, and below
        // the label.
        const int cellHeight = drawingHeight + textHeight + 3 * PALETTE_CELL_PADDING;
        for (size_t i = first; i < end; ++i) {
            const PaletteItemSize& item = items[i];
            PaletteCellPlace place;
            const int x = PALETTE_MARGIN + static_cast<int>(i - first) * cellWidth;
            place.Cell = {x, y, cellWidth, cellHeight};
            // The drawing is centred across the cell and within the row's drawing band, so shorter
            // drawings sit midway.
            place.Drawing = {x + (cellWidth - item.Width) / 2,
                             y + PALETTE_CELL_PADDING + (drawingHeight - item.Height) / 2,
                             item.Width, item.Height};
            place.Label = {x, y + 2 * PALETTE_CELL_PADDING + drawingHeight, cellWidth, textHeight};
            cells.push_back(place);
        }
        y += cellHeight;
    }
    return y;
}

} // namespace

PaletteLayoutResult LayOutPalette(const std::vector<std::vector<PaletteItemSize>>& groups,
                                  int width, int textHeight) {
    PaletteLayoutResult result;
    const int cellWidth = CellWidth(groups);
    // There is always at least one column, even when a cell is wider than the palette. Example:
    // width 300 with 58-wide cells gives (300−8)/58 = 5 columns.
    result.Columns = std::max(1, (width - 2 * PALETTE_MARGIN) / cellWidth);
    int y = PALETTE_MARGIN;
    for (const auto& group : groups) {
        result.Headings.push_back({PALETTE_MARGIN, y, std::max(0, width - 2 * PALETTE_MARGIN),
                                   textHeight + PALETTE_CELL_PADDING});
        y += textHeight + PALETTE_CELL_PADDING;
        result.Cells.emplace_back();
        y = LayOutRows(group, result.Cells.back(), result.Columns, cellWidth, textHeight, y);
        y += PALETTE_MARGIN;
    }
    result.Height = y;
    return result;
}
