/*
 * Builds and paints the part selector. DrawPartSelector recounts uses and groups the brand's parts
 * that pass the stock and text filters. It adds one cell per part, or two for a curve (left and
 * right), each at the origin, and measures them. LayOutPalette places the sizes, and Place moves
 * each drawing into its cell and stores cell and label boxes. One entry index is shared by
 * Entries, Records, CellBoxes and LabelBoxes, so DrawPaletteCell and PaletteCellAt act on the
 * layout of the last DrawPartSelector.
 */
#include "PaletteDraw.h"

#include "PaletteCell.h"
#include "defs/SharedPiece.h"
#include "i18n/Translate.h"
#include "render/PartRender.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Cells run upward, as a car drives away from the racer: a right-hand curve
// bends to the right on the screen.
constexpr QuarterDegrees CELL_ANGLE = 720;
// The brand's palette zoom, enlarged so that the small pieces are still recognised.
constexpr float DRAWING_ENLARGEMENT = 1.5f;
constexpr int SCROLL_PER_NOTCH = 48; // pixels for one notch of the wheel
constexpr Rgb HEADING_COLOUR = 0x303F60;
constexpr Rgb LIT_CELL = 0xE3ECFA;
constexpr Rgb LABEL_COLOUR = RGB_BLACK;

struct Look {
    Rgb Fill;   // of the mark's box
    Rgb Text;   // of the mark
    bool Frame; // a hollow box instead of a filled one
};

// The default branch is reached for NotOwned; Plain has an empty mark, so DrawMark returns before
// asking for its colours.
Look LookOf(StockLook look) {
    switch (look) {
    case StockLook::Free:
        return {0x2E7D32, RGB_WHITE, false};
    case StockLook::AllUsed:
        return {RGB_WHITE, 0x202020, true};
    case StockLook::Short:
        return {0xC62828, RGB_WHITE, false};
    default: // not owned: a grey cross in a grey frame
        return {RGB_WHITE, 0x808080, true};
    }
}

// Each byte goes through unsigned char so that bytes above 127 never reach tolower as negative
// values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A cell's part at the origin; the layout moves it into its cell.
T_PLACED& AddCell(A_APPL& appl, const L_BRAND& brand, const L_PARTDEF& def, uint8_t status) {
    // Entries and Records share index k. The cell is reset, so its position starts at zero and
    // Place later adds the offset into its cell.
    C_PALETTE& palette = appl.Palette;
    T_PLACEMENT& cells = *palette.Entries;
    const int k = cells.Count++;
    cells.Grow(cells.Count);
    palette.Records[k] = T_PART{0, status, const_cast<L_PARTDEF*>(&def)};
    T_PLACED& cell = cells.Entries[k];
    cell = T_PLACED{};
    cell.Angle = CELL_ANGLE;
    cell.Part = &palette.Records[k];
    cell.FillColor = StockColour(appl, brand, def);
    return cell;
}

constexpr int MARK_GAP = 6; // between a code and its mark

QString MarkOf(const L_BRAND* brand, const L_PARTDEF& def) {
    return brand ? QString::fromStdString(StockMark(*brand, def)) : QString();
}

int MarkWidth(const RasterBitmap& bitmap, const QString& mark) {
    // The extra 6 pixels are the box padding; DrawMark writes the text 3 pixels in from the left.
    return mark.isEmpty() ? 0 : bitmap.TextWidth(mark) + 6;
}

QString LabelOf(const T_PART& record) {
    QString label = QString::fromLatin1(record.Def->Code.c_str());
    if (record.Def->Type == PT_Curve)
        label += (record.Status & PS_LEFT) ? QStringLiteral(" L") : QStringLiteral(" R");
    return label;
}

// The cells of the parts shown, group by group, measured at the origin; each
// cell's box there goes to `origins`, in entry order.
std::vector<std::vector<PaletteItemSize>> AddCells(A_APPL& appl, const L_BRAND& brand,
                                                   const std::vector<FamilyGroup>& groups,
                                                   std::vector<BoundingBox>& origins) {
    // A curve runs the status loop twice, left then right; any other part stops after one pass
    // with status 0. Widths and heights count inclusive pixels, hence the +1. The label width adds
    // the gap and the mark's box only when there is a mark.
    C_PALETTE& palette = appl.Palette;
    std::vector<std::vector<PaletteItemSize>> sizes;
    for (const FamilyGroup& group : groups) {
        sizes.emplace_back();
        for (const int part : group.Parts) {
            const L_PARTDEF& def = brand.Parts[part];
            const bool curve = def.Type == PT_Curve;
            for (const uint8_t status : {curve ? PS_LEFT : uint8_t{0}, PS_RIGHT}) {
                const T_PLACED& cell = AddCell(appl, brand, def, status);
                const BoundingBox box = PartBox(cell, palette.View);
                origins.push_back(box);
                const QString mark = MarkOf(&brand, def);
                const int label = palette.Bitmap.TextWidth(LabelOf(*cell.Part)) +
                                  (mark.isEmpty() ? 0 : MARK_GAP + MarkWidth(palette.Bitmap, mark));
                sizes.back().push_back({box.MaxX - box.MinX + 1, box.MaxY - box.MinY + 1, label});
                if (!curve)
                    break;
            }
        }
    }
    return sizes;
}

// Moves every cell's part into its place and keeps the boxes for hits and drawing.
void Place(A_APPL& appl, const std::vector<FamilyGroup>& groups, const PaletteLayoutResult& laid,
           const std::vector<BoundingBox>& origins) {
    C_PALETTE& palette = appl.Palette;
    // Every box is shifted by the scroll position, so scrolling down moves the cells up by the
    // same number of pixels.
    const int top = palette.Top - palette.ScrollPosition;
    int entry = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        PaletteBox heading = laid.Headings[g];
        heading.Y += top;
        palette.Headings.emplace_back(heading, FamilyHeading(groups[g], appl.Metric));
        for (PaletteCellPlace place : laid.Cells[g]) {
            place.Cell.Y += top;
            place.Drawing.Y += top;
            place.Label.Y += top;
            const BoundingBox& box = origins[entry];
            T_PLACED& cell = palette.Entries->Entries[entry++];
            // The offset lines the corner of the part's measured box up with the corner of its
            // drawing box.
            cell.X += static_cast<float>(place.Drawing.X - box.MinX);
            cell.Y += static_cast<float>(place.Drawing.Y - box.MinY);
            palette.CellBoxes.push_back(place.Cell);
            palette.LabelBoxes.push_back(place.Label);
        }
    }
    // With a laid height of 900, a top of 40 and a panel of 600, the maximum is 340; a layout that
    // fits gives 0.
    palette.ScrollMaximum = std::max(0, laid.Height + palette.Top - palette.Height);
}

// The stock mark at the right end of the code's line.
void DrawMark(RasterBitmap& bitmap, const PaletteBox& label, const L_BRAND& brand,
              const L_PARTDEF& def) {
    const QString mark = MarkOf(&brand, def);
    if (mark.isEmpty())
        return;
    // The mark is inset by the cell padding from the label's right edge. A framed look fills the
    // whole box in the text colour and then the inside in the fill colour, leaving a one-pixel
    // outline.
    const int right = label.X + label.Width - PALETTE_CELL_PADDING;
    const int left = right - MarkWidth(bitmap, mark), top = label.Y,
              bottom = label.Y + label.Height;
    const Look colours = LookOf(StockLookOf(brand, def));
    if (colours.Frame) {
        bitmap.FillRect(left, top, right, bottom, colours.Text);
        bitmap.FillRect(left + 1, top + 1, right - 1, bottom - 1, colours.Fill);
    } else {
        bitmap.FillRect(left, top, right, bottom, colours.Fill);
    }
    bitmap.Text(left + 3, top, mark, colours.Text);
}

void DrawHeading(RasterBitmap& bitmap, const PaletteBox& box, const std::string& text) {
    bitmap.Text(box.X, box.Y, Texts::Message(text), HEADING_COLOUR);
    const int y = box.Y + box.Height - 2;
    bitmap.FillRect(box.X, y, box.X + box.Width, y + 1, HEADING_COLOUR);
}

void DrawCellParts(A_APPL& appl, int entry, bool lit) {
    C_PALETTE& palette = appl.Palette;
    const PaletteBox& cell = palette.CellBoxes[entry];
    const PaletteBox& label = palette.LabelBoxes[entry];
    RasterBitmap& bitmap = palette.Bitmap;
    // Painted in order: background, part, code, mark, so the mark's box covers whatever lies under
    // it.
    bitmap.FillRect(cell.X, cell.Y, cell.X + cell.Width, cell.Y + cell.Height,
                    lit ? LIT_CELL : RGB_WHITE);
    const T_PLACED& placed = palette.Entries->Entries[entry];
    DrawPlacedPart(placed, palette.View);
    const L_BRAND* brand = appl.Design.Design.Brand;
    if (palette.ShowPartCodes) {
        // Centred, or at the left where a mark takes the right.
        const QString text = LabelOf(*placed.Part);
        const bool marked = !MarkOf(brand, *placed.Part->Def).isEmpty();
        // A marked cell puts its code at the left so it does not run under the mark.
        const int x = marked ? label.X + PALETTE_CELL_PADDING
                             : label.X + (label.Width - bitmap.TextWidth(text)) / 2;
        bitmap.Text(x, label.Y, text, LABEL_COLOUR);
    }
    if (brand)
        DrawMark(bitmap, label, *brand, *placed.Part->Def);
}

// DrawPaletteCell calls this as well, so a single redrawn cell uses the same scale and font as the
// full draw. Without a brand the scale keeps its last value.
void PrepareView(C_PALETTE& palette, const L_BRAND* brand) {
    P_VIEW& view = palette.View;
    view.Filled = true;
    view.Printing = false;
    view.UseBitmap = true;
    // The codes are written under the cells in the window's font instead.
    view.ShowPartCodes = false;
    if (brand)
        view.Scale = brand->PartSelectorZoom * DRAWING_ENLARGEMENT;
    palette.Bitmap.SetFont(palette.FontFamily, palette.FontPixels);
}

} // namespace

bool PartAvailable(const A_APPL& appl, const L_BRAND& brand, const L_PARTDEF& def) {
    // With ShowOutOfStock every part is listed; otherwise only parts with a positive free count
    // are.
    return appl.Design.ShowOutOfStock || FreeOf(brand, def) > 0;
}

Rgb StockColour(const A_APPL& appl, const L_BRAND& brand, const L_PARTDEF& def) {
    const int64_t free = FreeOf(brand, def);
    // Black when colouring is off or exactly none is free; otherwise the overused or the free
    // colour.
    if (!appl.Design.ColorOutOfStock || free == 0)
        return RGB_BLACK;
    return free < 0 ? STOCK_OVERUSED : STOCK_FREE;
}

bool PaletteFilterKeeps(const std::string& filter, const L_PARTDEF& def) {
    // The match is a case-insensitive substring of the code or the description; an empty filter
    // keeps every part.
    const std::string wanted = Lower(filter);
    return Lower(def.Code).find(wanted) != std::string::npos ||
           Lower(def.Description).find(wanted) != std::string::npos;
}

void DrawPartSelector(A_APPL& appl) {
    C_PALETTE& palette = appl.Palette;
    palette.Entries->Count = 0;
    // The cells are laid out anew: an old index could name another part.
    if (appl.Edit.Mode != EditMode::DragPart)
        appl.Edit.HoveredEntry = -1;
    L_BRAND* brand = appl.Design.Design.Brand;
    PrepareView(palette, brand);
    palette.Top = PALETTE_TOP;
    palette.CellBoxes.clear();
    palette.LabelBoxes.clear();
    palette.Headings.clear();
    palette.ScrollMaximum = 0;
    if (brand) {
        // Used counts are zeroed and counted again from the design, so the marks and the colours
        // reflect the current tracks.
        for (int i = 0; i < brand->PartCount; ++i)
            brand->Parts[i].Used = 0;
        appl.Design.Design.CountUses();
        const auto groups = GroupByFamily(*brand, [&](const L_PARTDEF& def) {
            return PartAvailable(appl, *brand, def) && PaletteFilterKeeps(palette.Filter, def);
        });
        std::vector<BoundingBox> origins;
        const auto sizes = AddCells(appl, *brand, groups, origins);
        Place(appl, groups,
              LayOutPalette(sizes, palette.Width - PART_SELECTOR_SCROLLBAR_WIDTH,
                            palette.Bitmap.TextHeight()),
              origins);
    }
    // The old scroll position is clamped to the new maximum, so a shorter list does not leave the
    // view scrolled past its end.
    palette.ScrollPosition = std::min(palette.ScrollPosition, palette.ScrollMaximum);
    if (appl.Window)
        appl.Window->SetPaletteScrollMaximum(palette.ScrollMaximum);
    RasterBitmap& bitmap = palette.Bitmap;
    bitmap.BeginUpdate();
    bitmap.Clear(RGB_WHITE);
    for (const auto& [box, text] : palette.Headings)
        DrawHeading(bitmap, box, text);
    for (int i = 0; i < palette.Entries->Count; ++i)
        DrawCellParts(appl, i, false);
    bitmap.EndUpdate();
    palette.Blit();
}

void DrawPaletteCell(A_APPL& appl, int entry, bool lit) {
    C_PALETTE& palette = appl.Palette;
    // Entries outside the current layout, such as -1 for none, are ignored.
    if (entry < 0 || entry >= static_cast<int>(palette.CellBoxes.size()))
        return;
    PrepareView(palette, appl.Design.Design.Brand);
    palette.Bitmap.BeginUpdate();
    DrawCellParts(appl, entry, lit);
    palette.Bitmap.EndUpdate();
    palette.Blit();
}

int PaletteCellAt(const A_APPL& appl, int x, int y) {
    const C_PALETTE& palette = appl.Palette;
    if (y < palette.Top)
        return -1; // the hint panel lies over the cells scrolled up
    // The first box in entry order that contains the point wins.
    for (size_t i = 0; i < palette.CellBoxes.size(); ++i)
        if (palette.CellBoxes[i].Contains(x, y))
            return static_cast<int>(i);
    return -1;
}

int PaletteScrollAfterWheel(const C_PALETTE& palette, int deltaY) {
    // Wheel deltas come in units of 120 per notch. From position 100, a delta of 120 gives 52, and
    // -240 gives 196 before clamping.
    const int position = palette.ScrollPosition - deltaY * SCROLL_PER_NOTCH / 120;
    return std::clamp(position, 0, palette.ScrollMaximum);
}
