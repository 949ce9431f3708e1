#pragma once
#include "base/UiText.h"

// The refusals of every command that adds parts or tracks.
inline constexpr const char* TRACK_FULL =
    Texts::Mark("You cannot add any more parts to this track (max 2000) !");
inline constexpr const char* TRACKS_FULL = Texts::Mark("You cannot add any more tracks (max 32) !");
