#include "SceneMeshes.h"

#include "check/LayoutCheck.h"

#include <cstring>

namespace {

unsigned long long Mix(unsigned long long value, unsigned long long word) {
    value ^= word + 0x9E3779B97F4A7C15ull + (value << 6) + (value >> 2);
    return value * 0xFF51AFD7ED558CCDull;
}

unsigned long long Mix(unsigned long long value, float number) {
    uint32_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return Mix(value, static_cast<unsigned long long>(bits));
}

unsigned long long HeightsKey(const SystemHeights& heights, MeshDetail detail) {
    unsigned long long key = static_cast<unsigned long long>(detail) + 1;
    for (float value : {heights.LevelMm, heights.DeckMm, heights.ClearanceMm,
                        heights.ComfortablePercent, heights.MaximumPercent, heights.SupportSpanCm})
        key = Mix(key, value);
    return key;
}

// What the floor is laid from: the layout's extent, the room and the drawing.
unsigned long long FloorKeyOf(const Box3D& layout, const F_FREEHAND& room,
                              const F_FREEHAND& drawing, float floorCm) {
    unsigned long long key = Mix(1ull, floorCm);
    for (float value : {layout.Min.X, layout.Min.Z, layout.Max.X, layout.Max.Z})
        key = Mix(key, value);
    for (const F_FREEHAND* layer : {&room, &drawing}) {
        key = Mix(key, static_cast<unsigned long long>(layer->ShapeCount));
        for (int s = 0; s < layer->ShapeCount; ++s) {
            const F_SHAPE& shape = layer->Shapes[s];
            key =
                Mix(key, static_cast<unsigned long long>(static_cast<uint32_t>(shape.Kind)) << 32 |
                             static_cast<uint32_t>(shape.Color));
            key = Mix(key, static_cast<unsigned long long>(static_cast<uint32_t>(shape.PenWidth))
                                   << 32 |
                               static_cast<uint32_t>(shape.PointCount));
            for (int i = 0; i < std::min(shape.PointCount, MAX_POINTS); ++i)
                key = Mix(Mix(key, shape.Points[static_cast<size_t>(i)].X),
                          shape.Points[static_cast<size_t>(i)].Y);
        }
    }
    return key;
}

} // namespace

std::vector<int> SceneMeshes::Update(T_DESIGN& design, const SystemHeights& heights,
                                     bool colorLanes, const F_FREEHAND& room,
                                     const F_FREEHAND& drawing, MeshDetail detail,
                                     const std::vector<bool>& wanted) {
    std::vector<int> laid;
    const std::vector<LaneColours> lanes = LaneColoursOf(design, colorLanes);
    const unsigned long long common = Mix(BrandShapeKey(design.Brand), HeightsKey(heights, detail));
    Layout = Box3D{};
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        const size_t at = static_cast<size_t>(slot);
        T_TRACK& track = design.Tracks[at];
        unsigned long long key = 0; // a slot without parts has no mesh
        const bool asked = wanted.empty() || (at < wanted.size() && wanted[at]);
        if (asked && track.InUse && !track.HoldsOnlyEmptyPart()) {
            key = Mix(common, TrackKey(track, design.Brand));
            key =
                Mix(key, static_cast<unsigned long long>(lanes[at].First) << 32 | lanes[at].Second);
        }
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
    const float floorCm = FloorHeightCm(heights);
    const unsigned long long floorKey = FloorKeyOf(Layout, room, drawing, floorCm);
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
