/*
 * Checks that CanonicalKey gives one key for loops differing only in start, direction of travel,
 * mirroring or the order of pieces within a run, and that PlanKey also ignores which pieces make
 * up a run of one length or an arc of one turn. The fixture loads the definitions, builds a kit
 * with no limit on the brand's parts, and reads loop text into LoopPiece values by looking up each
 * code's shape. Each test sets loops against a base, or against each other, next to the expected
 * sameness.
 */
#include "defs/DefinitionsFile.h"
#include "generate/LayoutGenerator.h"
#include "generate/LoopPieces.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace {

// Loops of S132SPORT's plain track written as text: a part code, L or R for
// a curve's hand, "^N" before it for level N; X1 and X2 are the crossing's
// two roads.
struct SameLayout : ::testing::Test {
    // Declared before Kit, so it is built before Kit and destroyed after it; the kit's shapes hold
    // L_PARTDEF pointers that ShapeOf reads.
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    PieceKit Kit;

    // The angle table is filled and the definitions loaded before KitOf runs, the same order every
    // fixture in these tests uses.
    SameLayout() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        L_BRAND& brand = *Library->FindBrand("S132SPORT");
        Kit = KitOf(brand, UnlimitedBudget(brand));
    }
    // A linear scan of every shape's parts; the first shape holding a part with this code wins.
    int ShapeOf(const std::string& code) const {
        for (size_t s = 0; s < Kit.Shapes.size(); ++s)
            for (const L_PARTDEF* part : Kit.Shapes[s].Parts)
                if (part->Code == code)
                    return static_cast<int>(s);
        // A non-fatal failure, so a mistyped code fails the test but reading goes on with shape 0.
        ADD_FAILURE() << "no shape " << code;
        return 0;
    }
    // Splits on whitespace. Reading "^1C2-450L": Height becomes 1, the word becomes "C2-450L", its
    // last letter gives PS_LEFT, and the shape is looked up for "C2-450". Any field a word does
    // not set keeps LoopPiece's default.
    Loop Read(const std::string& text) const {
        Loop loop;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            LoopPiece piece;
            if (word[0] == '^') {
                // Only the one character after '^' is read as the level, so levels run 0 to 9.
                piece.Height = static_cast<int8_t>(word[1] - '0');
                word = word.substr(2);
            }
            if (word == "X1" || word == "X2") {
                piece.Shape = word == "X1" ? CROSSING_FIRST : CROSSING_SECOND;
            } else if (word.back() == 'L' || word.back() == 'R') {
                piece.Hand = word.back() == 'L' ? PS_LEFT : PS_RIGHT;
                piece.Shape = ShapeOf(word.substr(0, word.size() - 1));
            } else {
                piece.Shape = ShapeOf(word);
            }
            loop.push_back(piece);
        }
        return loop;
    }
    std::string Key(const std::string& text) const { return CanonicalKey(Kit, Read(text)); }
};

// One loop to set against the base: a label for failure messages, its text, and whether its key
// must equal the base's.
struct Variant {
    const char* What;
    const char* Loop;
    bool Same;
};

// CanonicalKey still tells apart which parts make a run: three S175 in place of S350 S175 give
// another key here, while the next test expects PlanKey to match.
TEST_F(SameLayout, OneLayoutWhateverTheStartDirectionMirrorOrOrderWithinARun) {
    const char* base = "S350 S175 S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L";
    // "Driven the other way" both reverses the piece order and swaps every hand, and is expected
    // to match the base.
    const Variant variants[] = {
        {"another start", "C2-450L C2-450L S350 S175 S088 C2-450L C2-225L C2-450L S350 S078", true},
        {"a start within a run", "S175 S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L S350",
         true},
        {"driven the other way", "C2-450R C2-450R S078 S350 C2-450R C2-225R C2-450R S088 S175 S350",
         true},
        {"mirrored", "S350 S175 S088 C2-450R C2-225R C2-450R S350 S078 C2-450R C2-450R", true},
        {"straights in another order",
         "S088 S350 S175 C2-450L C2-225L C2-450L S078 S350 C2-450L C2-450L", true},
        {"a straight run across the start",
         "S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L S175 S350", true},
        {"curves of one arc in another order",
         "S350 S175 S088 C2-225L C2-450L C2-450L S350 S078 C2-450L C2-450L", true},
        {"a straight on another side",
         "S350 S175 C2-450L C2-225L C2-450L S350 S078 S088 C2-450L C2-450L", false},
        {"two halves for a straight",
         "S175 S175 S175 S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L", false},
        {"two curves for one",
         "S350 S175 S088 C2-450L C2-225L C2-225L C2-225L S350 S078 C2-450L C2-450L", false},
        {"a curve turned the other way",
         "S350 S175 S088 C2-450L C2-225R C2-450L S350 S078 C2-450L C2-450L", false},
    };
    // Each variant's key is compared with a freshly read base, and the label shows which one
    // failed.
    for (const Variant& variant : variants)
        EXPECT_EQ(Key(variant.Loop) == Key(base), variant.Same) << variant.What;
}

// One plan whatever pieces make a run of one length or an arc of one turn;
// the other differences still count.
TEST_F(SameLayout, OnePlanWhateverPiecesMakeARun) {
    const char* base = "S350 S175 S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L";
    // The first variant is rotated, reversed and mirrored at once; the later ones change a run's
    // length, an arc's radius, a curve's hand or a run's level.
    const Variant variants[] = {
        {"another start, the other way round, mirrored",
         "C2-450L C2-450L S078 S350 C2-450L C2-225L C2-450L S088 S175 S350", true},
        {"two halves for a straight",
         "S175 S175 S175 S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L", true},
        {"two curves for one",
         "S350 S175 S088 C2-450L C2-225L C2-225L C2-225L S350 S078 C2-450L C2-450L", true},
        {"a straight on another side",
         "S350 S175 C2-450L C2-225L C2-450L S350 S078 S088 C2-450L C2-450L", false},
        {"a longer run", "S350 S350 S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L", false},
        {"an arc of another radius",
         "S350 S175 S088 C3-225L C3-225L C3-225L C3-225L C3-225L S350 S078 C2-450L C2-450L", false},
        {"a curve turned the other way",
         "S350 S175 S088 C2-450L C2-225R C2-450L S350 S078 C2-450L C2-450L", false},
        {"a straight one level up",
         "^1S350 ^1S175 ^1S088 C2-450L C2-225L C2-450L S350 S078 C2-450L C2-450L", false},
    };
    // Both loops are read afresh for each variant and compared by PlanKey, not CanonicalKey.
    for (const Variant& variant : variants)
        EXPECT_EQ(PlanKey(Kit, Read(variant.Loop)) == PlanKey(Kit, Read(base)), variant.Same)
            << variant.What;
}

// Pieces keep their order where swapping them changes the plan or the
// road's heights.
TEST_F(SameLayout, RunsEndAtACrossingAnotherRadiusOrAnotherLevel) {
    // The two loops of a pair differ only by swapping two neighbouring pieces; only the first
    // entry's label and expectation are read.
    const Variant pairs[][2] = {
        {{"straights either side of a crossing", "S350 X1 S175 C2-450L C2-450L X2 S078", false},
         {"", "S175 X1 S350 C2-450L C2-450L X2 S078", false}},
        {{"curves of two radii", "S350 C1-450L C2-450L S175 C2-450L C2-450L", false},
         {"", "S350 C2-450L C1-450L S175 C2-450L C2-450L", false}},
        {{"straights at two levels", "^1S350 S175 C2-450L S078 C2-450L C2-450L", false},
         {"", "S175 ^1S350 C2-450L S078 C2-450L C2-450L", false}},
        {{"straights on one raised level", "^1S350 ^1S175 C2-450L S350 C2-450L", true},
         {"", "^1S175 ^1S350 C2-450L S350 C2-450L", true}},
    };
    // Swapping S350 and S175 is expected to change the key across a crossing or a change of level,
    // but not on one shared raised level.
    for (const auto& pair : pairs)
        EXPECT_EQ(Key(pair[0].Loop) == Key(pair[1].Loop), pair[0].Same) << pair[0].What;
}

} // namespace
