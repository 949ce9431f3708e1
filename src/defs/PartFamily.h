#pragma once
#include "Definitions.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// What kind of piece a definition is, as far as its description tells: the
// definitions file has no field for it.

// A start/finish or start-grid piece: its description names the start or the
// finish as a word of its own ("Start-grid half straight", "Start/finish").
bool IsStartPiece(const L_PARTDEF& def);

// The palette's families, in the order the palette shows them.
enum class PartFamily { Straight, Curve, Crossing, LaneChange, Special, Other };
// The family by the part's type, its lane swap and the words of its description.
PartFamily FamilyOf(const L_PARTDEF& def);

// Parts of one family (curves: of one radius), in the definitions' order.
struct FamilyGroup {
    PartFamily Family = PartFamily::Other;
    float Radius = 0.0f; // centre line, cm; curves only
    std::vector<int> Parts;
};
// The brand's parts that `shown` keeps, grouped: straights; curves, one group
// per radius from inner to outer; crossings; lane changers and changeovers;
// specials; anything else. Empty groups are left out.
std::vector<FamilyGroup> GroupByFamily(const L_BRAND& brand,
                                       const std::function<bool(const L_PARTDEF&)>& shown);

// The parts on the keys 1 to 9 until the user binds others: the standard
// straight, the main curve of each radius, the other straights, then the
// other curves. Codes; empty where the brand has nothing left.
constexpr int QUICK_KEY_COUNT = 9;
using QuickKeySet = std::array<std::string, QUICK_KEY_COUNT>;
QuickKeySet DefaultQuickKeys(const L_BRAND& brand);
