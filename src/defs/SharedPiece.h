#pragma once
#include "Definitions.h"

#include <cstdint>

// A crossing sold as one X piece is defined once per road: the first road's
// code ends in "A", the second road's is the same code ending in "B", both
// straights of one footprint. The second road runs through the pieces of the
// first: it has no stock of its own, and one piece takes one pass of each
// road, so a figure-eight needs one X piece, not two.

// The first road of a second road, else null.
const L_PARTDEF* FirstRoadOf(const L_BRAND& brand, const L_PARTDEF& def);
// The second road of a first road, else null.
const L_PARTDEF* SecondRoadOf(const L_BRAND& brand, const L_PARTDEF& def);

// Whether a straight is a road of a crossing: either road of an X piece, or a
// piece of its own per road, which its brand describes as "Crossing..." or
// "Crossroads...". Only crossing roads may cross each other.
bool IsCrossingRoad(const L_BRAND& brand, const L_PARTDEF& def);
// The piece a racer buys for a crossing: the first road of an X piece, else
// the first crossing piece of the brand; null when the brand has none.
const L_PARTDEF* CrossingPieceOf(const L_BRAND& brand);

// Pieces a part can draw on: a second road counts the first road's stock.
int64_t StockOf(const L_BRAND& brand, const L_PARTDEF& def);
// That stock less the part's own uses (Used must be counted).
int64_t FreeOf(const L_BRAND& brand, const L_PARTDEF& def);
