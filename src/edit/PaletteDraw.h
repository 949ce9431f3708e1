#pragma once
#include "app/Appl.h"

// The palette's cells: which parts show, where their cells lie, and how a
// cell is drawn (its part, its code in the window's font, its stock mark).

// Size of the hint panel at the palette's top-left corner; the cells start below it.
constexpr int HINT_PANEL_WIDTH = 125;
constexpr int HINT_PANEL_HEIGHT = 39;
constexpr int PALETTE_TOP = HINT_PANEL_HEIGHT + 5;
// The palette's width at the first start, and the least it can be dragged to.
constexpr int PALETTE_START_WIDTH = 250;
constexpr int PALETTE_MIN_WIDTH = 141;
constexpr int PART_SELECTOR_SCROLLBAR_WIDTH = 17;
constexpr Rgb STOCK_OVERUSED = 0x800000;
constexpr Rgb STOCK_FREE = 0x808080;

// Whether a part of the brand gets a cell: all do while out-of-stock parts show.
bool PartAvailable(const A_APPL& appl, const L_BRAND& brand, const L_PARTDEF& def);
// The fill colour of a cell's part by its stock and use.
Rgb StockColour(const A_APPL& appl, const L_BRAND& brand, const L_PARTDEF& def);

// Lays the palette out anew and draws it.
void DrawPartSelector(A_APPL& appl);
// Draws one cell again, lit while the pointer is over it.
void DrawPaletteCell(A_APPL& appl, int entry, bool lit);
// The cell under a point of the selector: its entry, or -1.
int PaletteCellAt(const A_APPL& appl, int x, int y);
// Where the scroll bar goes after a turn of the wheel (eighths of a degree).
int PaletteScrollAfterWheel(const C_PALETTE& palette, int deltaY);
// Whether the filter keeps a part: its code or description holds the text, any case.
bool PaletteFilterKeeps(const std::string& filter, const L_PARTDEF& def);
