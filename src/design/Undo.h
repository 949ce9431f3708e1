#pragma once
#include "Design.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

// How deep the history goes: at most this many steps back, and no more
// snapshots than fit in this much memory (the oldest go first).
constexpr int UNDO_STEPS = 10000;
constexpr size_t UNDO_BYTES = size_t(256) << 20;

// The design's history: a snapshot of the design after every edit. A
// snapshot shares every track that the edit before it left as it was, so a
// step on one track of a large design costs that track only.
class T_UNDO {
  public:
    explicit T_UNDO(L_PARTDEF* emptyDef);
    ~T_UNDO();

    void ResetUndo(const T_DESIGN& design);
    // Records the design after an edit named step; discards what could be redone.
    void PushUndo(const T_DESIGN& design, const std::string& step = {});
    // Restore the previous or next snapshot into design; false when there is none.
    bool Undo(T_DESIGN& design);
    bool Redo(T_DESIGN& design);

    // What the Undo and Redo commands' enabled state and captions show.
    bool UndoEnabled() const { return Current > 0; }
    bool RedoEnabled() const { return Current + 1 < History.size(); }
    int UndoCount() const { return static_cast<int>(Current); }
    const std::string& UndoStep() const;
    const std::string& RedoStep() const;
    // What the snapshots hold, counting each shared track once.
    size_t KeptBytes() const { return Bytes; }

  private:
    struct TrackImage;
    using SharedTrack = std::shared_ptr<const TrackImage>;
    struct Snapshot {
        std::string FileName;
        L_BRAND* Brand = nullptr;
        std::array<SharedTrack, MAX_TRACKS> Tracks;
        std::string Step; // the edit that led here
    };

    Snapshot Take(const T_DESIGN& design, const Snapshot* before);
    void Restore(const Snapshot& snapshot, T_DESIGN& design) const;
    void DropOldest();
    void Forget(Snapshot& snapshot);

    std::deque<Snapshot> History; // oldest first
    size_t Current = 0;
    size_t Bytes = 0;
};
