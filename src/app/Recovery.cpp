/*
 * Keeps crash-recovery copies of the unsaved design and room and offers them back at the next
 * start. RecoveryKeeper skips content equal to the last it was handed for a kind, and a one-thread
 * pool writes or removes the files in the order asked. StartRecovery must run before
 * KeepRecoveryCopies does anything. A run ends with either StopRecovery, which removes the copies,
 * or LeaveRecovery, which writes them and leaves them. OfferRecovery reads the copies of earlier
 * runs and recovers them, discards them or leaves them.
 */
#include "Recovery.h"

#include "Appl.h"
#include "Caption.h"
#include "DesignCommands.h"
#include "History.h"
#include "RoomCommands.h"
#include "base/TextWriter.h"
#include "base/UiText.h"
#include "design/DesignFile.h"
#include "folders/ProgramFolders.h"
#include "room/Room.h"

#include <ctime>

RecoveryKeeper::RecoveryKeeper(const std::string& folder) : Store(folder) {
    // With a single thread the queued tasks run one after another in start order, so a later write
    // or removal of a kind never lands before an earlier one.
    Worker.setMaxThreadCount(1);
}

RecoveryKeeper::~RecoveryKeeper() {
    // Waits for the queued tasks, which capture this, so none of them uses Store after it is
    // destroyed.
    Worker.waitForDone();
}

void RecoveryKeeper::Keep(const std::string& kind, const std::string& original,
                          std::string content) {
    // operator[] creates an empty entry on first use, so a first empty content matches it and is
    // skipped, as no copy has been written yet.
    std::string& last = Last[kind];
    if (content == last)
        return;
    last = content;
    // The time is taken on the calling thread, so a copy carries the moment it was asked for, not
    // the moment the worker reaches it.
    const long long now = std::time(nullptr);
    // kind and original are captured by value, so the task still has them after the caller's
    // strings are gone.
    Worker.start([this, kind, original, content = std::move(content), now] {
        if (content.empty())
            Store.Remove(kind);
        else
            Store.Write(kind, original, content, now);
    });
}

void RecoveryKeeper::Flush() {
    Worker.waitForDone();
}

void RecoveryKeeper::RemoveAll() {
    // Pending tasks finish first, or a queued write could recreate a file just removed; Last is
    // cleared so a later Keep writes again.
    Worker.waitForDone();
    Store.RemoveAll();
    Last.clear();
}

void RecoveryKeeper::LeaveCopies() {
    Worker.waitForDone();
    Store.LeaveCopies();
}

namespace {

std::string RecoveryFolder(const A_APPL& appl) {
    return appl.RecoveryDir.empty() ? UserDataFolder() + "recovery/" : appl.RecoveryDir;
}

std::string DesignContent(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    // Empty content when neither the design nor its freehand layer has changed, which Keep turns
    // into the removal of the copy.
    if (!design.Design.IsModified() && !design.Freehand.Changed)
        return {};
    TextWriter out;
    WriteDesign(design.Design, design.Offset, design.Freehand, out);
    return out.Content();
}

std::string RoomContent(A_APPL& appl) {
    if (!appl.Room.Layer.Changed)
        return {};
    TextWriter out;
    WriteRoom(appl.Room, appl.Room.Offset, out);
    return out.Content();
}

std::string TimeText(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    // The text stays empty if localtime fails, and the listing then shows no time.
    char text[32] = "";
    if (const std::tm* local = std::localtime(&t))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", local);
    return text;
}

// The pointer points into copies, which lets OfferRecovery find the same entries again by address.
const RecoveryCopy* Newest(const std::vector<RecoveryCopy>& copies, const std::string& kind) {
    for (const RecoveryCopy& copy : copies) // newest first
        if (copy.Kind == kind)
            return &copy;
    return nullptr;
}

// The design of the copy, changed, under the name it had; its first save
// asks where to put it.
void RecoverDesign(A_APPL& appl, const RecoveryCopy& copy) {
    C_VIRELDO& design = appl.Design;
    // The copy's path is set before LoadDesign, which is given no path of its own; the original
    // name goes to DesignRecovered afterwards.
    design.Design.FileName = copy.File;
    const std::string message =
        LoadDesign(design.Design, appl.Library, design.Offset, design.Freehand);
    if (!message.empty())
        ShowAppMessage(appl, message);
    if (design.Design.Brand)
        design.Design.SetDesignBrand(design.Design.Brand);
    appl.SaveAsksName = true;
    DesignRecovered(appl, copy.OriginalName.empty() ? UNTITLED_DESIGN : copy.OriginalName);
}

void RecoverRoom(A_APPL& appl, const RecoveryCopy& copy) {
    // LoadRoomFile reads the path put in RoomFileName. The name then goes back to the original,
    // and the room is marked changed so it is copied again and counts as unsaved.
    appl.Room.RoomFileName = copy.File;
    LoadRoomFile(appl);
    appl.Room.RoomFileName = copy.OriginalName.empty() ? UNTITLED_ROOM : copy.OriginalName;
    appl.Room.Layer.Changed = true;
    FitRoomView(appl);
}

} // namespace

void StartRecovery(A_APPL& appl) {
    appl.Recovery = std::make_unique<RecoveryKeeper>(RecoveryFolder(appl));
    QTimer& timer = appl.Recovery->Timer;
    // The connection belongs to a timer that lives in the keeper, so no tick arrives after the
    // keeper has been reset.
    QObject::connect(&timer, &QTimer::timeout, [&appl] { KeepRecoveryCopies(appl); });
    timer.start(RECOVERY_INTERVAL_MS);
}

void KeepRecoveryCopies(A_APPL& appl) {
    // Nothing is copied while there is no keeper or its store is not active.
    if (!appl.Recovery || !appl.Recovery->Store.Active())
        return;
    appl.Recovery->Keep("design", appl.Design.Design.FileName, DesignContent(appl));
    appl.Recovery->Keep("room", appl.Room.RoomFileName, RoomContent(appl));
}

void FlushRecoveryCopies(A_APPL& appl) {
    if (appl.Recovery)
        appl.Recovery->Flush();
}

void StopRecovery(A_APPL& appl) {
    if (!appl.Recovery)
        return;
    // The timer stops first, so no tick can queue a copy between the removal and the reset.
    appl.Recovery->Timer.stop();
    appl.Recovery->RemoveAll();
    appl.Recovery.reset();
}

void LeaveRecovery(A_APPL& appl) {
    if (!appl.Recovery)
        return;
    appl.Recovery->Timer.stop();
    // One last copy of what is unsaved now; LeaveCopies waits for it before leaving the files.
    KeepRecoveryCopies(appl);
    appl.Recovery->LeaveCopies();
    appl.Recovery.reset();
}

std::string RecoveryQuestion(const std::vector<RecoveryCopy>& copies) {
    std::string text =
        std::string(
            Texts::Mark("Vireldo did not end properly last time. It kept these unsaved changes:")) +
        "\n";
    for (const RecoveryCopy& copy : copies)
        text += "\n" + copy.Kind + " " +
                (copy.OriginalName.empty() ? std::string(Texts::Mark("(never saved)"))
                                           : copy.OriginalName) +
                ", " + TimeText(copy.SavedAt);
    return text + "\n\n" +
           Texts::Mark("Recover brings back the newest design and room; Discard deletes the "
                       "copies; Later asks again at the next start.");
}

bool OfferRecovery(A_APPL& appl) {
    const std::vector<RecoveryCopy> copies = RecoveryStore::Orphans(RecoveryFolder(appl));
    if (copies.empty())
        return false;
    const RecoveryChoice choice = appl.Dialogs().AskRecovery(RecoveryQuestion(copies));
    // Later touches no file, so the same copies are offered again at the next start.
    if (choice == RecoveryChoice::Later)
        return false;
    const RecoveryCopy* design = Newest(copies, "design");
    const RecoveryCopy* room = Newest(copies, "room");
    if (choice == RecoveryChoice::Recover) {
        if (design)
            RecoverDesign(appl, *design);
        if (room)
            RecoverRoom(appl, *room);
        // What came back is copied again, now as this program's own.
        KeepRecoveryCopies(appl);
    }
    // Discard deletes every copy. Recover deletes only the two it brought back, whose content
    // KeepRecoveryCopies has just handed to this run's keeper, so older copies of a kind stay.
    for (const RecoveryCopy& copy : copies)
        if (choice == RecoveryChoice::Discard || &copy == design || &copy == room)
            RecoveryStore::Discard(copy);
    // True only for Recover with a design copy; a recovered room alone returns false, so the
    // start-up wizard may still open.
    return choice == RecoveryChoice::Recover && design;
}
