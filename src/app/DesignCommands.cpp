/*
 * Implements the design's file commands: new, open, save, save as, import, the recent list and the
 * questions before exit. All of them work on appl.Design and reach the user through
 * appl.Dialogs(). A command that replaces the design first asks AskSaveDesign. It then reads or
 * builds the design, announces a Palette change for the listeners, sets the title and ends in
 * DesignReplaced, which resets the mode, the selections and the undo history. A save goes through
 * SaveUnder when the design is unnamed or recovered, so the new name sticks only once the file is
 * written.
 */
#include "DesignCommands.h"

#include "Appl.h"
#include "Caption.h"
#include "History.h"
#include "Recovery.h"
#include "RoomCommands.h"
#include "Settings.h"
#include "ViewCommands.h"
#include "base/UiText.h"
#include "defs/DefinitionsFile.h"
#include "design/DesignFile.h"
#include "design/ImportTr2.h"
#include "generate/LayoutGenerator.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

namespace {

FileDialogRequest DesignDialog(const A_APPL& appl, const char* title) {
    return {title, Texts::Mark("Tracks 2000|*.tr3|All Files|*.*"), "tr3", DialogFolder(appl), ""};
}

// Save As proposes the design's own name.
FileDialogRequest SaveDesignDialog(const A_APPL& appl) {
    // DesignDialog leaves FileName empty; only the save dialog proposes a name.
    FileDialogRequest dialog = DesignDialog(appl, Texts::Mark("Save Track design"));
    dialog.FileName = ProposedName(appl, appl.Design.Design.FileName, "tr3");
    return dialog;
}

// A design that never was saved has this name and no other mark.
bool Unnamed(const A_APPL& appl) {
    return appl.Design.Design.FileName == UNTITLED_DESIGN;
}

void ClearSelections(A_APPL& appl) {
    // Dropping the armed gesture first keeps a held button from dragging a track or shape of the
    // old design.
    appl.Edit.DropGesture();
    appl.Design.SelectedTrack = nullptr;
    appl.Design.DeselectShape();
}

// The lanes of the wizard as tracks: one, or lanes / 2 grouped side by side.
void MakeTracks(A_APPL& appl, int lanes) {
    T_DESIGN& design = appl.Design.Design;
    // Lanes round down to pairs: 6 lanes give three tracks, 3 give one, and fewer than 2 still
    // give one.
    const int tracks = std::max(lanes / 2, 1);
    for (int k = 0; k < tracks; ++k) {
        T_TRACK* track = design.AllocateTrack();
        if (k == 0)
            appl.Design.SelectedTrack = track;
        if (tracks > 1) {
            track->Group = true;
            // Grouped tracks sit side by side, so the third of three tracks starts at X = 2 *
            // DefaultWidth. This needs the brand to be set before MakeTracks runs.
            track->X = k * design.Brand->DefaultWidth;
        }
    }
}

bool Save(A_APPL& appl) {
    const std::string message =
        SaveDesign(appl.Design.Design, appl.Design.Offset, appl.Design.Freehand);
    if (!message.empty())
        ShowAppError(appl, message);
    else
        KeepRecoveryCopies(appl); // saved: its recovery copy goes
    // The caption is redrawn whether the write worked or not, so its changed mark matches the
    // design as it now stands.
    ShowDesignCaption(appl);
    return message.empty();
}

// Saves under a name the user chose; the design takes the name, the recent
// list and the folder only once the file is written.
bool SaveUnder(A_APPL& appl, const std::string& name) {
    if (name.empty())
        return false;
    T_DESIGN& design = appl.Design.Design;
    const std::string previous = design.FileName;
    design.FileName = name;
    if (!Save(appl)) {
        // Putting the previous name back keeps a failed Save As from renaming the design.
        design.FileName = previous;
        return false;
    }
    SetDesignTitle(appl, name);
    AddRecentFile(appl, name);
    appl.LastUsedPath = FolderOf(name);
    appl.SaveAsksName = false;
    return true;
}

std::string AskSaveName(A_APPL& appl) {
    return appl.Dialogs().SaveFile(SaveDesignDialog(appl));
}

// What follows reading another design into the canvas: Select mode, no
// selections, the buttons, the canvases and an empty history.
void DesignReplaced(A_APPL& appl) {
    appl.SaveAsksName = false;
    SetEditMode(appl, EditMode::Select);
    ClearSelections(appl);
    UpdateEditButtons(appl);
    RepaintPanel(appl.Canvases);
    ResetUndo(appl);
}

} // namespace

std::string FolderOf(const std::string& fileName) {
    // The parent of "/a/b.tr3" is "/a", which becomes "/a/". A bare name has no parent, and its
    // empty folder gets no separator.
    std::string folder = std::filesystem::path(fileName).parent_path().string();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string DialogFolder(const A_APPL& appl) {
    // The remembered folder counts only while it still exists. Otherwise the documents folder is
    // used, or the home folder when that is missing.
    if (!appl.LastUsedPath.empty() && std::filesystem::is_directory(appl.LastUsedPath))
        return appl.LastUsedPath;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QDir(documents).exists() ? documents : QDir::homePath();
    return QDir::cleanPath(folder).toStdString() + "/";
}

std::string ProposedName(const A_APPL& appl, const std::string& fileName,
                         const std::string& suffix) {
    const std::filesystem::path path(fileName);
    // A name without a folder part takes the dialogs' folder, so the proposal always has a folder.
    const std::string folder = path.has_parent_path() ? FolderOf(fileName) : DialogFolder(appl);
    return folder + path.stem().string() + "." + suffix;
}

void SetDesignTitle(A_APPL& appl, const std::string& fileName) {
    appl.Design.Design.FileName = fileName;
    ShowDesignCaption(appl);
}

void ShowDesignCaption(A_APPL& appl) {
    const T_DESIGN& design = appl.Design.Design;
    if (appl.Window)
        appl.Window->SetCaption(DesignCaption(
            design.FileName, design.Brand ? design.Brand->Name : "", design.IsModified()));
}

void AddRecentFile(A_APPL& appl, const std::string& fileName) {
    // The name moves to the top, from its place in the list or in place of
    // the oldest entry: a list of recent files is in the order of use.
    auto& files = appl.RecentFiles;
    // Take the list {A,B,C,D}. Using C finds it and rotates it to the front, giving {C,A,B,D}. A
    // new name E rotates the last entry to the front, {D,A,B,C}, and then overwrites it, giving
    // {E,A,B,C} and dropping D.
    const auto at = std::find(files.begin(), files.end(), fileName);
    const auto from = at != files.end() ? at : files.end() - 1;
    std::rotate(files.begin(), from, from + 1);
    files[0] = fileName;
    RefreshRecentMenu(appl);
    // The list is written at once, so the recent files outlast a crash.
    WriteRecentFiles(appl);
}

void RefreshRecentMenu(A_APPL& appl) {
    if (appl.Window)
        appl.Window->ShowRecentFiles(appl.RecentFiles);
}

bool AskSaveDesign(A_APPL& appl) {
    // An unchanged design needs no question.
    if (!appl.Design.Design.IsModified())
        return true;
    const DialogAnswer answer = appl.Dialogs().YesNoCancel(
        Texts::Fill(Texts::Mark("Design changed - Do you want to save design %1 ?"),
                    {appl.Design.Design.FileName}));
    if (answer == DialogAnswer::Cancel)
        return false;
    // A save that was cancelled or failed keeps the design: as Cancel.
    return answer == DialogAnswer::No || SaveCommand(appl);
}

void NewDesignWizardCommand(A_APPL& appl) {
    if (!AskSaveDesign(appl))
        return;
    NewDesignRequest request;
    const L_BRAND* current = appl.Design.Design.Brand;
    for (int i = 0; i < appl.Library.Count; ++i) {
        request.Brands.push_back(appl.Library.Brands[i]->Description);
        // With duplicate names, Selected ends on the last match. With no match it stays at 0.
        if (current && appl.Library.Brands[i]->Name == current->Name)
            request.Selected = i; // the last brand of that name
    }
    request.OpenAtStartup = appl.WizardStartup;
    const NewDesignAnswer answer = appl.Dialogs().NewDesignWizard(request);
    appl.WizardStartup = answer.OpenAtStartup;
    // The start-up choice is kept even when the wizard was cancelled.
    if (!answer.Ok || answer.Brand < 0 || answer.Brand >= appl.Library.Count)
        return;
    appl.Design.Design.ClearDesign();
    appl.Design.Freehand.ClearLayer();
    // The brand is set before MakeTracks, which reads its DefaultWidth.
    appl.Design.Design.SetDesignBrand(appl.Library.Brands[answer.Brand]);
    appl.Changes.Announce({ChangeKind::Palette});
    MakeTracks(appl, answer.Lanes);
    SetEditMode(appl, EditMode::Select);
    SetDesignTitle(appl, UNTITLED_DESIGN);
    // The fresh design and its empty tracks count as unchanged, so closing it at once asks
    // nothing.
    appl.Design.Design.SetModified(false);
    appl.Design.DeselectShape();
    RepaintPanel(appl.Canvases);
    ResetUndo(appl);
    UpdateEditButtons(appl);
}

void OpenDesign(A_APPL& appl, const std::string& fileName) {
    if (!AskSaveDesign(appl))
        return;
    std::string name = fileName;
    if (name.empty())
        name = appl.Dialogs().OpenFile(DesignDialog(appl, Texts::Mark("Open Vireldo Design")));
    if (name.empty())
        return;
    // The name goes into the recent list and the title before reading, so it shows there even when
    // reading fails.
    AddRecentFile(appl, name);
    SetDesignTitle(appl, name);
    C_VIRELDO& design = appl.Design;
    bool whole = false;
    const std::string message =
        LoadDesign(design.Design, appl.Library, design.Offset, design.Freehand, &whole);
    if (!message.empty())
        whole ? ShowAppMessage(appl, message) : ShowAppError(appl, message);
    if (design.Design.Brand)
        design.Design.SetDesignBrand(design.Design.Brand);
    appl.Changes.Announce({ChangeKind::Palette});
    // What could not be read whole must not be saved over its file unasked.
    SetDesignTitle(appl, whole ? name : UNTITLED_DESIGN);
    if (whole)
        appl.LastUsedPath = FolderOf(name);
    RefreshRecentMenu(appl);
    ShowWholeDesignWhenShown(appl);
    DesignReplaced(appl);
}

bool OpenSuggestedLayout(A_APPL& appl, const SuggestedLayout& layout) {
    L_BRAND* brand = appl.Design.Design.Brand;
    // Without a brand no layout can be laid, and the user is not asked anything.
    if (!brand || !AskSaveDesign(appl))
        return false;
    appl.Design.Freehand.ClearLayer();
    LayLayout(appl.Design.Design, *brand, layout);
    appl.Changes.Announce({ChangeKind::Palette});
    SetDesignTitle(appl, UNTITLED_DESIGN);
    DesignReplaced(appl);
    // The layout is marked changed after DesignReplaced, so it counts as unsaved. The caption is
    // redrawn to show that mark.
    appl.Design.Design.SetModified(true);
    ShowDesignCaption(appl);
    CentreAndZoomPageCommand(appl);
    return true;
}

void OpenRecentFile(A_APPL& appl, int entry) {
    auto& files = appl.RecentFiles;
    // Entries count from 1; a number outside 1 to RECENT_FILE_COUNT does nothing.
    if (entry < 1 || entry > RECENT_FILE_COUNT)
        return;
    // The chosen entry moves to the top before the open asks anything.
    std::rotate(files.begin(), files.begin() + entry - 1, files.begin() + entry);
    OpenDesign(appl, files[0]);
}

bool SaveCommand(A_APPL& appl) {
    // This reads as (Unnamed || SaveAsksName) ? SaveUnder : Save. A cancelled name dialog returns
    // an empty name, so SaveUnder returns false.
    return Unnamed(appl) || appl.SaveAsksName ? SaveUnder(appl, AskSaveName(appl)) : Save(appl);
}

void DesignRecovered(A_APPL& appl, const std::string& name) {
    appl.Changes.Announce({ChangeKind::Palette});
    SetDesignTitle(appl, name);
    DesignReplaced(appl);
    // SaveAsksName is set after DesignReplaced, because DesignReplaced clears it.
    appl.SaveAsksName = true;
    appl.Design.Design.SetModified(true);
    ShowDesignCaption(appl);
}

bool SaveAsCommand(A_APPL& appl) {
    return SaveUnder(appl, AskSaveName(appl));
}

bool AskBeforeExit(A_APPL& appl) {
    // The design is asked about first, then the room, then the definitions; Cancel at any step
    // keeps the program running.
    if (!AskSaveDesign(appl) || !AskSaveRoom(appl))
        return false;
    if (!appl.Define.DefinitionsChanged)
        return true;
    const DialogAnswer answer = appl.Dialogs().YesNoCancel(
        Texts::Mark("Definitions changed - Do you want to save definitions ?"));
    if (answer == DialogAnswer::Cancel)
        return false;
    if (answer == DialogAnswer::Yes) {
        // When the write fails, DefinitionsChanged stays set and false keeps the program running.
        if (!SaveDefinitions(appl.Library, appl.ProgramDir)) {
            ShowAppMessage(appl, Texts::Fill(Texts::Mark("Cannot write file %1 !"),
                                             {appl.ProgramDir + DEFINITIONS_FILE_NAME}));
            return false;
        }
        appl.Define.DefinitionsChanged = false;
    }
    return true;
}

void ImportTr2Command(A_APPL& appl) {
    if (!AskSaveDesign(appl))
        return;
    const std::string name = appl.Dialogs().OpenFile({Texts::Mark("Import Vireldo V2 designs"),
                                                      Texts::Mark("Tracks V2|*.tr2|All Files|*.*"),
                                                      "tr2", DialogFolder(appl), ""});
    if (name.empty())
        return;
    const std::string message = ImportTr2(appl.Design.Design, appl.Design.Freehand, name);
    if (!message.empty())
        ShowAppError(appl, message);
    // An imported design is always unnamed, so its first save asks for a .tr3 name rather than
    // writing the .tr2 it came from.
    SetDesignTitle(appl, UNTITLED_DESIGN);
    DesignReplaced(appl);
}

void ImportTrkCommand(A_APPL& appl) {
    if (!AskSaveDesign(appl))
        return;
    appl.Dialogs().OpenFile({Texts::Mark("Import Vireldo V1 designs"),
                             Texts::Mark("Tracks V1|*.trk|All Files|*.*"), "trk",
                             DialogFolder(appl), ""});
    appl.Design.SelectedTrack = nullptr;
}
