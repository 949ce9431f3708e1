#pragma once
#include <functional>

// A logout, a shutdown or Ctrl+C sends the program a signal (SIGTERM,
// SIGHUP, SIGINT); end runs on the window's thread soon after, in place of
// the signal's sudden end. Installed once, before the window's loop runs.
void EndOnSignals(std::function<void()> end);
// Whether such a signal came: the program then ends without asking.
bool EndSignalled();
