#pragma once
#include "app/Appl.h"

#include <string>

// Typed layouts: a track laid from a line of part codes, and a track copied
// as such a line, so that a layout can be posted and laid again.

// Lays the text at the selected track's nearer end, or as a new track in the
// middle of the view; the laid parts become the selection and one undo step.
// Returns what stopped it (nothing changed then), empty when laid.
std::string LayText(A_APPL& appl, const std::string& text);
// Track > Lay from Text...: asks until the text lays or the user cancels.
void LayFromTextCommand(A_APPL& appl);
// Track > Copy as Text: the selected track's text on the clipboard.
void CopyTrackAsTextCommand(A_APPL& appl);
