#pragma once
#include "Mesh3D.h"
#include "defs/SystemHeights.h"
#include "geometry/HeightProfile.h"
#include "geometry/Placement.h"

// What of a track the 3D view draws. Far from the camera the slots, kerbs and
// deck sides and supports are below a pixel: the road's surface alone, its
// curves in fewer pieces, is enough there.
enum class MeshDetail { Full, RoadOnly };

// Colours of the scene (0xRRGGBB).
constexpr Rgb ROAD_3D = 0x3C3C3C;
constexpr Rgb DECK_SIDE_3D = 0x262626;
constexpr Rgb SUPPORT_3D = 0xB8935A;
constexpr Rgb FLOOR_3D = 0x8C9A80;
constexpr Rgb WALL_3D = 0xD8D2C4;

// One track's road in the scene: its surface following the height profile
// (ramps straight from joint to joint, banked pieces flat as in plan), the
// sides of a raised deck, the slots in their lane colours, the kerbs, the
// parts' printing, and a
// support under every place the shopping list counts one. Shapes come from
// the same part geometry as the canvas draws.
Mesh3D TrackMesh(T_TRACK& track, bool closed, const SystemHeights& heights, LaneColours lanes,
                 MeshDetail detail = MeshDetail::Full);

// The road's surface height in cm (the floor lies a deck below level 0).
float FloorHeightCm(const SystemHeights& heights);
