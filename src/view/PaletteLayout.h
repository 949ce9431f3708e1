#pragma once
#include <vector>

// Where the palette's headings and cells go: each family under its heading,
// its cells in as many columns as fit the palette's width, a drawing above
// its code. Pixels of the palette, from its top; plain code, so that tests
// reach it without a window.

struct PaletteBox {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Contains(int x, int y) const {
        return x >= X && x < X + Width && y >= Y && y < Y + Height;
    }
    bool Overlaps(const PaletteBox& other) const {
        return X < other.X + other.Width && other.X < X + Width && Y < other.Y + other.Height &&
               other.Y < Y + Height;
    }
};

// What one cell needs: its drawing's size and its code's width.
struct PaletteItemSize {
    int Width = 0;
    int Height = 0;
    int LabelWidth = 0;
};

struct PaletteCellPlace {
    PaletteBox Cell;
    PaletteBox Drawing; // centred at the top of the cell
    PaletteBox Label;   // under the drawing, the whole cell wide
};

struct PaletteLayoutResult {
    std::vector<PaletteBox> Headings; // one per group
    std::vector<std::vector<PaletteCellPlace>> Cells;
    int Columns = 1;
    int Height = 0; // down to the last row's bottom margin
};

constexpr int PALETTE_MARGIN = 4;
constexpr int PALETTE_CELL_PADDING = 4;

// Every cell is as wide as the widest drawing or code, so that the columns
// line up; a row is as high as its highest drawing plus one line of text.
PaletteLayoutResult LayOutPalette(const std::vector<std::vector<PaletteItemSize>>& groups,
                                  int width, int textHeight);
