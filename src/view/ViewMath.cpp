/*
 * Maps between world centimetres and panel pixels through the panel's zoom, centre and offset, and
 * snaps points to the grid. It turns slider positions and typed text into zoom and grid values and
 * formats them for the fields. It builds the pointer and distance read-outs, and works out zooms
 * and offsets that bring a drawn extent into view. The functions keep no state of their own: each
 * reads a P_PANEL, and ScreenFit builds on CentreOffset.
 */
#include "ViewMath.h"

#include "base/TextValues.h"
#include "base/UiText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float CM_PER_INCH = 2.54f;
constexpr double METRES_PER_CM = 0.01;
constexpr double FEET_PER_CM = 0.03280839895013123;

// Adds half a spacing in the value's own direction and truncates, so halves go away from zero.
// With spacing 1: 1.5 gives 2, -1.5 gives -2, 1.4 gives 1.
float Snap(float value, float spacing) {
    const float shifted = value >= 0 ? value + spacing / 2 : value - spacing / 2;
    return std::trunc(shifted / spacing) * spacing;
}

// The typed text as a number, when it holds one.
std::optional<double> Number(const std::string& text) {
    // Blank or whitespace-only text is no number.
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return std::nullopt;
    const double value = ParseDouble(text);
    // Text without any digit is refused whatever ParseDouble makes of it, and so is an infinite or
    // NaN result.
    const bool hasDigit = text.find_first_of("0123456789") != std::string::npos;
    return hasDigit && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

// Scales by the zoom, then shifts by the panel's origin.
float WorldToScreenX(const P_PANEL& panel, float x) {
    return x * panel.Zoom + panel.OriginX();
}
float WorldToScreenY(const P_PANEL& panel, float y) {
    return y * panel.Zoom + panel.OriginY();
}

// Takes off the panel centre and the offset, then divides by the zoom.
WorldPoint ScreenToWorld(const P_PANEL& panel, float sx, float sy) {
    return {(sx - panel.CentreX - panel.Offset.X) / panel.Zoom,
            (sy - panel.CentreY - panel.Offset.Y) / panel.Zoom};
}

void SnapToGrid(const P_PANEL& panel, bool metric, float& x, float& y) {
    if (!panel.Grid)
        return;
    // Imperial grid spacings are in inches and are turned into world centimetres, so GridX 1 snaps
    // to 2.54 cm.
    const float unit = metric ? 1.0f : CM_PER_INCH;
    x = Snap(x, panel.GridX * unit);
    y = Snap(y, panel.GridY * unit);
}

float ZoomFromBar(int position) {
    // Position 1 gives 0.275, 24 gives 2.0 and 48 gives 3.8.
    return position * ZOOM_BAR_STEP + 0.2f;
}

float DefineZoomFromBar(int position) {
    // Position 1 gives 1.5, 24 gives 13.0 and 48 gives 25.0.
    return position * 0.5f + 1.0f;
}

std::string FormatZoom(float zoom) {
    return " " + FormatFixed(zoom, 4);
}

std::optional<float> ParseZoomEntry(const std::string& text) {
    const std::optional<double> value = Number(text);
    // Zero and negative zooms are refused here, so a later division by the zoom never meets them
    // from this entry.
    if (!value || *value <= 0)
        return std::nullopt;
    return static_cast<float>(*value);
}

std::string FormatGridSpacing(float spacing) {
    return FormatFixed(spacing, 4);
}

std::optional<float> ParseGridEntry(const std::string& text) {
    const double value = ParseDouble(text);
    // The negated comparison also refuses NaN, since NaN >= 0.1 is false. For example, "0.05"
    // gives none and "0.1" gives 0.1.
    if (!(value >= MIN_GRID_SPACING) || !std::isfinite(value))
        return std::nullopt;
    return static_cast<float>(value);
}

PointerTexts PointerPositionTexts(const P_PANEL& panel, bool metric, const DistanceState& distance,
                                  int sx, int sy) {
    float x, y;
    // While measuring, the pixels from the measuring origin divided by the zoom give the vector
    // from that origin, and the distance is that vector's length.
    if (distance.Active) {
        x = (sx - distance.OriginX) / panel.Zoom;
        y = (sy - distance.OriginY) / panel.Zoom;
    } else {
        const WorldPoint world =
            ScreenToWorld(panel, static_cast<float>(sx), static_cast<float>(sy));
        x = world.X;
        y = world.Y;
    }
    // Converts world centimetres for display: 100 cm shows as 1.0000 m, or as 3.2808 ft.
    const double factor = metric ? METRES_PER_CM : FEET_PER_CM;
    // Filled keys: the window shows the numbers with the language's separator
    // and a language with a decimal comma parts the coordinates otherwise.
    PointerTexts texts;
    texts.Position = Texts::Fill(metric ? Texts::Mark("( %1, %2) m") : Texts::Mark("( %1, %2) ft"),
                                 {FormatFixed(x * factor, 4), FormatFixed(y * factor, 4)});
    if (distance.Active)
        texts.Distance =
            Texts::Fill(metric ? Texts::Mark("%1 m") : Texts::Mark("%1 ft"),
                        {FormatFixed(std::sqrt(double(x) * x + double(y) * y) * factor, 4)});
    return texts;
}

std::optional<float> FitZoom(const P_PANEL& panel, const WorldExtent& drawn) {
    const float width = drawn.Width(), height = drawn.Height();
    // The negated tests also treat NaN sizes as no size. A line that has length in only one
    // direction still fits.
    if (drawn.Empty || (!(width > 0) && !(height > 0)))
        return std::nullopt;
    // What is flat in one direction is fitted by the other.
    const float fx = width > 0 ? static_cast<float>(panel.Width) / width : HUGE_VALF;
    const float fy = height > 0 ? static_cast<float>(panel.Height) / height : HUGE_VALF;
    return std::min(fx, fy) * 0.98f;
}

ViewOffset CentreOffset(const WorldExtent& drawn, float zoom) {
    // The middle of the extent, scaled and negated. MinX 100, width 200 and zoom 2 give an X of
    // -400.
    return {-(drawn.MinX + drawn.Width() / 2) * zoom, -(drawn.MinY + drawn.Height() / 2) * zoom};
}

std::optional<ScreenFrame> ScreenFit(const P_PANEL& panel, const WorldExtent& drawn) {
    // The ruler band sits on the left and top, so with the ruler these margins are 26 pixels and
    // the right and bottom ones are 12.
    const int left = FIT_MARGIN_PIXELS + (panel.Ruler ? RULER_BAND_PIXELS : 0);
    const int top = left, right = FIT_MARGIN_PIXELS, bottom = FIT_MARGIN_PIXELS;
    const float width = drawn.Width(), height = drawn.Height();
    const int roomX = panel.Width - left - right, roomY = panel.Height - top - bottom;
    // A panel too small for its margins has no room and gives none.
    if (drawn.Empty || (!(width > 0) && !(height > 0)) || roomX <= 0 || roomY <= 0)
        return std::nullopt;
    const float fx = width > 0 ? roomX / width : HUGE_VALF;
    const float fy = height > 0 ? roomY / height : HUGE_VALF;
    ScreenFrame frame;
    frame.Zoom = std::min(fx, fy);
    // The middle of what is drawn comes to the middle of the free room.
    const ViewOffset centred = CentreOffset(drawn, frame.Zoom);
    // Moves from the panel centre to the middle of the free room. For an 800-pixel panel with the
    // ruler shown and CentreX 400, the room is 762, and 26 + 381 - 400 shifts the view by 7
    // pixels.
    frame.Offset = {centred.X + (left + roomX / 2.0f - panel.CentreX),
                    centred.Y + (top + roomY / 2.0f - panel.CentreY)};
    return frame;
}
