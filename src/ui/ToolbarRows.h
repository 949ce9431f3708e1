#pragma once
#include <vector>

class QMainWindow;

// Where rows of toolbars break so that each fits the width: before every
// bar that would run past it, unless it is the first of its row. True at an
// index: a new row starts with that bar.
std::vector<bool> ToolbarRowStarts(const std::vector<int>& widths, int available);

// Keeps the window's top toolbars in rows that fit its width, as it is
// resized or a dock beside it opens, so that nothing of them hides behind a
// toolbar's overflow arrow while a row below has room.
void WrapTopToolbars(QMainWindow* window);
