#include "PlacementIndex.h"

#include <cmath>
#include <limits>

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
// Pixels a box may differ by from its world reach: truncation and rounding.
constexpr float SLOP_PIXELS = 4.0f;

bool Finite(const T_PLACED& entry) {
    return std::isfinite(entry.WorldX) && std::isfinite(entry.WorldY) && std::isfinite(entry.Reach);
}

// Whatever is drawn for the entry lies within its outline's box widened by
// that box's own size and the kerbs' and silkscreens' reach; the outline's
// box lies within its reach of the start pose.
WorldBox CullBox(const T_PLACED& entry) {
    const float reach = 3 * entry.Reach + std::max(DrawingReach(*entry.Part->Def), 0.0f);
    return {entry.WorldX - reach, entry.WorldY - reach, entry.WorldX + reach, entry.WorldY + reach};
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
        if (!entry.Outlined || !Finite(entry))
            continue;
        limits.MinX = std::min(limits.MinX, entry.WorldX + entry.Reach);
        limits.MinY = std::min(limits.MinY, entry.WorldY + entry.Reach);
        limits.MaxX = std::max(limits.MaxX, entry.WorldX - entry.Reach);
        limits.MaxY = std::max(limits.MaxY, entry.WorldY - entry.Reach);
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
            const WorldBox box = CullBox(placement.Entries[i]);
            if (!SameBox(box, index.BoxOf(i)))
                index.Move(i, box);
        }
    } else {
        std::vector<WorldBox> boxes(static_cast<size_t>(placement.Count));
        for (int i = 0; i < placement.Count; ++i)
            boxes[i] = CullBox(placement.Entries[i]);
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
    // Per side the strip a part must reach into to bound the box, and
    // whether the part's own reach gets there.
    const WorldBox strips[] = {{-INF, -INF, limits.MinX + slop, INF},
                               {-INF, -INF, INF, limits.MinY + slop},
                               {limits.MaxX - slop, -INF, INF, INF},
                               {-INF, limits.MaxY - slop, INF, INF}};
    const auto reaches = [&](const T_PLACED& e, int side) {
        switch (side) {
        case 0:
            return e.WorldX - e.Reach <= strips[0].MaxX;
        case 1:
            return e.WorldY - e.Reach <= strips[1].MaxY;
        case 2:
            return e.WorldX + e.Reach >= strips[2].MinX;
        default:
            return e.WorldY + e.Reach >= strips[3].MinY;
        }
    };
    found.clear();
    thread_local std::vector<int> strip;
    for (int side = 0; side < 4; ++side) {
        placement.Index.Meeting(strips[side], strip);
        for (int i : strip) {
            const T_PLACED& entry = placement.Entries[i];
            if (!Finite(entry) || reaches(entry, side))
                found.push_back(i);
        }
    }
}
