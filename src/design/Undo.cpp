/*
 * Keeps the design's edit history as a deque of snapshots, with Current at the one that matches
 * the design. Each snapshot holds one shared image per track slot. Take reuses the previous
 * snapshot's image for every slot whose bytes and parts are unchanged, so only edited tracks cost
 * memory. Bytes counts each image once: Take adds it when the image is made, and Forget takes it
 * off when its last owner drops it. PushUndo trims the oldest snapshots against both the step
 * limit and the memory limit.
 */
#include "Undo.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

// One track as a snapshot keeps it: its fields before the parts, byte for
// byte, and only the parts it holds.
struct T_UNDO::TrackImage {
    // Header copies raw bytes up to Parts, which the static_assert below requires T_TRACK to
    // allow.
    static constexpr size_t HEADER = offsetof(T_TRACK, Parts);
    std::array<unsigned char, HEADER> Header{};
    std::vector<T_PART> Parts;

    explicit TrackImage(const T_TRACK& track) {
        std::memcpy(Header.data(), &track, HEADER);
        // Only the first PartCount parts, clamped to the array, are kept.
        Parts.assign(track.Parts.begin(),
                     track.Parts.begin() + std::clamp(track.PartCount, 0, MAX_TRACK_PARTS));
    }
    bool Same(const T_TRACK& track) const {
        if (std::memcmp(Header.data(), &track, HEADER) != 0)
            return false;
        return std::equal(Parts.begin(), Parts.end(), track.Parts.begin(),
                          [](const T_PART& a, const T_PART& b) {
                              return a.Def == b.Def && a.Height == b.Height && a.Status == b.Status;
                          });
    }
    // The parts the track held beyond the restored ones are cleared.
    void RestoreInto(T_TRACK& track) const {
        // held is taken before the header bytes overwrite the track's fields. With 12 parts held
        // and 8 restored, parts 8 to 11 are reset to T_PART{}.
        const size_t held = static_cast<size_t>(std::clamp(track.PartCount, 0, MAX_TRACK_PARTS));
        std::memcpy(static_cast<void*>(&track), Header.data(), HEADER);
        std::copy(Parts.begin(), Parts.end(), track.Parts.begin());
        if (held > Parts.size())
            std::fill(track.Parts.begin() + static_cast<std::ptrdiff_t>(Parts.size()),
                      track.Parts.begin() + static_cast<std::ptrdiff_t>(held), T_PART{});
    }
    // Capacity rather than size, so the count follows what the vector reserved.
    size_t Size() const { return sizeof(TrackImage) + Parts.capacity() * sizeof(T_PART); }
};

static_assert(std::is_trivially_copyable_v<T_TRACK> && std::is_standard_layout_v<T_TRACK>,
              "a track's fields are copied as bytes");

T_UNDO::T_UNDO(L_PARTDEF* emptyDef) {
    // Before any reset the history starts from an empty design.
    const auto empty = std::make_unique<T_DESIGN>(emptyDef);
    // Current starts at 0 on this single snapshot, so there is nothing to undo yet.
    History.push_back(Take(*empty, nullptr));
}

T_UNDO::~T_UNDO() = default;

T_UNDO::Snapshot T_UNDO::Take(const T_DESIGN& design, const Snapshot* before) {
    Snapshot snapshot;
    snapshot.FileName = design.FileName;
    snapshot.Brand = design.Brand;
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        const SharedTrack& kept = before ? before->Tracks[slot] : nullptr;
        // Only an unchanged slot is shared; a new image adds its size to Bytes.
        if (kept && kept->Same(design.Tracks[slot])) {
            snapshot.Tracks[slot] = kept;
            continue;
        }
        auto image = std::make_shared<const TrackImage>(design.Tracks[slot]);
        Bytes += image->Size();
        snapshot.Tracks[slot] = std::move(image);
    }
    return snapshot;
}

void T_UNDO::Restore(const Snapshot& snapshot, T_DESIGN& design) const {
    design.FileName = snapshot.FileName;
    design.Brand = snapshot.Brand;
    for (int slot = 0; slot < MAX_TRACKS; ++slot)
        snapshot.Tracks[slot]->RestoreInto(design.Tracks[slot]);
}

// The tracks no other snapshot holds go with it.
void T_UNDO::Forget(Snapshot& snapshot) {
    for (SharedTrack& track : snapshot.Tracks) {
        // Bytes drops only when this snapshot held the last reference; an image still shared stays
        // counted.
        if (track && track.use_count() == 1)
            Bytes -= track->Size();
        track.reset();
    }
}

void T_UNDO::DropOldest() {
    Forget(History.front());
    History.pop_front();
    // Removing the front shifts every index down by one, so Current follows.
    --Current;
}

void T_UNDO::ResetUndo(const T_DESIGN& design) {
    while (!History.empty()) {
        Forget(History.back());
        History.pop_back();
    }
    Current = 0;
    History.push_back(Take(design, nullptr));
}

void T_UNDO::PushUndo(const T_DESIGN& design, const std::string& step) {
    // The snapshots after Current, the redo side, are dropped first.
    while (History.size() > Current + 1) {
        Forget(History.back());
        History.pop_back();
    }
    Snapshot snapshot = Take(design, &History.back());
    snapshot.Step = step;
    History.push_back(std::move(snapshot));
    ++Current;
    // Trimming stops at Current 1, so one undo step is left even over the memory limit. With
    // UNDO_STEPS steps kept, each further push drops the oldest.
    while (Current > 1 && (Current > static_cast<size_t>(UNDO_STEPS) || Bytes > UNDO_BYTES))
        DropOldest();
}

bool T_UNDO::Undo(T_DESIGN& design) {
    if (Current == 0)
        return false;
    // What changed since the last record (a quick turn records nothing of its
    // own) is kept, so that a redo brings back the design as it was.
    Snapshot& now = History[Current];
    Snapshot again = Take(design, &now);
    again.Step = now.Step;
    Forget(now);
    now = std::move(again);
    --Current;
    Restore(History[Current], design);
    return true;
}

bool T_UNDO::Redo(T_DESIGN& design) {
    if (!RedoEnabled())
        return false;
    ++Current;
    Restore(History[Current], design);
    return true;
}

const std::string& T_UNDO::UndoStep() const {
    // A static empty string lets the returned reference outlive the call when there is no step.
    static const std::string none;
    return UndoEnabled() ? History[Current].Step : none;
}

const std::string& T_UNDO::RedoStep() const {
    static const std::string none;
    return RedoEnabled() ? History[Current + 1].Step : none;
}
