#pragma once
#include "TrackList.h"
#include "check/HeightFindings.h"

#include <string>
#include <vector>

// "Supports to buy": a row per height (cm, to the millimetre) with the count
// the raised roads stand on; nothing for a flat design.
std::string SupportsHtml(const std::vector<SupportCount>& supports, const TrackListUnits& units);
