#pragma once
#include "LoopSeeds.h"

#include <functional>

// Every plan of a closed loop a small box of track makes: arcs and straight
// runs by their turn and length (whatever pieces make them, as long as the
// box holds pieces for all of them at once), cut short wherever the loop
// could no longer come home or would no longer fit the board. A mirrored loop
// is the same layout: loops turning left are laid with left arcs only, from
// the arc after their longest straight run; loops turning right have a left
// arc and are laid from one. A plan may still come up from another start or
// the other way round; the caller keeps one of each.

// The box the joints of a loop must fit in, in one of the turns tried.
struct LoopFrame {
    std::vector<QuarterDegrees> Turns;
    double Width = 0.0; // cm
    double Height = 0.0;
};

enum class LoopSearchEnd { Complete, TooLarge, Stopped };

// Flat loops of the kit's plain pieces that turn once round (no crossings).
// Gives up (TooLarge) after maxSteps runs tried or when a group of pieces
// has too many mixes to follow; stop is asked now and then.
LoopSearchEnd EveryLoop(const PieceKit& kit, const LoopFrame& frame, long long maxSteps,
                        const std::function<bool()>& stop, const LoopSink& sink);
