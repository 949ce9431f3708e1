#include "HeightMarks.h"

#include "PartRender.h"
#include "geometry/HeightProfile.h"
#include "i18n/LocalNumber.h"

#include <algorithm>

namespace {

// The shown entries that lie lower than a raised part whose box they meet.
void UnderRaisedParts(const T_PLACEMENT& placement, const std::vector<int>& shown,
                      std::vector<int>& under) {
    under.clear();
    if (placement.Index.Count() != placement.Count)
        return;
    thread_local std::vector<int> near;
    for (int i : shown) {
        const int8_t height = placement.Entries[i].Part->Height;
        if (height <= 0)
            continue;
        placement.Index.Meeting(placement.Index.BoxOf(i), near);
        for (int j : near)
            if (placement.Entries[j].Part->Height < height)
                under.push_back(j);
    }
    std::sort(under.begin(), under.end());
    under.erase(std::unique(under.begin(), under.end()), under.end());
}

std::vector<const T_PART*> PeakParts(const T_DESIGN& design) {
    std::vector<const T_PART*> peaks;
    for (const T_TRACK& track : design.Tracks)
        if (track.InUse)
            for (int i : RaisedRunPeaks(track))
                peaks.push_back(&track.Parts[i]);
    std::sort(peaks.begin(), peaks.end());
    return peaks;
}

} // namespace

void DrawHeightMarks(const T_PLACEMENT& placement, const std::vector<int>& shown,
                     const T_DESIGN& design, float levelMm, P_VIEW& view) {
    if (!view.ShowHeights || !view.UseBitmap || view.Printing)
        return;
    const bool anyRaised = std::any_of(
        shown.begin(), shown.end(), [&](int i) { return placement.Entries[i].Part->Height > 0; });
    if (!anyRaised)
        return;
    thread_local std::vector<int> under;
    UnderRaisedParts(placement, shown, under);
    for (int i : under)
        if (std::binary_search(shown.begin(), shown.end(), i))
            DrawHiddenOutline(placement.Entries[i], view);
    const std::vector<const T_PART*> peaks = PeakParts(design);
    for (int i : shown) {
        const T_PLACED& placed = placement.Entries[i];
        if (placed.Part->Height > 0 && std::binary_search(peaks.begin(), peaks.end(), placed.Part))
            DrawHeightLabel(placed, view,
                            Texts::ShownNumber(HeightCmText(placed.Part->Height * levelMm)) +
                                " cm");
    }
}
