/*
 * Checks the measures by which suggested layouts are ordered: corners and radius changes counted
 * around a closed lap of parts, how many parts must be bought beyond the stock, the technical
 * score, the comparison behind each SuggestOrder, and the parsing of order names. The fixture
 * loads the definitions and finds the brand; Parts turns text into T_PART values holding a hand
 * and a part definition.
 */
#include "generate/SuggestOrder.h"
#include "defs/DefinitionsFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// Parts of S132SPORT written as text: a code, L or R after a curve's code.
struct Ordering : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    // Points into Library, which the fixture owns for its whole life.
    L_BRAND* Brand = nullptr;

    Ordering() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        Brand = Library->FindBrand("S132SPORT");
    }
    // A trailing L or R is taken off and kept as the hand; a word without one gets hand 0. A code
    // that is not found fails the test without stopping it, and a null definition is still added.
    std::vector<T_PART> Parts(const std::string& text) {
        std::vector<T_PART> parts;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            uint8_t hand = 0;
            if (word.back() == 'L' || word.back() == 'R') {
                hand = word.back() == 'L' ? PS_LEFT : PS_RIGHT;
                word.pop_back();
            }
            L_PARTDEF* def = Brand->FindCode(word);
            EXPECT_NE(def, nullptr) << word;
            parts.push_back(T_PART{0, hand, def});
        }
        return parts;
    }
};

// The counts go round the lap: an oval started mid-bend still has 2 corners, since the bend split
// by the start counts once. A change of hand starts a new corner, so the S-bend has 4.
TEST_F(Ordering, CornersAndRadiusChangesGoingRound) {
    struct Case {
        const char* What;
        const char* Parts;
        int Corners, RadiusChanges;
    } cases[] = {
        {"an oval", "S350 C2-450L C2-450L C2-450L C2-450L S350 C2-450L C2-450L C2-450L C2-450L", 2,
         0},
        {"an oval from the middle of a bend",
         "C2-450L C2-450L S350 C2-450L C2-450L C2-450L C2-450L S350 C2-450L C2-450L", 2, 0},
        {"a circle", "C2-450L C2-450L C2-450L C2-450L C2-450L C2-450L C2-450L C2-450L", 1, 0},
        {"an S-bend is two corners", "S350 C2-450L C2-450R S175 C2-450R C2-450L", 4, 0},
        {"radii change within each bend, not across the start",
         "S350 C1-450L C2-450L S175 C2-450L C1-450L", 2, 2},
        {"and across a straight", "S350 C1-450L C2-450L S175 C1-450L C2-450L", 2, 4},
        {"no curves", "S350 S175", 0, 0},
        {"no parts", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::vector<T_PART> parts = Parts(c.Parts);
        EXPECT_EQ(CornersOf(parts), c.Corners);
        EXPECT_EQ(RadiusChangesOf(parts), c.RadiusChanges);
    }
}

// Stock is indexed by the brand's part index.
TEST_F(Ordering, PartsToBuyAreThoseBeyondTheStock) {
    std::vector<int64_t> stock(size_t(Brand->PartCount), 0);
    stock[size_t(Brand->IndexOfPart(Brand->FindCode("S350")))] = 2;
    stock[size_t(Brand->IndexOfPart(Brand->FindCode("X350A")))] = 1;
    // Three S350 of two owned, two curves of none; the X piece's second road
    // comes with its first.
    EXPECT_EQ(PartsToBuy(*Brand, Parts("S350 S350 S350 C2-450L C2-450L X350A X350B"), stock), 3);
    // One S350 fits the stock; two X350A against one owned is 1 to buy.
    EXPECT_EQ(PartsToBuy(*Brand, Parts("S350 X350A X350B X350A X350B"), stock), 1);
    // An empty stock vector counts as owning nothing, so both parts are to buy.
    EXPECT_EQ(PartsToBuy(*Brand, Parts("S350 S175"), {}), 2);
}

// Each layout is built to come first under exactly one order.
TEST_F(Ordering, EachOrderRanksByItsMeasureThenByTheLongerLap) {
    SuggestedLayout longer, technical, equal, cheap;
    longer.Lane1 = 600, longer.Lane2 = 650, longer.Corners = 2, longer.ToBuy = 9;
    technical.Lane1 = 300, technical.Lane2 = 350, technical.Corners = 8;
    technical.DirectionChanges = 4, technical.RadiusChanges = 2, technical.ToBuy = 9;
    equal.Lane1 = equal.Lane2 = 400, equal.Corners = 2, equal.ToBuy = 9;
    cheap.Lane1 = 200, cheap.Lane2 = 240, cheap.Corners = 2, cheap.ToBuy = 0;
    // Expected for 8 corners, 4 direction changes and 2 radius changes.
    EXPECT_DOUBLE_EQ(TechnicalScore(technical), 14 / 3.0);
    const std::pair<SuggestOrder, const SuggestedLayout*> firsts[] = {
        {SuggestOrder::Lap, &longer},
        {SuggestOrder::Technical, &technical},
        {SuggestOrder::Equal, &equal},
        {SuggestOrder::Buy, &cheap}};
    const SuggestedLayout* all[] = {&longer, &technical, &equal, &cheap};
    for (const auto& [order, first] : firsts)
        for (const SuggestedLayout* other : all) {
            // RanksBefore is strict: the leading layout ranks before each of the others but not
            // before itself.
            EXPECT_EQ(RanksBefore(order, *first, *other), first != other) << int(order);
            EXPECT_FALSE(RanksBefore(order, *other, *first)) << int(order);
        }
    // A tie on the measure goes to the longer lap.
    SuggestedLayout alsoCheap = cheap;
    alsoCheap.Lane1 += 10;
    EXPECT_TRUE(RanksBefore(SuggestOrder::Buy, alsoCheap, cheap));
}

// Names are lower case only: "Lap" is refused as well as the empty string.
TEST_F(Ordering, NamesOfTheOrders) {
    SuggestOrder order = SuggestOrder::Lap;
    EXPECT_TRUE(ParseSuggestOrder("technical", order));
    EXPECT_EQ(order, SuggestOrder::Technical);
    EXPECT_TRUE(ParseSuggestOrder("buy", order));
    EXPECT_EQ(order, SuggestOrder::Buy);
    EXPECT_TRUE(ParseSuggestOrder("equal", order));
    EXPECT_EQ(order, SuggestOrder::Equal);
    EXPECT_TRUE(ParseSuggestOrder("lap", order));
    EXPECT_EQ(order, SuggestOrder::Lap);
    EXPECT_FALSE(ParseSuggestOrder("Lap", order));
    EXPECT_FALSE(ParseSuggestOrder("", order));
    // A refused name leaves the order as it was.
    EXPECT_EQ(order, SuggestOrder::Lap);
}

} // namespace
