#include "defs/DefinitionsFile.h"
#include "defs/StockFile.h"
#include "generate/LayoutGenerator.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

// The stock of tests/fixtures/suggestdir: a typical S132SPORT starter set
// (a power straight, 5 standard and 2 half straights, 8 R2 and 4 R1 45-degree
// curves) and one extension pack (2 standard and 2 half straights, 4 R2
// curves, the crossroads).
struct Library {
    std::unique_ptr<L_DEFINITIONS> Definitions = std::make_unique<L_DEFINITIONS>();
    explicit Library(const std::string& stock) {
        FillAngleTable();
        LoadDefinitions(*Definitions, VIRELDO_DATA);
        LoadStock(*Definitions, stock);
    }
};

Library& Shared() {
    static Library library(VIRELDO_FIXTURES_DIR "suggestdir/");
    return library;
}

// The starter box alone (fixtures/starterdir): 4 standard, 2 half, 2 quarter
// and 4 short straights, a start and a power straight, 2 R2 22.5-degree and
// 8 R2 45-degree curves, one crossroads.
Library& Starter() {
    static Library library(VIRELDO_FIXTURES_DIR "starterdir/");
    return library;
}

// A small box (fixtures/smallboxdir): 4 standard and 2 half straights, 8 R2
// 45-degree and 2 R2 22.5-degree curves.
Library& SmallBox() {
    static Library library(VIRELDO_FIXTURES_DIR "smallboxdir/");
    return library;
}

void Report(benchmark::State& state, const SuggestResult& result) {
    state.counters["layouts"] = static_cast<double>(result.Layouts.size());
    state.counters["candidates"] = static_cast<double>(result.Candidates);
    state.counters["longest_lap_cm"] = result.Layouts.empty() ? 0.0 : result.Layouts[0].LapCm();
    state.counters["distinct_found"] = static_cast<double>(result.Found);
    state.counters["complete"] = result.End == SuggestEnd::Complete ? 1.0 : 0.0;
}

// Every layout of a box on 240 x 120, as far as the search gets in 10 s.
void SuggestFromStock(benchmark::State& state, L_BRAND& brand) {
    SuggestOptions options;
    options.Table = RectangleBoard(240, 120);
    options.Budget = StockBudget(brand);
    options.Crossing = true;
    SuggestResult result;
    for (auto _ : state)
        result = SuggestLayouts(brand, options);
    Report(state, result);
}

void BM_SuggestSmallBoxComplete(benchmark::State& state) {
    SuggestFromStock(state, *SmallBox().Definitions->FindBrand("S132SPORT"));
}
BENCHMARK(BM_SuggestSmallBoxComplete)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SuggestStarterBox(benchmark::State& state) {
    SuggestFromStock(state, *Starter().Definitions->FindBrand("S132SPORT"));
}
BENCHMARK(BM_SuggestStarterBox)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Any number of plain track on 240 x 120 for the default 10 s: the longest
// lap and the distinct layouts found.
void BM_SuggestUnlimitedTable(benchmark::State& state) {
    L_BRAND& brand = *Shared().Definitions->FindBrand("S132SPORT");
    SuggestOptions options;
    options.Table = RectangleBoard(240, 120);
    options.Budget = UnlimitedBudget(brand);
    options.MaxCandidates = 1'000'000'000; // the time limit ends it
    SuggestResult result;
    for (auto _ : state)
        result = SuggestLayouts(brand, options);
    Report(state, result);
}
BENCHMARK(BM_SuggestUnlimitedTable)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A starter set and an extension on a 240 x 120 board, figure-eights allowed.
void BM_SuggestStarterSet(benchmark::State& state) {
    L_BRAND& brand = *Shared().Definitions->FindBrand("S132SPORT");
    SuggestOptions options;
    options.Table = RectangleBoard(240, 120);
    for (int i = 0; i < brand.PartCount; ++i)
        options.Budget.push_back(brand.Parts[i].Stock);
    options.Crossing = true;
    SuggestResult result;
    for (auto _ : state)
        result = SuggestLayouts(brand, options);
    Report(state, result);
}
BENCHMARK(BM_SuggestStarterSet)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Any number of plain track on 360 x 180: the longest lap beside the
// board's perimeter.
void BM_SuggestUnlimited(benchmark::State& state) {
    L_BRAND& brand = *Shared().Definitions->FindBrand("S132SPORT");
    SuggestOptions options;
    options.Table = RectangleBoard(360, 180);
    options.Budget = UnlimitedBudget(brand);
    SuggestResult result;
    for (auto _ : state)
        result = SuggestLayouts(brand, options);
    Report(state, result);
    state.counters["board_perimeter_cm"] = 2 * (360 + 180);
}
BENCHMARK(BM_SuggestUnlimited)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A fixed number of candidates (figure-eights allowed, 240 x 120) on one
// thread and on two: the same proposals, in less time on two cores.
void BM_SuggestThreads(benchmark::State& state) {
    L_BRAND& brand = *Shared().Definitions->FindBrand("S132SPORT");
    SuggestOptions options;
    options.Table = RectangleBoard(240, 120);
    options.Budget = UnlimitedBudget(brand);
    options.Crossing = true;
    options.MaxCandidates = 20000;
    options.TimeLimitSeconds = 600;
    options.Threads = static_cast<int>(state.range(0));
    SuggestResult result;
    for (auto _ : state)
        result = SuggestLayouts(brand, options);
    Report(state, result);
}
BENCHMARK(BM_SuggestThreads)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
