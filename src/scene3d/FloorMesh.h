#pragma once
#include "Mesh3D.h"
#include "freehand/Freehand.h"

// The floor under the layout: a plane over the layout and the room with a
// margin, the room's outline as low walls, and the design's own drawing laid
// flat on it. Freehand points are world centimetres, as the tracks'.
Mesh3D FloorMesh(const Box3D& layout, const F_FREEHAND& room, const F_FREEHAND& drawing,
                 float floorCm);

// The height of the room's walls in the view: low, so that they show the
// room without hiding the layout.
constexpr float ROOM_WALL_CM = 12.0f;
