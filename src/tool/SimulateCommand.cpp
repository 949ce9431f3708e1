/*
 * Simulates a lap on both lanes of each track of a design for a car preset whose figures can be
 * changed. The results print as text, or as JSON with --json, and --trace also writes a CSV of
 * speed against distance. The exit code is 2 when the design cannot be read and 1 when a track is
 * not closed. Output is written before that check, so a run with open tracks still reports the
 * closed ones.
 */
#include "DesignDocument.h"
#include "ToolHeights.h"
#include "base/TextValues.h"
#include "sim/LapSimulation.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// simulate: 0 every track has its laps, 1 a track is not closed, 2 unreadable.
constexpr int SIMULATED = 0;
constexpr int NOT_CLOSED = 1;
constexpr int UNREADABLE = 2;

// The preset named by --car (1:32 unless given), each figure settable.
bool CarOf(const ToolArgs& args, Car& car, std::string& error) {
    // Without --car, the 1:32 preset is used.
    const std::string name = args.Options.count("car") ? args.Options.at("car") : "1:32";
    const CarPreset* preset = FindCarPreset(name);
    if (!preset) {
        error = "--car needs 1:32, 1:24, 1:43 or HO";
        return false;
    }
    // The preset is copied first, then each given option replaces only its own figure: --car 1:24
    // --vmax 5 keeps the 1:24 acceleration, braking and lateral figures.
    car = preset->Values;
    const std::pair<const char*, double*> figures[] = {{"vmax", &car.TopSpeed},
                                                       {"accel", &car.Acceleration},
                                                       {"brake", &car.Braking},
                                                       {"lateral", &car.Lateral}};
    for (const auto& [option, value] : figures)
        if (args.Options.count(option)) {
            *value = ParseDouble(args.Options.at(option));
            // Written as !(x > 0), so NaN is rejected as well as zero and negative values.
            if (!(*value > 0)) {
                error = std::string("--") + option + " needs a number above 0";
                return false;
            }
        }
    return true;
}

// Prints one line per track. An open track gets a note; a closed track lists both lanes and then
// the time difference between them.
std::string Text(const std::vector<TrackLaps>& tracks) {
    std::ostringstream out;
    for (const TrackLaps& t : tracks) {
        out << "track " << t.Number << ": ";
        if (!t.Closed) {
            out << "not closed: no lap time (close it first, see check)\n";
            continue;
        }
        for (int lane = 0; lane < 2; ++lane) {
            const LaneLap& l = t.Lanes[lane];
            out << (lane ? "; " : "") << "lane " << lane + 1 << " " << FormatFixed(l.Length, 2)
                << " m in " << FormatFixed(l.LapTime, 3) << " s (average "
                << FormatFixed(l.AverageSpeed, 2) << " m/s, top " << FormatFixed(l.TopSpeed, 2)
                << " m/s, full throttle " << FormatFixed(100 * l.FullThrottleShare, 0) << " %)";
        }
        out << "; difference " << FormatFixed(t.Difference(), 3) << " s ("
            << FormatFixed(t.DifferencePercent(), 2) << " %)\n";
    }
    return out.str();
}

// The JSON is built by hand from fixed keys and numbers. An open track has an empty lanes array
// and no difference fields.
std::string Json(const std::vector<TrackLaps>& tracks, const Car& car) {
    std::ostringstream out;
    out << "{\"car\":{\"vmax\":" << FormatFixed(car.TopSpeed, 3)
        << ",\"accel\":" << FormatFixed(car.Acceleration, 3)
        << ",\"brake\":" << FormatFixed(car.Braking, 3)
        << ",\"lateral\":" << FormatFixed(car.Lateral, 3) << "},\"tracks\":[";
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TrackLaps& t = tracks[i];
        out << (i ? "," : "") << "{\"number\":" << t.Number
            << ",\"closed\":" << (t.Closed ? "true" : "false") << ",\"lanes\":[";
        // Putting Closed in the loop condition leaves the lanes array empty for an open track.
        for (int lane = 0; t.Closed && lane < 2; ++lane) {
            const LaneLap& l = t.Lanes[lane];
            out << (lane ? "," : "") << "{\"lane\":" << lane + 1
                << ",\"length_m\":" << FormatFixed(l.Length, 4)
                << ",\"lap_s\":" << FormatFixed(l.LapTime, 4)
                << ",\"average_mps\":" << FormatFixed(l.AverageSpeed, 4)
                << ",\"top_mps\":" << FormatFixed(l.TopSpeed, 4)
                << ",\"full_throttle\":" << FormatFixed(l.FullThrottleShare, 4)
                << ",\"entry_mps\":[";
            for (size_t p = 0; p < l.EntrySpeeds.size(); ++p)
                out << (p ? "," : "") << FormatFixed(l.EntrySpeeds[p], 4);
            out << "]}";
        }
        out << "]";
        if (t.Closed)
            out << ",\"difference_s\":" << FormatFixed(t.Difference(), 4)
                << ",\"difference_percent\":" << FormatFixed(t.DifferencePercent(), 3);
        out << "}";
    }
    out << "]}\n";
    return out.str();
}

// track, lane, distance (m), speed (m/s), piece (from 1) for every closed track.
bool WriteTrace(const std::string& file, const std::vector<TrackLaps>& tracks) {
    // Truncates any existing file; piece numbers are written from 1.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "track,lane,distance_m,speed_mps,piece\n";
    for (const TrackLaps& t : tracks)
        for (int lane = 0; t.Closed && lane < 2; ++lane)
            for (const TracePoint& p : t.Lanes[lane].Trace)
                out << t.Number << ',' << lane + 1 << ',' << FormatFixed(p.Distance, 4) << ','
                    << FormatFixed(p.Speed, 4) << ',' << p.Piece + 1 << '\n';
    // Flushing before the stream state is checked means buffered write errors are counted in the
    // result.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

int SimulateCommand(const ToolArgs& args) {
    std::string error, message;
    auto document = LoadToolDesign(args, "simulate", error, message);
    // Fail's own code is discarded, because an unreadable design has its own exit code of 2.
    if (!document) {
        Fail(error);
        return UNREADABLE;
    }
    Car car;
    if (!CarOf(args, car, error))
        return Fail(error);
    const std::vector<TrackLaps> tracks =
        SimulateDesign(document->Design, car, ToolHeights(args, document->Design.Brand).LevelMm);
    // The trace is written before the report, and a failed trace write stops the command before
    // anything is printed.
    if (args.Options.count("trace") && !WriteTrace(args.Options.at("trace"), tracks))
        return Fail("cannot write " + args.Options.at("trace"));
    WriteOut(args.Options.count("json") ? Json(tracks, car) : Text(tracks));
    // Checked only after output is written: any open track makes the exit code NOT_CLOSED.
    for (const TrackLaps& t : tracks)
        if (!t.Closed)
            return NOT_CLOSED;
    return SIMULATED;
}
