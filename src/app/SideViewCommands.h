#pragma once
#include "report/SideView.h"

class A_APPL;

// The side view of the track in slot as the window shows it: checked with
// the heights chosen for the design's system, its words in the window's language.
SideView WindowSideView(A_APPL& appl, int slot);
SideViewWords WindowSideViewWords();

// "Save...": the side view of the track as an SVG or PNG picture or a CSV
// table, by the extension the user picks; says when it cannot be written.
void SaveSideViewCommand(A_APPL& appl, int slot);
