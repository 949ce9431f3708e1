/*
 * Draws the painted design to an .svg, .dxf or .pdf file at a chosen scale, either on one page or
 * split into printable tiles. ExportCommand first checks the output name, the scale, the tiles
 * option and the style before painting the design. It then prints the layout's size on paper and
 * chooses between ExportTiles and a single-file export. A single PDF page is refused when it would
 * be larger than MAX_PDF_PAGE_MM.
 */
#include "PaintedDesign.h"
#include "render/TiledPdf.h"
#include "render/TrueScale.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr int MAX_SCALE_DENOMINATOR = 1000;

// "1:N" (or just N); 0 when it is not a scale the exports draw.
int ScaleDenominator(const std::string& text) {
    // The 1: prefix is optional. from_chars must use up the whole text, so 1:87 gives 87 while
    // 1:87x, 0 and 1:1001 give 0.
    const std::string digits = text.rfind("1:", 0) == 0 ? text.substr(2) : text;
    int n = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || n < 1 ||
        n > MAX_SCALE_DENOMINATOR)
        return 0;
    return n;
}

bool PaperFrom(const std::string& name, QPageSize::PageSizeId& paper) {
    // Names must match exactly, including case; any other name leaves paper unchanged and returns
    // false.
    static const std::pair<const char*, QPageSize::PageSizeId> papers[] = {
        {"A4", QPageSize::A4},
        {"A3", QPageSize::A3},
        {"Letter", QPageSize::Letter},
        {"Legal", QPageSize::Legal},
        {"Tabloid", QPageSize::Tabloid}};
    for (const auto& [text, id] : papers)
        if (name == text) {
            paper = id;
            return true;
        }
    return false;
}

int ExportTiles(Workspace& work, const ToolArgs& args, const std::string& out, int denominator,
                TrueScaleStyle style) {
    QPageSize::PageSizeId paper = QPageSize::A4;
    // Without --paper the tiles go on A4.
    if (args.Options.count("paper") && !PaperFrom(args.Options.at("paper"), paper))
        return UsageError("--paper needs A4, A3, Letter, Legal or Tabloid");
    TiledJobRequest request;
    request.ScaleDenominator = denominator;
    request.Paper = paper;
    request.Style = style;
    request.AllPages = args.Options.count("all-pages") > 0;
    if (!ExportTiledPdf(work.Set, out, request))
        return Fail("cannot write " + out);
    // The grid of columns and rows and the page count are read from the request after the export
    // has run.
    std::printf("%d columns x %d rows, %d pages with the overview\n", request.Tiles.Columns,
                request.Tiles.Rows, request.Pages);
    return 0;
}

} // namespace

int ExportCommand(const ToolArgs& args) {
    const auto application = GuiApplication();
    if (!args.Options.count("o"))
        return UsageError("export needs -o OUT (.svg, .dxf or .pdf)");
    const std::string out = args.Options.at("o");
    if (!HasExportSuffix(out))
        return UsageError("export writes .svg, .dxf or .pdf, not " + out);
    // Without --scale the layout is drawn at 1:1.
    const int denominator =
        ScaleDenominator(args.Options.count("scale") ? args.Options.at("scale") : "1:1");
    if (denominator == 0)
        return UsageError("--scale needs 1:N with N from 1 to 1000");
    // Tiles are only for PDF output, so they are refused for .svg or .dxf before any drawing is
    // done.
    if (args.Options.count("tiles") && Extension(out) != "pdf")
        return UsageError("--tiles splits a .pdf over pages");
    // Tiles are printed to build from: the template unless asked otherwise.
    TrueScaleStyle style =
        args.Options.count("tiles") ? TrueScaleStyle::Template : TrueScaleStyle::Screen;
    // A given --style replaces the default that depends on --tiles; any other name is a usage
    // error.
    if (args.Options.count("style") && !StyleFromName(args.Options.at("style"), style))
        return UsageError("--style needs template or screen");
    std::string error;
    int failure = 0;
    auto work = PaintedDesign(args, "export", error, failure);
    if (!work)
        return FailWith(failure, error);
    // An empty extent means there is nothing to draw, so nothing is written.
    const WorldExtent extent = LayoutExtent(work->Set);
    if (extent.Empty)
        return Fail("nothing to export: the design has no tracks, drawing or room");
    // The extent is in world centimetres; PaperMmPerCm turns it into millimetres on paper at this
    // scale.
    std::printf("layout %.1f x %.1f mm at 1:%d\n", extent.Width() * PaperMmPerCm(denominator),
                extent.Height() * PaperMmPerCm(denominator), denominator);
    if (args.Options.count("tiles"))
        return ExportTiles(*work, args, out, denominator, style);
    // Tiled output has already returned above, so this size check applies only to single-page
    // PDFs; SVG and DXF have no page limit here.
    if (Extension(out) == "pdf" && !PdfPageFits(extent, denominator)) {
        const QSizeF page = PdfPageSizeMm(extent, denominator);
        char size[64];
        std::snprintf(size, sizeof size, "%.0f x %.0f mm", page.width(), page.height());
        return Fail(std::string("a one-page PDF of ") + size + " is beyond the " +
                    std::to_string(static_cast<int>(MAX_PDF_PAGE_MM)) +
                    " mm PDF readers open: use --tiles or a smaller --scale");
    }
    return ExportLayoutFile(work->Set, out, denominator, style) ? 0 : Fail("cannot write " + out);
}
