#include "PlacementIndex.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
// Pixels a box may differ by from its world reach: truncation and rounding.
constexpr float SLOP_PIXELS = 4.0f;

// The reaches of the parts of one build, by definition and status: a design
// repeats a few parts many times.
class ReachCache {
  public:
    float Of(const T_PART& part) {
        const auto key = reinterpret_cast<uintptr_t>(part.Def) / alignof(L_PARTDEF) ^ part.Status;
        Slot& slot = Slots[key % Slots.size()];
        if (slot.Def != part.Def || slot.Status != part.Status)
            slot = {part.Def, part.Status, PartReach(part)};
        return slot.Reach;
    }

  private:
    struct Slot {
        const L_PARTDEF* Def = nullptr;
        uint8_t Status = 0;
        float Reach = 0.0f;
    };
    std::array<Slot, 64> Slots{};
};

bool Finite(const T_PLACED& entry, float reach) {
    return std::isfinite(entry.WorldX) && std::isfinite(entry.WorldY) && std::isfinite(reach);
}

// Whatever is drawn for the entry lies within its outline's box widened by
// that box's own size and the kerbs' and silkscreens' reach; the outline's
// box lies within its reach of the start pose.
WorldBox CullBox(const T_PLACED& entry, float reach) {
    const float cull = 3 * reach + std::max(DrawingReach(*entry.Part->Def), 0.0f);
    return {entry.WorldX - cull, entry.WorldY - cull, entry.WorldX + cull, entry.WorldY + cull};
}

bool Usable(const ViewTransform& view) {
    return view.Scale > 0.0f && std::isfinite(view.Scale) && std::isfinite(view.OriginX) &&
           std::isfinite(view.OriginY);
}

void Every(const T_PLACEMENT& placement, std::vector<int>& found) {
    found.resize(static_cast<size_t>(placement.Count));
    for (int i = 0; i < placement.Count; ++i)
        found[i] = i;
}

// Per side, how near the far side of an outlined entry comes to the edge.
WorldBox EdgeLimitsOf(const T_PLACEMENT& placement) {
    WorldBox limits{INF, INF, -INF, -INF};
    for (int i = 0; i < placement.Count; ++i) {
        const T_PLACED& entry = placement.Entries[i];
        const float reach = placement.Reaches[i];
        if (!HasScreenOutline(*entry.Part->Def) || !Finite(entry, reach))
            continue;
        limits.MinX = std::min(limits.MinX, entry.WorldX + reach);
        limits.MinY = std::min(limits.MinY, entry.WorldY + reach);
        limits.MaxX = std::max(limits.MaxX, entry.WorldX - reach);
        limits.MaxY = std::max(limits.MaxY, entry.WorldY - reach);
    }
    return limits;
}

bool SameBox(const WorldBox& a, const WorldBox& b) {
    return a.MinX == b.MinX && a.MinY == b.MinY && a.MaxX == b.MaxX && a.MaxY == b.MaxY;
}

} // namespace

void IndexPlacement(T_PLACEMENT& placement) {
    if (placement.Layout != 0 && placement.IndexedLayout == placement.Layout &&
        placement.IndexedBuilds == placement.Builds && placement.Index.Count() == placement.Count)
        return;
    BoxIndex& index = placement.Index;
    if (placement.IndexedBuilds == placement.Builds && index.Count() == placement.Count) {
        // The same entries, some moved with their tracks (a drag): only those
        // change their boxes.
        for (int i = 0; i < placement.Count; ++i) {
            const WorldBox box = CullBox(placement.Entries[i], placement.Reaches[i]);
            if (!SameBox(box, index.BoxOf(i)))
                index.Move(i, box);
        }
    } else {
        // Laid anew: a definition may have changed its shape since.
        ReachCache reaches;
        placement.Reaches.resize(static_cast<size_t>(placement.Count));
        std::vector<WorldBox> boxes(static_cast<size_t>(placement.Count));
        for (int i = 0; i < placement.Count; ++i) {
            placement.Reaches[i] = reaches.Of(*placement.Entries[i].Part);
            boxes[i] = CullBox(placement.Entries[i], placement.Reaches[i]);
        }
        index.Build(std::move(boxes));
    }
    placement.EdgeLimits = EdgeLimitsOf(placement);
    placement.IndexedLayout = placement.Layout;
    placement.IndexedBuilds = placement.Builds;
}

void PartsOnTarget(const T_PLACEMENT& placement, const ViewTransform& view, int width, int height,
                   std::vector<int>& found) {
    if (!Usable(view) || placement.Index.Count() != placement.Count) {
        Every(placement, found);
        return;
    }
    const float s = view.Scale, margin = DRAWING_MARGIN_PIXELS;
    placement.Index.Meeting({(-margin - view.OriginX) / s, (-margin - view.OriginY) / s,
                             (width + margin - view.OriginX) / s,
                             (height + margin - view.OriginY) / s},
                            found);
}

void PartsOnEdges(const T_PLACEMENT& placement, const ViewTransform& view,
                  std::vector<int>& found) {
    if (!Usable(view) || placement.Index.Count() != placement.Count) {
        Every(placement, found);
        return;
    }
    const float slop = SLOP_PIXELS / view.Scale;
    const WorldBox& limits = placement.EdgeLimits;
    // Per side the strip a part's own reach must meet for it to bound the box.
    const WorldBox strips[] = {{-INF, -INF, limits.MinX + slop, INF},
                               {-INF, -INF, INF, limits.MinY + slop},
                               {limits.MaxX - slop, -INF, INF, INF},
                               {-INF, limits.MaxY - slop, INF, INF}};
    found.clear();
    thread_local std::vector<int> strip;
    for (int side = 0; side < 4; ++side) {
        placement.Index.Meeting(strips[side], strip);
        for (int i : strip) {
            const T_PLACED& e = placement.Entries[i];
            const float r = placement.Reaches[i];
            if (!Finite(e, r) ||
                WorldBox{e.WorldX - r, e.WorldY - r, e.WorldX + r, e.WorldY + r}.Meets(
                    strips[side]))
                found.push_back(i);
        }
    }
}
