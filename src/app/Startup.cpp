/*
 * Start-up steps that the caller runs in turn: load the part library and stock, give the first
 * design a track and a brand, open the design named at start and reopen the stored room.
 * LoadLibraryOrExplain returns false, after telling the user, when no definitions were loaded.
 */
#include "Startup.h"

#include "Appl.h"
#include "Caption.h"
#include "DesignCommands.h"
#include "FollowShipped.h"
#include "History.h"
#include "RoomCommands.h"
#include "base/UiText.h"
#include "defs/DefinitionsFile.h"
#include "defs/StockFile.h"

bool LoadLibraryOrExplain(A_APPL& appl) {
    LoadDefinitions(appl.Library, appl.ProgramDir);
    FollowShippedDefinitions(appl); // before the stock, which it would reset
    LoadStock(appl.Library, appl.ProgramDir);
    // A count of 0 means no definitions were loaded; each folder searched goes on a line of its
    // own in the error.
    if (appl.Library.Count > 0)
        return true;
    std::string searched;
    for (const std::string& folder : appl.DefinitionsSearched)
        searched += "\n" + folder;
    ShowAppError(appl, Texts::Fill(Texts::Mark("Cannot load track definition file '%1' ! "),
                                   {appl.ProgramDir + DEFINITIONS_FILE_NAME}) +
                           (searched.empty()
                                ? std::string()
                                : "\n\n" + Texts::Fill(Texts::Mark("Looked in:%1"), {searched})) +
                           "\n\n" + Texts::Mark("EXIT VIRELDO!"));
    return false;
}

void StartFirstDesign(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    design.SelectedTrack = design.Design.AllocateTrack();
    design.SelectionFirst = design.SelectionLast = 0;
    // The first brand is set first, and the stored brand replaces it only when the library still
    // has one of that name.
    design.Design.SetDesignBrand(appl.Library.Brands[0]);
    if (L_BRAND* stored = appl.Library.FindBrand(appl.StoredBrand))
        design.Design.SetDesignBrand(stored);
    // The palette is told of the brand, and the definitions and design are marked unchanged, so
    // closing at once asks nothing.
    appl.Changes.Announce({ChangeKind::Palette});
    appl.Define.DefinitionsChanged = false;
    design.Design.SetModified(false);
}

void OpenStartupDesign(A_APPL& appl) {
    const std::string fileName = appl.Design.Design.FileName;
    // UNTITLED_DESIGN means no file was given; only the title is set then.
    if (fileName != UNTITLED_DESIGN)
        OpenDesign(appl, fileName);
    else
        SetDesignTitle(appl, UNTITLED_DESIGN);
    // Whatever opening did, the start is clean: unmodified, in Select mode, with an empty undo
    // history.
    appl.Design.Design.SetModified(false);
    SetEditMode(appl, EditMode::Select);
    ResetUndo(appl);
    UpdateEditButtons(appl);
}

void OpenStoredRoom(A_APPL& appl) {
    // No stored room, or an untitled one, leaves the room as it is.
    if (appl.StoredRoom.empty() || appl.StoredRoom == UNTITLED_ROOM)
        return;
    appl.Room.RoomFileName = appl.StoredRoom;
    LoadRoomFile(appl);
}
