#pragma once
#include "LayoutGenerator.h"

#include <string>
#include <vector>

// Why a shape a racer expects cannot come from the parts allowed, told from
// the numbers alone, each with the fewest parts to buy that would make it:
// no closed loop (its curves turn less than a full turn), no figure-eight
// (two lobes of 270 degrees and a crossing, or a bridge). Empty when the
// parts are enough for what was asked; the board's size is told apart.
std::vector<std::string> WhyNotSentences(L_BRAND& brand, const SuggestOptions& options);
