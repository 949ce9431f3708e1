#pragma once
#include "defs/Definitions.h"

// What a track system's height levels mean in the room and what its cars
// need: the stored design keeps integer levels, these turn them into
// millimetres for the ramps, the bridges and the supports.
struct SystemHeights {
    float LevelMm = 25.0f;     // one height level
    float DeckMm = 10.0f;      // thickness of a raised road
    float ClearanceMm = 60.0f; // what the cars need under a deck
    float ComfortablePercent = 6.0f;
    float MaximumPercent = 10.0f;
    float SupportSpanCm = 35.0f; // a longer part stands on one more support
};

// The figures racers build with for each shipped system; another system
// takes those of the shipped one of its track's breadth.
SystemHeights DefaultHeightsFor(const L_BRAND& brand);
