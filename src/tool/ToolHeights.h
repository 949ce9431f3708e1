#pragma once
#include "ToolCommands.h"
#include "defs/SystemHeights.h"

#include <map>
#include <string>

// The heights the user chose in the window (Options > Heights...) per
// system, read from the window's settings; none with --default-heights,
// so that a script gets the systems' own figures whoever runs it.
std::map<std::string, SystemHeights> ToolChosenHeights(const ToolArgs& args);
// Those of the design's system.
SystemHeights ToolHeights(const ToolArgs& args, const L_BRAND* brand);
