/*
 * Writes the layout at true scale as an SVG or a one-page PDF, both painted from one
 * TrueScaleSource built for the chosen style. Sheet wraps that source with the page size in file
 * units, the world-to-paper mapping and the world clip, all derived from the extent plus a margin.
 * Every export writes to a ".partial" file beside the target, and CommitPartial then moves it over
 * the target or deletes it. ExportLayoutFile picks SVG, DXF or PDF by the file's extension, and a
 * cancelled job counts as a failed write.
 */
#include "TrueScale.h"

#include "geometry/PartGeometry.h"

#include "DxfExport.h"
#include "FreehandRender.h"
#include "TemplateSvg.h"
#include "check/HeightCheck.h"
#include "i18n/Translate.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdio>

namespace {

// World centimetres on each side, so the border scales with the layout: 2 cm is 2 mm of paper at
// 1:10.
constexpr float MARGIN_CM = 2.0f; // around the layout

// File units per world centimetre at 1:denominator.
float UnitsPerCm(int denominator) {
    // At 1:87 that is 10/87 ≈ 0.115 mm of paper per world cm, so about 1.15 file units.
    return PaperMmPerCm(denominator) * EXPORT_UNITS_PER_MM;
}

} // namespace

WorldExtent LayoutExtent(CanvasSet& canvases) {
    // The extent takes no scale, so one layout measures the same for every export scale.
    WorldExtent extent = TracksExtent(canvases.Design.Design);
    // Pens are measured as a 1:1 output draws them.
    extent.Add(DrawingExtent(canvases.Design.Freehand, UnitsPerCm(1)));
    extent.Add(DrawingExtent(canvases.Room.Layer, UnitsPerCm(1)));
    return extent;
}

QString DesignTitle(CanvasSet& canvases) {
    const std::string& name = canvases.Design.Design.FileName;
    return name.empty() ? Texts::tr("Layout")
                        : QFileInfo(QString::fromLocal8Bit(name.c_str())).fileName();
}

std::string PartialFileName(const std::string& fileName) {
    return fileName + ".partial";
}

// A failed rename also falls through to the removal, so no partial file remains after any failure.
bool CommitPartial(const std::string& partial, const std::string& fileName, bool written) {
    if (written && std::rename(partial.c_str(), fileName.c_str()) == 0)
        return true;
    std::remove(partial.c_str());
    return false;
}

// At 1:10 an extent of 300 by 200 cm plus 2 cm on each side gives a page of 304 by 204 mm.
QSizeF PdfPageSizeMm(const WorldExtent& extent, int scaleDenominator) {
    const float mmPerCm = PaperMmPerCm(scaleDenominator);
    return {(extent.Width() + 2 * MARGIN_CM) * mmPerCm,
            (extent.Height() + 2 * MARGIN_CM) * mmPerCm};
}

// Both sides must fit: at 1:1 an extent wider or taller than 504 cm (508 cm with its border) is
// refused.
bool PdfPageFits(const WorldExtent& extent, int scaleDenominator) {
    const QSizeF page = PdfPageSizeMm(extent, scaleDenominator);
    return page.width() <= MAX_PDF_PAGE_MM && page.height() <= MAX_PDF_PAGE_MM;
}

// The extent is measured in the initialiser before the layout is built; the screen style leaves
// Profiles empty.
TrueScaleSource::TrueScaleSource(CanvasSet& canvases, TrueScaleStyle style)
    : Canvases(canvases), Style(style), Extent(LayoutExtent(canvases)) {
    // The template shows every lane in its colour; the picture as the screen does.
    Layout.Build(canvases.Design.Design,
                 style == TrueScaleStyle::Template || canvases.Design.ColorLanes);
    if (style == TrueScaleStyle::Template)
        Profiles = ProfilesOf(canvases.Design.Design, CanvasHeights(canvases));
}

void PaintTrueScale(TrueScaleSource& source, QPainter& painter, const PaperMapping& map,
                    const QRectF& worldClip, const JobProgress* cancel) {
    if (source.Style == TrueScaleStyle::Template) {
        PaintTemplate(painter, source.Layout, source.Canvases.Room.Layer,
                      source.Canvases.Design.Freehand, map, worldClip, &source.Profiles, cancel);
        return;
    }
    PaintAtScale(source.Canvases, painter, {map.UnitsPerCm, map.OriginX, map.OriginY, false, 2},
                 source.Layout, worldClip, cancel);
}

const char* StyleName(TrueScaleStyle style) {
    return style == TrueScaleStyle::Template ? "template" : "screen";
}

// An unknown name returns false and leaves style as it was.
bool StyleFromName(const std::string& name, TrueScaleStyle& style) {
    if (name != "template" && name != "screen")
        return false;
    style = name == "template" ? TrueScaleStyle::Template : TrueScaleStyle::Screen;
    return true;
}

namespace {

// The whole layout and its border on one sheet of its own size.
struct Sheet {
    // Declared first because PerCm and Units are initialised from Source.Extent, and members are
    // built in declaration order.
    TrueScaleSource Source;
    float PerCm; // file units per world cm
    QSizeF Units;

    Sheet(CanvasSet& canvases, TrueScaleStyle style, int scaleDenominator)
        : Source(canvases, style), PerCm(UnitsPerCm(scaleDenominator)),
          Units((Source.Extent.Width() + 2 * MARGIN_CM) * PerCm,
                (Source.Extent.Height() + 2 * MARGIN_CM) * PerCm) {}

    // Places world MinX at the margin: at 1:10 (10 units per cm) and MinX = -5, OriginX is 70
    // units, so x = -5 lands at 20 units, which is 2 mm.
    PaperMapping Mapping() const {
        const WorldExtent& e = Source.Extent;
        return {PerCm, (MARGIN_CM - e.MinX) * PerCm, (MARGIN_CM - e.MinY) * PerCm,
                EXPORT_UNITS_PER_MM};
    }
    // The clip covers the margin too, so whatever reaches into the border is painted.
    QRectF Clip() const {
        const WorldExtent& e = Source.Extent;
        return QRectF(e.MinX - MARGIN_CM, e.MinY - MARGIN_CM, e.Width() + 2 * MARGIN_CM,
                      e.Height() + 2 * MARGIN_CM);
    }

    // The whole sheet counts as a single progress step.
    void Paint(QPainter& painter, JobProgress* progress) {
        if (progress)
            progress->Total = 1;
        PaintTrueScale(Source, painter, Mapping(), Clip(), progress);
        if (progress)
            progress->Step();
    }
};

// Without a progress object, a job is never cancelled.
bool Cancelled(const JobProgress* progress) {
    return progress && progress->Cancelled();
}

} // namespace

namespace {

bool WriteTemplateSvg(Sheet& sheet, const std::string& partial, const QString& title,
                      JobProgress* progress) {
    TemplateSvgWriter writer;
    if (progress)
        progress->Total = 1;
    DrawTemplate(writer, sheet.Source.Layout, sheet.Source.Canvases.Room.Layer,
                 sheet.Source.Canvases.Design.Freehand, sheet.Mapping(), sheet.Clip(),
                 &sheet.Source.Profiles, progress);
    // Returns before anything is written, so the caller removes nothing but a missing partial.
    if (Cancelled(progress))
        return false;
    if (progress)
        progress->Step();
    // Units divided by 10 gives the page size in millimetres.
    return writer.Write(partial, sheet.Units / EXPORT_UNITS_PER_MM, EXPORT_UNITS_PER_MM, title);
}

bool WriteScreenSvg(Sheet& sheet, const std::string& partial, const QString& title,
                    JobProgress* progress) {
    QSvgGenerator svg;
    svg.setFileName(QString::fromLocal8Bit(partial.c_str()));
    // 254 dpi is 10 units per millimetre, matching the painting units.
    svg.setResolution(EXPORT_UNITS_DPI);
    svg.setSize(sheet.Units.toSize());
    // The viewBox in millimetres; the painting in tenths of them.
    svg.setViewBox(QRectF(0, 0, sheet.Units.width() / EXPORT_UNITS_PER_MM,
                          sheet.Units.height() / EXPORT_UNITS_PER_MM));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    // Scales the tenth-millimetre painting down to the viewBox's millimetres.
    painter.scale(1.0 / EXPORT_UNITS_PER_MM, 1.0 / EXPORT_UNITS_PER_MM);
    sheet.Paint(painter, progress);
    // The painter is ended even after a cancel; the result is still false then.
    return painter.end() && !Cancelled(progress);
}

} // namespace

bool ExportSvg(CanvasSet& canvases, const std::string& fileName, int scaleDenominator,
               TrueScaleStyle style, JobProgress* progress) {
    // The whole source is built before the emptiness check.
    Sheet sheet(canvases, style, scaleDenominator);
    if (sheet.Source.Extent.Empty)
        return false;
    const std::string partial = PartialFileName(fileName);
    const bool written = style == TrueScaleStyle::Template
                             ? WriteTemplateSvg(sheet, partial, DesignTitle(canvases), progress)
                             : WriteScreenSvg(sheet, partial, DesignTitle(canvases), progress);
    return CommitPartial(partial, fileName, written);
}

bool ExportPdf(CanvasSet& canvases, const std::string& fileName, int scaleDenominator,
               TrueScaleStyle style, JobProgress* progress) {
    Sheet sheet(canvases, style, scaleDenominator);
    const WorldExtent& extent = sheet.Source.Extent;
    // Checked before the writer opens, so no partial file is created for a refused layout.
    if (extent.Empty || !PdfPageFits(extent, scaleDenominator))
        return false;
    const std::string partial = PartialFileName(fileName);
    bool written = false;
    {
        QPdfWriter pdf(QString::fromLocal8Bit(partial.c_str()));
        pdf.setResolution(EXPORT_UNITS_DPI);
        pdf.setPageSize(QPageSize(PdfPageSizeMm(extent, scaleDenominator), QPageSize::Millimeter));
        // Zero margins make the printable page the whole sheet the mapping assumes.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(DesignTitle(canvases));
        QPainter painter;
        // If begin fails, written stays false and the partial is removed.
        if (painter.begin(&pdf)) {
            sheet.Paint(painter, progress);
            written = painter.end() && !Cancelled(progress);
        }
    }
    return CommitPartial(partial, fileName, written);
}

namespace {
QString SuffixOf(const std::string& fileName) {
    // Lower-cased so that "Plan.PDF" matches too.
    return QFileInfo(QString::fromLocal8Bit(fileName.c_str())).suffix().toLower();
}
} // namespace

bool HasExportSuffix(const std::string& fileName) {
    const QString suffix = SuffixOf(fileName);
    return suffix == "svg" || suffix == "dxf" || suffix == "pdf";
}

bool ExportLayoutFile(CanvasSet& canvases, const std::string& fileName, int scaleDenominator,
                      TrueScaleStyle style, JobProgress* progress) {
    const QString suffix = SuffixOf(fileName);
    if (suffix == "svg")
        return ExportSvg(canvases, fileName, scaleDenominator, style, progress);
    // DXF takes no style.
    if (suffix == "dxf")
        return ExportDxf(canvases, fileName, scaleDenominator, progress);
    if (suffix == "pdf")
        return ExportPdf(canvases, fileName, scaleDenominator, style, progress);
    // No partial is made for an unknown extension, so nothing is left behind.
    return false;
}
