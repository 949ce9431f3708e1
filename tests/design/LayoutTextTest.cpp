#include "design/LayoutText.h"
#include "TestLibrary.h"
#include "defs/DefinitionsFile.h"

#include <gtest/gtest.h>

namespace {

// The test brand T (straight S, curve C, lane swap X) and codes that end in
// a turn's letter: a curve "CL" beside the curve "C", a straight "SR".
struct LayoutTextFixture : ::testing::Test {
    TestLibrary Lib;
    L_PARTDEF* CL = Lib.Part("CL", PT_Curve, 30, 40, false);
    L_PARTDEF* SR = Lib.Part("SR", PT_Straight, 10, 10, false);

    LayoutTextFixture() { CL->CurveAngle = 180; }
    LayoutTextResult Read(const std::string& text) { return ReadLayoutText(*Lib.Brand, text); }
    // Code, turn, height and kerbs of every part read, "?" for an error.
    std::string Shape(const std::string& text) {
        const LayoutTextResult result = Read(text);
        if (!result.Error.empty())
            return "?";
        std::string shape;
        for (const T_PART& part : result.Parts) {
            shape += part.Def->Code;
            shape += (part.Status & PS_LEFT) ? "<" : (part.Status & PS_RIGHT) ? ">" : "";
            if (part.Height)
                shape += "^" + std::to_string(part.Height);
            if (part.Status & PS_INNER_BORDER)
                shape += "i";
            if (part.Status & PS_OUTER_BORDER)
                shape += "o";
            shape += ' ';
        }
        return shape;
    }
};

} // namespace

TEST_F(LayoutTextFixture, ValidTextsLayTheirParts) {
    const struct {
        const char* Text;
        const char* Parts;
    } cases[] = {
        {"S C", "S C> "},                           // a curve without a turn turns right
        {"  S,C  ,, S ", "S C> S "},                // spaces and commas
        {"CL", "C< "},                              // a trailing turn on a curve's code
        {"CLR", "CL> "},                            // the code CL, turned right
        {"SR", "SR "},                              // a straight's code that ends in R
        {"cl s", "C< S "},                          // any case
        {"3*S 2*CL", "S S S C< C< "},               // counts
        {"CL C C", "C< C< C< "},                    // a curve turns as the one before
        {"S^2 C^-1 S^+1", "S^2 C>^-1 S^1 "},        // heights
        {"S/I S/O C/IO CR/OI", "Si So C>io C>io "}, // kerbs
        {"2*CR^3/O", "C>^3o C>^3o "},
        {"X", "X "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shape(c.Text), c.Parts) << c.Text;
}

// Every error names the token and where it stands, and nothing is read.
TEST_F(LayoutTextFixture, EachErrorNamesTheTokenAndItsPosition) {
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"S Q9 C", "Unknown part code Q9 (token 2 at character 3) in T."},
        {"C L", "Unknown part code L (token 2 at character 3) in T."}, // a turn needs its code
        {"S SL", "S is not a curve and takes no L or R (token 2 at character 3)."},
        {"0*S",
         "Malformed count in 0*S (token 1 at character 1): write N*CODE with N from 1 to 2000."},
        {"S x*C",
         "Malformed count in x*C (token 2 at character 3): write N*CODE with N from 1 to 2000."},
        {"*S",
         "Malformed count in *S (token 1 at character 1): write N*CODE with N from 1 to 2000."},
        {"2001*S",
         "Malformed count in 2001*S (token 1 at character 1): write N*CODE with N from 1 to 2000."},
        {"S^",
         "Malformed height in S^ (token 1 at character 1): write ^H with H from -128 to 127."},
        {"S^1.5",
         "Malformed height in S^1.5 (token 1 at character 1): write ^H with H from -128 to 127."},
        {"S^128",
         "Malformed height in S^128 (token 1 at character 1): write ^H with H from -128 to 127."},
        {"S/X", "Malformed kerbs in S/X (token 1 at character 1): write /I, /O or /IO."},
        {"S/II", "Malformed kerbs in S/II (token 1 at character 1): write /I, /O or /IO."},
        {"1999*S 2*C", "More than 2000 parts: a track holds no more (token 2 at character 8)."},
        {" , ", "Nothing to lay: type part codes such as S350 C2-450L."},
    };
    for (const auto& c : cases) {
        const LayoutTextResult result = Read(c.Text);
        EXPECT_EQ(result.Error, c.Message) << c.Text;
        EXPECT_TRUE(result.Parts.empty()) << c.Text;
    }
}

// A track written as text and read again is the same parts, runs counted.
TEST_F(LayoutTextFixture, ATrackWrittenAsTextReadsBackTheSame) {
    T_TRACK track;
    track.Initialise(&Lib.EmptyDef);
    EXPECT_EQ(TrackText(track), "");
    track.PartCount = 0;
    const T_PART parts[] = {{0, 0, Lib.S},
                            {0, 0, Lib.S},
                            {0, PS_LEFT, Lib.C},
                            {0, PS_LEFT, CL},
                            {2, PS_RIGHT, Lib.C},
                            {-1, PS_INNER_BORDER, SR},
                            {0, PS_RIGHT | PS_OUTER_BORDER, Lib.C},
                            {0, 0, Lib.X}};
    for (const T_PART& part : parts)
        track.Parts[track.PartCount++] = part;
    const std::string text = TrackText(track);
    EXPECT_EQ(text, "2*S CL CLL CR^2 SR^-1/I CR/O X");
    const LayoutTextResult back = Read(text);
    ASSERT_EQ(back.Error, "");
    ASSERT_EQ(back.Parts.size(), std::size(parts));
    for (size_t i = 0; i < back.Parts.size(); ++i) {
        EXPECT_EQ(back.Parts[i].Def, parts[i].Def) << i;
        EXPECT_EQ(back.Parts[i].Status, parts[i].Status) << i;
        EXPECT_EQ(back.Parts[i].Height, parts[i].Height) << i;
    }
}

// The figure-eight of the shipped 1:32 system through its one X piece.
TEST(LayoutTextShipped, TheFigureEightThroughTheCrossingReads) {
    L_DEFINITIONS library;
    LoadDefinitions(library, VIRELDO_DATA);
    L_BRAND& brand = *library.FindBrand("S132SPORT");
    const LayoutTextResult eight = ReadLayoutText(
        brand, "X350A S078 C2-900L C1-450L S078 S088 C1-450L C2-900L S078 X350B S078, 2*C2-450R");
    ASSERT_EQ(eight.Error, "");
    ASSERT_EQ(eight.Parts.size(), 13u);
    EXPECT_EQ(eight.Parts[0].Def, brand.FindCode("X350A"));
    EXPECT_EQ(eight.Parts[2].Status, PS_LEFT);
    EXPECT_EQ(eight.Parts[12].Def, brand.FindCode("C2-450"));
    EXPECT_EQ(eight.Parts[12].Status, PS_RIGHT);
}
