/*
 * Times saving, loading, pushing history steps, and undoing and redoing on the largest design.
 * Each benchmark builds its own MaxDesign. Save and load write one shared temporary file, and each
 * removes it when done.
 */
#include "MaxDesign.h"
#include "design/DesignFile.h"
#include "design/Undo.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// The same path for both file benchmarks, in the system's temporary folder.
std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "vireldo-bench.tr3").string();
}

} // namespace

static void BM_SaveMaxDesign(benchmark::State& state) {
    MaxDesign max;
    max.Design->FileName = BenchFile();
    for (auto _ : state) {
        const std::string message = SaveDesign(*max.Design, ViewOffset{}, *max.Freehand);
        benchmark::DoNotOptimize(message);
    }
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_SaveMaxDesign)->Unit(benchmark::kMillisecond);

static void BM_LoadMaxDesign(benchmark::State& state) {
    MaxDesign max;
    max.Design->FileName = BenchFile();
    // Saved once before timing so that every round loads the same file into max.Design.
    SaveDesign(*max.Design, ViewOffset{}, *max.Freehand);
    ViewOffset offset;
    for (auto _ : state) {
        const std::string message = LoadDesign(*max.Design, *max.Library, offset, *max.Freehand);
        benchmark::DoNotOptimize(message);
    }
    // Reports the part count of slot 31 as the last load left it.
    state.counters["parts"] = max.Design->Tracks[31].PartCount;
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_LoadMaxDesign)->Unit(benchmark::kMillisecond);

static void BM_PushUndoMaxDesign(benchmark::State& state) {
    MaxDesign max;
    auto history = std::make_unique<T_UNDO>(&max.EmptyDef);
    // The history's base is the unchanged design, so every timed push stores a step with no
    // difference.
    history->ResetUndo(*max.Design);
    for (auto _ : state) {
        history->PushUndo(*max.Design);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PushUndoMaxDesign)->Unit(benchmark::kMicrosecond);

// A thousand single-part edits on the largest design, each a step of the
// history: time per step, and what the history keeps per step.
static void BM_ThousandSingleEditsMaxDesign(benchmark::State& state) {
    MaxDesign max;
    constexpr int EDITS = 1000;
    size_t kept = 0;
    for (auto _ : state) {
        // A new history each round, so the kept bytes count only this round's thousand steps.
        auto history = std::make_unique<T_UNDO>(&max.EmptyDef);
        history->ResetUndo(*max.Design);
        const size_t start = history->KeptBytes();
        for (int n = 0; n < EDITS; ++n) {
            // Track n modulo the track count and part n modulo the part count, so consecutive
            // edits fall on different tracks.
            T_PART& part = max.Design->Tracks[n % MAX_TRACKS].Parts[n % MAX_TRACK_PARTS];
            // Flipping the lowest bit turns 0 into 1 and 1 into 0, so every edit changes the
            // design.
            part.Height = static_cast<int8_t>(part.Height ^ 1);
            history->PushUndo(*max.Design, "Raise");
        }
        // Subtracting the base's bytes leaves what the steps alone keep.
        kept = history->KeptBytes() - start;
        benchmark::DoNotOptimize(kept);
    }
    // EDITS per iteration as a rate, inverted, gives the time per step.
    state.counters["us_per_step"] = benchmark::Counter(
        EDITS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
    // From the last round: for example, 2,048,000 bytes / 1000 / 1024 = 2 KB per step.
    state.counters["KB_per_step"] = static_cast<double>(kept) / EDITS / 1024;
}
BENCHMARK(BM_ThousandSingleEditsMaxDesign)->Unit(benchmark::kMillisecond);

// Undoing and redoing one step of the largest design.
static void BM_UndoRedoMaxDesign(benchmark::State& state) {
    MaxDesign max;
    auto history = std::make_unique<T_UNDO>(&max.EmptyDef);
    history->ResetUndo(*max.Design);
    // A change before the push gives the step something to undo.
    max.Design->Tracks[5].Parts[10].Height = 3;
    history->PushUndo(*max.Design, "Raise");
    for (auto _ : state) {
        // Undo followed by redo leaves the design as it was after the push, so every round starts
        // from the same state.
        history->Undo(*max.Design);
        history->Redo(*max.Design);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UndoRedoMaxDesign)->Unit(benchmark::kMicrosecond);
