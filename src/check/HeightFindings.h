#pragma once
#include <string>
#include <vector>

// What the heights of a design say: climbs, bridges and supports. Slots
// and indexes as the rest of the check gives them.

// A climb steeper than comfortable, or than the system's cars manage.
struct GradientFinding {
    int Slot = 0;
    int Index = 0;
    float Percent = 0.0f; // on the shorter lane, climbing or falling
    bool BeyondMaximum = false;
};

// A road over another with less room under its deck than the cars need.
struct ClearanceFinding {
    int SlotA = 0; // the lower road
    int IndexA = 0;
    int SlotB = 0; // the upper one
    int IndexB = 0;
    float GapMm = 0.0f; // from the lower surface to the underside of the deck
    float NeededMm = 0.0f;
};

// Supports of one height to buy.
struct SupportCount {
    float HeightMm = 0.0f;
    int Count = 0;
};

struct HeightFindings {
    std::vector<GradientFinding> Gradients;
    std::vector<ClearanceFinding> Clearances;
    std::vector<SupportCount> Supports; // lowest first
    bool TooSteep() const;
};
