/*
 * Keeps one mesh per track slot plus a floor mesh, and rebuilds each only when a hash of its
 * inputs changes. Update hashes the brand shape, heights and detail once. For each slot it then
 * adds the track's own key and lane colours, and any slot whose key differs from the stored one is
 * rebuilt, or cleared when the key is zero. The layout box is grown again from every slot's mesh
 * on each call. Only a full update (no wanted list) then keys the floor off that box, the room and
 * the drawing, so the floor always follows the tracks. Bounds joins the layout box with the
 * floor's box.
 */
#include "SceneMeshes.h"

#include "check/LayoutCheck.h"

#include "base/KeyHash.h"

#include <algorithm>

namespace {

// Makes every track key depend on the detail level and every height figure, so changing any one of
// them lays each track again.
void AddHeights(KeyHash& hash, const SystemHeights& heights, MeshDetail detail) {
    hash.Add(static_cast<uint64_t>(detail));
    for (float value : {heights.LevelMm, heights.DeckMm, heights.ClearanceMm,
                        heights.ComfortablePercent, heights.MaximumPercent, heights.SupportSpanCm})
        hash.Add(value);
}

// What the floor is laid from: the layout's extent, the room and the drawing.
uint64_t FloorKeyOf(const Box3D& layout, const F_FREEHAND& room, const F_FREEHAND& drawing,
                    float floorCm) {
    KeyHash hash;
    for (float value : {floorCm, layout.Min.X, layout.Min.Z, layout.Max.X, layout.Max.Z})
        hash.Add(value);
    for (const F_FREEHAND* layer : {&room, &drawing}) {
        hash.Add(static_cast<uint64_t>(layer->ShapeCount));
        for (int s = 0; s < layer->ShapeCount; ++s) {
            const F_SHAPE& shape = layer->Shapes[s];
            // Packs two 32-bit figures into one 64-bit value: the kind in the high half, the
            // colour in the low half.
            hash.Add(uint64_t(uint32_t(shape.Kind)) << 32 | uint32_t(shape.Color));
            hash.Add(uint64_t(uint32_t(shape.PenWidth)) << 32 | uint32_t(shape.PointCount));
            // At most MAX_POINTS points are hashed, even when PointCount claims more; PointCount
            // itself was hashed just above.
            for (int i = 0; i < std::min(shape.PointCount, MAX_POINTS); ++i) {
                hash.Add(shape.Points[static_cast<size_t>(i)].X);
                hash.Add(shape.Points[static_cast<size_t>(i)].Y);
            }
        }
    }
    return hash.Result();
}

} // namespace

std::vector<int> SceneMeshes::Update(T_DESIGN& design, const SystemHeights& heights,
                                     bool colorLanes, const F_FREEHAND& room,
                                     const F_FREEHAND& drawing, MeshDetail detail,
                                     const std::vector<bool>& wanted) {
    std::vector<int> laid;
    const std::vector<LaneColours> lanes = LaneColoursOf(design, colorLanes);
    KeyHash common;
    common.Add(static_cast<uint64_t>(BrandShapeKey(design.Brand)));
    AddHeights(common, heights, detail);
    Layout = Box3D{};
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        const size_t at = static_cast<size_t>(slot);
        T_TRACK& track = design.Tracks[at];
        unsigned long long key = 0; // a slot without parts has no mesh
        // An empty wanted list asks for every slot; otherwise a slot past its end counts as not
        // wanted, so its mesh is cleared.
        const bool asked = wanted.empty() || (at < wanted.size() && wanted[at]);
        if (asked && track.InUse && !track.HoldsOnlyEmptyPart()) {
            // Copying common starts each slot from the shared prefix, so brand and heights are not
            // hashed again for every slot.
            KeyHash hash = common;
            hash.Add(static_cast<uint64_t>(TrackKey(track, design.Brand)));
            hash.Add(uint64_t(lanes[at].First) << 32 | lanes[at].Second);
            key = hash.Result();
        }
        // A slot with an unchanged key keeps its mesh, while a slot whose key drops to zero is
        // emptied and still reported as laid.
        if (key != Keys[at]) {
            // Whether a track closes depends on its parts alone: asked only
            // when they changed.
            Meshes[at] =
                key ? TrackMesh(track, TrackCloses(track), heights, lanes[at], detail) : Mesh3D{};
            Keys[at] = key;
            laid.push_back(slot);
        }
        Layout.Add(Meshes[at].Bounds);
    }
    // Reset before the early return, so FloorChanged reads false after a partial update.
    FloorWasLaid = false;
    if (!wanted.empty())
        return laid; // some tracks alone have no floor of their own
    const float floorCm = FloorHeightCm(heights);
    const unsigned long long floorKey = FloorKeyOf(Layout, room, drawing, floorCm);
    // Moving a track changes Layout and so the floor key; the floor is then laid again and
    // FloorChanged turns true.
    FloorWasLaid = floorKey != FloorKey;
    if (FloorWasLaid) {
        FloorPart = FloorMesh(Layout, room, drawing, floorCm);
        FloorKey = floorKey;
    }
    return laid;
}

Box3D SceneMeshes::Bounds() const {
    Box3D all = Layout;
    all.Add(FloorPart.Bounds);
    return all;
}
