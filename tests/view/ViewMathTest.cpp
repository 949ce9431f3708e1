/*
 * Checks the panel's view arithmetic: its defaults, the world-to-screen mapping and its inverse,
 * grid snapping, the zoom slider and the zoom and grid text fields, and the pointer read-out. It
 * also checks the zoom and offset that fit a drawn extent on screen, with world units in
 * centimetres.
 */
#include "view/ViewMath.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<P_PANEL> Panel(int width, int height, float zoom, ViewOffset offset) {
    auto panel = std::make_unique<P_PANEL>();
    panel->SetSize(width, height);
    panel->Zoom = zoom;
    panel->Offset = offset;
    return panel;
}

} // namespace

TEST(ViewMath, PanelDefaults) {
    P_PANEL panel;
    EXPECT_EQ(panel.Zoom, 1.0f);
    EXPECT_TRUE(panel.Filled && panel.Ruler && panel.Grid && panel.ColorLanes);
    EXPECT_FALSE(panel.ShowPoints || panel.ShowOutOfStock || panel.ColorOutOfStock ||
                 panel.ShowPartCodes);
    EXPECT_EQ(panel.GridX, 10.0f);
    EXPECT_EQ(panel.View.SelectedColor, RGB_BLUE);
    EXPECT_EQ(panel.View.FirstLaneColor, RGB_SILVER);
    EXPECT_EQ(panel.View.SelectionFirst, -1);
    EXPECT_TRUE(panel.View.BlitWhenDone);
    EXPECT_FALSE(panel.View.UseBitmap);
}

TEST(ViewMath, WorldToScreenAndBack) {
    auto panel = Panel(800, 600, 2.0f, {10, -4});
    // For x, CentreX 400 + Offset.X 10 + 5 × zoom 2 = 420; for y, 300 − 4 + 10 = 306, so screen y
    // grows with world y.
    EXPECT_EQ(WorldToScreenX(*panel, 5), 420.0f);
    EXPECT_EQ(WorldToScreenY(*panel, 5), 306.0f);
    const WorldPoint world = ScreenToWorld(*panel, 420, 306);
    EXPECT_FLOAT_EQ(world.X, 5);
    EXPECT_FLOAT_EQ(world.Y, 5);
    // The centre is half the size in whole pixels: 801 and 601 give 400 and 300.
    panel->SetSize(801, 601);
    EXPECT_EQ(panel->CentreX, 400);
    EXPECT_EQ(panel->CentreY, 300);
    // PrepareView copies the mapping into View: the origin is centre plus offset (410, 296) and
    // the scale is the zoom.
    panel->PrepareView();
    EXPECT_EQ(panel->View.OriginX, 410.0f);
    EXPECT_EQ(panel->View.OriginY, 296.0f);
    EXPECT_EQ(panel->View.Scale, 2.0f);
}

TEST(ViewMath, SnapToGridRoundsHalvesAwayFromZero) {
    auto panel = Panel(800, 600, 1.0f, {});
    // The default spacing is 10: 14.9 goes to 10 and 15.0, a half, goes to 20, mirrored below
    // zero. The non-metric spacing is 2.54 times as large, 25.4, so 12.7 and −38.1 are halves that
    // round outward.
    const struct {
        bool Metric;
        float X, Y, SnappedX, SnappedY;
    } cases[] = {{true, 14.9f, 15.0f, 10, 20},
                 {true, -15.0f, -14.9f, -20, -10},
                 {true, 0.0f, 4.99f, 0, 0},
                 {false, 12.7f, 12.6f, 25.4f, 0},
                 {false, -38.1f, 1, -50.8f, 0}};
    for (const auto& c : cases) {
        float x = c.X, y = c.Y;
        SnapToGrid(*panel, c.Metric, x, y);
        EXPECT_NEAR(x, c.SnappedX, 1e-4) << c.X;
        EXPECT_NEAR(y, c.SnappedY, 1e-4) << c.Y;
    }
    panel->Grid = false;
    float x = 14.9f, y = 3;
    SnapToGrid(*panel, true, x, y);
    EXPECT_EQ(x, 14.9f);
}

// Each axis snaps to its own spacing: a swap of the two would pass square grids.
TEST(ViewMath, SnapToGridKeepsEachAxisToItsOwnSpacing) {
    auto panel = Panel(800, 600, 1.0f, {});
    // With spacings 4 by 25, 13.9 is 3.475 steps of 4 and 0.556 steps of 25, giving 12 and 25. The
    // non-metric spacings of 10.16 and 63.5 each take one step.
    panel->GridX = 4;
    panel->GridY = 25;
    const struct {
        bool Metric;
        float X, Y, SnappedX, SnappedY;
    } cases[] = {{true, 13.9f, 13.9f, 12, 25},
                 {true, -6.1f, -37.6f, -8, -50},
                 {false, 11.0f, 40.0f, 4 * 2.54f, 25 * 2.54f}};
    for (const auto& c : cases) {
        float x = c.X, y = c.Y;
        SnapToGrid(*panel, c.Metric, x, y);
        EXPECT_NEAR(x, c.SnappedX, 1e-4) << c.X;
        EXPECT_NEAR(y, c.SnappedY, 1e-4) << c.Y;
    }
}

TEST(ViewMath, ZoomBarAndFields) {
    // The three slider points lie on 0.2 + 0.075 × position.
    EXPECT_FLOAT_EQ(ZoomFromBar(1), 0.275f);
    EXPECT_FLOAT_EQ(ZoomFromBar(24), 2.0f);
    EXPECT_FLOAT_EQ(ZoomFromBar(48), 3.8f);
    EXPECT_EQ(FormatZoom(3.8f), " 3.8000");
    EXPECT_EQ(FormatZoom(12.5f), " 12.5000");
    EXPECT_FLOAT_EQ(*ParseZoomEntry("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(*ParseZoomEntry(" 0.01"), 0.01f);
    // Only positive numbers are accepted, with a leading space allowed; zero, negatives, text and
    // blanks give no value.
    for (const char* refused : {"0", "-1", "abc", "", " ", "0.0"})
        EXPECT_FALSE(ParseZoomEntry(refused).has_value()) << refused;
}

TEST(ViewMath, GridSpacingEntries) {
    EXPECT_FLOAT_EQ(*ParseGridEntry("2.54"), 2.54f);
    EXPECT_FLOAT_EQ(*ParseGridEntry("0.1"), 0.1f);
    // 0.1 passes and 0.05 is refused, so the smallest spacing lies between them. Grid text has no
    // leading space, unlike zoom text.
    for (const char* refused : {"0.05", "abc", "", "-3"})
        EXPECT_FALSE(ParseGridEntry(refused).has_value()) << refused;
    EXPECT_EQ(FormatGridSpacing(10.0f), "10.0000");
    EXPECT_EQ(FormatGridSpacing(0.1f), "0.1000");
}

TEST(ViewMath, PointerPositionTexts) {
    auto panel = Panel(800, 600, 2.0f, {});
    // At zoom 2 the panel centre (400, 300) is the world origin, and 200 pixels right of and above
    // it is 100 cm, shown as 1 and −1 m. There is no distance text without an active distance
    // state.
    PointerTexts texts = PointerPositionTexts(*panel, true, DistanceState{}, 400, 300);
    EXPECT_EQ(texts.Position, "( 0.0000, 0.0000) m");
    EXPECT_EQ(texts.Distance, "");
    texts = PointerPositionTexts(*panel, true, DistanceState{}, 600, 100);
    EXPECT_EQ(texts.Position, "( 1.0000, -1.0000) m");
    // Feet are centimetres divided by 30.48: 30 gives 0.9843, 40 gives 1.3123, and the 50 cm
    // distance gives 1.6404.
    texts = PointerPositionTexts(*panel, false, DistanceState{true, 400, 300}, 460, 380);
    // 30 by 40 cm from the origin: 50 cm.
    EXPECT_EQ(texts.Position, "( 0.9843, 1.3123) ft");
    EXPECT_EQ(texts.Distance, "1.6404 ft");
}

TEST(ViewMath, CentreAndZoom) {
    auto panel = Panel(800, 600, 3.0f, {50, 60});
    const WorldExtent drawn{100, 100, 500, 200, false}; // 400 x 100 cm
    // A 400 × 100 extent on an 800 × 600 panel takes the smaller ratio, 800 / 400 = 2, times 0.98.
    EXPECT_FLOAT_EQ(*FitZoom(*panel, drawn), 2.0f * 0.98f);
    EXPECT_FALSE(FitZoom(*panel, WorldExtent{}).has_value());
    EXPECT_FALSE(FitZoom(*panel, WorldExtent{5, 5, 5, 5, false}).has_value());
    // An extent flat in one direction is fitted by the other: a width of 200 gives 4, and a height
    // of 300 gives 2.
    EXPECT_FLOAT_EQ(*FitZoom(*panel, WorldExtent{10, 50, 210, 50, false}), 4.0f * 0.98f);
    EXPECT_FLOAT_EQ(*FitZoom(*panel, WorldExtent{10, 0, 10, 300, false}), 2.0f * 0.98f);
    // The middle of what is drawn comes to the panel's centre.
    const ViewOffset offset = CentreOffset(drawn, 2.0f);
    // The extent's middle (300, 150) times zoom 2 is (600, 300), negated.
    EXPECT_FLOAT_EQ(offset.X, -600.0f);
    EXPECT_FLOAT_EQ(offset.Y, -300.0f);
}

// The screen's Centre and Zoom: a margin all round and the ruler's band on
// the left and at the top; what is drawn in the middle of what is left.
TEST(ViewMath, ScreenFitLeavesTheMarginAndTheRuler) {
    for (const bool ruler : {false, true}) {
        auto panel = Panel(800, 600, 3.0f, {50, 60});
        panel->Ruler = ruler;
        const WorldExtent drawn{100, 100, 500, 200, false}; // 400 x 100 cm
        const auto frame = ScreenFit(*panel, drawn);
        ASSERT_TRUE(frame.has_value());
        // The ruler band widens the left and top margins alike. The zoom fills the remaining
        // width, because this wide extent runs out of width first.
        const int left = FIT_MARGIN_PIXELS + (ruler ? RULER_BAND_PIXELS : 0);
        const float room = 800.0f - left - FIT_MARGIN_PIXELS;
        EXPECT_FLOAT_EQ(frame->Zoom, room / 400.0f);
        // The drawn extent's left and right edges on the screen.
        const float x0 = panel->CentreX + frame->Offset.X + 100 * frame->Zoom;
        const float x1 = panel->CentreX + frame->Offset.X + 500 * frame->Zoom;
        EXPECT_NEAR(x0, left, 0.01f);
        EXPECT_NEAR(x1, 800 - FIT_MARGIN_PIXELS, 0.01f);
        const float y0 = panel->CentreY + frame->Offset.Y + 100 * frame->Zoom;
        const float y1 = panel->CentreY + frame->Offset.Y + 200 * frame->Zoom;
        EXPECT_NEAR((y0 + y1) / 2, left + (600.0f - left - FIT_MARGIN_PIXELS) / 2, 0.01f);
    }
    auto tiny = Panel(20, 20, 1.0f, {0, 0});
    EXPECT_FALSE(ScreenFit(*tiny, WorldExtent{0, 0, 10, 10, false}).has_value());
    // One pixel of room between the margins is still room.
    auto low = Panel(800, 2 * FIT_MARGIN_PIXELS + 1, 1.0f, {0, 0});
    // The ruler is off so that its band does not take the single pixel of room.
    low->Ruler = false;
    EXPECT_TRUE(ScreenFit(*low, WorldExtent{0, 0, 10, 10, false}).has_value());
    auto panel = Panel(800, 600, 1.0f, {0, 0});
    EXPECT_FALSE(ScreenFit(*panel, WorldExtent{}).has_value());
    // Flat in one direction, however short in the other, is fitted by that one.
    EXPECT_TRUE(ScreenFit(*panel, WorldExtent{0, 0, 0.5f, 0, false}).has_value());
    EXPECT_TRUE(ScreenFit(*panel, WorldExtent{0, 0, 0, 0.5f, false}).has_value());
}
