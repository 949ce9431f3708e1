#pragma once
#include "Placement.h"

#include <vector>

// The placed parts found by where they lie instead of by looking at each.
// An entry's box in the index reaches as far as anything drawn for it: its
// outline, kerbs, silkscreen, label, anchor cross, shadow or stroke.

// Pixels round a part's outline that its label, cross, shadow or stroke may cover.
constexpr float DRAWING_MARGIN_PIXELS = 32.0f;

// Indexes the entries anew when their world poses changed since the last time.
void IndexPlacement(T_PLACEMENT& placement);
// The entries that may draw on a target of width x height pixels at the
// view (not turned), ascending.
void PartsOnTarget(const T_PLACEMENT& placement, const ViewTransform& view, int width, int height,
                   std::vector<int>& found);
// The entries whose pixel box at the view may reach the edge of the box of
// all of them: every other entry's box lies within theirs. Some come twice.
void PartsOnEdges(const T_PLACEMENT& placement, const ViewTransform& view, std::vector<int>& found);
