/*
 * Draws the shapes of a freehand drawing through a view's world-to-screen mapping and measures
 * what they cover in the world. DrawShape maps the stored points once, picks the colour, sets the
 * pen width for the shape and restores it afterwards, then dispatches on the kind. Each helper
 * draws on the raster bitmap when the view uses one, else on the draw canvas. ShapeExtent and
 * DrawingExtent give world boxes that include half of each pen and, for texts, the size of the
 * text as measured.
 */
#include "FreehandRender.h"

#include "Primitives.h"
#include "base/TextValues.h"
#include "freehand/Freehand.h"
#include "toolkit/Colors.h"
#include "toolkit/DrawCanvas.h"
#include "toolkit/RasterBitmap.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <array>

namespace {

constexpr int VERTEX_MARK = 3;

struct ShapePoints {
    int Count = 0;
    // The extra slot holds the copy of the first point that is appended to close an outline.
    std::array<PixelPoint, MAX_POINTS + 1> Points; // the points and a closing one
};

PixelPoint Transform(const P_VIEW& view, float x, float y, bool mirrored) {
    const ScreenPoint p = WorldToScreen(view, mirrored ? -x : x, y);
    return {p.X, p.Y};
}

// Selected shapes show the selected colour; pure red and green follow the lane
// colours (so silkscreen lane marks follow crossovers); under monochrome
// printing red, green and silver become white or black.
Rgb ShapeColor(const F_SHAPE& shape, const P_VIEW& view, Rgb blackAs) {
    if (&shape == view.SelectedShape)
        return view.SelectedColor;
    // A stored colour of 0 is black, so it takes blackAs.
    const Rgb c = shape.Color == 0 ? blackAs : RgbFromStored(shape.Color);
    if (view.Monochrome() && (c == RGB_RED || c == RGB_GREEN || c == RGB_SILVER))
        return view.Filled ? RGB_WHITE : RGB_BLACK;
    return PrintingColour(shape.Color, blackAs, view.FirstLaneColor, view.SecondLaneColor);
}

void DrawText(const F_SHAPE& shape, P_VIEW& view, PixelPoint at, Rgb c) {
    const int pixels = TextPixelSize(shape.TextSize, view.Scale);
    if (view.UseBitmap) {
        view.Bitmap->SetFont(DRAWING_FONT, pixels);
        view.Bitmap->Text(at.X, at.Y, shape.Text, c);
        return;
    }
    DrawCanvas& canvas = *view.Canvas;
    canvas.SetFontPixels(DRAWING_FONT, pixels, c);
    canvas.SetBrush(RGB_WHITE);
    // A clear brush draws the text without a background; it is turned back off so later fills on
    // the same canvas are not left transparent.
    canvas.SetBrushClear(true);
    canvas.Text(at.X, at.Y, shape.Text);
    canvas.SetBrushClear(false);
}

void DrawEllipse(P_VIEW& view, PixelPoint a, PixelPoint b, Rgb c) {
    if (view.UseBitmap) {
        view.Bitmap->Ellipse(a.X, a.Y, b.X, b.Y, c, RASTER_ALPHA);
        return;
    }
    view.Canvas->SetPen(c);
    view.Canvas->SetBrush(c);
    view.Canvas->Ellipse(a.X, a.Y, b.X, b.Y);
}

// A polygon or filled rectangle: filled when the view fills, else outlined.
void DrawArea(P_VIEW& view, ShapePoints& points, Rgb c) {
    if (view.Filled) {
        if (view.UseBitmap) {
            // Raster fill over the points, outline left open at the last point.
            FilledPolygon(view, points.Points.data(), points.Count, c, c);
        } else {
            view.Canvas->SetPen(c);
            view.Canvas->SetBrush(c);
            view.Canvas->Polygon(points.Points.data(), points.Count);
        }
        return;
    }
    // Closing the outline changes the caller's buffer and adds a point, which is why DrawShape
    // passes a copy.
    points.Points[points.Count++] = points.Points[0];
    OpenPolyline(view, points.Points.data(), points.Count, c, RASTER_ALPHA);
}

void RectangleCorners(const F_SHAPE& shape, const P_VIEW& view, bool mirrored, ShapePoints& out) {
    const F_POINT a = shape.Points[0], b = shape.Points[1];
    out.Count = 0;
    // The corners go round the rectangle, not across it. Each one is mapped from world coordinates
    // separately, so a rotated or mirrored rectangle keeps its true shape on screen.
    for (const F_POINT& corner : {a, F_POINT{a.X, b.Y}, b, F_POINT{b.X, a.Y}})
        out.Points[out.Count++] = Transform(view, corner.X, corner.Y, mirrored);
}

void VertexMarks(P_VIEW& view, const ShapePoints& points) {
    for (int i = 0; i < points.Count; ++i) {
        const PixelPoint p = points.Points[i];
        const int d = VERTEX_MARK;
        // A blue square of 7 by 7 pixels, at full alpha, round each vertex.
        const PixelPoint square[5] = {{p.X - d, p.Y - d},
                                      {p.X + d, p.Y - d},
                                      {p.X + d, p.Y + d},
                                      {p.X - d, p.Y + d},
                                      {p.X - d, p.Y - d}};
        OpenPolyline(view, square, 5, RGB_BLUE, 255);
    }
}

} // namespace

int TextPixelSize(int32_t textSize, double pixelsPerCm) {
    // For example, size 10 at 40 pixels per cm gives 10 × 40 × 0.5 = 200 pixels, truncated.
    return TruncToInt32(textSize * pixelsPerCm * TEXT_FONT_CM_PER_SIZE);
}

void DrawShape(const F_SHAPE& shape, P_VIEW& view, bool mirrored, Rgb blackAs) {
    ShapePoints points;
    for (int i = 0; i < shape.PointCount; ++i)
        points.Points[points.Count++] =
            Transform(view, shape.Points[i].X, shape.Points[i].Y, mirrored);
    const Rgb c = ShapeColor(shape, view, blackAs);
    const int previousWidth = CanvasPenWidth(view);
    // When printing, a one-unit pen is widened to 2.
    SetCanvasPenWidth(view, view.Printing && shape.PenWidth == 1 ? 2 : shape.PenWidth);
    // The drawing helpers may append to or overwrite this copy, so the mapped points stay
    // unchanged for the vertex marks.
    ShapePoints drawn = points;
    switch (shape.Kind) {
    case SK_Text:
        if (points.Count == 1)
            DrawText(shape, view, points.Points[0], c);
        break;
    case SK_Polyline:
        if (points.Count > 1)
            OpenPolyline(view, points.Points.data(), points.Count, c, RASTER_ALPHA);
        break;
    case SK_Polygon:
        if (points.Count > 1)
            DrawArea(view, drawn, c);
        break;
    case SK_Ellipse:
        if (points.Count == 2)
            DrawEllipse(view, points.Points[0], points.Points[1], c);
        break;
    case SK_Rectangle:
    case SK_FilledRectangle:
        if (points.Count != 2)
            break;
        RectangleCorners(shape, view, mirrored, drawn);
        // A plain rectangle is always outlined. A filled one is outlined too when the view does
        // not fill.
        if (shape.Kind == SK_FilledRectangle && view.Filled) {
            DrawArea(view, drawn, c);
        } else {
            drawn.Points[drawn.Count++] = drawn.Points[0];
            OpenPolyline(view, drawn.Points.data(), drawn.Count, c, RASTER_ALPHA);
        }
        break;
    default:
        break;
    }
    // The previous width is restored before the vertex marks, so the marks use it.
    SetCanvasPenWidth(view, previousWidth);
    if (view.ShowPoints)
        VertexMarks(view, points);
}

WorldExtent ShapeExtent(const F_SHAPE& shape, float penUnitsPerCm) {
    // Text is measured at a hundred pixels to the centimetre, then scaled back.
    constexpr double MEASURE_PIXELS_PER_CM = 100.0;
    WorldExtent extent;
    // Half the pen in world cm: a pen of 4 at 20 units per cm adds 0.1 cm on every side of each
    // point. Texts get no pen margin.
    const float pen = shape.Kind == SK_Text ? 0.0f : shape.PenWidth / penUnitsPerCm / 2;
    for (int i = 0; i < std::min<int>(shape.PointCount, MAX_POINTS); ++i) {
        const F_POINT p = shape.Points[i];
        extent.Add(p.X - pen, p.Y - pen);
        extent.Add(p.X + pen, p.Y + pen);
    }
    if (shape.Kind != SK_Text || shape.PointCount < 1)
        return extent;
    QFont font(DRAWING_FONT);
    // A text of size 2 is measured with a 100-pixel font. Its advance and height divided by 100
    // give centimetres. The pixel size is kept at least 1.
    font.setPixelSize(std::max(TextPixelSize(shape.TextSize, MEASURE_PIXELS_PER_CM), 1));
    const QFontMetricsF metrics(font);
    const QString text = QString::fromLatin1(shape.Text.c_str());
    // The text's box grows from its anchor point towards +x and +y by the measured width and
    // height.
    extent.Add(shape.Points[0].X + metrics.horizontalAdvance(text) / MEASURE_PIXELS_PER_CM,
               shape.Points[0].Y + metrics.height() / MEASURE_PIXELS_PER_CM);
    return extent;
}

WorldExtent DrawingExtent(const F_FREEHAND& layer, float penUnitsPerCm) {
    WorldExtent extent;
    for (int s = 0; s < std::min<int>(layer.ShapeCount, MAX_SHAPES); ++s)
        extent.Add(ShapeExtent(layer.Shapes[s], penUnitsPerCm));
    return extent;
}

void DrawLayer(const F_FREEHAND& layer, P_VIEW& view) {
    for (int i = 0; i < layer.ShapeCount; ++i)
        DrawShape(layer.Shapes[i], view, false);
}
