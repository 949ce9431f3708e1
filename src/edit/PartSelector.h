#pragma once
#include "PaletteDraw.h"
#include "Pointer.h"

// The palette of the design's brand: layout and drawing, hover with the tool
// tip and the yellow preview, drag and drop onto the design, double-click.

// The palette follows the changes: another brand or stock, and the design's
// parts when the palette shows how many are free. Until the palette goes.
int ListenForPaletteChanges(A_APPL& appl);

void PartSelectorMouseMove(A_APPL& appl, int x, int y);
void PartSelectorMouseDown(A_APPL& appl, int x, int y);
void PartSelectorMouseUp(A_APPL& appl, int x, int y);
void PartSelectorDblClick(A_APPL& appl, int x, int y);
void PartSelectorScrolled(A_APPL& appl, int position);

// The palette drag over the design canvas and its drop there.
void PaletteDragOverDesign(A_APPL& appl, int x, int y);
void PaletteDropOnDesign(A_APPL& appl, int x, int y);
// The part under a drag shows in a colour of its own on the design canvas's
// window; restoring it copies the bitmap back over the window.
void HighlightDropTarget(A_APPL& appl, T_PLACED& target, Rgb colour);
void RestoreDropTarget(A_APPL& appl);
// The tinted part while the placement it was found in lasts; null otherwise.
T_PLACED* DropTargetOf(A_APPL& appl);
// Escape during a palette drag: the ghost and the highlight go, nothing is added.
void CancelPaletteDrag(A_APPL& appl);

// The placed entry of a design part, or null before it is placed.
const T_PLACED* PlacedEntryOf(const A_APPL& appl, const T_PART& part);
// Ends adding a part from the palette or a key: the new part lies flat and
// becomes the selection; an undo step "Insert CODE", or "Replace CODE" where it
// took another's place. Null: the track was full, which is said.
void PartAdded(A_APPL& appl, T_TRACK& track, T_PART* part, bool replaced = false);
