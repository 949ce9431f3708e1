#pragma once
#include "design/Design.h"
#include "geometry/Placement.h"

#include <vector>

// With Show Heights on the screen, over the drawn parts: what lies under a
// raised part shows through it faintly, and every raised run is labelled
// with its height in centimetres at its highest part (levelMm per level).
void DrawHeightMarks(const T_PLACEMENT& placement, const std::vector<int>& shown,
                     T_DESIGN& design, float levelMm, P_VIEW& view);
