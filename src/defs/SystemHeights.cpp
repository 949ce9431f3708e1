/*
 * Supplies height figures for a brand. The shipped systems get theirs by name, any other brand
 * gets those of the shipped system matching its track width, and the user's own figures win where
 * set. SoundHeights checks that a set of figures stays in range.
 */
#include "SystemHeights.h"

#include <array>
#include <string_view>

namespace {

struct NamedHeights {
    std::string_view Name;
    SystemHeights Heights;
};

// Level, deck, clearance, comfortable and maximum gradient, support span.
constexpr std::array<NamedHeights, 6> SHIPPED{{
    {"S132SPORT", {25.0f, 10.0f, 60.0f, 6.0f, 10.0f, 35.0f}},
    {"W124WIDE", {25.0f, 10.0f, 75.0f, 6.0f, 10.0f, 35.0f}},
    {"F132FLEX", {25.0f, 8.0f, 60.0f, 6.0f, 10.0f, 40.0f}},
    {"C143COMPACT", {15.0f, 8.0f, 40.0f, 7.0f, 12.0f, 30.0f}},
    {"HO64STD", {12.5f, 6.0f, 32.0f, 7.0f, 12.0f, 23.0f}},
    {"HO64FLAT", {12.5f, 6.0f, 32.0f, 7.0f, 12.0f, 23.0f}},
}};

SystemHeights HeightsOf(std::string_view name) {
    for (const NamedHeights& entry : SHIPPED)
        if (entry.Name == name)
            return entry.Heights;
    // Unknown names get the member defaults, but every name asked for below is in the table.
    return {};
}

} // namespace

SystemHeights DefaultHeightsFor(const L_BRAND& brand) {
    for (const NamedHeights& entry : SHIPPED)
        if (entry.Name == brand.Name)
            return entry.Heights;
    // Track breadth tells the scale: 1:24 from 19 cm, 1:32 from 13 cm, 1:43
    // from 9 cm, HO below.
    if (brand.DefaultWidth >= 19.0f)
        return HeightsOf("W124WIDE");
    if (brand.DefaultWidth >= 13.0f)
        return HeightsOf("S132SPORT");
    if (brand.DefaultWidth >= 9.0f)
        return HeightsOf("C143COMPACT");
    return HeightsOf("HO64STD");
}

bool SoundHeights(const SystemHeights& h) {
    constexpr float MOST_MM = 1000.0f, MOST_PERCENT = 100.0f;
    const auto within = [](float v, float least, float most) { return v >= least && v <= most; };
    return within(h.LevelMm, 0.1f, MOST_MM) && within(h.DeckMm, 0, MOST_MM) &&
           within(h.ClearanceMm, 0, MOST_MM) && within(h.ComfortablePercent, 0.1f, MOST_PERCENT) &&
           within(h.MaximumPercent, h.ComfortablePercent, MOST_PERCENT) &&
           within(h.SupportSpanCm, 1, MOST_MM);
}

SystemHeights HeightsFor(const L_BRAND* brand, const std::map<std::string, SystemHeights>& chosen) {
    if (!brand)
        return {};
    const auto own = chosen.find(brand->Name);
    // A user entry is returned as it is, without a SoundHeights check.
    return own != chosen.end() ? own->second : DefaultHeightsFor(*brand);
}
