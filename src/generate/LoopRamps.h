#pragma once
#include "LoopPieces.h"
#include "defs/SystemHeights.h"

// An over-under as racers build it: the pass that goes over high enough for
// the cars below and its deck, and a ramp down from it to the floor on each
// side, no steeper than is comfortable where the pieces allow it and never
// steeper than the system's cars manage.

// Levels the road going over needs: the cars' clearance and the deck.
int OverpassLevel(const SystemHeights& heights);

// Lifts the loop's raised run (its pieces above the floor, one after another
// round the loop) to the overpass level and lays a ramp down from each of its
// ends. A piece climbs half the levels between its neighbours (its joints lie
// at the mean of two levels): the ramps are the shortest whose climbs, over
// each piece's shorter lane, stay within the comfortable gradient, else
// within the maximum. False when the loop has no raised run, more than one,
// or no room for both ramps; the loop is then as it was.
bool WithRamps(const PieceKit& kit, const SystemHeights& heights, Loop& loop);
