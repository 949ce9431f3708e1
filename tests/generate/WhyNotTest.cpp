/*
 * Checks WhyNotSentences, which turns a stock and the crossing and bridge options into sentences
 * naming the figure that cannot be made and what to buy, or none when everything asked for can be
 * made. The fixture only loads the definitions; Owning writes each case's stock into the brand's
 * parts and turns it into a budget with StockBudget. Since those parts belong to the shared
 * library, Owning clears every part's stock before setting the listed ones, so cases never add to
 * one another.
 */
#include "generate/WhyNot.h"
#include "defs/DefinitionsFile.h"
#include "generate/LayoutGenerator.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// What the user owns, written "CODE:COUNT ...", as the stock table holds it.
struct WhyNot : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();

    WhyNot() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
    }
    // Words are "CODE:COUNT"; a code that is not found fails the test and is skipped.
    std::vector<int64_t> Owning(L_BRAND& brand, const std::string& stock) {
        for (int i = 0; i < brand.PartCount; ++i)
            brand.Parts[i].Stock = 0;
        std::istringstream words(stock);
        for (std::string word; words >> word;) {
            const size_t colon = word.find(':');
            L_PARTDEF* def = brand.FindCode(word.substr(0, colon));
            EXPECT_NE(def, nullptr) << word;
            if (def)
                def->Stock = std::stoi(word.substr(colon + 1));
        }
        return StockBudget(brand);
    }
};

// The stock the first cases start from; they tell it apart by whether one X350A is added.
constexpr const char* STARTER = "S350:4 S175:2 S088:2 S078:4 SF175:1 SP350:1 C2-225:2 C2-450:8";

// One stock and option set with the exact sentences expected, in order; an empty list means
// nothing is missing.
struct Case {
    const char* What;
    const char* Brand;
    std::string Stock;
    bool Crossing, Bridges;
    std::vector<std::string> Sentences;
};

// With this stock the expected text reads 405 degrees owned against the 2 x 270 an eight needs,
// and 3 x C2-450 to buy.
TEST_F(WhyNot, SaysFromTheNumbersWhatCannotBeMadeAndWhatToBuy) {
    const std::string starter = STARTER, withX = starter + " X350A:1";
    const Case cases[] = {
        {"the starter box: an oval", "S132SPORT", withX, false, false, {}},
        {"the starter box: its curves are short of an eight",
         "S132SPORT",
         withX,
         true,
         false,
         {"No figure-eight: it needs 2 x 270 degrees of curve; you own 405 degrees.",
          "Buy 3 x C2-450 for a figure-eight."}},
        {"over a bridge an eight needs no crossing",
         "S132SPORT",
         starter,
         false,
         true,
         {"No figure-eight: it needs 2 x 270 degrees of curve; you own 405 degrees.",
          "Buy 3 x C2-450 for a figure-eight."}},
        {"short of curves and of a crossing",
         "S132SPORT",
         starter,
         true,
         false,
         {"No figure-eight: it needs 2 x 270 degrees of curve and a crossing; you own 405 "
          "degrees.",
          "Buy 3 x C2-450 and 1 x X350A for a figure-eight."}},
        {"curves enough, no crossing",
         "S132SPORT",
         "S350:4 C2-450:12",
         true,
         false,
         {"No figure-eight: it needs a crossing, and you own none.",
          "Buy 1 x X350A for a figure-eight."}},
        {"curves and crossing enough", "S132SPORT", "S350:4 C2-450:12 X350A:1", true, false, {}},
        {"a crossing straight per road: one more to buy",
         "W124WIDE",
         "X518:1 C1-600:12",
         true,
         false,
         {"No figure-eight: it needs a crossing, and you own none.",
          "Buy 1 x X518 for a figure-eight."}},
        {"less than a full turn",
         "S132SPORT",
         "S350:4 C2-450:7 C2-225:1",
         false,
         false,
         {"No closed loop: your curves turn 337.5 degrees in all, a loop needs 360.",
          "Buy 1 x C2-450 for a closed loop."}},
        {"no curves: the longest of the tightest radius",
         "S132SPORT",
         "S350:4",
         true,
         false,
         {"No closed loop: your curves turn 0 degrees in all, a loop needs 360.",
          "Buy 8 x C1-450 for a closed loop."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        L_BRAND& brand = *Library->FindBrand(c.Brand);
        SuggestOptions options;
        // Owning changes the brand the library holds, so each case rewrites the stock before the
        // sentences are asked for.
        options.Budget = Owning(brand, c.Stock);
        options.Crossing = c.Crossing;
        options.Bridges = c.Bridges;
        EXPECT_EQ(WhyNotSentences(brand, options), c.Sentences);
    }
}

// With no limit on parts and a crossing asked for, no sentence is expected.
TEST_F(WhyNot, AnyNumberOfPartsMakesEverything) {
    L_BRAND& brand = *Library->FindBrand("S132SPORT");
    SuggestOptions options;
    options.Budget = UnlimitedBudget(brand);
    options.Crossing = true;
    EXPECT_TRUE(WhyNotSentences(brand, options).empty());
}

} // namespace
