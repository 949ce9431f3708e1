/*
 * Repaints the design, room and part-definition canvases and paints the design onto a QPainter for
 * printing or scaled output. Repaint prepares the current panel's view, runs that panel's Paint
 * function on the paint thread, then blits the bitmap. The design is painted in layers: grid, room
 * layer, freehand layer, tracks, ruler. Tracks come from a kept placement that UpdatePlacement
 * brings up to date by comparing keys, so only what changed is redone, and KeptPlacementDiffers
 * checks that against a fresh laying. Each panel's P_VIEW is shared state that every step sets
 * before it draws; OnPainter and DrawTracks put back the fields they switch.
 */
#include "Repaint.h"

#include "FreehandRender.h"
#include "GridRuler.h"
#include "HeightMarks.h"
#include "PaintThread.h"
#include "PartRender.h"
#include "Primitives.h"
#include "geometry/PlacementIndex.h"
#include "toolkit/DrawCanvas.h"
#include "toolkit/GifWriter.h"
#include "view/ViewMath.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// Every repaint starts from a white bitmap; Repaint calls this before the panel's Paint function.
void Clear(P_PANEL& panel) {
    panel.Bitmap.Clear(RGB_WHITE);
}

struct Origin {
    float X;
    float Y;
};

// Angle is reset along with the origin, so each layer is drawn unrotated.
void SetOrigin(P_VIEW& view, Origin origin) {
    view.OriginX = origin.X;
    view.OriginY = origin.Y;
    view.Angle = 0;
}

Origin PanelOrigin(const P_PANEL& panel) {
    return {panel.OriginX(), panel.OriginY()};
}

// Grid, ruler and the bitmap's BeginUpdate/EndUpdate happen only when this is true.
bool Drawing(const P_PANEL& panel) {
    return panel.View.UseBitmap;
}

// The room's layer under the design's own layer, both at the design's mapping.
void DrawLayers(CanvasSet& canvases, Origin origin, bool showPoints) {
    C_VIRELDO& design = canvases.Design;
    P_VIEW& view = design.View;
    SetOrigin(view, origin);
    view.ShowPoints = false;
    view.SelectedShape = nullptr;
    DrawLayer(canvases.Room.Layer, view);
    view.SelectedShape = design.SelectedShape;
    SetOrigin(view, origin);
    view.ShowPoints = showPoints;
    DrawLayer(design.Freehand, view);
}

// The view's mapping and selection as the tracks are laid with.
void TrackView(const C_VIRELDO& design, P_VIEW& view, Origin origin) {
    SetOrigin(view, origin);
    view.ShowPoints = false;
    view.SelectedTrack = design.SelectedTrack;
    view.SelectionFirst = design.SelectionFirst;
    view.SelectionLast = design.SelectionLast;
}

// The placement is emptied before placing, and the entries are sorted after it. DrawTracks draws
// them in this sorted order.
void LayDesign(T_PLACEMENT& placement, P_VIEW& view, C_VIRELDO& design) {
    placement.Restart();
    PlaceDesign(placement, view, design.Design, design.ColorLanes);
    SortPlacementByHeight(placement);
}

// Lays the design anew when anything it is laid from changed, moves the kept
// entries when tracks only moved, maps them again when only the zoom or
// scroll changed, or only recolours the selection when that is all.
void UpdatePlacement(T_PLACEMENT& placement, const P_VIEW& view, C_VIRELDO& design) {
    const unsigned long long shape = ShapeKey(view, design.Design, design.ColorLanes);
    const unsigned long long layout = LayoutKey(design.Design, shape);
    const unsigned long long key = MappedKey(view, layout);
    const unsigned long long selection = SelectionKey(view);
    if (placement.Key != key && placement.Layout == layout) {
        MapPlacement(placement, view); // only zoomed or scrolled
        placement.Key = key;
    } else if (placement.Key != key && placement.Shape == shape) {
        MovePlacement(placement, view); // tracks moved as a whole
        placement.Key = key;
        placement.Layout = layout;
    }
    if (placement.Key != key) {
        // Laying works on a copy, so the const view the caller gave is left as it was.
        P_VIEW laying = view; // laying sets the lane colours of the view it is given
        LayDesign(placement, laying, design);
        placement.Key = key;
        placement.Layout = layout;
        placement.Shape = shape;
    } else if (placement.Selection != selection) {
        RecolourSelection(placement, view);
    }
    // The selection is recorded in every case, so the next call with the same selection does
    // nothing to it.
    placement.Selection = selection;
}

// The box of every part at the view, measured on the parts at the design's
// edges only: the others lie within theirs.
BoundingBox TracksBox(const T_PLACEMENT& placement, const P_VIEW& view) {
    // Kept per thread and reused, so repeated repaints do not allocate it again.
    thread_local std::vector<int> edges;
    PartsOnEdges(placement, view, edges);
    BoundingBox box;
    box.Reset();
    for (int i : edges) {
        const BoundingBox part = PartBox(placement.Entries[i], view);
        // Parts without a box are skipped; the result stays reset when no edge part has one.
        if (!part.IsReset())
            box.Merge(part);
    }
    return box;
}

// Keeps the placement up to date (UpdatePlacement) and draws the parts that
// may show on the target; the view's box covers all tracks when collect is set.
void DrawTracks(CanvasSet& canvases, Origin origin, bool collect) {
    C_VIRELDO& design = canvases.Design;
    P_VIEW& view = design.View;
    TrackView(design, view, origin);
    T_PLACEMENT& placement = canvases.Placement;
    UpdatePlacement(placement, view, design);
    // The placement is indexed before PartsOnTarget or TracksBox query it.
    IndexPlacement(placement);
    // Strokes for small parts are batched only on the screen's bitmap, never when printing. The
    // flag is turned off at the end so other drawing with this view is not batched.
    view.BatchSmallParts = view.UseBitmap && !view.Printing;
    if (collect)
        view.Box = TracksBox(placement, view);
    thread_local std::vector<int> shown;
    if (CullingOn()) {
        PartsOnTarget(placement, view, TargetWidth(view), TargetHeight(view), shown);
    } else {
        shown.resize(static_cast<size_t>(placement.Count));
        // With culling off, every entry is drawn: indices 0 to Count minus 1.
        std::iota(shown.begin(), shown.end(), 0);
    }
    for (int i : shown) {
        const T_PLACED& placed = placement.Entries[i];
        // Each part is drawn between its shadow and its sunk shade, in that order.
        DrawHeightShadow(placed, view);
        DrawPlacedPart(placed, view);
        DrawSunkShade(placed, view);
    }
    // Flushes the small-part strokes kept during the loop.
    DrawSmallParts(view);
    // Height marks are drawn over all parts, and only for the parts shown.
    if (view.ShowHeights)
        DrawHeightMarks(placement, shown, design.Design, CanvasHeights(canvases).LevelMm, view);
    view.BatchSmallParts = false;
}

// The panel's settings that every repaint starts from.
void PrepareRepaint(P_PANEL& panel, bool filled, bool blit) {
    panel.PrepareView();
    panel.View.Filled = filled;
    panel.View.BlitWhenDone = blit;
}

void Repaint(CanvasSet& canvases, bool filled, bool blit) {
    P_PANEL* panel = canvases.Current;
    // With no current panel, nothing is prepared or painted.
    if (!panel)
        return;
    PrepareRepaint(*panel, filled, blit);
    RunOnPaintThread([&] {
        Clear(*panel);
        if (panel == &canvases.Design)
            PaintDesign(canvases);
        else if (panel == &canvases.Room)
            PaintRoom(canvases);
        else if (panel == &canvases.Define)
            PaintDefine(canvases);
    });
    if (blit && panel->View.UseBitmap)
        panel->Blit();
    // The view's Filled and BlitWhenDone go back to the panel's own values, so an outline-only or
    // no-blit request lasts for one repaint only.
    panel->View.Filled = panel->Filled;
    panel->View.BlitWhenDone = true;
}

// The parts a repaint of the design canvas would draw, then those it would measure.
std::vector<int> PartsFound(const T_PLACEMENT& placement, const P_VIEW& view,
                            const C_VIRELDO& design) {
    std::vector<int> shown, edges;
    PartsOnTarget(placement, view, design.Width, design.Height, shown);
    PartsOnEdges(placement, view, edges);
    shown.push_back(-1);
    shown.insert(shown.end(), edges.begin(), edges.end());
    return shown;
}

} // namespace

// Returns an empty string when the kept placement agrees with a fresh laying, or when no check is
// needed. Otherwise it returns a description of the first difference. It works on a copy of the
// view and copies of the placement, so neither the canvas placement nor the design's view changes.
std::string KeptPlacementDiffers(CanvasSet& canvases) {
    C_VIRELDO& design = canvases.Design;
    P_VIEW view = design.View;
    TrackView(design, view, PanelOrigin(design));
    if (canvases.Placement.Key != PlacementKey(view, design.Design, design.ColorLanes))
        return {}; // the next repaint lays the design anew
    // What the next repaint would keep, beside what laying afresh gives; only
    // the entries in use are copied (the checks run after every edit).
    thread_local const std::unique_ptr<T_PLACEMENT> next = NewPlacement(), fresh = NewPlacement();
    const T_PLACEMENT& placed = canvases.Placement;
    next->Grow(placed.Count);
    std::copy_n(placed.Entries.begin(), placed.Count, next->Entries.begin());
    next->Count = placed.Count;
    next->Key = placed.Key;
    next->Layout = placed.Layout;
    next->Shape = placed.Shape;
    next->Selection = placed.Selection;
    UpdatePlacement(*next, view, design);
    const T_PLACEMENT& kept = *next;
    LayDesign(*fresh, view, design);
    if (kept.Count != fresh->Count)
        return "kept " + std::to_string(kept.Count) + " parts, fresh " +
               std::to_string(fresh->Count);
    for (int i = 0; i < kept.Count; ++i) {
        const T_PLACED& a = kept.Entries[i];
        const T_PLACED& b = fresh->Entries[i];
        // Floats are compared exactly: a kept entry must land on the same values as a fresh
        // laying.
        if (a.Part != b.Part || a.X != b.X || a.Y != b.Y || a.Angle != b.Angle ||
            a.FillColor != b.FillColor || a.FirstLaneColor != b.FirstLaneColor ||
            a.SecondLaneColor != b.SecondLaneColor || a.Anchor != b.Anchor)
            return "entry " + std::to_string(i) + " differs from a fresh placement";
    }
    // The index kept since the last repaint finds what a fresh one finds.
    const T_PLACEMENT& canvas = canvases.Placement;
    // The index is compared only when the canvas's index was built for its current builds and
    // layout, and its key is the one just checked.
    if (canvas.Key == kept.Key && canvas.IndexedBuilds == canvas.Builds &&
        canvas.IndexedLayout == canvas.Layout) {
        IndexPlacement(*fresh);
        if (PartsFound(canvas, view, design) != PartsFound(*fresh, view, design))
            return "the kept index finds other parts than a fresh one";
    }
    return {};
}

SystemHeights CanvasHeights(const CanvasSet& canvases) {
    // When none are chosen, an empty map that lives for the whole program is passed, so HeightsFor
    // always gets a valid reference.
    static const std::map<std::string, SystemHeights> NONE_CHOSEN;
    return HeightsFor(canvases.Design.Design.Brand,
                      canvases.ChosenHeights ? *canvases.ChosenHeights : NONE_CHOSEN);
}

// Copies the design's content and its view settings (zoom, offset, fill, lane colouring, part
// codes), the room layer and the units. Placement, bitmaps and selections are not copied.
// ChosenHeights is left as constructed when the canvases have none.
std::unique_ptr<StandaloneCanvases> CopyCanvases(const CanvasSet& canvases) {
    auto copy = std::make_unique<StandaloneCanvases>();
    if (canvases.ChosenHeights)
        copy->ChosenHeights = *canvases.ChosenHeights;
    const C_VIRELDO& design = canvases.Design;
    copy->Design.Design = design.Design;
    copy->Design.Freehand = design.Freehand;
    copy->Design.Filled = design.Filled;
    copy->Design.ColorLanes = design.ColorLanes;
    copy->Design.ShowPartCodes = design.ShowPartCodes;
    copy->Design.Zoom = design.Zoom;
    copy->Design.Offset = design.Offset;
    copy->Room.Layer = canvases.Room.Layer;
    copy->Room.RoomFileName = canvases.Room.RoomFileName;
    copy->Metric = canvases.Metric;
    return copy;
}

void RepaintPanel(CanvasSet& canvases) {
    // Keeps the panel's own fill setting and blits; RepaintOutlines forces outlines only.
    if (canvases.Current)
        Repaint(canvases, canvases.Current->Filled, true);
}

void RepaintPanelNoBlit(CanvasSet& canvases) {
    if (canvases.Current)
        Repaint(canvases, canvases.Current->Filled, false);
}

void RepaintOutlines(CanvasSet& canvases) {
    Repaint(canvases, false, true);
}

// Repaint checks for a missing panel itself.
void RepaintOutlinesNoBlit(CanvasSet& canvases) {
    Repaint(canvases, false, false);
}

void BlitPanel(CanvasSet& canvases) {
    // A panel not drawing to a bitmap has nothing to blit.
    if (canvases.Current && canvases.Current->View.UseBitmap)
        canvases.Current->Blit();
}

void PaintDesign(CanvasSet& canvases) {
    C_VIRELDO& design = canvases.Design;
    const bool drawing = Drawing(design);
    if (drawing)
        design.Bitmap.BeginUpdate();
    // Order matters: grid under the layers, layers under the tracks, ruler on top. collect is true
    // so the view's box covers all tracks.
    if (design.Grid && drawing)
        DrawGrid(design, canvases.Metric);
    DrawLayers(canvases, PanelOrigin(design), design.ShowPoints);
    DrawTracks(canvases, PanelOrigin(design), true);
    if (design.Ruler && drawing)
        DrawRuler(design, canvases.Metric);
    if (drawing)
        design.Bitmap.EndUpdate();
}

void PaintRoom(CanvasSet& canvases) {
    C_ROOM& room = canvases.Room;
    const C_VIRELDO& design = canvases.Design;
    P_VIEW& view = room.View;
    room.Bitmap.BeginUpdate();
    view.SelectedShape = room.SelectedShape;
    // The room takes points, fill and ruler from the design, so room.Ruler is overwritten on each
    // repaint.
    view.ShowPoints = design.ShowPoints;
    view.Filled = design.Filled;
    SetOrigin(view, PanelOrigin(room));
    room.Ruler = design.Ruler;
    if (room.Grid)
        DrawGrid(room, canvases.Metric);
    DrawLayer(room.Layer, view);
    if (room.Ruler)
        DrawRuler(room, canvases.Metric);
    room.Bitmap.EndUpdate();
}

void PaintDefine(CanvasSet& canvases) {
    C_DEFINE& define = canvases.Define;
    P_VIEW& view = define.View;
    // With no part chosen the define canvas keeps the white it was cleared to.
    if (!define.Part)
        return;
    // The part as a left-hand curve with both borders shown.
    T_PART part{0, PS_LEFT | PS_INNER_BORDER | PS_OUTER_BORDER, define.Part};
    T_PLACED placed;
    placed.Part = &part;
    placed.FillColor = RGB_BLACK;
    placed.FirstLaneColor = RGB_RED;
    placed.SecondLaneColor = RGB_GREEN;
    view.Filled = true;
    view.Printing = false;
    view.ShowPoints = canvases.Design.ShowPoints;
    placed.X = static_cast<float>(define.CentreX);
    placed.Y = static_cast<float>(define.CentreY);
    // The part is measured at the define canvas's centre, and the offset is set to half its box: a
    // box 200 by 100 gives (-100, -50), and a reset box gives no offset. The offset is set before
    // OriginX and OriginY are read for drawing.
    const BoundingBox box = PartBox(placed, view);
    define.Offset = box.IsReset() ? ViewOffset{}
                                  : ViewOffset{static_cast<float>(-((box.MaxX - box.MinX) / 2)),
                                               static_cast<float>(-((box.MaxY - box.MinY) / 2))};
    define.Bitmap.BeginUpdate();
    if (define.Grid)
        DrawGrid(define, canvases.Metric);
    placed.X = define.OriginX();
    placed.Y = define.OriginY();
    DrawPlacedPart(placed, view);
    if (define.Ruler)
        DrawRuler(define, canvases.Metric);
    define.Bitmap.EndUpdate();
}

bool SnapshotDesign(const C_VIRELDO& design, const std::string& fileName) {
    // Returns what WriteGif returns.
    return WriteGif(design.WindowImage, fileName);
}

namespace {

// The design's view set up to paint onto a painter, and put back after.
template <typename Paint>
void OnPainter(CanvasSet& canvases, QPainter& painter, const ScaledPaint& paint, Paint draw) {
    C_VIRELDO& design = canvases.Design;
    P_VIEW& view = design.View;
    // The view's Canvas points at this local DrawCanvas, so it is cleared before returning.
    DrawCanvas canvas(painter);
    view.UseBitmap = false;
    view.Printing = true;
    // Scale becomes the paint's pixels per centimetre. Afterwards UseBitmap, Printing, Canvas and
    // Scale are set back to screen values, with Scale from the design's zoom. Filled,
    // ShowPartCodes and PrintMono are left as set here.
    view.PrintMono = paint.Monochrome;
    view.Canvas = &canvas;
    canvas.SetPenWidth(paint.PenWidth);
    view.Scale = paint.PixelsPerCm;
    view.Filled = design.Filled;
    view.ShowPartCodes = design.ShowPartCodes;
    const Origin origin{paint.OriginX, paint.OriginY};
    DrawLayers(canvases, origin, false);
    draw(view, origin);
    view.UseBitmap = true;
    view.Printing = false;
    view.Canvas = nullptr;
    view.Scale = design.Zoom;
}

} // namespace

void PaintAtScale(CanvasSet& canvases, QPainter& painter, const ScaledPaint& paint) {
    OnPainter(canvases, painter, paint,
              [&](P_VIEW&, Origin origin) { DrawTracks(canvases, origin, false); });
}

void PaintAtScale(CanvasSet& canvases, QPainter& painter, const ScaledPaint& paint,
                  const WorldLayout& layout, const QRectF& worldClip, const JobProgress* cancel) {
    OnPainter(canvases, painter, paint, [&](P_VIEW& view, Origin origin) {
        SetOrigin(view, origin);
        // Only parts of the layout within the world clip are drawn, and drawing stops at the first
        // check after a cancel.
        for (int i : layout.PartsIn(
                 static_cast<float>(worldClip.left()), static_cast<float>(worldClip.top()),
                 static_cast<float>(worldClip.right()), static_cast<float>(worldClip.bottom()))) {
            if (cancel && cancel->Cancelled())
                break;
            // A copy, so the layout keeps world positions. X is scaled to pixels and shifted by
            // the origin: 50 cm at 10 pixels per cm with origin 300 lands at 800.
            T_PLACED placed = layout.Parts()[i].Placed;
            placed.X = placed.X * paint.PixelsPerCm + origin.X;
            placed.Y = placed.Y * paint.PixelsPerCm + origin.Y;
            DrawPlacedPart(placed, view);
        }
    });
}

bool FitDesignInView(CanvasSet& canvases) {
    C_VIRELDO& design = canvases.Design;
    // What the tracks draw, kerbs included, fills the view.
    const WorldExtent drawn = TracksExtent(design.Design);
    const std::optional<ScreenFrame> frame = ScreenFit(design, drawn);
    // With no frame found, zoom and offset are left as they were and nothing is repainted.
    if (!frame)
        return false;
    design.Zoom = frame->Zoom;
    design.Offset = frame->Offset;
    RepaintPanel(canvases);
    return true;
}

bool FitRoomInView(CanvasSet& canvases) {
    C_ROOM& room = canvases.Room;
    const F_FREEHAND& layer = room.Layer;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    // The first point seeds the extent; each later one widens it.
    for (int s = 0; s < layer.ShapeCount; ++s)
        for (int i = 0; i < layer.Shapes[s].PointCount; ++i) {
            const F_POINT p = layer.Shapes[s].Points[i];
            minX = any ? std::min(minX, p.X) : p.X;
            maxX = any ? std::max(maxX, p.X) : p.X;
            minY = any ? std::min(minY, p.Y) : p.Y;
            maxY = any ? std::max(maxY, p.Y) : p.Y;
            any = true;
        }
    // Fails with no points, with all points on one spot, or with a room that has no size.
    if (!any || (maxX - minX <= 0 && maxY - minY <= 0) || room.Width <= 0 || room.Height <= 0)
        return false;
    constexpr float FILL = 0.9f; // room for the ruler and a margin
    // An axis with no extent gives a huge factor, so the other axis decides. Width 800 over extent
    // 400 gives 1.8, height 600 over extent 100 gives 5.4, and zoom is 1.8.
    const float fx = maxX > minX ? room.Width * FILL / (maxX - minX) : HUGE_VALF;
    const float fy = maxY > minY ? room.Height * FILL / (maxY - minY) : HUGE_VALF;
    room.Zoom = std::min(fx, fy);
    // Centres the points' extent on the view.
    room.Offset = {-(minX + maxX) / 2 * room.Zoom, -(minY + maxY) / 2 * room.Zoom};
    room.FitPending = false;
    RepaintPanel(canvases);
    return true;
}

void PrintDesign(CanvasSet& canvases, QPaintDevice& device, bool printMono) {
    const C_VIRELDO& design = canvases.Design;
    const int pageWidth = device.width(), pageHeight = device.height();
    // Canvas sides are at least 1, so the divisions below never divide by zero.
    const int canvasWidth = std::max(design.Width, 1), canvasHeight = std::max(design.Height, 1);
    // Integer division gives a whole scale: a 4800 by 3600 page and a 1000 by 700 canvas give 4
    // and 5, so s is 4.
    float s = static_cast<float>(std::min(pageWidth / canvasWidth, pageHeight / canvasHeight));
    // A page smaller than the canvas reduces the design to fit instead of
    // shrinking it to a point.
    if (s < 1)
        s = std::min(static_cast<float>(pageWidth) / canvasWidth,
                     static_cast<float>(pageHeight) / canvasHeight);
    QPainter painter(&device);
    // The design is painted at its zoom times s, less 2%, centred on the page with its offset
    // scaled by s, using a pen width of 2.
    PaintAtScale(canvases, painter,
                 {design.Zoom * 0.98f * s, pageWidth / 2 + design.Offset.X * s,
                  pageHeight / 2 + design.Offset.Y * s, printMono, 2});
}
