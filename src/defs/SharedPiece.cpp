/*
 * Pairs the two road definitions of a one-piece crossing by code, where the codes are the same
 * except for a last letter B or A and both are straights of equal footprint. The second road draws
 * on the first road's stock. IsCrossingRoad and CrossingPieceOf also accept single-road crossings
 * identified by their description.
 */
#include "SharedPiece.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameFootprint(const L_PARTDEF& a, const L_PARTDEF& b) {
    return a.Type == PT_Straight && b.Type == PT_Straight && a.StraightWidth == b.StraightWidth &&
           a.StraightLength == b.StraightLength;
}

// The part of the brand whose code is def's with its last letter `from`
// changed to `to`, of the same footprint.
const L_PARTDEF* Partner(const L_BRAND& brand, const L_PARTDEF& def, char from, char to) {
    const std::string& code = def.Code;
    // The letter test is case-sensitive, and a one-letter code has no partner; "X12B" looks for
    // "X12A".
    if (code.size() < 2 || code.back() != from)
        return nullptr;
    const std::string wanted = code.substr(0, code.size() - 1) + to;
    for (int i = 0; i < brand.PartCount; ++i) {
        const L_PARTDEF& other = brand.Parts[i];
        if (other.Code == wanted)
            return SameFootprint(def, other) ? &other : nullptr;
    }
    return nullptr;
}

} // namespace

const L_PARTDEF* FirstRoadOf(const L_BRAND& brand, const L_PARTDEF& def) {
    return Partner(brand, def, 'B', 'A');
}

const L_PARTDEF* SecondRoadOf(const L_BRAND& brand, const L_PARTDEF& def) {
    return Partner(brand, def, 'A', 'B');
}

bool IsCrossingRoad(const L_BRAND& brand, const L_PARTDEF& def) {
    if (def.Type != PT_Straight)
        return false;
    if (FirstRoadOf(brand, def) || SecondRoadOf(brand, def))
        return true;
    // Ten characters cover "crossroads", the longer prefix; a shorter description is taken whole.
    std::string text = def.Description.substr(0, 10);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.rfind("crossing", 0) == 0 || text.rfind("crossroads", 0) == 0;
}

const L_PARTDEF* CrossingPieceOf(const L_BRAND& brand) {
    for (int i = 0; i < std::clamp(brand.PartCount, 0, MAX_PARTDEFS); ++i)
        if (IsCrossingRoad(brand, brand.Parts[i]) && !FirstRoadOf(brand, brand.Parts[i]))
            return &brand.Parts[i];
    return nullptr;
}

int64_t StockOf(const L_BRAND& brand, const L_PARTDEF& def) {
    const L_PARTDEF* first = FirstRoadOf(brand, def);
    return first ? first->Stock : def.Stock;
}

int64_t FreeOf(const L_BRAND& brand, const L_PARTDEF& def) {
    return StockOf(brand, def) - def.Used;
}
