#pragma once
#include "defs/PartFamily.h"

#include <cstdint>
#include <string>

// What a palette cell says about its part: the stock look with its mark, the
// tool tip and the group headings. Plain code, for tests without a window.

// Each look has a mark of its own besides its colour, for readers who do not
// tell the colours apart. Plain: the brand keeps no stock, so there is
// nothing to tell.
enum class StockLook { Plain, NotOwned, Free, AllUsed, Short };
StockLook StockLookOf(const L_BRAND& brand, const L_PARTDEF& def);
// The mark written in the cell's corner (UTF-8): the free count ("3", "0",
// "−2 !"), a cross for a part not owned, nothing when plain.
std::string StockMark(const L_BRAND& brand, const L_PARTDEF& def);

// Lines: code and description; length, or radius, angle and the way the
// cell's curve turns; both lane lengths; stock, used and free.
std::string PaletteTooltip(const L_BRAND& brand, const L_PARTDEF& def, uint8_t status, bool metric);
std::string FamilyHeading(const FamilyGroup& group, bool metric);
