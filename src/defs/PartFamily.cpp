/*
 * Sorts a brand's part definitions into palette families from their type, lane-swap flag and
 * description words. FamilyOf classifies one part. GroupByFamily filters the parts, splits curves
 * by rounded centre radius and orders the groups by family and radius. DefaultQuickKeys uses an
 * unfiltered grouping to pick up to nine distinct codes for the number keys.
 */
#include "PartFamily.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

namespace {

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whether the text holds the word, in any case, not as part of a longer word.
bool HasWord(const std::string& text, const std::string& word) {
    // Only the text is lowered, so word must be given in lower case. "pit" matches in "Pit-lane",
    // because a hyphen is not a letter, but not in "Pitstop", where a letter follows.
    for (size_t at = 0; at + word.size() <= text.size(); ++at) {
        size_t i = 0;
        while (i < word.size() && std::tolower(static_cast<unsigned char>(text[at + i])) == word[i])
            ++i;
        const bool alone = (at == 0 || !IsLetter(text[at - 1])) &&
                           (at + word.size() == text.size() || !IsLetter(text[at + word.size()]));
        if (i == word.size() && alone)
            return true;
    }
    return false;
}

bool HasAnyWord(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](const char* word) { return HasWord(text, word); });
}

// Curves of radii within a millimetre share a group.
float RadiusKey(const L_PARTDEF& def) {
    // Half the summed radii is the centre line; multiplying by ten, rounding and dividing by ten
    // keeps one decimal. For example, inner 30.0 and outer 44.27 give 371.35, which rounds to 371
    // and becomes 37.1.
    return std::round((def.CurveInnerRadius + def.CurveOuterRadius) * 5.0f) / 10.0f;
}

// The curve racers lay most of a radius: a plain one rather than a banked
// one, the largest angle up to 45 degrees (sets are built from them), else the first.
int MainCurve(const L_BRAND& brand, const FamilyGroup& group) {
    auto rank = [&brand](int part) {
        const L_PARTDEF& def = brand.Parts[part];
        const bool plain = !HasWord(def.Description, "banked");
        // Tuples compare left to right, so being plain outranks the angle: a plain 90 beats a
        // banked 180. Among plain curves 180 beats 90, and an angle above 180 ranks below every
        // plain one up to 180.
        return std::make_tuple(plain, def.CurveAngle <= 180,
                               def.CurveAngle <= 180 ? def.CurveAngle : 0);
    };
    int best = group.Parts.front();
    for (const int part : group.Parts)
        if (rank(part) > rank(best))
            best = part;
    return best;
}

} // namespace

bool IsStartPiece(const L_PARTDEF& def) {
    return HasWord(def.Description, "start") || HasWord(def.Description, "finish");
}

PartFamily FamilyOf(const L_PARTDEF& def) {
    const std::string& text = def.Description;
    // Crossing words are tested first, so "Crossing with lane change" is a Crossing and not a
    // LaneChange.
    if (HasAnyWord(text, {"crossing", "crossroads", "flyover"}))
        return PartFamily::Crossing;
    if (def.CrossTrack ||
        HasAnyWord(text, {"lane changer", "lane change", "lane-change", "changeover", "crossover"}))
        return PartFamily::LaneChange;
    // A curve stays with its radius whatever its description mentions besides.
    if (def.Type != PT_Curve &&
        (IsStartPiece(def) ||
         HasAnyWord(text, {"pit", "pit-lane", "power", "connection", "terminal", "chicane",
                           "side-swipe", "lap counter"})))
        return PartFamily::Special;
    if (def.Type == PT_Straight)
        return PartFamily::Straight;
    return def.Type == PT_Curve ? PartFamily::Curve : PartFamily::Other;
}

std::vector<FamilyGroup> GroupByFamily(const L_BRAND& brand,
                                       const std::function<bool(const L_PARTDEF&)>& shown) {
    std::vector<FamilyGroup> groups;
    for (int i = 0; i < brand.PartCount; ++i) {
        const L_PARTDEF& def = brand.Parts[i];
        if (!shown(def))
            continue;
        const PartFamily family = FamilyOf(def);
        // Non-curves all take radius 0, so each such family forms one group. The exact float
        // comparison below works because curve keys are already rounded.
        const float radius = family == PartFamily::Curve ? RadiusKey(def) : 0.0f;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const FamilyGroup& g) {
            return g.Family == family && g.Radius == radius;
        });
        if (group == groups.end())
            group = groups.insert(groups.end(), FamilyGroup{family, radius, {}});
        group->Parts.push_back(i);
    }
    // Stable: within a family the groups keep the order they were met in,
    // and a group's parts the definitions' order.
    std::stable_sort(groups.begin(), groups.end(), [](const FamilyGroup& a, const FamilyGroup& b) {
        // The enum order is the palette order, and curve groups run from the smallest radius up.
        return a.Family != b.Family ? a.Family < b.Family : a.Radius < b.Radius;
    });
    return groups;
}

QuickKeySet DefaultQuickKeys(const L_BRAND& brand) {
    const auto groups = GroupByFamily(brand, [](const L_PARTDEF&) { return true; });
    std::vector<int> order;
    auto family = [&](PartFamily f) {
        std::vector<const FamilyGroup*> found;
        for (const FamilyGroup& group : groups)
            if (group.Family == f)
                found.push_back(&group);
        return found;
    };
    const auto straights = family(PartFamily::Straight);
    const auto curves = family(PartFamily::Curve);
    // This straight appears again in the full list below, and the duplicate check then drops it.
    if (!straights.empty())
        order.push_back(straights.front()->Parts.front());
    for (const FamilyGroup* group : curves)
        order.push_back(MainCurve(brand, *group));
    for (const FamilyGroup* group : straights)
        order.insert(order.end(), group->Parts.begin(), group->Parts.end());
    for (const FamilyGroup* group : curves)
        order.insert(order.end(), group->Parts.begin(), group->Parts.end());
    QuickKeySet keys;
    size_t k = 0;
    for (const int part : order) {
        if (k == keys.size())
            break;
        // Only the keys filled so far are searched, so a code met twice, or shared by two parts,
        // takes one key. For example, straights [0,1] and one curve group [2,3] with main curve 3
        // give the order 0,3,0,1,2,3, which yields the keys 0, 3, 1, 2.
        if (std::find(keys.begin(), keys.begin() + k, brand.Parts[part].Code) == keys.begin() + k)
            keys[k++] = brand.Parts[part].Code;
    }
    return keys;
}
