/*
 * Exports a track's side view. The view is built from the design with the heights chosen for it,
 * and the words come from the window's translations. SaveSideViewCommand asks for a file name,
 * gives it an extension and writes the file, whose form follows that extension.
 */
#include "SideViewCommands.h"

#include "Appl.h"
#include "DesignCommands.h"
#include "LapCommands.h"
#include "base/UiText.h"
#include "i18n/Translate.h"
#include "render/SideViewFile.h"

#include <QFileInfo>

namespace {

// A name without a picture's or table's extension becomes an SVG.
std::string WithExtension(const std::string& name) {
    // The suffix is compared in lower case, so "ramp.PNG" stays as it is, while "ramp" becomes
    // "ramp.svg" and "ramp.txt" becomes "ramp.txt.svg".
    const QString ext = QFileInfo(QString::fromLocal8Bit(name.c_str())).suffix().toLower();
    return ext == "svg" || ext == "png" || ext == "csv" ? name : name + ".svg";
}

} // namespace

SideView WindowSideView(A_APPL& appl, int slot) {
    return SideViewOf(appl.Design.Design, slot, DesignHeights(appl));
}

SideViewWords WindowSideViewWords() {
    SideViewWords words;
    words.Title = Texts::tr("Track %1, %2 m").toStdString();
    words.Comfortable = Texts::tr("up to %1 %").toStdString();
    words.Steep = Texts::tr("over %1 %").toStdString();
    words.TooSteep = Texts::tr("over %1 %, too steep").toStdString();
    return words;
}

void SaveSideViewCommand(A_APPL& appl, int slot) {
    // Named apart from the layout's own export: "oval-track1-side.svg".
    const std::string layout = ProposedName(appl, appl.Design.Design.FileName, "svg");
    // The proposed layout name ends in ".svg", which is four characters long; those are cut off
    // before the track's number and the side suffix are added.
    const std::string proposed = layout.substr(0, layout.size() - 4) + "-track" +
                                 std::to_string(appl.Design.Design.TrackNumber(slot)) + "-side.svg";
    const std::string name =
        appl.Dialogs().SaveFile({Texts::Mark("Save Side View"),
                                 Texts::Mark("SVG picture|*.svg|PNG picture|*.png|CSV table|*.csv"),
                                 "svg", DialogFolder(appl), proposed});
    if (name.empty())
        return;
    // The extension is settled before writing, because the file's form follows it.
    const std::string target = WithExtension(name);
    if (!WriteSideViewFile(WindowSideView(appl, slot), target, WindowSideViewWords())) {
        ShowAppError(appl, Texts::Fill(Texts::Mark("Cannot write file %1 !"), {target}));
        return;
    }
    // Only a file that was written moves the dialogs' starting folder.
    appl.LastUsedPath = FolderOf(target);
}
