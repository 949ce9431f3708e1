#pragma once
#include "app/Appl.h"

// Laying track by keys at the end of the selected track (the end nearer the
// selection): digits add the part on that quick key, L and R turn the last
// curve, Backspace takes the end piece away, Tab goes to the other end. The
// canvas keeps that end in view. Nothing happens off the design page.

// The part code on a key (1 to 9) for the design's brand: the user's binding,
// else the brand's default; empty when there is none.
std::string QuickKeyCode(const A_APPL& appl, int key);
void BindQuickKey(A_APPL& appl, int key, const std::string& code);
// Asks which key a palette cell's part goes on.
void AskQuickKeyCommand(A_APPL& appl, int entry);

void QuickKeyCommand(A_APPL& appl, int key);
void TurnLastCurveCommand(A_APPL& appl, bool left);
void RemoveEndPieceCommand(A_APPL& appl);
void OtherEndCommand(A_APPL& appl);

// The end being laid: its part index in the selected track, or -1.
int LayingEnd(const C_VIRELDO& design);
