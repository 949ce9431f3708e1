#include "MaxDesign.h"
#include "design/DesignCopy.h"
#include "report/TrackList.h"

#include <benchmark/benchmark.h>

// The track list file of the largest design, as info.html holds it, and the
// copy of the design that writing it away from the window takes.
static void BM_TrackListOfLargestDesign(benchmark::State& state) {
    MaxDesign max;
    BoundingBox box;
    for (auto _ : state) {
        const std::string html = BuildTrackListHtml(*max.Design, box, 1.0f, TrackListUnits{});
        benchmark::DoNotOptimize(html.data());
    }
}
BENCHMARK(BM_TrackListOfLargestDesign)->Unit(benchmark::kMillisecond);

// What the window spends on it when info.html is written away from it.
static void BM_CopyWithBrandOfLargestDesign(benchmark::State& state) {
    MaxDesign max;
    for (auto _ : state) {
        const DesignCopy copy = CopyWithBrand(*max.Design);
        benchmark::DoNotOptimize(copy.Design.get());
    }
}
BENCHMARK(BM_CopyWithBrandOfLargestDesign)->Unit(benchmark::kMillisecond);
