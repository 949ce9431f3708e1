/*
 * Passes --default-heights on as no chosen heights at all; otherwise reads the window's stored
 * heights and gives them, with the brand, to HeightsFor.
 */
#include "ToolHeights.h"

#include "app/HeightSettings.h"
#include "app/Settings.h"

std::map<std::string, SystemHeights> ToolChosenHeights(const ToolArgs& args) {
    if (args.Options.count("default-heights"))
        return {};
    return StoredHeights(*OpenSettings(""));
}

SystemHeights ToolHeights(const ToolArgs& args, const L_BRAND* brand) {
    return HeightsFor(brand, ToolChosenHeights(args));
}
