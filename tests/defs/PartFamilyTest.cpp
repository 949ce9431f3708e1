/*
 * Checks that part definitions sort into palette families, that a brand's parts group by family in
 * a fixed order with curves split into one group per radius, and that nine default quick keys are
 * picked from a brand. The helpers load the shipped definitions and return a brand by name, turn a
 * group's part indices into codes so both content and order can be compared, and build a bare
 * definition from a type, a description and a lane-swap flag.
 */
#include "defs/PartFamily.h"
#include "TestFiles.h"
#include "defs/DefinitionsFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Loads the shipped data into the caller's library and returns the first brand whose Name matches
// exactly. The reference stays valid only while that library lives. An unknown name throws, which
// fails the test instead of returning a dangling reference.
L_BRAND& ShippedBrand(L_DEFINITIONS& library, const std::string& name) {
    LoadDefinitions(library, VIRELDO_DATA);
    for (int b = 0; b < library.Count; ++b)
        if (library.Brands[b]->Name == name)
            return *library.Brands[b];
    throw std::runtime_error("no brand " + name);
}

// Each entry of group.Parts is an index into brand.Parts. The codes keep the group's order, so an
// equality check on the result also checks the order.
std::vector<std::string> Codes(const L_BRAND& brand, const FamilyGroup& group) {
    std::vector<std::string> codes;
    for (const int part : group.Parts)
        codes.push_back(brand.Parts[part].Code);
    return codes;
}

// Only Type, Description and CrossTrack are set; every other field keeps its L_PARTDEF default.
L_PARTDEF Part(int type, const char* description, bool swaps = false) {
    L_PARTDEF def;
    def.Type = type;
    def.Description = description;
    def.CrossTrack = swaps;
    return def;
}

} // namespace

// The palette's families: by lane swap and the words of the description
// first, then by type.
TEST(PartFamily, FromTypeLaneSwapAndDescription) {
    const struct {
        L_PARTDEF Def;
        PartFamily Family;
    } cases[] = {
        {Part(PT_Straight, "Straight, standard"), PartFamily::Straight},
        {Part(PT_Curve, "Banked curve R2 45°"), PartFamily::Curve},
        {Part(PT_Straight, "Crossroads 90°, first road (X piece)"), PartFamily::Crossing},
        {Part(PT_Straight, "Crossing piece, one per road"), PartFamily::Crossing},
        {Part(PT_Curve, "Digital lane changer, curve R2 45°"), PartFamily::LaneChange},
        {Part(PT_Straight, "Analogue section", true), PartFamily::LaneChange},
        {Part(PT_Curve, "Curve crossover R2 90°"), PartFamily::LaneChange},
        {Part(PT_Straight, "Pit-lane entry"), PartFamily::Special},
        {Part(PT_Straight, "Start-grid half straight"), PartFamily::Special},
        {Part(PT_Straight, "Power/connection straight"), PartFamily::Special},
        {Part(PT_Straight, "Chicane straight"), PartFamily::Special},
        {Part(PT_Curve, "Hairpin curve (pack with side-swipe pair)"), PartFamily::Curve},
        {Part(PT_Straight, "Spitfire straight"), PartFamily::Straight}, // "pit" inside a word
        {Part(PT_Interface, "Adapter"), PartFamily::Other},
        {Part(PT_Freeform, "Bend"), PartFamily::Other},
    };
    // The description is streamed into the failure message so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(FamilyOf(c.Def), c.Family) << c.Def.Description;
}

// Straights; curves by radius from inner to outer, each in the definitions'
// order; crossings; lane changers; specials.
TEST(PartFamily, TheSportSystemsGroupsInOrder) {
    auto library = std::make_unique<L_DEFINITIONS>();
    const L_BRAND& brand = ShippedBrand(*library, "S132SPORT");
    // The predicate accepts every part, so every family present in the brand shows up.
    const auto groups = GroupByFamily(brand, [](const L_PARTDEF&) { return true; });
    // B2-450 is expected in the radius-2 group with the C2 parts, after them.
    const std::vector<std::vector<std::string>> expected = {
        {"S350", "S175", "S088", "S078"},
        {"C1-225", "C1-450", "C1-900H"},
        {"C2-225", "C2-450", "C2-900", "B2-450"},
        {"C3-225", "B3-450"},
        {"C4-225"},
        {"X350A", "X350B"},
        {"LC525", "LCC2-450", "XC2-900"},
        {"SF175", "SP350", "PE525", "PX525", "SW350"},
    };
    ASSERT_EQ(groups.size(), expected.size());
    // Starting at zero means the first curve group only needs a positive radius. Each later curve
    // group must exceed the one before, so curve radii strictly ascend. Non-curve groups are
    // skipped.
    float radius = 0.0f;
    for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(Codes(brand, groups[g]), expected[g]) << "group " << g;
        if (groups[g].Family == PartFamily::Curve) {
            EXPECT_GT(groups[g].Radius, radius);
            radius = groups[g].Radius;
        }
    }
}

TEST(PartFamily, PartsLeftOutLeaveNoEmptyGroup) {
    auto library = std::make_unique<L_DEFINITIONS>();
    const L_BRAND& brand = ShippedBrand(*library, "S132SPORT");
    // rfind at position 0 is a prefix test, so only S350 and codes beginning "C2" are kept. B2-450
    // fails it, so the C2 group has three parts, and families with no kept part produce no group
    // at all.
    const auto groups = GroupByFamily(brand, [](const L_PARTDEF& def) {
        return def.Code.rfind("C2", 0) == 0 || def.Code == "S350";
    });
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(Codes(brand, groups[0]), std::vector<std::string>({"S350"}));
    EXPECT_EQ(Codes(brand, groups[1]), std::vector<std::string>({"C2-225", "C2-450", "C2-900"}));
}

// The keys 1 to 9 until the user binds others: the standard straight, the
// main curve of each radius, the other straights, the other curves.
TEST(PartFamily, DefaultQuickKeys) {
    auto library = std::make_unique<L_DEFINITIONS>();
    // The nine keys are S350, one curve per radius (C1 to C4), S175, S088 and S078. C1-225, the
    // first remaining curve, fills the ninth key.
    const QuickKeySet sport = DefaultQuickKeys(ShippedBrand(*library, "S132SPORT"));
    EXPECT_EQ(sport, QuickKeySet({"S350", "C1-450", "C2-450", "C3-225", "C4-225", "S175", "S088",
                                  "S078", "C1-225"}));
    auto small = std::make_unique<L_DEFINITIONS>();
    const QuickKeySet flat = DefaultQuickKeys(ShippedBrand(*small, "HO64FLAT"));
    // This brand fills only three keys; the other six are empty strings, and the set still has
    // nine entries.
    EXPECT_EQ(flat, QuickKeySet({"S150", "C1-450", "S075", "", "", "", "", "", ""}));
    // A default-constructed brand has no parts, so the result must equal a default QuickKeySet.
    L_BRAND none;
    EXPECT_EQ(DefaultQuickKeys(none), QuickKeySet());
}
