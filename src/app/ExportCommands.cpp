/*
 * Carries out the true-scale export command: it checks that the layout has something to draw, asks
 * for a file and, except for DXF, the output style, then writes the file in the format its suffix
 * names. A PDF whose page is too large goes through ExportAsTiles and is written on A4 pages
 * instead. Every write goes through Export, which runs the job through RunAppJob on a copy of the
 * canvases, reports a failure and remembers the folder after a success. RunAppJob runs the job
 * directly when there is no window.
 */
#include "ExportCommands.h"

#include "Appl.h"
#include "DesignCommands.h"
#include "base/UiText.h"
#include "render/TiledPdf.h"

#include <QFileInfo>
#include <cstdio>

namespace {

// The suffix is compared in lower case, so "Plan.PDF" counts as a PDF, while a name with no dot
// has an empty suffix and never matches.
bool IsPdf(const std::string& name) {
    return QFileInfo(QString::fromLocal8Bit(name.c_str())).suffix().toLower() == "pdf";
}

bool IsDxf(const std::string& name) {
    return QFileInfo(QString::fromLocal8Bit(name.c_str())).suffix().toLower() == "dxf";
}

// Writes with the job in the window's worker, on a copy of the layout so
// that the user may go on; says what went wrong, nothing when cancelled.
void Export(A_APPL& appl, const std::string& target,
            const std::function<bool(CanvasSet&, JobProgress&)>& write) {
    // The lambda below captures copy by reference, and RunAppJob returns only when the job has
    // ended, so the copy outlives every use the job makes of it.
    const std::unique_ptr<StandaloneCanvases> copy = CopyCanvases(appl.Canvases);
    const JobResult result =
        RunAppJob(appl, Texts::Fill(Texts::Mark("Writing %1"), {target}), Texts::Mark("pages"),
                  [&](JobProgress& progress) { return write(copy->Set, progress); });
    if (result == JobResult::Failed)
        ShowAppError(appl, Texts::Fill(Texts::Mark("Cannot write file %1 !"), {target}));
    // Only a Done result moves LastUsedPath, so a failed or cancelled write leaves the remembered
    // folder as it was.
    if (result == JobResult::Done)
        appl.LastUsedPath = FolderOf(target);
}

// A page too large for PDF readers is offered as tiles of A4 instead.
void ExportAsTiles(A_APPL& appl, const std::string& target, TrueScaleStyle style) {
    // The size is measured at scale 1, the same scale the direct export is given, so the question
    // quotes the page that would not fit.
    const QSizeF page = PdfPageSizeMm(LayoutExtent(appl.Canvases), 1);
    const std::string question = Texts::Fill(
        Texts::Mark("A PDF page of %1 x %2 mm is larger than PDF readers open (200 inches). Write "
                    "the layout on A4 pages to tape together instead?"),
        {Texts::Number(page.width(), 0), Texts::Number(page.height(), 0)});
    // Any answer but Yes, a closed dialog included, writes nothing.
    if (appl.Dialogs().YesNo(question, DIALOG_CAPTION) != DialogAnswer::Yes)
        return;
    Export(appl, target, [&](CanvasSet& canvases, JobProgress& progress) {
        // Only the style is set; every other field of the request keeps its default.
        TiledJobRequest request;
        request.Style = style;
        return ExportTiledPdf(canvases, target, request, &progress);
    });
}

} // namespace

JobResult RunAppJob(A_APPL& appl, const std::string& title, const std::string& steps,
                    const std::function<bool(JobProgress&)>& job) {
    // Without a window the job runs on the calling thread with a local progress that nothing
    // shows, so its bool maps only to Done or Failed and never to a cancel.
    if (appl.Window)
        return appl.Window->RunJob(title, steps, job);
    JobProgress progress;
    return job(progress) ? JobResult::Done : JobResult::Failed;
}

// The list opens on the style last used: index 0 for Template, index 1 for any other OutputStyle.
// A negative index means the user cancelled, and then neither style nor appl.OutputStyle changes.
bool AskOutputStyle(A_APPL& appl, TrueScaleStyle& style) {
    const int chosen = appl.Dialogs().ChooseFromList(
        Texts::Mark("Style"),
        {Texts::Mark("Template: outlines, lane lines, codes and numbers, nothing filled"),
         Texts::Mark("As on screen")},
        [](int) {}, appl.OutputStyle == TrueScaleStyle::Template ? 0 : 1);
    if (chosen < 0)
        return false;
    style = chosen == 0 ? TrueScaleStyle::Template : TrueScaleStyle::Screen;
    appl.OutputStyle = style;
    return true;
}

void ExportLayoutCommand(A_APPL& appl) {
    // This is checked before the file dialog, so the user is never asked to name a file for an
    // empty export.
    if (LayoutExtent(appl.Canvases).Empty) {
        ShowAppMessage(
            appl, Texts::Mark("Nothing to export: the design has no tracks, drawing or room."));
        return;
    }
    const std::string name = appl.Dialogs().SaveFile(
        {Texts::Mark("Export at true scale"),
         Texts::Mark("SVG drawing|*.svg|DXF drawing (millimetres)|*.dxf|PDF page of the layout's "
                     "size|*.pdf"),
         "svg", DialogFolder(appl), ProposedName(appl, appl.Design.Design.FileName, "svg")});
    if (name.empty())
        return;
    // The file's own extension picks the format; a name without one becomes an SVG.
    const std::string target = HasExportSuffix(name) ? name : name + ".svg";
    // A DXF has one style of its own: lines and arcs.
    TrueScaleStyle style = appl.OutputStyle;
    if (!IsDxf(target) && !AskOutputStyle(appl, style))
        return;
    // Only a PDF target gets the page-size check; SVG and DXF go straight to Export.
    if (IsPdf(target) && !PdfPageFits(LayoutExtent(appl.Canvases), 1)) {
        ExportAsTiles(appl, target, style);
        return;
    }
    Export(appl, target, [&](CanvasSet& canvases, JobProgress& progress) {
        return ExportLayoutFile(canvases, target, 1, style, &progress);
    });
}
