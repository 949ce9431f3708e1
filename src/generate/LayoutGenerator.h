#pragma once
#include "Board.h"
#include "base/JobProgress.h"
#include "defs/SystemHeights.h"
#include "geometry/PartGeometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Whole layouts proposed for a board and a box of track: one closed two-lane
// track each that closes within the check's tolerance, lies on the board
// with its margin, runs into itself only on a crossing (or over a bridge) and
// uses no part beyond the budget; the longest laps first.

// Which proposals come first (SuggestOrder.h).
enum class SuggestOrder { Lap, Technical, Equal, Buy };

struct SuggestOptions {
    Board Table;
    // How many of each of the brand's parts (by index) may be used;
    // UNLIMITED_PARTS for any number.
    std::vector<int64_t> Budget;
    float MinimumLapCm = 0.0f; // of the shorter lane
    bool Crossing = false;     // figure-eights through the brand's crossing
    bool Bridges = false;      // figure-eights over a bridge
    // What a bridge is built to (its height, deck and ramps); the brand's
    // own figures when none.
    std::optional<SystemHeights> Heights;
    int Count = 8;
    SuggestOrder Order = SuggestOrder::Lap;
    // What the user owns of each part (by index), for the parts to buy; none
    // when empty.
    std::vector<int64_t> Stock;
    uint64_t Seed = 1;
    double TimeLimitSeconds = 10.0;
    // Threads that lay and check candidates, 0 for one per core: the same
    // candidates give the same proposals on any number.
    int Threads = 0;
    // The search stops after this many distinct candidates: with the seed it
    // makes the answer the same on every machine fast enough to get there.
    long long MaxCandidates = 60000;
};

struct SuggestedLayout {
    std::vector<T_PART> Parts; // in driving order
    Pose Start;                // where part 0 starts, world cm
    float Lane1 = 0.0f;        // cm
    float Lane2 = 0.0f;
    int DirectionChanges = 0;
    int Corners = 0;       // runs of curves turning one way
    int RadiusChanges = 0; // from one curve to the next, going round
    int64_t ToBuy = 0;     // pieces beyond the stock
    bool Crossing = false; // through a crossing part
    bool Bridge = false;   // over itself one level up
    Box Bounds;            // of every part and border, world cm
    float LapCm() const { return Lane1 < Lane2 ? Lane1 : Lane2; }
};

// Why the search ended; Complete when it tried every loop the parts make.
enum class SuggestEnd { TimeLimit, CandidateLimit, Cancelled, Complete };

struct SuggestResult {
    std::vector<SuggestedLayout> Layouts;
    long long Candidates = 0; // distinct loops looked at
    // Distinct plans laid and kept, the shown ones among them: when the
    // search is complete, every layout the parts make on the board.
    long long Found = 0;
    bool Cancelled = false;
    SuggestEnd End = SuggestEnd::TimeLimit;
    // Set when the board cannot hold even the brand's smallest loop.
    std::string TooSmall;
    // Why shapes asked for cannot come from the parts (WhyNot.h).
    std::vector<std::string> WhyNot;
};

struct T_PLACEMENT;
// What a placement laid at world scale covers: every part's outline and kerbs.
Footprint FootprintOf(const T_PLACEMENT& placement);

SuggestResult SuggestLayouts(L_BRAND& brand, const SuggestOptions& options,
                             JobProgress* progress = nullptr);

// Any number of every part.
std::vector<int64_t> UnlimitedBudget(const L_BRAND& brand);
// The pieces the user owns of every part, whatever a design uses of them: a
// suggestion replaces the design (a second road counts its first road's).
std::vector<int64_t> StockBudget(const L_BRAND& brand);
// Replaces the design's tracks by the layout, as its one track.
void LayLayout(T_DESIGN& design, L_BRAND& brand, const SuggestedLayout& layout);
