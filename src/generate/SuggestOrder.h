#pragma once
#include "LayoutGenerator.h"

#include <string>

// The orders racers choose proposals by: the longest lap; the most technical
// (corners, direction changes and changes of radius per metre of lap); the
// most equal lanes; the fewest parts to buy. Ties go to the longer lap.

// "lap", "technical", "equal" or "buy"; false for anything else.
bool ParseSuggestOrder(const std::string& name, SuggestOrder& order);
// Runs of curves turning one way, going round: an oval has two, a circle one.
int CornersOf(const std::vector<T_PART>& parts);
// How often one curve is followed by a curve of another radius, going round
// (straights between them do not count).
int RadiusChangesOf(const std::vector<T_PART>& parts);
// Pieces beyond what the user owns; the second road of an X piece is bought
// with the first.
int64_t PartsToBuy(const L_BRAND& brand, const std::vector<T_PART>& parts,
                   const std::vector<int64_t>& stock);
// Corners, direction changes and radius changes per metre of the shorter lane.
double TechnicalScore(const SuggestedLayout& layout);
// Whether x comes before y.
bool RanksBefore(SuggestOrder order, const SuggestedLayout& x, const SuggestedLayout& y);
