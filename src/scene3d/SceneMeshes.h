#pragma once
#include "FloorMesh.h"
#include "TrackMesh.h"

#include <array>
#include <vector>

// The meshes of a design's 3D scene, one per track slot, kept between
// updates: an edit lays again only the tracks it changed.
class SceneMeshes {
  public:
    // Lays anew every track whose parts, pose, closing, lane colours or
    // heights changed since the last update, and the floor; returns the slots
    // laid anew. Given wanted (by slot), the tracks not wanted keep no mesh
    // and the floor is left as it was.
    std::vector<int> Update(T_DESIGN& design, const SystemHeights& heights, bool colorLanes,
                            const F_FREEHAND& room, const F_FREEHAND& drawing,
                            MeshDetail detail = MeshDetail::Full,
                            const std::vector<bool>& wanted = {});

    const Mesh3D& Track(int slot) const { return Meshes[static_cast<size_t>(slot)]; }
    const Mesh3D& Floor() const { return FloorPart; }
    // The layout's tracks alone (the floor not counted).
    const Box3D& LayoutBounds() const { return Layout; }
    // The scene: tracks and floor.
    Box3D Bounds() const;
    // Whether the floor changed at the last update.
    bool FloorChanged() const { return FloorWasLaid; }

  private:
    std::array<Mesh3D, MAX_TRACKS> Meshes;
    std::array<unsigned long long, MAX_TRACKS> Keys{};
    Mesh3D FloorPart;
    unsigned long long FloorKey = 0;
    bool FloorWasLaid = false;
    Box3D Layout;
};
