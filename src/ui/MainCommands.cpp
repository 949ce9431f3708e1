/*
 * Carries out the main window's commands that need a file dialog, the printer, the job runner or
 * the desktop's browser, and registers the window's change listener. One printer object, made on
 * first use, serves page setup, printing and printing at scale, so choices made in Page Setup
 * carry over to both kinds of print. The listener reacts to each announced change: it fits or
 * repaints the design while the design canvas is visible, and refreshes either the quick-key texts
 * or the lap views.
 */
#include "Main.h"

#include "InfoPage.h"
#include "JobRunner.h"
#include "LayoutCheckDock.h"
#include "PrintAtScale.h"
#include "ProgramPrinter.h"
#include "app/Appl.h"
#include "app/DesignCommands.h"
#include "app/ViewCommands.h"
#include "base/UiText.h"
#include "edit/CanvasPanel.h"
#include "edit/PartSelector.h"
#include "i18n/Translate.h"
#include "render/TrueScale.h"

#include <QDesktopServices>
#include <QPrinter>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

namespace {

const char* const INSERT_CAPTION = Texts::Mark("Inser&t");
const char* const OVERWRITE_CAPTION = Texts::Mark("Overwri&te");

} // namespace

// A function-local static builds the printer once, on the first call, and keeps it to program
// exit; every caller gets the same object.
QPrinter& ProgramPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void TMainForm::OverwriteButtonClick() {
    // Each click flips the mode, and the button then names the mode now in force: Insert while
    // InsertMode is true.
    ApplRef.InsertMode = !ApplRef.InsertMode;
    OverwriteButton->setText(Texts::tr(ApplRef.InsertMode ? INSERT_CAPTION : OVERWRITE_CAPTION));
}

void TMainForm::SaveGIFClick() {
    A_APPL& appl = ApplRef;
    // Only the design panel can be saved as a picture; on any other current tab a message is shown
    // and nothing is saved.
    if (appl.CurrentPanel() != &appl.Design) {
        ShowAppMessage(
            appl, Texts::Mark("Please set current tab panel to 'Design' to use this function!"));
        return;
    }
    const std::string name = appl.Dialogs().SaveFile(
        {Texts::Mark("Save GIF"), Texts::Mark("GIF file|*.gif|All Files|*.*"), "gif",
         DialogFolder(appl), ProposedName(appl, appl.Design.Design.FileName, "gif")});
    // An empty name ends the command with nothing written.
    if (name.empty())
        return;
    RepaintPanel(appl.Canvases);
    if (!SnapshotDesign(appl.Design, name)) {
        ShowAppError(appl, Texts::Fill(Texts::Mark("Cannot write file %1 !"), {name}));
        return;
    }
    // The folder is remembered only after a successful write.
    appl.LastUsedPath = FolderOf(name);
}

void TMainForm::PageSetupMenuClick() {
    ApplRef.Dialogs().PageSetup(ProgramPrinter());
}

void TMainForm::PrintMenuClick() {
    A_APPL& appl = ApplRef;
    QPrinter& printer = ProgramPrinter();
    // When the print dialog returns false nothing is printed; otherwise the window title becomes
    // the print job's document name.
    if (!appl.Dialogs().Print(printer))
        return;
    printer.setDocName(windowTitle());
    PrintDesign(appl.Canvases, printer, appl.PrintMono);
}

void TMainForm::PrintAtScaleClick() {
    A_APPL& appl = ApplRef;
    // An empty extent means no tracks, drawing or room to scale, so a message replaces the print.
    if (LayoutExtent(appl.Canvases).Empty) {
        ShowAppMessage(appl,
                       Texts::Mark("Nothing to print: the design has no tracks, drawing or room."));
        return;
    }
    PrintAtScale(appl, ProgramPrinter(), this);
}

void TMainForm::ShowInfoPage(TrackListPage page) {
    InfoPage->Show(std::move(page));
}

JobResult TMainForm::RunJob(const std::string& title, const std::string& steps,
                            const std::function<bool(JobProgress&)>& job) {
    // The title is decoded with the local 8-bit encoding, the steps as Latin-1.
    return RunWithProgress(this, QString::fromLocal8Bit(title.c_str()),
                           QString::fromLatin1(steps.c_str()), job);
}

bool TMainForm::OpenInBrowser(const std::string& fileName) {
    // Returns what QDesktopServices reports, false when the file could not be opened.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fileName)));
}

void TMainForm::ListenToChanges() {
    PaletteListener = ListenForPaletteChanges(ApplRef);
    // Only while they show: a hidden check or trace costs an edit nothing.
    LapViewListener = ApplRef.Changes.Listen([this](const Change& change) {
        if (change.Kind == ChangeKind::Design && TrackCanvas->isVisible())
            ApplyPendingFit(ApplRef); // an opened design, shown whole
        if (change.Kind == ChangeKind::Heights && TrackCanvas->isVisible())
            RepaintPanel(ApplRef.Canvases); // the heights written on the parts
        // Palette and QuickKeys changes refresh only the key texts; every other kind, Design and
        // Heights included, refreshes the lap views.
        if (change.Kind == ChangeKind::Palette || change.Kind == ChangeKind::QuickKeys)
            RefreshQuickKeyTexts(); // another brand, or other bindings
        else
            RefreshLapViews();
    });
}
