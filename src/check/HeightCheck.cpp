/*
 * Builds a slope profile for each track slot that holds parts and checks it three ways. It flags
 * parts steeper than the comfortable gradient, counts by height the supports needed under raised
 * joints and long parts, and measures the clearance where stacked parts cross. Profiles are
 * indexed by track slot, and a slot without parts has an empty profile that adds nothing.
 * CheckHeights takes from its caller whether each track is closed, while ProfilesOf and SupportsOf
 * work it out with TrackCloses.
 */
#include "HeightCheck.h"

#include "base/UiText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Figures closer than this are the same: float sums of a level's parts.
constexpr float SLACK_PERCENT = 0.01f;
constexpr float SLACK_MM = 0.01f;
// Supports are grouped by their height to the micrometre.
constexpr float MICROMETRES_PER_MM = 1000.0f;

using SupportsByHeight = std::map<long long, int>;

} // namespace

bool HeightFindings::TooSteep() const {
    // True when any flagged part went past the maximum, not only past the comfortable gradient.
    return std::any_of(Gradients.begin(), Gradients.end(),
                       [](const GradientFinding& g) { return g.BeyondMaximum; });
}

void CheckGradients(const TrackProfile& profile, int slot, const SystemHeights& heights,
                    std::vector<GradientFinding>& found) {
    for (size_t i = 0; i < profile.Parts.size(); ++i) {
        // Both directions count. With a comfortable 6 %, a part at -6.005 % passes within the
        // slack and one at 6.02 % is listed; BeyondMaximum tells whether it also passes the
        // maximum.
        const float percent = std::fabs(profile.Parts[i].GradientPercent());
        if (percent > heights.ComfortablePercent + SLACK_PERCENT)
            found.push_back({slot, static_cast<int>(i), percent,
                             percent > heights.MaximumPercent + SLACK_PERCENT});
    }
}

namespace {

void AddPlace(std::vector<SupportPlace>& places, int part, float along, float heightMm) {
    // Places at most SLACK_MM high get no support.
    if (heightMm > SLACK_MM)
        places.push_back({part, along, heightMm});
}

} // namespace

std::vector<SupportPlace> SupportPlaces(const TrackProfile& profile, bool closed,
                                        const SystemHeights& heights) {
    std::vector<SupportPlace> places;
    if (profile.Parts.empty())
        return places;
    // An open track needs a support at its start. On a closed track that point is a part's end
    // joint, which the loop below counts.
    if (!closed)
        AddPlace(places, 0, 0.0f, profile.Parts.front().StartMm);
    for (size_t i = 0; i < profile.Parts.size(); ++i) {
        const PartSlope& part = profile.Parts[i];
        const int index = static_cast<int>(i);
        // A part's length is the mean of its lanes, so 40 and 44 cm give 42 cm. A part longer than
        // SupportSpanCm also gets a support midway, at the mean of its end heights.
        const float lengthCm = (part.Lane1Cm + part.Lane2Cm) / 2;
        if (lengthCm > heights.SupportSpanCm + SLACK_MM)
            AddPlace(places, index, 0.5f, (part.StartMm + part.EndMm) / 2);
        AddPlace(places, index, 1.0f, part.EndMm); // the joint after it
    }
    return places;
}

namespace {

void CountInto(const TrackProfile& profile, bool closed, const SystemHeights& heights,
               SupportsByHeight& supports) {
    // Heights are rounded to the micrometre, so float sums that differ slightly share one count:
    // 12.4999 and 12.5001 mm both count at 12500.
    for (const SupportPlace& place : SupportPlaces(profile, closed, heights))
        ++supports[std::llround(place.HeightMm * MICROMETRES_PER_MM)];
}

// Comes out in the map's order, lowest height first.
std::vector<SupportCount> Listed(const SupportsByHeight& supports) {
    std::vector<SupportCount> list;
    for (const auto& [micrometres, count] : supports)
        list.push_back({static_cast<float>(micrometres) / MICROMETRES_PER_MM, count});
    return list;
}

// The lower road's surface and the underside of the upper one where they
// cross: the lower's highest point under the upper's lowest, as a ramp
// runs through the crossing.
ClearanceFinding Gap(const StackedPair& pair, const std::vector<TrackProfile>& profiles,
                     const SystemHeights& heights) {
    const PartSlope& a = profiles[static_cast<size_t>(pair.A.Slot)].Parts[pair.A.Index];
    const PartSlope& b = profiles[static_cast<size_t>(pair.B.Slot)].Parts[pair.B.Index];
    // The part with the lower mean height is the lower road; a tie makes A the lower.
    const bool aLower = a.LowestMm() + a.HighestMm() <= b.LowestMm() + b.HighestMm();
    const PartRef& lowerRef = aLower ? pair.A : pair.B;
    const PartRef& upperRef = aLower ? pair.B : pair.A;
    const PartSlope& lower = aLower ? a : b;
    const PartSlope& upper = aLower ? b : a;
    // For example, an upper lowest point of 120 mm, a 10 mm deck and a lower highest point of 60
    // mm leave a 50 mm gap.
    const float gap = upper.LowestMm() - heights.DeckMm - lower.HighestMm();
    return {lowerRef.Slot, lowerRef.Index, upperRef.Slot, upperRef.Index, gap, heights.ClearanceMm};
}

} // namespace

namespace {

// The profile of every track that holds parts, by slot; none for the others.
std::vector<TrackProfile> Profiles(T_DESIGN& design, const std::vector<bool>& closed,
                                   const SystemHeights& heights) {
    // One entry per slot up to MAX_TRACKS, so findings can name slots by index.
    std::vector<TrackProfile> profiles(MAX_TRACKS);
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        const T_TRACK& track = design.Tracks[static_cast<size_t>(slot)];
        if (track.InUse && !track.HoldsOnlyEmptyPart())
            profiles[static_cast<size_t>(slot)] = ProfileOf(track, closed[slot], heights.LevelMm);
    }
    return profiles;
}

std::vector<SupportCount> Supports(const std::vector<TrackProfile>& profiles,
                                   const std::vector<bool>& closed, const SystemHeights& heights) {
    SupportsByHeight supports;
    for (size_t slot = 0; slot < profiles.size(); ++slot)
        CountInto(profiles[slot], closed[slot], heights, supports);
    return Listed(supports);
}

} // namespace

HeightFindings CheckHeights(T_DESIGN& design, const std::vector<bool>& closed,
                            const std::vector<StackedPair>& stacked, const SystemHeights& heights) {
    HeightFindings findings;
    std::vector<bool> loops(MAX_TRACKS, false);
    // A shorter closed list leaves the remaining slots open; entries past MAX_TRACKS are ignored.
    std::copy_n(closed.begin(), std::min<size_t>(closed.size(), MAX_TRACKS), loops.begin());
    const std::vector<TrackProfile> profiles = Profiles(design, loops, heights);
    for (size_t slot = 0; slot < profiles.size(); ++slot)
        CheckGradients(profiles[slot], static_cast<int>(slot), heights, findings.Gradients);
    findings.Supports = Supports(profiles, loops, heights);
    for (const StackedPair& pair : stacked) {
        // A pair where either track has no profile is not checked.
        if (profiles[static_cast<size_t>(pair.A.Slot)].Parts.empty() ||
            profiles[static_cast<size_t>(pair.B.Slot)].Parts.empty())
            continue;
        const ClearanceFinding gap = Gap(pair, profiles, heights);
        // Only a gap short by more than SLACK_MM is reported: with 50 mm needed, a gap of 49.995
        // is left out.
        if (gap.GapMm < gap.NeededMm - SLACK_MM)
            findings.Clearances.push_back(gap);
    }
    std::sort(findings.Clearances.begin(), findings.Clearances.end(),
              [](const ClearanceFinding& x, const ClearanceFinding& y) {
                  // Ordered by slots and part indices, so the list does not depend on the order of
                  // stacked.
                  return std::tie(x.SlotA, x.IndexA, x.SlotB, x.IndexB) <
                         std::tie(y.SlotA, y.IndexA, y.SlotB, y.IndexB);
              });
    return findings;
}

namespace {

std::vector<bool> ClosedTracks(T_DESIGN& design) {
    std::vector<bool> closed(MAX_TRACKS, false);
    for (int slot = 0; slot < MAX_TRACKS; ++slot)
        closed[static_cast<size_t>(slot)] = TrackCloses(design.Tracks[static_cast<size_t>(slot)]);
    return closed;
}

} // namespace

// Whether each track closes is worked out here, for callers that lack the list CheckHeights takes.
std::vector<TrackProfile> ProfilesOf(T_DESIGN& design, const SystemHeights& heights) {
    return Profiles(design, ClosedTracks(design), heights);
}

std::vector<SupportCount> SupportsOf(T_DESIGN& design, const SystemHeights& heights) {
    const std::vector<bool> closed = ClosedTracks(design);
    return Supports(Profiles(design, closed, heights), closed, heights);
}

std::string SupportsText(const std::vector<SupportCount>& supports) {
    // No supports give an empty text. With three heights, the first two are joined, then that text
    // is joined with the third; each join is filled and remembered.
    std::string text;
    for (const SupportCount& s : supports) {
        // To the millimetre as a racer sets a support: 12.5 mm is 1.3 cm.
        const std::string one = Texts::Fill(Texts::Mark("%1 at %2 cm"),
                                            {std::to_string(s.Count), HeightCmText(s.HeightMm)});
        // Joined as a filled text too, so that the window translates each.
        text = text.empty() ? one : Texts::Fill(Texts::Mark("%1, %2"), {text, one});
    }
    return text;
}
