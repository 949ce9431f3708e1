#include "report/SideView.h"
#include "defs/DefinitionsFile.h"
#include "design/LayoutText.h"
#include "report/SupportsHtml.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// S132SPORT tracks laid from text, side by side so that none is over another.
struct SideViewFixture : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design;

    SideViewFixture() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        Design = std::make_unique<T_DESIGN>(&EmptyDef);
        Design->SetDesignBrand(Library->FindBrand("S132SPORT"));
    }
    int Lay(const std::string& text, float x = 0) {
        T_TRACK& track = *Design->AllocateTrack();
        track.X = x;
        for (const T_PART& part : ReadLayoutText(*Design->Brand, text).Parts)
            track.InsertCopyAfter(nullptr, part);
        return Design->SlotOf(&track);
    }
    SideView Of(int slot) { return SideViewOf(*Design, slot, DefaultHeightsFor(*Design->Brand)); }
};

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST_F(SideViewFixture, TheCsvHoldsEachPartsEndsOnBothLanes) {
    Lay("S350");
    const int slot = Lay("S350 C2-450R^1 S350^2", 100);
    const std::string csv = SideViewCsv(Of(slot));
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "lane,distance_cm,height_mm,gradient_percent,part");
    // Lane 1 is inside on a right curve: 19.87 cm against lane 2's 26.00.
    for (const char* row :
         {"\n1,0.00,0.00,3.57,1\n", "\n1,35.00,12.50,3.57,1\n", "\n1,35.00,12.50,12.58,2\n",
          "\n1,54.87,37.50,12.58,2\n", "\n2,61.00,37.50,3.57,3\n", "\n2,96.00,50.00,3.57,3\n"})
        EXPECT_NE(csv.find(row), std::string::npos) << row << csv;
    EXPECT_EQ(Count(csv, "\n"), 13u);
}

// A closed track ramps across its start as at any joint; an open one starts
// at its first part's level.
TEST_F(SideViewFixture, AClosedTrackRampsAcrossItsStart) {
    const int closed = Lay("S350^2 4*C2-450R S350 4*C2-450R");
    const int open = Lay("S350^2 4*C2-450R S350 3*C2-450R", 200);
    ASSERT_FALSE(Of(closed).Profile.Parts.empty());
    EXPECT_FLOAT_EQ(Of(closed).Profile.Parts.front().StartMm, 25.0f);
    EXPECT_FLOAT_EQ(Of(open).Profile.Parts.front().StartMm, 50.0f);
}

// Comfortable green and solid, steep orange, too steep red (both dashed);
// a bridge too low is marked with its gap; the words are the caller's.
TEST_F(SideViewFixture, ThePictureColoursTheClimbsAndMarksLowBridges) {
    const int flat = Lay("S350 S350");
    const int ramp = Lay("S350 S350^1 S350^3", 100);
    const int over = Lay("S350^2", 0);
    const std::string level = SideViewSvg(Of(flat), 600, 200);
    EXPECT_EQ(Count(level, "stroke=\"#2e7d32\""), 5u);       // two parts, two lanes, the legend
    EXPECT_EQ(Count(level, "stroke-dasharray=\"6 3\""), 2u); // the legend's steep ones
    EXPECT_NE(level.find(">track 1, 0.70 m<"), std::string::npos);
    EXPECT_NE(level.find(">up to 6.0 %<"), std::string::npos);
    EXPECT_NE(level.find(">over 10.0 %, too steep<"), std::string::npos);
    EXPECT_NE(level.find("40.0 mm &lt; 60.0 mm"), std::string::npos) << level;
    // The mark stands at the middle of the part under the bridge: 17.5 cm
    // along 70 cm drawn 504 px wide from x = 48.
    EXPECT_NE(level.find("<line x1=\"174.0\" y1=\"48\" x2=\"174.0\""), std::string::npos) << level;

    const std::string climb =
        SideViewSvg(Of(ramp), 600, 200, {"Strecke %1 (%2 m)", "bis %1 %", "über %1 %", "zu steil"});
    // Each colour once more in the legend.
    EXPECT_EQ(Count(climb, "stroke=\"#2e7d32\""), 3u); // 3.6 %
    EXPECT_EQ(Count(climb, "stroke=\"#d00000\""), 3u); // 10.7 %
    EXPECT_EQ(Count(climb, "stroke=\"#ef8f00\""), 3u); // 7.1 %
    EXPECT_EQ(Count(climb, "stroke-dasharray=\"6 3\""), 6u);
    EXPECT_NE(climb.find(">Strecke 2 (1.05 m)<"), std::string::npos);
    EXPECT_NE(climb.find(">über 6.0 %<"), std::string::npos);
    // A line at every level up to the highest road, 75 mm.
    for (const char* level : {">2.5 cm<", ">5.0 cm<", ">7.5 cm<"})
        EXPECT_NE(climb.find(level), std::string::npos) << level;
    EXPECT_EQ(climb.find(">10.0 cm<"), std::string::npos);
    // The highest road fills the height: its level's line lies in the upper
    // third of the 200 px picture (text drawn 4 px under it).
    const size_t label = climb.rfind("<text", climb.find(">7.5 cm<"));
    const size_t y = climb.find("y=\"", label) + 3;
    EXPECT_LT(std::stof(climb.substr(y)), 200.0f / 3 + 4) << climb.substr(label, 60);
    EXPECT_EQ(Of(over).TooLow.size(), 1u);
}

TEST(SupportsHtml, ARowPerHeightInTheUsersSeparatorNothingWhenFlat) {
    TrackListUnits units;
    units.DecimalPoint = ',';
    EXPECT_EQ(SupportsHtml({}, units), "");
    const std::string html = SupportsHtml({{12.5f, 4}, {50, 2}}, units);
    EXPECT_NE(html.find("<H3>Supports to buy</H3>"), std::string::npos) << html;
    EXPECT_NE(html.find("<TD>1,3 cm</TD><TD align=right>4</TD>"), std::string::npos) << html;
    EXPECT_NE(html.find("<TD>5,0 cm</TD><TD align=right>2</TD>"), std::string::npos) << html;
    EXPECT_LT(html.find("1,3 cm"), html.find("5,0 cm"));
}
