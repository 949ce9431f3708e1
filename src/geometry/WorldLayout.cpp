/*
 * Builds the world layout: every track placed at scale 1 and sorted by height, with each part's
 * slot, index and box in centimetres. A BoxIndex over those boxes answers PartsIn. SetBox takes a
 * box from the part's outline laid in millimetres and widens it by the wider border. Build must
 * run before PartsIn, and each call replaces the earlier entries.
 */
#include "WorldLayout.h"

#include "base/Saturate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float OUTLINE_SCALE = 10.0f; // outlines in millimetres: fine enough for boxes

// The part's box in cm: its outline, widened by the borders it shows.
void SetBox(WorldPart& part, PointBuffer& buffer) {
    const T_PLACED& placed = part.Placed;
    Pose pose = placed.StartPose();
    pose.X *= OUTLINE_SCALE;
    pose.Y *= OUTLINE_SCALE;
    PartOutline(*placed.Part, pose, OUTLINE_SCALE, true, buffer);
    // The box starts at the part's placed origin, so it holds at least that point when the outline
    // gives none.
    part.MinX = part.MaxX = placed.X;
    part.MinY = part.MaxY = placed.Y;
    for (int i = 0; i < buffer.Count; ++i) {
        const float x = buffer.Points[i].X / OUTLINE_SCALE, y = buffer.Points[i].Y / OUTLINE_SCALE;
        part.MinX = std::min(part.MinX, x);
        part.MaxX = std::max(part.MaxX, x);
        part.MinY = std::min(part.MinY, y);
        part.MaxY = std::max(part.MaxY, y);
    }
    const L_PARTDEF& def = *placed.Part->Def;
    // The larger border width widens all four sides: borders of 1 and 3 cm add 3 cm around the
    // outline. A NaN or non-positive width adds nothing.
    const float reach = std::max(def.InnerBorderWidth, def.OuterBorderWidth);
    if (std::isfinite(reach) && reach > 0) {
        part.MinX -= reach;
        part.MinY -= reach;
        part.MaxX += reach;
        part.MaxY += reach;
    }
}

} // namespace

void WorldLayout::Build(T_DESIGN& design, bool colorLanes) {
    Entries.clear();
    const std::unique_ptr<T_PLACEMENT> placement = NewPlacement();
    P_VIEW world;
    PlaceDesign(*placement, world, design, colorLanes);
    SortPlacementByHeight(*placement);
    Entries.resize(placement->Count);
    std::vector<WorldBox> boxes(Entries.size());
    PointBuffer buffer;
    for (int i = 0; i < placement->Count; ++i) {
        WorldPart& part = Entries[i];
        part.Placed = placement->Entries[i];
        design.LocatePart(part.Placed.Part, part.Slot, part.Index);
        SetBox(part, buffer);
        boxes[i] = {part.MinX, part.MinY, part.MaxX, part.MaxY};
    }
    Index.Build(std::move(boxes));
}

std::vector<int> WorldLayout::PartsIn(float minX, float minY, float maxX, float maxY) const {
    std::vector<int> found;
    Index.Meeting({minX, minY, maxX, maxY}, found);
    return found;
}
