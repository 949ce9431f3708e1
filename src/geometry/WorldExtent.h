#pragma once
#include "Placement.h"

// What a layout covers in the world, in centimetres: a box that grows with
// every point it is shown.
struct WorldExtent {
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;
    bool Empty = true;
    float Width() const { return MaxX - MinX; }
    float Height() const { return MaxY - MinY; }
    void Add(float x, float y);
    void Add(const WorldExtent& other);
};

// What a part placed at scale 1 (world cm) draws: its outline, its kerbs and
// the points of its silkscreen.
void AddPartDrawing(const T_PLACED& placed, WorldExtent& extent);
// What every track of the design draws, each laid alone as the exports lay it.
WorldExtent TracksExtent(T_DESIGN& design);
