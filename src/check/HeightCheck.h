#pragma once
#include "LayoutCheck.h"
#include "defs/SystemHeights.h"
#include "geometry/HeightProfile.h"

#include <string>
#include <vector>

// Supports stand one under every raised joint (an open end too) and one more
// in the middle of a raised part longer than the span.
// closed tells, per slot, whether the track closes on itself.
HeightFindings CheckHeights(T_DESIGN& design, const std::vector<bool>& closed,
                            const std::vector<StackedPair>& stacked, const SystemHeights& heights);

// Where one track's supports stand: under a part at a fraction of its length
// (0 its start, 1 its end), with the height of the road there.
struct SupportPlace {
    int Part = 0;
    float Along = 0.0f;
    float HeightMm = 0.0f;
};
std::vector<SupportPlace> SupportPlaces(const TrackProfile& profile, bool closed,
                                        const SystemHeights& heights);

// The climbs of one track steeper than comfortable.
void CheckGradients(const TrackProfile& profile, int slot, const SystemHeights& heights,
                    std::vector<GradientFinding>& found);

// The profile of every track by slot (none for a slot without parts), each
// closed as the check finds it.
std::vector<TrackProfile> ProfilesOf(T_DESIGN& design, const SystemHeights& heights);

// The supports alone, each track closed as the check finds it.
std::vector<SupportCount> SupportsOf(T_DESIGN& design, const SystemHeights& heights);

// "6 at 2.5 cm, 4 at 5.0 cm"; empty for none.
std::string SupportsText(const std::vector<SupportCount>& supports);
