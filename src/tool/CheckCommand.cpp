/*
 * Implements the check and close subcommands. check loads a design, runs CheckDesign with the
 * tolerance and heights from the options, and records whether the result is clean before trimming
 * the long lists. It then prints the result as text or as one JSON object, and its exit code says
 * whether anything was found. close finds the slot whose track number matches --track, prints
 * ProposeClosings' proposals numbered from 1, and, only when -o is given, applies the first
 * proposal and saves the design under that name.
 */
#include "DesignDocument.h"
#include "ToolHeights.h"
#include "base/TextValues.h"
#include "check/HeightCheck.h"
#include "check/LoopCloser.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace {

// check: 0 nothing found, 1 findings, 2 the file could not be read.
constexpr int CHECK_CLEAN = 0;
constexpr int CHECK_FINDINGS = 1;
constexpr int CHECK_UNREADABLE = 2;

// Formats a number with a fixed number of decimals, one by default, for both the text and the JSON
// output.
std::string Number(double value, int decimals = 1) {
    return FormatFixed(value, decimals);
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Text lists at most this many findings of a kind: a design of tracks laid
// over each other has millions of overlaps, which no one reads.
constexpr size_t TEXT_LIMIT = 100;

// How many findings of each long list the output leaves out.
struct LeftOut {
    size_t Overlaps;
    size_t Gradients;
    size_t Clearances;
};

// Keeps only the first limit entries and returns how many were dropped. With 250 overlaps and a
// limit of 100, 100 remain and 150 is returned. A limit of 0 keeps everything.
template <class T> size_t Cut(std::vector<T>& list, size_t limit) {
    if (limit == 0 || list.size() <= limit)
        return 0;
    const size_t cut = list.size() - limit;
    list.resize(limit);
    return cut;
}

// Only overlaps, gradients and clearances are trimmed; tracks, joins, shopping and supports are
// always written in full.
LeftOut CutLists(CheckResult& result, size_t limit) {
    return {Cut(result.Overlaps, limit), Cut(result.Heights.Gradients, limit),
            Cut(result.Heights.Clearances, limit)};
}

// Digits only: a count of findings.
bool CountOf(const std::string& text, long long& count) {
    // At most 12 digits, so ParseLong's result fits a long long. Empty, signed or non-digit text
    // fails and leaves count unchanged, so the default limit stays in force.
    constexpr size_t MOST_DIGITS = 12;
    if (text.empty() || text.size() > MOST_DIGITS ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    count = ParseLong(text);
    return true;
}

void SayLeftOut(std::ostringstream& out, size_t count, const char* what) {
    // Writes nothing when nothing was dropped.
    if (count)
        out << "... and " << count << " more " << what << " (--limit 0 lists every one)\n";
}

void HeightLines(const CheckResult& result, const LeftOut& left, std::ostringstream& out) {
    // Findings beyond the maximum are called too steep; the others are only noted as steep.
    for (const GradientFinding& g : result.Heights.Gradients)
        out << (g.BeyondMaximum ? "too steep: " : "steep (a note): ") << "track "
            << result.NumberOf(g.Slot) << " part " << PartNumber(g.Index) << ", "
            << Number(g.Percent) << " %\n";
    for (const ClearanceFinding& c : result.Heights.Clearances)
        out << "too low: track " << result.NumberOf(c.SlotA) << " part " << PartNumber(c.IndexA)
            << " under track " << result.NumberOf(c.SlotB) << " part " << PartNumber(c.IndexB)
            << ", " << Number(c.GapMm) << " mm where the cars need " << Number(c.NeededMm)
            << " mm\n";
    SayLeftOut(out, left.Gradients, "steep climbs");
    SayLeftOut(out, left.Clearances, "bridges too low");
}

// Writes one line per track, then joins, overlaps, height findings, parts to buy and supports. The
// closing sentence is written only when the check is clean.
std::string Text(const CheckResult& result, const LeftOut& left, bool clean) {
    std::ostringstream out;
    for (const TrackFinding& t : result.Tracks) {
        out << "track " << t.Number << ": ";
        if (t.Empty)
            out << "empty";
        else if (t.Closed)
            out << "closed";
        else
            out << "open, gap " << Number(t.GapMillimetres) << " mm, heading off "
                << Number(t.HeadingDegrees, 2) << " degrees"
                << (GapDirection(t).empty() ? "" : ", the end " + GapDirection(t));
        out << "; lanes " << Number(t.Lane1, 2) << " / " << Number(t.Lane2, 2) << " cm, difference "
            << Number(t.LaneDifference(), 2) << " cm (" << Number(t.LaneDifferencePercent(), 2)
            << " %)\n";
    }
    for (const JoinCandidate& j : result.Joins)
        out << "join: the " << (j.EndOfA ? "end" : "start") << " of track "
            << result.NumberOf(j.SlotA) << " and the " << (j.EndOfB ? "end" : "start")
            << " of track " << result.NumberOf(j.SlotB) << " are " << Number(j.GapMillimetres)
            << " mm apart\n";
    for (const Overlap& o : result.Overlaps)
        out << "overlap: track " << result.NumberOf(o.A.Slot) << " part " << PartNumber(o.A.Index)
            << " and track " << result.NumberOf(o.B.Slot) << " part " << PartNumber(o.B.Index)
            << ", " << Number(o.AreaSquareCm) << " cm2"
            << (o.CrossingPiece.empty() ? "" : ", a crossing: lay " + o.CrossingPiece) << "\n";
    SayLeftOut(out, left.Overlaps, "overlaps");
    HeightLines(result, left, out);
    for (const MissingPart& m : result.Shopping)
        out << "buy: " << m.Missing << " x " << m.Code << "\n";
    if (!result.Heights.Supports.empty())
        out << "supports: " << SupportsText(result.Heights.Supports) << "\n";
    out << (clean ? "all closed, nothing overlaps, nothing missing\n" : "");
    return out.str();
}

// Closes the overlaps' list and writes the heights' three.
void HeightJson(const CheckResult& result, std::ostringstream& out) {
    const HeightFindings& heights = result.Heights;
    // The opening bracket closes the overlaps list that Json has left open. So this must be called
    // right after the overlaps are written, and Json closes the supports list that this leaves
    // open.
    out << "],\"gradients\":[";
    for (size_t i = 0; i < heights.Gradients.size(); ++i) {
        const GradientFinding& g = heights.Gradients[i];
        out << (i ? "," : "") << "{\"track\":" << result.NumberOf(g.Slot)
            << ",\"part\":" << PartNumber(g.Index) << ",\"percent\":" << Number(g.Percent, 2)
            << ",\"beyond_maximum\":" << (g.BeyondMaximum ? "true" : "false") << "}";
    }
    out << "],\"clearances\":[";
    for (size_t i = 0; i < heights.Clearances.size(); ++i) {
        const ClearanceFinding& c = heights.Clearances[i];
        out << (i ? "," : "") << "{\"track_a\":" << result.NumberOf(c.SlotA)
            << ",\"part_a\":" << PartNumber(c.IndexA) << ",\"track_b\":" << result.NumberOf(c.SlotB)
            << ",\"part_b\":" << PartNumber(c.IndexB) << ",\"gap_mm\":" << Number(c.GapMm, 1)
            << ",\"needed_mm\":" << Number(c.NeededMm, 1) << "}";
    }
    out << "],\"supports\":[";
    for (size_t i = 0; i < heights.Supports.size(); ++i)
        out << (i ? "," : "") << "{\"height_cm\":" << Number(heights.Supports[i].HeightMm / 10, 2)
            << ",\"count\":" << heights.Supports[i].Count << "}";
}

// Writes a single JSON object on one line. left_out appears only when the caller passes the
// counts, which check does only when --limit was given; without it JSON lists are not trimmed at
// all.
std::string Json(const CheckResult& result, const LeftOut* left, bool clean) {
    std::ostringstream out;
    out << "{\"tracks\":[";
    for (size_t i = 0; i < result.Tracks.size(); ++i) {
        const TrackFinding& t = result.Tracks[i];
        out << (i ? "," : "") << "{\"number\":" << t.Number
            << ",\"empty\":" << (t.Empty ? "true" : "false")
            << ",\"closed\":" << (t.Closed ? "true" : "false")
            << ",\"gap_mm\":" << Number(t.GapMillimetres, 3)
            << ",\"along_mm\":" << Number(t.AlongMillimetres, 3)
            << ",\"across_mm\":" << Number(t.AcrossMillimetres, 3)
            << ",\"heading_deg\":" << Number(t.HeadingDegrees, 2)
            << ",\"lane1_cm\":" << Number(t.Lane1, 2) << ",\"lane2_cm\":" << Number(t.Lane2, 2)
            << ",\"lane_difference_cm\":" << Number(t.LaneDifference(), 2)
            << ",\"lane_difference_percent\":" << Number(t.LaneDifferencePercent(), 2) << "}";
    }
    out << "],\"joins\":[";
    for (size_t i = 0; i < result.Joins.size(); ++i) {
        const JoinCandidate& j = result.Joins[i];
        out << (i ? "," : "") << "{\"track_a\":" << result.NumberOf(j.SlotA)
            << ",\"end_a\":" << Quoted(j.EndOfA ? "end" : "start")
            << ",\"track_b\":" << result.NumberOf(j.SlotB)
            << ",\"end_b\":" << Quoted(j.EndOfB ? "end" : "start")
            << ",\"gap_mm\":" << Number(j.GapMillimetres, 3) << "}";
    }
    out << "],\"overlaps\":[";
    for (size_t i = 0; i < result.Overlaps.size(); ++i) {
        const Overlap& o = result.Overlaps[i];
        out << (i ? "," : "") << "{\"track_a\":" << result.NumberOf(o.A.Slot)
            << ",\"part_a\":" << PartNumber(o.A.Index)
            << ",\"track_b\":" << result.NumberOf(o.B.Slot)
            << ",\"part_b\":" << PartNumber(o.B.Index)
            << ",\"area_cm2\":" << Number(o.AreaSquareCm, 1);
        // crossing_piece is present only for overlaps that name a crossing part.
        if (!o.CrossingPiece.empty())
            out << ",\"crossing_piece\":" << Quoted(o.CrossingPiece);
        out << "}";
    }
    HeightJson(result, out);
    out << "],\"shopping\":[";
    for (size_t i = 0; i < result.Shopping.size(); ++i)
        out << (i ? "," : "") << "{\"code\":" << Quoted(result.Shopping[i].Code)
            << ",\"missing\":" << result.Shopping[i].Missing << "}";
    out << "]";
    if (left)
        out << ",\"left_out\":{\"overlaps\":" << left->Overlaps
            << ",\"gradients\":" << left->Gradients << ",\"clearances\":" << left->Clearances
            << "}";
    out << ",\"clean\":" << (clean ? "true" : "false") << "}\n";
    return out.str();
}

// Without --tolerance the default tolerance of CheckTolerance applies; only the gap in millimetres
// can be set here.
CheckTolerance ToleranceOf(const ToolArgs& args) {
    CheckTolerance tolerance;
    if (args.Options.count("tolerance"))
        tolerance.GapMillimetres = static_cast<float>(ParseDouble(args.Options.at("tolerance")));
    return tolerance;
}

// Joins the part codes with spaces, adding L or R for a piece's status; a status with the left bit
// set gets L even if the right bit is also set.
std::string Codes(const std::vector<ClosingPiece>& pieces) {
    std::string text;
    for (const ClosingPiece& piece : pieces)
        text += (text.empty() ? "" : " ") + piece.Def->Code +
                (piece.Status & PS_LEFT    ? "L"
                 : piece.Status & PS_RIGHT ? "R"
                                           : "");
    return text;
}

// "S350", "remove S350", "remove S350, add S175", each with the gap left.
std::string Describe(const Proposal& proposal) {
    std::string text = Codes(proposal.Pieces);
    if (!proposal.Removed.empty())
        text = "remove " + Codes(proposal.Removed) + (text.empty() ? "" : ", add " + text);
    return text + " (gap left " + Number(proposal.ResidualMillimetres, 3) + " mm)";
}

} // namespace

int CheckCommand(const ToolArgs& args) {
    const bool json = args.Options.count("json") > 0, limited = args.Options.count("limit") > 0;
    // Text output defaults to TEXT_LIMIT findings per list, and JSON output to no limit; --limit
    // overrides either one.
    long long limit = json ? 0 : static_cast<long long>(TEXT_LIMIT);
    if (limited && !CountOf(args.Options.at("limit"), limit))
        return UsageError("--limit needs a count of findings (0 lists every one)");
    std::string error, message;
    auto document = LoadToolDesign(args, "check", error, message);
    // A file that cannot be loaded reports its reason through Fail but exits with
    // CHECK_UNREADABLE, so callers can tell it from findings.
    if (!document) {
        Fail(error);
        return CHECK_UNREADABLE;
    }
    CheckResult result =
        CheckDesign(document->Design, ToleranceOf(args), ToolHeights(args, document->Design.Brand));
    // Cleanliness is decided before the lists are trimmed, so a limit never makes a design look
    // clean.
    const bool clean = result.Clean();
    const LeftOut left = CutLists(result, static_cast<size_t>(limit));
    WriteOut(json ? Json(result, limited ? &left : nullptr, clean) : Text(result, left, clean));
    return clean ? CHECK_CLEAN : CHECK_FINDINGS;
}

int CloseCommand(const ToolArgs& args) {
    std::string error, message;
    auto document = LoadToolDesign(args, "close", error, message);
    if (!document)
        return Fail(error);
    // Without --track the number 0 is searched for; any value too large for an int is clamped
    // first.
    const int number =
        args.Options.count("track") ? ClampToInt32(ParseLong(args.Options.at("track"))) : 0;
    const CheckResult found = CheckDesign(document->Design);
    int slot = -1;
    // When several findings share the number, the last one's slot is used.
    for (const TrackFinding& track : found.Tracks)
        if (track.Number == number)
            slot = track.Slot;
    if (slot < 0)
        return UsageError("--track needs the number of a track of the design");
    CloseOptions options;
    options.Tolerance = ToleranceOf(args);
    options.InStockOnly = args.Options.count("in-stock") > 0;
    if (args.Options.count("max-parts"))
        options.MaxParts = std::clamp(ClampToInt32(ParseLong(args.Options.at("max-parts"))), 1, 6);
    const std::vector<Proposal> proposals = ProposeClosings(document->Design, slot, options);
    std::string text;
    for (size_t i = 0; i < proposals.size(); ++i)
        text += std::to_string(i + 1) + ": " + Describe(proposals[i]) + "\n";
    WriteOut(text.empty() ? "no proposal\n" : text);
    // Without -o, or with no proposal, nothing is saved; the exit code is 1 when there is no
    // proposal and 0 otherwise.
    if (!args.Options.count("o") || proposals.empty())
        return proposals.empty() ? 1 : 0;
    // Only the first proposal is applied, and the design is saved under the -o name. SaveDesign's
    // empty result means it succeeded.
    ApplyProposal(document->Design.Tracks[slot], proposals[0]);
    document->Design.FileName = args.Options.at("o");
    const std::string written = SaveDesign(document->Design, document->Offset, document->Freehand);
    return written.empty() ? 0 : Fail(written);
}
