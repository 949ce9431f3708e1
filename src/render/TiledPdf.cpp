/*
 * Splits the layout, printed at a chosen scale, into a grid of overlapping paper tiles and paints
 * them into a paged device such as a PDF. TiledDocument builds the grid once, with TileLayout
 * taking upright or turned sheets, whichever needs fewer pages. It also keeps the ascending list
 * of tiles to print and skips tiles where nothing of the layout would show, unless all pages are
 * asked for. Page 0 is an overview with the grid drawn over the shrunk layout. Page n paints the
 * nth printed tile with alignment crosses, cut marks and labels. PaintTiles drives the pages in
 * order with progress and cancellation, and ExportTiledPdf writes to a partial file that is
 * committed according to the result.
 */
#include "TiledPdf.h"

#include "FreehandRender.h"
#include "i18n/Translate.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace {

constexpr float UNITS_PER_MM = EXPORT_UNITS_PER_MM;
constexpr int UNITS_DPI = EXPORT_UNITS_DPI;
constexpr float MARK_ARM_MM = 6.0f;
constexpr float MARK_RADIUS_MM = 2.5f;

// Tiles needed to cover length with pages that print printable and advance by step.
int TilesFor(float length, float printable, float step) {
    // One page is enough when the length fits the printable span. A step of zero or less (an
    // overlap as wide as the printable span) also gives 1, rather than a division by zero or a
    // negative count.
    if (length <= printable || step <= 0.0f)
        return 1;
    // Example: length 500, printable 190, step 180 gives ceil(310 / 180) = 2, so 3 tiles cover 190
    // + 180 + 180 = 550. The 1e-4 keeps an exact fit, such as 370, from becoming an extra tile
    // through rounding error.
    return 1 + static_cast<int>(std::ceil((length - printable) / step - 1e-4f));
}

PageTiles TilesOn(float widthMm, float heightMm, QSizeF sheet, bool landscape) {
    PageTiles tiles;
    tiles.Landscape = landscape;
    // Landscape swaps the sheet's sides, so the grid is computed for the page as it is printed.
    tiles.PageWidthMm = static_cast<float>(landscape ? sheet.height() : sheet.width());
    tiles.PageHeightMm = static_cast<float>(landscape ? sheet.width() : sheet.height());
    const float printableX = tiles.PageWidthMm - 2 * TILE_PAGE_MARGIN_MM;
    const float printableY = tiles.PageHeightMm - 2 * TILE_PAGE_MARGIN_MM;
    // Each page advances by its printable span less the overlap, so neighbours share a band
    // TILE_OVERLAP_MM wide.
    tiles.StepXMm = printableX - TILE_OVERLAP_MM;
    tiles.StepYMm = printableY - TILE_OVERLAP_MM;
    tiles.Columns = TilesFor(widthMm, printableX, tiles.StepXMm);
    tiles.Rows = TilesFor(heightMm, printableY, tiles.StepYMm);
    return tiles;
}

// Rows are lettered A..Z, then AA, AB, ... as spreadsheets do.
QString RowName(int row) {
    QString name;
    // Bijective base 26: row 0 gives A and 25 gives Z. Row 26 becomes 27, giving 'A' then 'A',
    // which is AA. Row 27 gives AB.
    for (++row; row > 0; row = (row - 1) / 26)
        name.prepend(QChar('A' + (row - 1) % 26));
    return name;
}

QString TileName(int column, int row) {
    // Example: column 2, row 1 gives "B3".
    return RowName(row) + QString::number(column + 1);
}

float Units(float mm) {
    return mm * UNITS_PER_MM;
}

// Per-job values shared by the page painters. PerCm is paper millimetres per world centimetre
// times UNITS_PER_MM. Document is read only to know which tiles are printed.
struct TiledJob {
    TrueScaleSource& Source;
    WorldExtent Extent;
    PageTiles Tiles;
    float PerCm; // device units per world centimetre
    int Denominator;
    const TiledDocument& Document;
    // Step plus overlap gives back the page size less both margins.
    float PrintableX() const { return Tiles.StepXMm + TILE_OVERLAP_MM; }
    float PrintableY() const { return Tiles.StepYMm + TILE_OVERLAP_MM; }
    bool Printing(int column, int row) const {
        // Tiles are numbered row by row: tile = row × Columns + column. The constructor and
        // PaintPage use the inverse, % and /.
        return Document.Printing(row * Tiles.Columns + column);
    }
};

void Cross(QPainter& painter, QPointF at) {
    const float arm = Units(MARK_ARM_MM), radius = Units(MARK_RADIUS_MM);
    painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
    painter.drawEllipse(at, radius, radius);
}

// Alignment crosses at fixed places of the layout, in the bands that pages
// share: each page draws the ones it holds (those of its own grid corners and
// its neighbours'), so neighbours' crosses coincide.
void AlignmentMarks(QPainter& painter, const TiledJob& job, QPointF layoutToPage, int column,
                    int row) {
    painter.setBrush(Qt::NoBrush);
    const float half = TILE_OVERLAP_MM / 2;
    // White under black, so that the crosses show on tracks as on the board.
    for (const QPen& pen : {QPen(Qt::white, Units(0.8f)), QPen(Qt::black, Units(0.2f))}) {
        painter.setPen(pen);
        // The loops run one grid line beyond the page on each side, up to Columns and Rows
        // themselves (the far edge). Crosses that fall outside this page's printable area are cut
        // by the clip that TilePage sets.
        for (int i = std::max(column - 1, 0); i <= std::min(column + 2, job.Tiles.Columns); ++i)
            for (int j = std::max(row - 1, 0); j <= std::min(row + 2, job.Tiles.Rows); ++j) {
                // Grid line i of the layout (in mm) is where page i starts. Page i−1 ends one
                // overlap further on, so x is the middle of the band the two pages share.
                const float x = i * job.Tiles.StepXMm + half, y = j * job.Tiles.StepYMm + half;
                // Each grid point gets three crosses: the corner itself, and the midpoints along
                // the vertical and horizontal bands.
                for (QPointF mm : {QPointF(x, y), QPointF(x, y + job.Tiles.StepYMm / 2),
                                   QPointF(x + job.Tiles.StepXMm / 2, y)})
                    Cross(painter, layoutToPage + mm * UNITS_PER_MM);
            }
    }
}

// Where the next page's edge lands (dashed), and crop marks in the margin
// where this page's printed area begins.
void CutMarks(QPainter& painter, const TiledJob& job, int column, int row) {
    // Crop ticks run in the margin up to the printable rectangle's edges, stopping a fifth of the
    // margin short of them.
    const float m = Units(TILE_PAGE_MARGIN_MM);
    const float right = m + Units(job.PrintableX()), bottom = m + Units(job.PrintableY());
    painter.setPen(QPen(Qt::black, Units(0.2f)));
    for (float x : {m, right}) {
        painter.drawLine(QPointF(x, 0), QPointF(x, m * 0.8f));
        painter.drawLine(QPointF(x, bottom + m * 0.2f), QPointF(x, bottom + m));
    }
    for (float y : {m, bottom}) {
        painter.drawLine(QPointF(0, y), QPointF(m * 0.8f, y));
        painter.drawLine(QPointF(right + m * 0.2f, y), QPointF(right + m, y));
    }
    painter.setPen(QPen(Qt::darkGray, Units(0.3f), Qt::DashLine));
    // The next page's printable area begins one step into this one. The dashed line marks it, and
    // only when a next column or row exists.
    if (column + 1 < job.Tiles.Columns)
        painter.drawLine(QPointF(m + Units(job.Tiles.StepXMm), m),
                         QPointF(m + Units(job.Tiles.StepXMm), bottom));
    if (row + 1 < job.Tiles.Rows)
        painter.drawLine(QPointF(m, m + Units(job.Tiles.StepYMm)),
                         QPointF(right, m + Units(job.Tiles.StepYMm)));
}

// A font sized in the page's units, so that it prints as large on any
// printer's resolution.
QFont UnitsFont(float points, bool bold) {
    QFont font;
    // Points are converted to page units as points × UNITS_DPI / 72, rounded, with at least one
    // unit.
    font.setPixelSize(std::max(1, static_cast<int>(points * UNITS_DPI / 72.0f + 0.5f)));
    font.setBold(bold);
    return font;
}

void Label(QPainter& painter, QPointF at, const QString& text, float pointSize, bool bold) {
    painter.setFont(UnitsFont(pointSize, bold));
    // On white, so that it reads over a filled track.
    const QRectF box = painter.fontMetrics().boundingRect(text).translated(at.toPoint());
    painter.fillRect(box.adjusted(-Units(1), -Units(1), Units(1), Units(1)), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(at, text);
}

// The tile's name, the page's place in the grid and its neighbours, clear of
// the bands that neighbours cover.
void TileLabels(QPainter& painter, const TiledJob& job, int column, int row) {
    const float m = Units(TILE_PAGE_MARGIN_MM);
    const float right = m + Units(job.PrintableX()), bottom = m + Units(job.PrintableY());
    const QString scale = QStringLiteral("1:%1").arg(job.Denominator);
    // The name and the line under it start one overlap plus 3 mm in, past the band the previous
    // neighbours also print.
    Label(painter, {m + Units(TILE_OVERLAP_MM + 3), m + Units(TILE_OVERLAP_MM + 12)},
          TileName(column, row), 24, true);
    Label(painter, {m + Units(TILE_OVERLAP_MM + 3), m + Units(TILE_OVERLAP_MM + 18)},
          Texts::tr("row %1 of %2, column %3 of %4, %5")
              .arg(RowName(row), RowName(job.Tiles.Rows - 1))
              .arg(column + 1)
              .arg(job.Tiles.Columns)
              .arg(scale),
          8, false);
    // Neighbours only when they are printed.
    if (column + 1 < job.Tiles.Columns && job.Printing(column + 1, row))
        Label(painter, {right - Units(28), m + (bottom - m) * 0.4f},
              QStringLiteral("%1 \u2192").arg(TileName(column + 1, row)), 10, true);
    if (row + 1 < job.Tiles.Rows && job.Printing(column, row + 1))
        Label(painter, {m + (right - m) * 0.4f, bottom - Units(16)},
              QStringLiteral("%1 \u2193").arg(TileName(column, row + 1)), 10, true);
}

// Device units on the page back to world centimetres.
QRectF WorldOf(const TiledJob& job, QPointF layoutToPage, const QRectF& onPage) {
    // layoutToPage is where the extent's minimum corner lands. Subtracting MinX × PerCm gives the
    // device point of world (0, 0), and dividing by PerCm turns the page rectangle into
    // centimetres.
    const QPointF origin(layoutToPage.x() - job.Extent.MinX * job.PerCm,
                         layoutToPage.y() - job.Extent.MinY * job.PerCm);
    return QRectF((onPage.topLeft() - origin) / job.PerCm, onPage.size() / job.PerCm);
}

QPointF LayoutToPage(const TiledJob& job, int column, int row) {
    const float m = Units(TILE_PAGE_MARGIN_MM);
    // On tile (0, 0) the extent's corner sits at the margin, and each column shifts it left by one
    // step. Example: at column 2 with a 180 mm step, layout millimetre 360 falls at the margin.
    return {m - Units(column * job.Tiles.StepXMm), m - Units(row * job.Tiles.StepYMm)};
}

QRectF Printable(const TiledJob& job) {
    const float m = Units(TILE_PAGE_MARGIN_MM);
    return {m, m, Units(job.PrintableX()), Units(job.PrintableY())};
}

void TilePage(QPainter& painter, const TiledJob& job, int column, int row,
              const JobProgress* cancel) {
    const QPointF layoutToPage = LayoutToPage(job, column, row);
    const QRectF printable = Printable(job);
    painter.save();
    // Layout and crosses are clipped to the printable area. After restore, the cut marks and
    // labels are drawn unclipped, because they lie in the margin. The labels come last so their
    // white boxes cover the track.
    painter.setClipRect(printable);
    // Only the pieces that touch this page are drawn on it.
    PaintTrueScale(job.Source, painter,
                   {job.PerCm, static_cast<float>(layoutToPage.x()) - job.Extent.MinX * job.PerCm,
                    static_cast<float>(layoutToPage.y()) - job.Extent.MinY * job.PerCm,
                    UNITS_PER_MM},
                   WorldOf(job, layoutToPage, printable), cancel);
    AlignmentMarks(painter, job, layoutToPage, column, row);
    painter.restore();
    CutMarks(painter, job, column, row);
    TileLabels(painter, job, column, row);
}

// The whole layout shrunk onto one page with the grid of tiles over it.
void OverviewPage(QPainter& painter, const TiledJob& job, const QString& title) {
    const float m = Units(TILE_PAGE_MARGIN_MM), top = m + Units(15);
    // The grid spans Columns × step plus one overlap, because the last page reaches one overlap
    // past its step. s shrinks that span to fit within the page width less the margins and below
    // the 15 mm title band.
    const float gridW = Units(job.Tiles.Columns * job.Tiles.StepXMm + TILE_OVERLAP_MM);
    const float gridH = Units(job.Tiles.Rows * job.Tiles.StepYMm + TILE_OVERLAP_MM);
    const float s = std::min((Units(job.Tiles.PageWidthMm) - 2 * m) / gridW,
                             (Units(job.Tiles.PageHeightMm) - m - top) / gridH);
    Label(painter, {m, m + Units(6)}, title, 12, true);
    // Scaled by the paint itself rather than the painter, so the parts are
    // culled against the page and the lines keep their printed width.
    const QRectF everything(job.Extent.MinX, job.Extent.MinY, job.Extent.Width(),
                            job.Extent.Height());
    PaintTrueScale(job.Source, painter,
                   {job.PerCm * s, m - job.Extent.MinX * job.PerCm * s,
                    top - job.Extent.MinY * job.PerCm * s, UNITS_PER_MM},
                   everything);
    // A third of a cell's height, readable however small the grid.
    const float cellPoints = s * Units(job.Tiles.StepYMm) / 3.0f / (UNITS_DPI / 72.0f);
    painter.setFont(UnitsFont(std::clamp(cellPoints, 6.0f, 48.0f), true));
    painter.setBrush(Qt::NoBrush);
    for (int c = 0; c < job.Tiles.Columns; ++c)
        for (int r = 0; r < job.Tiles.Rows; ++r) {
            // Cells are spaced by the step but sized to the printable span, so neighbouring cells
            // overlap as the pages do.
            const QRectF cell(m + s * Units(c * job.Tiles.StepXMm),
                              top + s * Units(r * job.Tiles.StepYMm), s * Units(job.PrintableX()),
                              s * Units(job.PrintableY()));
            // A tile left out shows grey, dashed, its name in brackets.
            const bool printed = job.Printing(c, r);
            painter.setPen(printed ? QPen(QColor(0, 0, 160), Units(0.3f))
                                   : QPen(Qt::lightGray, Units(0.2f), Qt::DashLine));
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignCenter,
                             printed ? TileName(c, r) : "(" + TileName(c, r) + ")");
        }
}

// Whether anything of the layout is drawn on the tile's printable area: what
// may meet it is painted a millimetre to the pixel and looked at.
bool TileShowsLayout(const TiledJob& job, const CanvasSet& canvases, int column, int row) {
    // Two stages. A cheap test first checks the parts index and the shape extents against the
    // tile's world rectangle. Only if something is near is the tile painted, at one pixel per
    // paper millimetre, and searched for any pixel that is not white. A tile that some piece's
    // bounding box merely touches, with nothing drawn on it, is therefore left out.
    const QRectF world = WorldOf(job, LayoutToPage(job, column, row), Printable(job));
    const float left = float(world.left()), top = float(world.top());
    const float right = float(world.right()), bottom = float(world.bottom());
    bool near = !job.Source.Layout.PartsIn(left, top, right, bottom).empty();
    for (const F_FREEHAND* layer : {&canvases.Design.Freehand, &canvases.Room.Layer})
        for (int s = 0; !near && s < std::min<int>(layer->ShapeCount, MAX_SHAPES); ++s) {
            const WorldExtent e = ShapeExtent(layer->Shapes[s], job.PerCm);
            near =
                !e.Empty && e.MaxX >= left && e.MinX <= right && e.MaxY >= top && e.MinY <= bottom;
        }
    if (!near)
        return false;
    const float pixelsPerCm = PaperMmPerCm(job.Denominator);
    QImage image(std::max(1, int(std::ceil(world.width() * pixelsPerCm))),
                 std::max(1, int(std::ceil(world.height() * pixelsPerCm))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTrueScale(job.Source, painter,
                   {pixelsPerCm, -left * pixelsPerCm, -top * pixelsPerCm, 1.0f}, world);
    painter.end();
    const QRgb white = QColor(Qt::white).rgb();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Any non-white pixel counts, antialiased edges included.
        if (std::any_of(line, line + image.width(), [white](QRgb p) { return p != white; }))
            return true;
    }
    return false;
}

} // namespace

PageTiles TileLayout(float widthMm, float heightMm, QPageSize::PageSizeId paper) {
    const QSizeF sheet = QPageSize(paper).size(QPageSize::Millimeter);
    const PageTiles upright = TilesOn(widthMm, heightMm, sheet, false);
    const PageTiles turned = TilesOn(widthMm, heightMm, sheet, true);
    // On a tie the upright sheet is kept.
    return turned.Pages() < upright.Pages() ? turned : upright;
}

// A scale below 1 is raised to 1. An empty extent returns before Grid is set, so Printed stays
// empty; Empty() reports this and PaintTiles then paints nothing.
TiledDocument::TiledDocument(CanvasSet& canvases, int scaleDenominator, QPageSize::PageSizeId paper,
                             TrueScaleStyle style, bool allPages)
    : Source(std::make_unique<TrueScaleSource>(canvases, style)), Paper(paper),
      Denominator(std::max(scaleDenominator, 1)), Title(DesignTitle(canvases)) {
    const WorldExtent& extent = Source->Extent;
    const float mmPerCm = PaperMmPerCm(Denominator);
    if (extent.Empty)
        return;
    Grid = TileLayout(extent.Width() * mmPerCm, extent.Height() * mmPerCm, paper);
    const TiledJob job{*Source, extent, Grid, mmPerCm * UNITS_PER_MM, Denominator, *this};
    // Tiles are pushed in ascending order, which the binary search in Printing depends on.
    for (int tile = 0; tile < Grid.Columns * Grid.Rows; ++tile)
        if (allPages || TileShowsLayout(job, canvases, tile % Grid.Columns, tile / Grid.Columns))
            Printed.push_back(tile);
}

bool TiledDocument::Printing(int tile) const {
    // Printed is sorted, so the lookup is logarithmic in the number of printed tiles.
    return std::binary_search(Printed.begin(), Printed.end(), tile);
}

TiledDocument::~TiledDocument() = default;

bool TiledDocument::Empty() const {
    return Source->Extent.Empty;
}

QPageLayout TiledDocument::PageLayout() const {
    // Zero margins, because TilePage and OverviewPage draw their own TILE_PAGE_MARGIN_MM inside
    // the page's coordinates.
    return QPageLayout(QPageSize(Paper),
                       Grid.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void TiledDocument::PaintPage(QPainter& painter, int page, const JobProgress* cancel) {
    const TiledJob job{*Source,     Source->Extent, Grid, PaperMmPerCm(Denominator) * UNITS_PER_MM,
                       Denominator, *this};
    // Page 0 is the overview. Page k ≥ 1 is Printed[k − 1], and a page past the printed count
    // draws nothing.
    if (page == 0) {
        OverviewPage(painter, job,
                     Texts::tr("%1: %2 pages of %3 at 1:%4")
                         .arg(Title)
                         .arg(Printed.size())
                         .arg(QPageSize(Paper).name())
                         .arg(Denominator));
        return;
    }
    if (page > static_cast<int>(Printed.size()))
        return;
    const int tile = Printed[size_t(page - 1)];
    TilePage(painter, job, tile % Grid.Columns, tile / Grid.Columns, cancel);
}

// Returns false for an empty document, a painter that cannot begin, a failed end, or a cancelled
// job. onCancel runs after the loop and before the painter ends.
bool PaintTiles(TiledDocument& document, QPagedPaintDevice& device, JobProgress* progress,
                const std::function<void()>& onCancel) {
    if (document.Empty())
        return false;
    if (progress)
        progress->Total = document.Pages();
    device.setPageLayout(document.PageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The pages are laid out in tenths of a millimetre whatever the device's resolution.
    painter.scale(device.logicalDpiX() / static_cast<double>(UNITS_DPI),
                  device.logicalDpiY() / static_cast<double>(UNITS_DPI));
    for (int page = 0; page < document.Pages(); ++page) {
        if (progress && progress->Cancelled())
            break;
        // Every page after the first needs newPage. The device already starts on the first page.
        if (page > 0)
            device.newPage();
        document.PaintPage(painter, page, progress);
        if (progress)
            progress->Step();
    }
    const bool cancelled = progress && progress->Cancelled();
    if (cancelled && onCancel)
        onCancel();
    return painter.end() && !cancelled;
}

bool ExportTiledPdf(CanvasSet& canvases, const std::string& fileName, TiledJobRequest& request,
                    JobProgress* progress) {
    const std::string partial = PartialFileName(fileName);
    bool painted = false;
    {
        TiledDocument document(canvases, request.ScaleDenominator, request.Paper, request.Style,
                               request.AllPages);
        request.Tiles = document.Tiles();
        request.Pages = document.Pages();
        QPdfWriter pdf(QString::fromLocal8Bit(partial.c_str()));
        pdf.setResolution(UNITS_DPI);
        pdf.setTitle(DesignTitle(canvases));
        painted = PaintTiles(document, pdf, progress);
    }
    return CommitPartial(partial, fileName, painted);
}
