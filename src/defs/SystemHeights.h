#pragma once
#include "defs/Definitions.h"

#include <map>
#include <string>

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

    bool operator==(const SystemHeights&) const = default;
};

// The figures racers build with for each shipped system; another system
// takes those of the shipped one of its track's breadth.
SystemHeights DefaultHeightsFor(const L_BRAND& brand);

// Figures a road can be built with: a level above 0, gradients above 0 with
// the comfortable one not above the maximum, nothing beyond a metre or 100 %.
bool SoundHeights(const SystemHeights& heights);

// The user's figures for the brand where they set their own, else its
// defaults; a design without a brand is flat.
SystemHeights HeightsFor(const L_BRAND* brand, const std::map<std::string, SystemHeights>& chosen);
