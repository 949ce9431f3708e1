#pragma once

#include "defs/SystemHeights.h"

class A_APPL;

// "Car...": the user picks a preset or sets the car's four values; the lap
// times everywhere follow.
void CarCommand(A_APPL& appl);

// "Heights...": the user sets what the levels of the design's system mean,
// what its cars need under a bridge and how steep they climb; the check and
// the lap times follow. Figures equal to the defaults are no choice of theirs.
void HeightsCommand(A_APPL& appl);

// The heights the design's system is checked with.
SystemHeights DesignHeights(const A_APPL& appl);
