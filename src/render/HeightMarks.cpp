#include "HeightMarks.h"

#include "PartRender.h"
#include "check/LayoutCheck.h"
#include "geometry/HeightProfile.h"
#include "i18n/LocalNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace {

// A raised part as far as it may cover others: its outline lies within its
// reach of its start pose.
struct Raised {
    float X, Y, Reach;
    int8_t Height;
    const T_TRACK* Track;
    long Index; // in its track
};

long IndexInTrack(const T_PLACED& placed) {
    return static_cast<long>(placed.Part - &placed.Track->Parts[0]);
}

// The parts joined to a raised one meet it at their ends only.
bool Joined(const Raised& raised, const T_PLACED& placed) {
    if (raised.Track != placed.Track || !placed.Track)
        return false;
    const long apart = std::labs(raised.Index - IndexInTrack(placed));
    return apart == 1 || apart == placed.Track->PartCount - 1;
}

// The shown raised parts on a grid of cells as large as the longest reach,
// so that a part's neighbours are found in the cells round it.
class RaisedGrid {
  public:
    void Build(const T_PLACEMENT& placement, const std::vector<int>& shown) {
        Parts.clear();
        Cells.clear();
        Cell = 1.0f;
        for (int i : shown) {
            const T_PLACED& placed = placement.Entries[i];
            if (placed.Part->Height > 0) {
                Parts.push_back({placed.WorldX, placed.WorldY, PartReach(*placed.Part),
                                 placed.Part->Height, placed.Track,
                                 placed.Track ? IndexInTrack(placed) : -1});
                Cell = std::max(Cell, Parts.back().Reach);
            }
        }
        for (size_t k = 0; k < Parts.size(); ++k)
            Cells[Key(CellOf(Parts[k].X), CellOf(Parts[k].Y))].push_back(k);
    }
    bool Empty() const { return Parts.empty(); }
    // Whether a higher raised part may cover the placed one.
    bool Covers(const T_PLACED& placed) const {
        const float reach = PartReach(*placed.Part);
        const float x = placed.WorldX, y = placed.WorldY, around = reach + Cell;
        for (long long cx = CellOf(x - around); cx <= CellOf(x + around); ++cx)
            for (long long cy = CellOf(y - around); cy <= CellOf(y + around); ++cy) {
                const auto found = Cells.find(Key(cx, cy));
                if (found == Cells.end())
                    continue;
                for (size_t k : found->second) {
                    const Raised& r = Parts[k];
                    const float dx = r.X - x, dy = r.Y - y, both = r.Reach + reach;
                    if (r.Height > placed.Part->Height && dx * dx + dy * dy <= both * both &&
                        !Joined(r, placed))
                        return true;
                }
            }
        return false;
    }

  private:
    long long CellOf(float v) const { return static_cast<long long>(std::floor(v / Cell)); }
    static long long Key(long long x, long long y) { return (x << 32) ^ (y & 0xFFFFFFFF); }
    std::vector<Raised> Parts;
    std::unordered_map<long long, std::vector<size_t>> Cells;
    float Cell = 1.0f;
};

std::vector<const T_PART*> PeakParts(T_DESIGN& design) {
    std::vector<const T_PART*> peaks;
    for (T_TRACK& track : design.Tracks) {
        if (!track.InUse || track.PartCount == 0)
            continue;
        // Whether it closes is only asked of a track raised at both ends.
        const bool wraps = track.Parts[0].Height > 0 && track.Parts[track.PartCount - 1].Height > 0;
        for (int i : RaisedRunPeaks(track, wraps && TrackCloses(track)))
            peaks.push_back(&track.Parts[i]);
    }
    std::sort(peaks.begin(), peaks.end());
    return peaks;
}

} // namespace

void DrawHeightMarks(const T_PLACEMENT& placement, const std::vector<int>& shown, T_DESIGN& design,
                     float levelMm, P_VIEW& view) {
    if (!view.ShowHeights || !view.UseBitmap || view.Printing)
        return;
    thread_local RaisedGrid raised;
    raised.Build(placement, shown);
    if (raised.Empty())
        return;
    for (int i : shown)
        if (raised.Covers(placement.Entries[i]))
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
