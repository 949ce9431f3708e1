#pragma once
#include "check/HeightCheck.h"

#include <string>

// A track's height profile against the distance along it: what the side
// view shows, prints and exports.
struct SideView {
    TrackProfile Profile;
    SystemHeights Heights;
    int Number = 0;                       // the track, as the track list numbers it
    std::vector<ClearanceFinding> TooLow; // the bridges over or under it too low
    int Slot = 0;
};

// The side view of the track in slot, checked with the system's heights.
SideView SideViewOf(T_DESIGN& design, int slot, const SystemHeights& heights);

// lane,distance_cm,height_mm,gradient_percent,part: each part's start and
// end on both lanes, parts numbered from 1.
std::string SideViewCsv(const SideView& view);

// The words of the picture: files keep English, the window its language.
struct SideViewWords {
    std::string Title = "track %1, %2 m";
    std::string Comfortable = "up to %1 %";
    std::string Steep = "over %1 %";
    std::string TooSteep = "over %1 %, too steep";
};

// The profile drawn to width x height pixels: each lane a line coloured by
// its gradient (comfortable, steep, too steep; lane 1 the wider), a legend of
// the three, bridges too low marked.
std::string SideViewSvg(const SideView& view, int width, int height,
                        const SideViewWords& words = {});
