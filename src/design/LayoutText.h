#pragma once
#include "Design.h"

#include <string>
#include <vector>

// A track as a line of text, the way racers post layouts: tokens separated
// by spaces or commas, each [N*]CODE[L|R][^H][/K] - a count, a part code of
// the design's system, the way a curve turns, a height level and the kerbs
// it carries (I inner, O outer, IO both).

// The parts read from a text, or what stopped the reading; nothing is read
// when anything is wrong.
struct LayoutTextResult {
    std::vector<T_PART> Parts;
    std::string Error; // names the token and its position; empty when all went well
};

LayoutTextResult ReadLayoutText(L_BRAND& brand, const std::string& text);

// The parts of a track in the same grammar, a run of equal parts counted
// ("4*C2-450L"); empty for a track that holds only the empty part.
std::string TrackText(const T_TRACK& track);
