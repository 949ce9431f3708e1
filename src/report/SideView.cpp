/*
 * Builds the side view of one track and turns it into CSV or SVG text. SideViewOf runs the design
 * check once and keeps the track's number, its height profile (built with the closed flag the
 * check reports) and every clearance finding that names its slot. SideViewCsv lists each part's
 * start and end on both lanes. SideViewSvg maps everything through one Scale from ScaleOf, shared
 * by the axes, both lanes and the bridge marks, so all of them line up. The title and legend take
 * their words from SideViewWords, with %1 and %2 filled in.
 */
#include "SideView.h"

#include "base/TextValues.h"
#include "report/TrackList.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// The gradient colours read as a traffic light, the steep ones dashed so
// that they read without colour too.
constexpr const char* COMFORTABLE = "#2e7d32";
constexpr const char* STEEP = "#ef8f00";
constexpr const char* TOO_STEEP = "#d00000";
constexpr int MARGIN = 48;
constexpr float LEAST_HEIGHT_MM = 50.0f; // a flat track still gets a scale

// Maps profile units to SVG pixels: x grows from X0 with distance in cm, and y falls from the
// baseline Y0 as the height in mm rises, because SVG y points down. For example, with Y0 352 and
// PerMm 2, a height of 10 mm lands at y 332.
struct Scale {
    float X0 = 0, Y0 = 0, PerCm = 1, PerMm = 1;
    float X(float cm) const { return X0 + cm * PerCm; }
    float Y(float mm) const { return Y0 - mm * PerMm; }
};

std::string Number(double value, int decimals = 1) {
    return FormatFixed(value, decimals);
}

// The height range is the highest part end or 50 mm, whichever is more, plus 10% headroom. The
// length is the longer lane, at least 1 cm, so an empty profile still gives finite factors. For
// example, width 800 with lanes of 400 and 420 cm gives PerCm = 704 / 420 ≈ 1.68 px per cm.
Scale ScaleOf(const SideView& view, int width, int height) {
    float top = LEAST_HEIGHT_MM;
    for (const PartSlope& part : view.Profile.Parts)
        top = std::max(top, part.HighestMm());
    const float length =
        std::max({view.Profile.LaneLengthCm(1), view.Profile.LaneLengthCm(2), 1.0f});
    Scale scale;
    scale.X0 = MARGIN;
    scale.Y0 = static_cast<float>(height - MARGIN);
    // The 1-pixel floor keeps both factors positive when the picture is no larger than its two
    // margins.
    scale.PerCm = std::max(static_cast<float>(width - 2 * MARGIN), 1.0f) / length;
    scale.PerMm = std::max(static_cast<float>(height - 2 * MARGIN), 1.0f) / (top * 1.1f);
    return scale;
}

// Compares the size of the gradient, so a descent is coloured like the same climb. A value equal
// to a limit stays in the milder class: with limits of 5 and 8, both -6% and 6% are STEEP, and
// exactly 8% is still STEEP.
const char* GradientColour(float percent, const SystemHeights& heights) {
    const float steep = std::fabs(percent);
    return steep > heights.MaximumPercent       ? TOO_STEEP
           : steep > heights.ComfortablePercent ? STEEP
                                                : COMFORTABLE;
}

void Axes(std::ostringstream& out, const SideView& view, const Scale& scale, int width) {
    out << "<line x1=\"" << MARGIN << "\" y1=\"" << Number(scale.Y0) << "\" x2=\"" << width - MARGIN
        << "\" y2=\"" << Number(scale.Y0) << "\" stroke=\"#000\"/>\n";
    const float levelMm = view.Heights.LevelMm;
    float top = 0;
    for (const PartSlope& part : view.Profile.Parts)
        top = std::max(top, part.HighestMm());
    // The LevelMm > 0 test also ends the loop when the level is zero. The 0.01 allowance keeps a
    // top that sits exactly on a level from losing that guide to float rounding.
    for (int level = 1; levelMm > 0 && level * levelMm <= top + 0.01f; ++level) {
        const float y = scale.Y(level * levelMm);
        out << "<line x1=\"" << MARGIN << "\" y1=\"" << Number(y) << "\" x2=\"" << width - MARGIN
            << "\" y2=\"" << Number(y) << "\" stroke=\"#ccc\" stroke-dasharray=\"2 4\"/>\n"
            << "<text x=\"4\" y=\"" << Number(y + 4) << "\" font-size=\"11\">"
            << Number(level * levelMm / 10, 1) << " cm</text>\n";
    }
}

// The word with its %1 (and %2) filled.
std::string Filled(std::string word, const std::string& first, const std::string& second = "") {
    // Only the first %1 and the first %2 are replaced, and %1 is filled before %2 is searched for.
    for (const auto& [mark, value] : {std::pair{"%1", first}, std::pair{"%2", second}})
        if (const size_t at = word.find(mark); at != std::string::npos)
            word.replace(at, 2, value);
    // Escaping comes after filling, so the inserted values are escaped along with the words.
    return EscapeHtml(word);
}

// One legend entry at x, y: a short line in the colour and dash, its words.
void Key(std::ostringstream& out, int x, int y, const char* colour, const std::string& words) {
    // The colour test compares pointers, which matches because callers pass the same constants;
    // every class except comfortable is dashed, as in Lane.
    out << "<line x1=\"" << x << "\" y1=\"" << y - 4 << "\" x2=\"" << x + 24 << "\" y2=\"" << y - 4
        << "\" stroke=\"" << colour << "\" stroke-width=\"3\""
        << (colour == COMFORTABLE ? "" : " stroke-dasharray=\"6 3\"") << "/>\n<text x=\"" << x + 30
        << "\" y=\"" << y << "\" font-size=\"11\">" << words << "</text>\n";
}

// Under the axis, one row.
void Legend(std::ostringstream& out, const SystemHeights& heights, const SideViewWords& words,
            int height) {
    // The three entries start at x 48, 238 and 428.
    constexpr int SPACING = 190;
    const std::string comfortable = Number(heights.ComfortablePercent);
    const std::string maximum = Number(heights.MaximumPercent);
    // The legend sits in the bottom margin, 16 px above the edge and below the baseline at height
    // - 48.
    const int y = height - MARGIN / 3;
    Key(out, MARGIN, y, COMFORTABLE, Filled(words.Comfortable, comfortable));
    // The steep entry quotes the comfortable limit, because steep begins where comfortable ends.
    Key(out, MARGIN + SPACING, y, STEEP, Filled(words.Steep, comfortable));
    Key(out, MARGIN + 2 * SPACING, y, TOO_STEEP, Filled(words.TooSteep, maximum));
}

// Lays the parts end to end along this lane, each segment starting where the previous one's lane
// length ended and running from the part's start height to its end height. Both lanes share each
// part's heights but use their own lengths, so the two lines can end at different x.
void Lane(std::ostringstream& out, const SideView& view, const Scale& scale, int lane) {
    float at = 0;
    for (const PartSlope& part : view.Profile.Parts) {
        const float length = part.LaneCm(lane);
        const float percent = part.LanePercent(lane);
        const char* colour = GradientColour(percent, view.Heights);
        out << "<line x1=\"" << Number(scale.X(at)) << "\" y1=\"" << Number(scale.Y(part.StartMm))
            << "\" x2=\"" << Number(scale.X(at + length)) << "\" y2=\""
            << Number(scale.Y(part.EndMm)) << "\" stroke=\"" << colour << "\" stroke-width=\""
            << (lane == 1 ? 3 : 2) << "\""
            << (colour == COMFORTABLE ? "" : " stroke-dasharray=\"6 3\"") << "/>\n";
        at += length;
    }
}

// A bridge too low: a mark at the part of this track, with the gap.
void Bridges(std::ostringstream& out, const SideView& view, const Scale& scale) {
    // Prefix sums of the lane 1 lengths: starts[i] is where part i begins, and the last entry is
    // the total. For lengths 30 and 45 this gives 0, 30, 75, so a mark on part 1 sits at 52.5 cm.
    std::vector<float> starts(view.Profile.Parts.size() + 1, 0.0f);
    for (size_t i = 0; i < view.Profile.Parts.size(); ++i)
        starts[i + 1] = starts[i] + view.Profile.Parts[i].Lane1Cm;
    for (const ClearanceFinding& gap : view.TooLow) {
        // A finding names two slots; this view takes the index on its own side, and IndexB
        // whenever SlotA is not this slot.
        const int index = gap.SlotA == view.Slot ? gap.IndexA : gap.IndexB;
        // This skips indices outside the profile, including every finding when the profile is
        // empty.
        if (index < 0 || static_cast<size_t>(index) >= view.Profile.Parts.size())
            continue;
        const float x = scale.X((starts[index] + starts[index + 1]) / 2);
        out << "<line x1=\"" << Number(x) << "\" y1=\"" << MARGIN << "\" x2=\"" << Number(x)
            << "\" y2=\"" << Number(scale.Y0) << "\" stroke=\"" << TOO_STEEP
            << "\" stroke-dasharray=\"1 3\"/>\n<text x=\"" << Number(x + 3) << "\" y=\""
            << MARGIN - 4 << "\" font-size=\"11\" fill=\"" << TOO_STEEP << "\">"
            << EscapeHtml(Number(gap.GapMm) + " mm < " + Number(gap.NeededMm) + " mm")
            << "</text>\n";
    }
}

} // namespace

// The whole design is checked to get the track's number, its closed flag and the clearances. The
// slot is used as an index into design.Tracks, so it must lie within it. The profile stays default
// when the track is unused or holds only an empty part; the CSV then has only its header, and the
// SVG shows only the baseline, legend and any bridge marks.
SideView SideViewOf(T_DESIGN& design, int slot, const SystemHeights& heights) {
    SideView view;
    view.Slot = slot;
    view.Heights = heights;
    const CheckResult result = CheckDesign(design, {}, heights);
    view.Number = result.NumberOf(slot);
    const T_TRACK& track = design.Tracks[static_cast<size_t>(slot)];
    bool closed = false;
    for (const TrackFinding& finding : result.Tracks)
        closed = closed || (finding.Slot == slot && finding.Closed);
    if (track.InUse && !track.HoldsOnlyEmptyPart())
        view.Profile = ProfileOf(track, closed, heights.LevelMm);
    // Keeps each clearance with this slot on either side; Bridges later picks the matching index.
    for (const ClearanceFinding& gap : result.Heights.Clearances)
        if (gap.SlotA == slot || gap.SlotB == slot)
            view.TooLow.push_back(gap);
    return view;
}

// For lane 1 and then lane 2, each part gives two rows, its start and its end, with the distance
// accumulating per lane. Both rows repeat the part's gradient, and parts are numbered from 1. For
// example, a first part of 30 cm rising from 0 to 15 mm gives the rows 1,0.00,0.00,… and
// 1,30.00,15.00,….
std::string SideViewCsv(const SideView& view) {
    std::ostringstream out;
    out << "lane,distance_cm,height_mm,gradient_percent,part\n";
    for (int lane = 1; lane <= 2; ++lane) {
        float at = 0;
        for (size_t i = 0; i < view.Profile.Parts.size(); ++i) {
            const PartSlope& part = view.Profile.Parts[i];
            const float length = part.LaneCm(lane);
            const float percent = part.LanePercent(lane);
            for (const auto& [distance, height] :
                 {std::pair{at, part.StartMm}, std::pair{at + length, part.EndMm}})
                out << lane << ',' << Number(distance, 2) << ',' << Number(height, 2) << ','
                    << Number(percent, 2) << ',' << i + 1 << '\n';
            at += length;
        }
    }
    return out.str();
}

// The title gets the track number and the lane 1 length in metres to two decimals. The bridge
// marks are drawn last, so they lie over the lanes.
std::string SideViewSvg(const SideView& view, int width, int height, const SideViewWords& words) {
    const Scale scale = ScaleOf(view, width, height);
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
        << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#fff\"/>\n"
        << "<text x=\"" << width / 2 << "\" y=\"14\" font-size=\"12\" text-anchor=\"middle\">"
        << Filled(words.Title, std::to_string(view.Number),
                  Number(view.Profile.LaneLengthCm(1) / 100, 2))
        << "</text>\n";
    Axes(out, view, scale, width);
    // Lane 2 is drawn first so that the wider lane 1 line is painted over it.
    for (int lane = 2; lane >= 1; --lane)
        Lane(out, view, scale, lane);
    Legend(out, view.Heights, words, height);
    Bridges(out, view, scale);
    out << "</svg>\n";
    return out.str();
}
