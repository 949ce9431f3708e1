#include "SideViewPrint.h"

#include "app/Appl.h"
#include "app/SideViewCommands.h"
#include "render/SideViewFile.h"
#include "render/TrueScale.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// Across the page's width at the top, twice as wide as high at most.
bool PaintOnPage(const SideView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double height = std::min<double>(page.height(), page.width() / 2.0);
    // Texts of about 7 points across an A4 page.
    constexpr int PAGE_UNITS = 800;
    PaintSideView(view, painter, QRectF(0, 0, page.width(), height), WindowSideViewWords(),
                  PAGE_UNITS);
    return painter.end();
}

} // namespace

void PrintSideViewCommand(A_APPL& appl, int slot, QPrinter& printer) {
    if (!appl.Dialogs().Print(printer))
        return;
    const SideView view = WindowSideView(appl, slot);
    const QString target = printer.outputFileName();
    bool printed = false;
    if (target.isEmpty()) {
        printed = PaintOnPage(view, printer);
    } else {
        // Printed to a file: put in place only when whole.
        const std::string file = target.toLocal8Bit().toStdString();
        const std::string partial = PartialFileName(file);
        printer.setOutputFileName(QString::fromLocal8Bit(partial.c_str()));
        printed = CommitPartial(partial, file, PaintOnPage(view, printer));
        printer.setOutputFileName(target);
    }
    if (!printed)
        ShowAppError(appl, Texts::Mark("The side view could not be printed."));
}
