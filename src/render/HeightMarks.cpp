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
        const float reach = PartReach(*placed.Part), around = reach + Cell;
        const float x = placed.WorldX, y = placed.WorldY;
        const long long x0 = CellOf(x - around), x1 = CellOf(x + around);
        const long long y0 = CellOf(y - around), y1 = CellOf(y + around);
        // A long part among small raised ones spans many cells: then each
        // raised part is asked instead.
        if (static_cast<double>(x1 - x0 + 1) * static_cast<double>(y1 - y0 + 1) >
            static_cast<double>(Parts.size())) {
            for (const Raised& r : Parts)
                if (Over(r, placed, reach))
                    return true;
            return false;
        }
        for (long long cx = x0; cx <= x1; ++cx)
            for (long long cy = y0; cy <= y1; ++cy) {
                const auto found = Cells.find(Key(cx, cy));
                if (found == Cells.end())
                    continue;
                for (size_t k : found->second)
                    if (Over(Parts[k], placed, reach))
                        return true;
            }
        return false;
    }

  private:
    static bool Over(const Raised& r, const T_PLACED& placed, float reach) {
        const float dx = r.X - placed.WorldX, dy = r.Y - placed.WorldY, both = r.Reach + reach;
        return r.Height > placed.Part->Height && dx * dx + dy * dy <= both * both &&
               !Joined(r, placed);
    }
    // Cells far beyond any design, or of no number, are held to the grid's edge.
    long long CellOf(float v) const {
        constexpr float EDGE = 1e12f;
        const float cell = std::floor(v / Cell);
        return cell == cell ? static_cast<long long>(std::clamp(cell, -EDGE, EDGE)) : 0;
    }
    static unsigned long long Key(long long x, long long y) {
        return (static_cast<unsigned long long>(x) << 32) ^
               (static_cast<unsigned long long>(y) & 0xFFFFFFFFULL);
    }
    std::vector<Raised> Parts;
    std::unordered_map<unsigned long long, std::vector<size_t>> Cells;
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
