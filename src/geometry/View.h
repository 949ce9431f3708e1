#pragma once
#include "freehand/ViewTransform.h"

#include <cstdint>

struct F_SHAPE;
struct T_TRACK;
// Drawing targets, defined by the rendering: the window or printer canvas and
// the anti-aliased raster bitmap.
class DrawCanvas;
class RasterBitmap;

using Rgb = uint32_t; // 0xRRGGBB

constexpr Rgb RGB_BLACK = 0x000000;
constexpr Rgb RGB_WHITE = 0xFFFFFF;
constexpr Rgb RGB_RED = 0xFF0000;
constexpr Rgb RGB_GREEN = 0x00FF00;
constexpr Rgb RGB_BLUE = 0x0000FF;
constexpr Rgb RGB_YELLOW = 0xFFFF00;
constexpr Rgb RGB_SILVER = 0xC0C0C0;

// A freehand shape stores the platform colour value 0x00BBGGRR.
inline Rgb RgbFromStored(int32_t stored) {
    const uint32_t value = static_cast<uint32_t>(stored);
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// The value a freehand shape stores for a colour: its bytes the other way round.
inline int32_t StoredFromRgb(Rgb rgb) {
    return static_cast<int32_t>(RgbFromStored(static_cast<int32_t>(rgb)));
}

// A part's printing in its colours: stored black is blackAs, pure red and
// green are the part's lanes (so that lane marks follow crossovers).
inline Rgb PrintingColour(int32_t stored, Rgb blackAs, Rgb firstLane, Rgb secondLane) {
    const Rgb c = stored == 0 ? blackAs : RgbFromStored(stored);
    return c == RGB_RED ? firstLane : c == RGB_GREEN ? secondLane : c;
}

// Pixel bounds of what was drawn; reset to an empty box that any point enlarges.
struct BoundingBox {
    static constexpr int RESET_MIN = 10000000;
    static constexpr int RESET_MAX = -10000000;
    int MinX = 0;
    int MinY = 0;
    int MaxX = 0;
    int MaxY = 0;

    void Reset() {
        MinX = MinY = RESET_MIN;
        MaxX = MaxY = RESET_MAX;
    }
    bool IsReset() const { return MinX == RESET_MIN && MaxX == RESET_MAX; }
    void Add(int x, int y) {
        MinX = x < MinX ? x : MinX;
        MinY = y < MinY ? y : MinY;
        MaxX = x > MaxX ? x : MaxX;
        MaxY = y > MaxY ? y : MaxY;
    }
    void Merge(const BoundingBox& box) {
        Add(box.MinX, box.MinY);
        Add(box.MaxX, box.MaxY);
    }
};

// The drawing context every drawing routine receives: the mapping, the flags
// of one repaint, the colours, the selection and the box of what was drawn.
struct P_VIEW : ViewTransform {
    bool ShowPoints = false;
    bool Filled = true;
    bool Printing = false;
    bool UseBitmap = false;
    DrawCanvas* Canvas = nullptr;
    RasterBitmap* Bitmap = nullptr;
    Rgb NormalColor = RGB_BLACK;
    Rgb FirstLaneColor = RGB_SILVER;
    Rgb SecondLaneColor = RGB_SILVER;
    Rgb SelectedColor = RGB_BLUE;
    const F_SHAPE* SelectedShape = nullptr;
    const T_TRACK* SelectedTrack = nullptr;
    int SelectionFirst = -1;
    int SelectionLast = -1;
    bool BlitWhenDone = true;
    // Parts of a few pixels go to a batch of strokes, drawn by DrawSmallParts.
    bool BatchSmallParts = false;
    bool ShowPartCodes = false;
    bool ShowHeights = false; // on the screen's bitmap only
    BoundingBox Box;
    // The "Print Monochrome" setting; it applies while Printing is set.
    bool PrintMono = false;

    bool Monochrome() const { return Printing && PrintMono; }
};
