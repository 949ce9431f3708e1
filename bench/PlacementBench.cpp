#include "MaxDesign.h"
#include "geometry/Placement.h"
#include "geometry/PlacementIndex.h"

#include <benchmark/benchmark.h>

namespace {

// The design canvas view of a maximum design: 1280 x 800 at zoom 1.
P_VIEW CanvasView() {
    P_VIEW view;
    view.OriginX = 640;
    view.OriginY = 400;
    return view;
}

void Place(MaxDesign& max, T_PLACEMENT& placement, P_VIEW& view) {
    placement.Count = 0;
    PlaceDesign(placement, view, *max.Design, true);
}

// The exchange sort that defines the drawing order, as written.
void PlainExchangeSort(T_PLACEMENT& placement) {
    auto& entries = placement.Entries;
    for (int i = 0; i + 1 < placement.Count; ++i)
        for (int j = i + 1; j < placement.Count; ++j)
            if (entries[i].Part->Height > entries[j].Part->Height)
                std::swap(entries[i], entries[j]);
}

} // namespace

static void BM_PlaceMaxDesign(benchmark::State& state) {
    MaxDesign max;
    auto placement = NewPlacement();
    P_VIEW view = CanvasView();
    for (auto _ : state) {
        Place(max, *placement, view);
        benchmark::DoNotOptimize(placement->Count);
    }
    state.counters["placed"] = placement->Count;
}
BENCHMARK(BM_PlaceMaxDesign)->Unit(benchmark::kMillisecond);

// Sorts a freshly placed maximum design on every iteration.
static void SortBenchmark(benchmark::State& state, void (*sort)(T_PLACEMENT&)) {
    MaxDesign max;
    auto placement = NewPlacement();
    P_VIEW view = CanvasView();
    for (auto _ : state) {
        state.PauseTiming();
        Place(max, *placement, view);
        state.ResumeTiming();
        sort(*placement);
    }
}

static void BM_SortMaxDesignByHeight(benchmark::State& state) {
    SortBenchmark(state, SortPlacementByHeight);
}
BENCHMARK(BM_SortMaxDesignByHeight)->Unit(benchmark::kMillisecond);

static void BM_PlainExchangeSortMaxDesign(benchmark::State& state) {
    SortBenchmark(state, PlainExchangeSort);
}
BENCHMARK(BM_PlainExchangeSortMaxDesign)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_FindTopmostPartMaxDesign(benchmark::State& state) {
    MaxDesign max;
    auto placement = NewPlacement();
    P_VIEW view = CanvasView();
    Place(max, *placement, view);
    SortPlacementByHeight(*placement);
    for (auto _ : state) {
        // A point where nothing lies: every entry is tested.
        benchmark::DoNotOptimize(FindTopmostPart(*placement, view, -90000.0f, -90000.0f));
    }
}
BENCHMARK(BM_FindTopmostPartMaxDesign)->Unit(benchmark::kMillisecond);

// Indexing every entry anew, as after laying the design.
static void BM_IndexMaxDesign(benchmark::State& state) {
    MaxDesign max;
    auto placement = NewPlacement();
    P_VIEW view = CanvasView();
    Place(max, *placement, view);
    for (auto _ : state) {
        ++placement->Builds;
        IndexPlacement(*placement);
        benchmark::DoNotOptimize(placement->Index.Count());
    }
}
BENCHMARK(BM_IndexMaxDesign)->Unit(benchmark::kMillisecond);

// Finding entries in the indexed design at 1x.
template <typename Find> void FindBenchmark(benchmark::State& state, Find find) {
    MaxDesign max;
    auto placement = NewPlacement();
    P_VIEW view = CanvasView();
    Place(max, *placement, view);
    IndexPlacement(*placement);
    std::vector<int> found;
    for (auto _ : state) {
        find(*placement, view, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
}

// The entries that may show on a 1280 x 800 canvas.
static void BM_PartsOnTargetMaxDesign(benchmark::State& state) {
    FindBenchmark(state,
                  [](const T_PLACEMENT& placement, const P_VIEW& view, std::vector<int>& found) {
                      PartsOnTarget(placement, view, 1280, 800, found);
                  });
}
BENCHMARK(BM_PartsOnTargetMaxDesign)->Unit(benchmark::kMillisecond);

// The entries that may bound the design.
static void BM_PartsOnEdgesMaxDesign(benchmark::State& state) {
    FindBenchmark(state, PartsOnEdges);
}
BENCHMARK(BM_PartsOnEdgesMaxDesign)->Unit(benchmark::kMillisecond);
