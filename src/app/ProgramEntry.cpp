/*
 * Starts the windowed program. ProgramEntry installs Qt dialogs unless some are already set.
 * RunWindows wraps them so the splash closes before any start-up dialog, builds the main form,
 * starts crash recovery, offers old copies and runs the event loop. A std::exception escaping any
 * of this is shown in a message box and becomes a failure exit code.
 */
#include "ProgramEntry.h"

#include "Appl.h"
#include "Caption.h"
#include "DesignCommands.h"
#include "EndSignals.h"
#include "Recovery.h"
#include "ui/Main.h"
#include "ui/QtDialogs.h"
#include "ui/Splash.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <cstdlib>
#include <exception>

namespace {

// The splash stays on top of every window: it goes before any dialog of the
// start-up shows, or it would hide it.
class SplashFirstDialogs : public AppDialogs {
  public:
    // Inner answers every dialog. The splash is held by a QPointer, which reads null once Qt
    // deletes the widget, and then CloseSplash does nothing.
    SplashFirstDialogs(std::unique_ptr<AppDialogs> inner, QWidget& splash)
        : Inner(std::move(inner)), Splash(&splash) {}

    void Message(const std::string& text, MessageKind kind) override {
        CloseSplash();
        Inner->Message(text, kind);
    }
    bool AskLine(const std::string& title, const std::string& label, std::string& text) override {
        CloseSplash();
        return Inner->AskLine(title, label, text);
    }
    DialogAnswer YesNo(const std::string& text, const std::string& caption) override {
        CloseSplash();
        return Inner->YesNo(text, caption);
    }
    DialogAnswer YesNoCancel(const std::string& text) override {
        CloseSplash();
        return Inner->YesNoCancel(text);
    }
    RecoveryChoice AskRecovery(const std::string& text) override {
        CloseSplash();
        return Inner->AskRecovery(text);
    }
    std::string OpenFile(const FileDialogRequest& request) override {
        CloseSplash();
        return Inner->OpenFile(request);
    }
    std::string SaveFile(const FileDialogRequest& request) override {
        CloseSplash();
        return Inner->SaveFile(request);
    }
    NewDesignAnswer NewDesignWizard(const NewDesignRequest& request) override {
        CloseSplash();
        return Inner->NewDesignWizard(request);
    }
    // From here on the calls pass straight through; only the eight above close the splash first.
    bool NewRoomWizard(RoomOutlineRequest& request, bool metric) override {
        return Inner->NewRoomWizard(request, metric);
    }
    bool AskText(std::string& text, std::string& size) override {
        return Inner->AskText(text, size);
    }
    bool ChooseColour(uint32_t& colour) override { return Inner->ChooseColour(colour); }
    bool AskCar(CarPreset& car) override { return Inner->AskCar(car); }
    bool AskHeights(const std::string& brand, const SystemHeights& defaults,
                    SystemHeights& heights) override {
        return Inner->AskHeights(brand, defaults, heights);
    }
    bool AskBrandCode(std::string& code) override { return Inner->AskBrandCode(code); }
    int ChooseFromList(const std::string& title, const std::vector<std::string>& items,
                       const std::function<void(int)>& highlighted, int selected) override {
        return Inner->ChooseFromList(title, items, highlighted, selected);
    }
    bool PageSetup(QPrinter& printer) override { return Inner->PageSetup(printer); }
    bool Print(QPrinter& printer) override { return Inner->Print(printer); }

  private:
    void CloseSplash() {
        if (Splash)
            Splash->close();
    }
    std::unique_ptr<AppDialogs> Inner;
    QPointer<QWidget> Splash;
};

int RunWindows(A_APPL& appl, const std::string& commandLine) {
    TSplashForm splash;
    // TakeDialogs hands the current dialogs to the wrapper, so every later appl.Dialogs() call
    // goes through it.
    appl.SetDialogs(std::make_unique<SplashFirstDialogs>(appl.TakeDialogs(), splash));
    const bool withFile = !commandLine.empty();
    // The whole command line is taken as the design's file name.
    appl.Design.Design.FileName = withFile ? commandLine : UNTITLED_DESIGN;
    // The splash shows only when no file was given, and processEvents lets it paint before the
    // main form is built on this thread.
    if (!withFile) {
        splash.show();
        splash.repaint();
        QApplication::processEvents();
    }
    appl.CurrentTab = TAB_DESIGN;
    appl.SetCurrentPanel(&appl.Design);
    // No display name: the platform would add it to every caption.
    QApplication::setApplicationName(APPLICATION_TITLE);
    TMainForm mainForm(appl);
    if (!mainForm.Started())
        return EXIT_FAILURE; // the user was told why
    // The splash object itself is destroyed when RunWindows returns, and the wrapper's QPointer
    // then reads null.
    splash.hide();
    splash.close();
    mainForm.show();
    // Nothing can be asked at a logout: the unsaved work stays as recovery
    // copies, and every loop, a dialog's too, ends.
    EndOnSignals([&appl] {
        LeaveRecovery(appl);
        QCoreApplication::exit(0);
    });
    // StartRecovery comes before OfferRecovery because a recovery calls KeepRecoveryCopies, which
    // needs appl.Recovery to exist.
    StartRecovery(appl);
    const bool recovered = OfferRecovery(appl);
    // The wizard opens only on an empty start: no file, nothing recovered and no end signal
    // already received.
    if (appl.WizardStartup && !withFile && !recovered && !EndSignalled())
        NewDesignWizardCommand(appl);
    // A signal that arrives during the start-up dialogs skips the loop altogether.
    if (!EndSignalled())
        QApplication::exec();
    // This is reached after a signal too; StopRecovery then does nothing, because LeaveRecovery
    // has already reset the keeper.
    StopRecovery(appl);
    return 0;
}

} // namespace

int ProgramEntry(A_APPL& appl, const std::string& commandLine) {
    // Dialogs that are already set are kept; only a missing set gets the Qt ones.
    if (!appl.HasDialogs())
        appl.SetDialogs(std::make_unique<QtDialogs>());
    try {
        return RunWindows(appl, commandLine);
    } catch (const std::exception& error) {
        // No parent window: the main form, a local of RunWindows, has been destroyed during
        // unwinding.
        QMessageBox::critical(nullptr, APPLICATION_TITLE, QString::fromLocal8Bit(error.what()));
        return EXIT_FAILURE;
    }
}
