// The Manual input tab's whole check (the verdict, and the run under the
// other zeros setting when that could help) on random puzzles typed in at
// every offered size, with and without zeros, some with a spoilt total.
// Prints, per size band, the median, the 99th percentile and the slowest
// check, and how often each verdict came.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "TypedInGrids.h"
#include "model/KakuroTables.h"

namespace {

struct Band {
    const char* name;
    int squares;  // at most, border included
    std::vector<double> ms;
    std::array<int, 5> verdicts{};
};

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void BM_ManualCheck(benchmark::State& state) {
    KakuroCreate::BuildFixedTables();
    const std::vector<TypedInGrid> grids = TypedInGrids(2026, static_cast<int>(state.range(0)));
    std::array<Band, 3> bands = {{{"64-150", 150, {}, {}}, {"151-300", 300, {}, {}}, {"301-576", 576, {}, {}}}};
    std::vector<double> all;
    for (auto _ : state) {
        for (const TypedInGrid& t : grids) {
            const auto start = std::chrono::steady_clock::now();
            const ManualInput::Judgement j = ManualInput::JudgeGrid(t.grid, t.zeros);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(j);
            const int squares = t.grid.nRows * t.grid.nCols;
            Band& b = *std::find_if(bands.begin(), bands.end(), [&](const Band& x) { return squares <= x.squares; });
            b.ms.push_back(ms);
            ++b.verdicts[static_cast<std::size_t>(j.verdict.state)];
            all.push_back(ms);
        }
    }
    std::printf("\nManual input check, %zu puzzles (ms; verdicts 0 1 2 3 4)\n", grids.size());
    for (const Band& b : bands)
        std::printf("  %-7s squares %4zu puzzles  median %7.1f  p99 %7.1f  max %7.1f   %d %d %d %d %d\n", b.name,
                    b.ms.size(), Quantile(b.ms, 0.5), Quantile(b.ms, 0.99), Quantile(b.ms, 1.0), b.verdicts[0],
                    b.verdicts[1], b.verdicts[2], b.verdicts[3], b.verdicts[4]);
    std::printf("  all sizes       %4zu puzzles  median %7.1f  p99 %7.1f  max %7.1f\n\n", all.size(),
                Quantile(all, 0.5), Quantile(all, 0.99), Quantile(all, 1.0));
}
BENCHMARK(BM_ManualCheck)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
