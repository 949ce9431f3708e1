#include "base/UiText.h"

#include <gtest/gtest.h>

// Plain code's texts: the English key filled with names, remembered so that
// the window can translate the key and fill in the same names.
TEST(UiText, FillsTheKeyAndRemembersHow) {
    const std::string text = Texts::Fill("Cannot write file %1 !", {"/tmp/a b.tr3"});
    EXPECT_EQ(text, "Cannot write file /tmp/a b.tr3 !");
    Texts::Composition composition;
    ASSERT_TRUE(Texts::FindComposition(text, composition));
    EXPECT_EQ(composition.Key, "Cannot write file %1 !");
    EXPECT_EQ(composition.Args, std::vector<std::string>{"/tmp/a b.tr3"});
    EXPECT_FALSE(Texts::FindComposition("Cannot write file x !", composition));
}

TEST(UiText, SubstitutesEachPlaceholderOnce) {
    const struct {
        const char* Key;
        std::vector<std::string> Args;
        const char* Expected;
    } cases[] = {
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 holds %2", {"%2", "x"}, "%2 holds x"}, // an argument is not read again
        {"100% of %1", {"laps"}, "100% of laps"},
        {"%3 is missing", {"a"}, "%3 is missing"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts::Substitute(c.Key, c.Args), c.Expected) << c.Key;
}

// Numbers for texts: the decimals asked for with a point, a sign when asked,
// and a value that rounds to zero is shown without a minus.
TEST(UiText, NumbersRoundAndNeverShowMinusZero) {
    const struct {
        double Value;
        int Decimals;
        bool Sign;
        const char* Text;
    } cases[] = {
        {1.25, 2, false, "1.25"},     {2.5, 1, true, "+2.5"},        {-2.5, 1, true, "-2.5"},
        {-0.0004, 3, true, "+0.000"}, {-0.004, 2, false, "0.00"},    {-0.0, 2, true, "+0.00"},
        {-0.006, 2, true, "-0.01"},   {1234.5678, 0, false, "1235"}, {-0.4, 0, false, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts::Number(c.Value, c.Decimals, c.Sign), c.Text) << c.Value;
}
