#pragma once
#include "Definitions.h"

// What kind of piece a definition is, as far as its description tells: the
// definitions file has no field for it.

// A start/finish or start-grid piece: its description names the start or the
// finish as a word of its own ("Start-grid half straight", "Start/finish").
bool IsStartPiece(const L_PARTDEF& def);
