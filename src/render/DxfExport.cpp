/*
 * Writes the whole layout as an R12 DXF drawing in millimetres at a chosen scale. ExportDxf writes
 * the header with the layout's extent, then the layer, linetype and style tables, then the
 * entities: track parts, the design's freehand drawing and the room, each on its own layers.
 * DxfSink maps world centimetres to millimetres with y turned up. Straight parts and shaped curves
 * become exact lines and arcs, and other parts their outline. All text gathers in a
 * MemoryDxfWriter and reaches the file in one write after the cancel check.
 */
#include "DxfExport.h"

#include "FreehandRender.h"
#include "TrueScale.h"
#include "geometry/PartGeometry.h"

#include "base/TextWriter.h"

#include <charconv>
#include <cmath>
#include <dl_dxf.h>
#include <functional>
#include <memory>
#include <string_view>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int ELLIPSE_SEGMENTS = 72; // R12 has no ellipse entity
constexpr const char* LAYERS[] = {"TRACKS",     "LANE1",    "LANE2", "KERBS",
                                  "SILKSCREEN", "FREEHAND", "ROOM"};
// Paired by index with LAYERS; the layer table writes them in this order after layer "0".
constexpr int LAYER_COLOURS[] = {7, 1, 3, 8, 4, 5, 6};

// dxflib's own writer flushes the file after every value; this one keeps the
// drawing in memory, in the same form, so that it is written in one go (and
// replaces the target only once complete).
class MemoryDxfWriter : public DL_WriterA {
  public:
    // The base writer is given a path, but this class only appends to Text, which Content hands
    // back.
    explicit MemoryDxfWriter(DL_Codes::version version) : DL_WriterA("/dev/null", version) {}
    const std::string& Content() const { return Text; }

    void dxfReal(int gc, double value) const override {
        char digits[64];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
        Value(gc, std::string_view(digits, end.ptr - digits));
        // When the fixed formatting has no point, ".0" goes in before the newline that Value just
        // appended: 5 becomes "5.0", so the value still reads as a real.
        if (std::string_view(digits, end.ptr - digits).find('.') == std::string_view::npos)
            Text.insert(Text.size() - 1, ".0");
    }
    void dxfInt(int gc, int value) const override { Value(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        char digits[16];
        // The digits are upper-cased after formatting, so 255 is written as "FF".
        const auto end =
            std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(value), 16);
        std::string hex(digits, end.ptr);
        for (char& c : hex)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        Value(gc, hex);
    }
    void dxfString(int gc, const char* value) const override { Value(gc, value); }
    void dxfString(int gc, const std::string& value) const override { Value(gc, value); }

  private:
    // Group codes right-aligned in three columns, as dxflib writes them.
    void Value(int gc, std::string_view value) const {
        // Pads group codes to three columns: 8 becomes "  8", 10 becomes " 10", and 100 stays
        // "100". Each code and each value take a line of their own.
        if (gc < 10)
            Text += "  ";
        else if (gc < 100)
            Text += ' ';
        Text += std::to_string(gc);
        Text += '\n';
        Text += value;
        Text += '\n';
    }
    // Mutable because the overridden writer methods are const.
    mutable std::string Text;
};

struct Point2 {
    double X, Y;
};

// Writes entities in millimetres with y turned up; world centimetres in.
class DxfSink {
  public:
    DxfSink(DL_Dxf& dxf, DL_WriterA& writer, double mmPerCm)
        : Dxf(dxf), Writer(writer), MmPerCm(mmPerCm) {}

    void Layer(const char* name) { Current = name; }
    // Both coordinates are scaled by mm per cm and y is negated: at 1:1 mmPerCm is 10, so (3, 2)
    // cm becomes (30, -20) mm.
    Point2 Map(double x, double y) const { return {x * MmPerCm, -y * MmPerCm}; }

    void Line(Point2 a, Point2 b) {
        const Point2 p = Map(a.X, a.Y), q = Map(b.X, b.Y);
        Dxf.writeLine(Writer, DL_LineData(p.X, p.Y, 0, q.X, q.Y, 0), Attributes());
    }
    // The arc about centre from start to end through middle (world points).
    void ArcThrough(Point2 centre, Point2 start, Point2 middle, Point2 end) {
        const Point2 c = Map(centre.X, centre.Y);
        auto angle = [&](Point2 w) {
            const Point2 p = Map(w.X, w.Y);
            // Angles are taken from the mapped points, so they are already y-up, as DXF measures
            // them, and lie in 0..360 degrees.
            double degrees = std::atan2(p.Y - c.Y, p.X - c.X) * 180.0 / PI;
            return degrees < 0 ? degrees + 360.0 : degrees;
        };
        const Point2 s = Map(start.X, start.Y);
        // The radius comes from the start point alone; the end and the middle only choose the
        // angles.
        const double radius = std::hypot(s.X - c.X, s.Y - c.Y);
        double a = angle(start), b = angle(end);
        // DXF arcs run anticlockwise: swap the ends when the middle is not on that way.
        const double span = std::fmod(b - a + 360.0, 360.0);
        // Start 350 and end 10 give a span of 20. A middle at 0 lies 10 into it, so the arc stays.
        // A middle at 180 lies 190 in, so the ends swap and the arc runs from 10 round to 350.
        if (std::fmod(angle(middle) - a + 360.0, 360.0) > span)
            std::swap(a, b);
        Dxf.writeArc(Writer, DL_ArcData(c.X, c.Y, 0, radius, a, b), Attributes());
    }
    void Circle(Point2 centre, double radius) {
        const Point2 c = Map(centre.X, centre.Y);
        Dxf.writeCircle(Writer, DL_CircleData(c.X, c.Y, 0, radius * MmPerCm), Attributes());
    }
    void Text(Point2 at, double heightCm, const std::string& text) {
        const Point2 p = Map(at.X, at.Y);
        Dxf.writeText(Writer,
                      DL_TextData(p.X, p.Y, 0, p.X, p.Y, 0, heightCm * MmPerCm, 1.0, 0, 0, 0, text,
                                  "STANDARD", 0.0),
                      Attributes());
    }

  private:
    // Colour 256 and linetype BYLAYER take colour and linetype from the current layer. Current is
    // layer "0" until Layer is called.
    DL_Attributes Attributes() const { return DL_Attributes(Current, 256, -1, "BYLAYER", 1.0); }
    DL_Dxf& Dxf;
    DL_WriterA& Writer;
    double MmPerCm;
    std::string Current = "0";
};

Point2 At(const PartFrame& frame, double u, double v) {
    return {frame.WorldX(static_cast<float>(u), static_cast<float>(v)),
            frame.WorldY(static_cast<float>(u), static_cast<float>(v))};
}

void StraightStrip(DxfSink& out, const PartFrame& frame, double u0, double u1, double length) {
    const Point2 a = At(frame, u0, 0), b = At(frame, u1, 0), c = At(frame, u1, length),
                 d = At(frame, u0, length);
    out.Line(a, b);
    out.Line(b, c);
    out.Line(c, d);
    out.Line(d, a);
}

void CurveArc(DxfSink& out, const PartFrame& frame, const Arc& arc, double r, int alpha) {
    auto at = [&](int phi) {
        return At(frame, arc.U(static_cast<float>(r), phi), Arc::V(static_cast<float>(r), phi));
    };
    // The middle point is at half the angle, halved in integers, and the centre lies on the part's
    // base line at CentreU.
    out.ArcThrough(At(frame, arc.CentreU, 0), at(0), at(alpha / 2), at(alpha));
}

// Inner and outer arcs and the two radial ends of the band r0..r1.
void CurveStrip(DxfSink& out, const PartFrame& frame, const Arc& arc, double r0, double r1,
                int alpha) {
    CurveArc(out, frame, arc, r0, alpha);
    CurveArc(out, frame, arc, r1, alpha);
    // Radial lines close the band at both ends, from r0 to r1.
    for (int phi : {0, alpha})
        out.Line(
            At(frame, arc.U(static_cast<float>(r0), phi), Arc::V(static_cast<float>(r0), phi)),
            At(frame, arc.U(static_cast<float>(r1), phi), Arc::V(static_cast<float>(r1), phi)));
}

void StraightPart(DxfSink& out, const T_PART& part, const PartFrame& frame) {
    const L_PARTDEF& def = *part.Def;
    out.Layer("TRACKS");
    StraightStrip(out, frame, 0, def.StraightWidth, def.StraightLength);
    if (HasLanes(def))
        for (int lane = 0; lane < 2; ++lane) {
            // Lanes sit symmetrically about the middle: width 10 and lane distance 4 put them at u
            // = 3 and u = 7.
            const double u = def.StraightWidth / 2 + (lane == 0 ? -1 : 1) * def.LaneDistance / 2;
            out.Layer(LAYERS[1 + lane]);
            out.Line(At(frame, u, 0), At(frame, u, def.StraightLength));
        }
    out.Layer("KERBS");
    for (Border border : {Border::Inner, Border::Outer})
        if (HasBorder(part, border)) {
            const BorderStrip strip = StripOf(def, border);
            StraightStrip(out, frame, strip.Near, strip.Far, def.StraightLength);
        }
}

void CurvePart(DxfSink& out, const T_PART& part, const PartFrame& frame) {
    const L_PARTDEF& def = *part.Def;
    const Arc arc = ArcOf(def, part.Status);
    out.Layer("TRACKS");
    CurveStrip(out, frame, arc, def.CurveInnerRadius, def.CurveOuterRadius, def.CurveAngle);
    if (HasLanes(def))
        for (int lane = 0; lane < 2; ++lane) {
            out.Layer(LAYERS[1 + lane]);
            CurveArc(out, frame, arc, LaneRadius(def, part.Status, lane == 0), def.CurveAngle);
        }
    out.Layer("KERBS");
    for (Border border : {Border::Inner, Border::Outer})
        if (HasBorder(part, border)) {
            const BorderStrip strip = StripOf(def, border);
            CurveStrip(out, frame, arc, strip.Near, strip.Far, def.CurveAngle);
        }
}

// Other parts by their outline, in tenths of a millimetre.
void OutlinedPart(DxfSink& out, const T_PART& part, const Pose& start) {
    constexpr float FINE = 100.0f;
    PointBuffer outline;
    // Only the position is scaled by 100, so the integer outline keeps tenths of a millimetre; the
    // points are divided back before writing.
    const Pose fine{start.X * FINE, start.Y * FINE, start.Angle};
    PartOutline(part, fine, FINE, true, outline);
    out.Layer("TRACKS");
    // Consecutive outline points are joined in the order the outline gives them.
    for (int i = 1; i < outline.Count; ++i)
        out.Line({outline.Points[i - 1].X / FINE, outline.Points[i - 1].Y / FINE},
                 {outline.Points[i].X / FINE, outline.Points[i].Y / FINE});
}

// Where a shape's points land: the plane itself for the design's drawing and
// the room, the part's frame for a silkscreen.
using PointMap = std::function<Point2(double x, double y)>;

void Ellipse(DxfSink& out, const F_POINT& a, const F_POINT& b, const PointMap& map) {
    const double cx = (a.X + b.X) / 2.0, cy = (a.Y + b.Y) / 2.0;
    const double rx = std::fabs(b.X - a.X) / 2, ry = std::fabs(b.Y - a.Y) / 2;
    // Radii within 0.001 of each other make a true circle. Otherwise 72 straight segments of 5
    // degrees each follow the ellipse.
    if (std::fabs(rx - ry) < 1e-3) {
        out.Circle(map(cx, cy), rx);
        return;
    }
    for (int i = 0; i < ELLIPSE_SEGMENTS; ++i) {
        const double t0 = 2 * PI * i / ELLIPSE_SEGMENTS, t1 = 2 * PI * (i + 1) / ELLIPSE_SEGMENTS;
        out.Line(map(cx + rx * std::cos(t0), cy + ry * std::sin(t0)),
                 map(cx + rx * std::cos(t1), cy + ry * std::sin(t1)));
    }
}

void Shape(DxfSink& out, const F_SHAPE& shape, const PointMap& map) {
    // Points past MAX_POINTS are ignored, whatever PointCount holds.
    const int n = std::min<int>(shape.PointCount, MAX_POINTS);
    auto p = [&](int i) { return map(shape.Points[i].X, shape.Points[i].Y); };
    switch (shape.Kind) {
    case SK_Text:
        if (n > 0) {
            // The canvas hangs a text from its top-left corner, DXF stands it
            // on its baseline: one ascent lower.
            const double font = std::max(shape.TextSize, 1) * TEXT_FONT_CM_PER_SIZE;
            out.Text(map(shape.Points[0].X, shape.Points[0].Y + font * TEXT_ASCENT_PER_FONT),
                     font * TEXT_CAP_HEIGHT_PER_FONT, shape.Text);
        }
        break;
    case SK_Polyline:
    case SK_Polygon:
        for (int i = 1; i < n; ++i)
            out.Line(p(i - 1), p(i));
        // A polygon is closed back to its first point only with three or more points.
        if (shape.Kind == SK_Polygon && n > 2)
            out.Line(p(n - 1), p(0));
        break;
    case SK_Ellipse:
        if (n >= 2)
            Ellipse(out, shape.Points[0], shape.Points[1], map);
        break;
    case SK_Rectangle:
    case SK_FilledRectangle:
        if (n >= 2) {
            const F_POINT& a = shape.Points[0];
            const F_POINT& c = shape.Points[1];
            // The two stored points are opposite corners. The other two take one coordinate from
            // each, in order round the rectangle.
            const Point2 corners[] = {map(a.X, a.Y), map(c.X, a.Y), map(c.X, c.Y), map(a.X, c.Y)};
            for (int i = 0; i < 4; ++i)
                out.Line(corners[i], corners[(i + 1) % 4]);
        }
        break;
    default:
        break;
    }
}

void Layer(DxfSink& out, const char* name, const F_FREEHAND& layer, const PointMap& map) {
    out.Layer(name);
    for (int s = 0; s < std::min<int>(layer.ShapeCount, MAX_SHAPES); ++s)
        Shape(out, layer.Shapes[s], map);
}

Point2 Plane(double x, double y) {
    return {x, y};
}

// The part's printing, placed as the canvas places it: right curves mirror it
// across the track.
void Silkscreen(DxfSink& out, const T_PART& part, const PartFrame& frame) {
    const F_FREEHAND* silkscreen = part.Def->Silkscreen.get();
    if (!silkscreen)
        return;
    // A mirrored point lands at u = CurveWidth - x, as in the extent's silkscreen, so the two stay
    // in step.
    const bool mirrored = part.Def->Type == PT_Curve && (part.Status & PS_RIGHT);
    const double offset = mirrored ? part.Def->CurveWidth : 0.0;
    Layer(out, "SILKSCREEN", *silkscreen,
          [&](double x, double y) { return At(frame, (mirrored ? -x : x) + offset, y); });
}

void Part(DxfSink& out, const T_PLACED& placed) {
    const T_PART& part = *placed.Part;
    const Pose start = placed.StartPose();
    const PartFrame frame(start, 1.0f);
    // Straight parts and curves that CurveHasShape accepts get exact geometry. Any other part,
    // including a curve it rejects, falls back to its outline.
    if (part.Def->Type == PT_Straight)
        StraightPart(out, part, frame);
    else if (part.Def->Type == PT_Curve && CurveHasShape(*part.Def, true))
        CurvePart(out, part, frame);
    else
        OutlinedPart(out, part, start);
    // The silkscreen follows the part whichever way the part was drawn.
    Silkscreen(out, part, frame);
}

void Tracks(DxfSink& out, T_DESIGN& design) {
    // Tracks are laid alone, as TracksExtent lays them, and parts are written in placement order.
    ForEachTrackAlone(design, [&](int, const T_PLACEMENT& placement) {
        for (int k = 0; k < placement.Count; ++k)
            Part(out, placement.Entries[k]);
    });
}

void Tables(DL_Dxf& dxf, DL_WriterA& writer) {
    writer.sectionTables();
    dxf.writeVPort(writer);
    writer.tableLinetypes(1);
    dxf.writeLinetype(writer, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    writer.tableEnd();
    // One more entry than LAYERS, for layer "0", which is written first.
    writer.tableLayers(static_cast<int>(std::size(LAYERS)) + 1);
    dxf.writeLayer(writer, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    for (size_t i = 0; i < std::size(LAYERS); ++i)
        dxf.writeLayer(writer, DL_LayerData(LAYERS[i], 0),
                       DL_Attributes("", LAYER_COLOURS[i], -1, "CONTINUOUS", 1.0));
    writer.tableEnd();
    writer.tableStyle(1);
    dxf.writeStyle(writer, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    writer.tableEnd();
    dxf.writeView(writer);
    dxf.writeUcs(writer);
    writer.tableAppid(1);
    dxf.writeAppid(writer, "ACAD");
    writer.tableEnd();
    writer.sectionEnd();
}

} // namespace

bool ExportDxf(CanvasSet& canvases, const std::string& fileName, int scaleDenominator,
               const JobProgress* cancel) {
    const WorldExtent extent = LayoutExtent(canvases);
    // An empty layout writes no file and reports failure.
    if (extent.Empty)
        return false;
    // A denominator of 1 gives 10 mm per cm and 20 gives 0.5. Zero or a negative value is taken as
    // 1.
    const double mmPerCm = 10.0 / std::max(scaleDenominator, 1);
    DL_Dxf dxf;
    // Opening a writer is the only way to set the library's DXF version (R12,
    // which every reader takes); its own writer goes unused.
    std::unique_ptr<DL_WriterA>(dxf.out("/dev/null", DL_Codes::AC1009));
    // The memory writer is given the same R12 version that the library was just set to.
    MemoryDxfWriter writer(DL_Codes::AC1009);
    dxf.writeHeader(writer);
    writer.dxfString(9, "$INSUNITS");
    writer.dxfInt(70, 4); // millimetres
    // What is drawn, y turned up: a reader's "zoom to extents" shows it all.
    writer.dxfString(9, "$EXTMIN");
    writer.dxfReal(10, extent.MinX * mmPerCm);
    // With y turned up, the lowest DXF y is minus the largest world y: world y from 5 to 40 cm at
    // 1:1 gives -400 to -50 mm.
    writer.dxfReal(20, -extent.MaxY * mmPerCm);
    writer.dxfReal(30, 0.0);
    writer.dxfString(9, "$EXTMAX");
    writer.dxfReal(10, extent.MaxX * mmPerCm);
    writer.dxfReal(20, -extent.MinY * mmPerCm);
    writer.dxfReal(30, 0.0);
    // Closes the header section here, so that the variables written above stay inside it.
    writer.sectionEnd();
    Tables(dxf, writer);
    writer.sectionEntities();
    DxfSink out(dxf, writer, mmPerCm);
    Tracks(out, canvases.Design.Design);
    Layer(out, "FREEHAND", canvases.Design.Freehand, Plane);
    Layer(out, "ROOM", canvases.Room.Layer, Plane);
    writer.sectionEnd();
    writer.dxfEOF();
    writer.close();
    // Cancellation is checked once, after the drawing is complete in memory; a cancelled export
    // writes nothing to the target.
    if (cancel && cancel->Cancelled())
        return false;
    return WriteFileAtomically(fileName, writer.Content());
}
