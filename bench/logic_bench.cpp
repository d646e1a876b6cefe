// Time per call of the logic solver's verdict and of the generator's
// acceptance check, on a fixed set of random grids (same seed every run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "RandomGrids.h"
#include "WorkingGrid.h"
#include "generator/GeneratorJob.h"
#include "model/KakuroTables.h"
#include "model/Puzzle.h"
#include "solver/Solver.h"

namespace {

// Draws random puzzles until `count` of them are accepted. The black share alternates by the
// current output size: index 0 gets 0.3 and index 1 gets 0.55. The generator is seeded with
// `seed`, so a given seed always yields the same grids.
std::vector<RandomPuzzle> Grids(int rows, int cols, unsigned seed, int count) {
    // Half open grids (long runs, trial search), half with short runs.
    const double shares[2] = {0.3, 0.55};
    // The fixed tables must be built before any puzzle is made.
    KakuroCreate::BuildFixedTables();
    std::mt19937 rng(seed);
    std::vector<RandomPuzzle> out;
    while (static_cast<int>(out.size()) < count) {
        RandomPuzzle p;
        if (MakeRandomPuzzle(rng, rows, cols, false, shares[out.size() % 2], p)) out.push_back(p);
    }
    return out;
}

void BM_GridSolvable(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int cols = static_cast<int>(state.range(1));
    // Seed 2026 gives the same 16 grids on every run; the acceptance check uses 2027 instead.
    const auto grids = Grids(rows, cols, 2026, 16);
    auto solver = std::make_unique<Solver>();
    std::size_t i = 0;
    // The verdict is used directly as an index, so GridSolvable has to return a value in 0..4.
    int verdicts[5] = {};
    for (auto _ : state) {
        // The grids are used in turn, cycling back to the first after the last.
        const int v = solver->GridSolvable(grids[i++ % grids.size()].grid, false);
        ++verdicts[v];
        benchmark::DoNotOptimize(v);
    }
    // kAvgIterations divides each count by the number of iterations, so each counter shows the
    // share of calls that gave that verdict.
    for (int v = 0; v < 5; ++v)
        state.counters["verdict" + std::to_string(v)] =
            benchmark::Counter(verdicts[v], benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GridSolvable)->Args({14, 20})->Args({24, 24})->Unit(benchmark::kMicrosecond);

// Random grids up to 10 x 14, mostly white, with and without zeros: the
// grids of the verdict property test. Time per verdict, and the slowest grid.
void BM_GridSolvableDense(benchmark::State& state) {
    KakuroCreate::BuildFixedTables();
    std::mt19937 rng(1214);
    std::vector<std::pair<RandomPuzzle, bool>> grids;
    // The zeros setting follows the attempt counter `i`, not the number of grids kept, so the
    // split between the two settings depends on which attempts are accepted.
    for (int i = 0; grids.size() < 64; ++i) {
        const bool zeros = i % 2 == 1;
        RandomPuzzle p;
        // Rows range over 4..10 and columns over 4..14. The black share is one of 0.05, 0.10,
        // 0.15, 0.20 or 0.25.
        const int rows = 4 + static_cast<int>(rng() % 7), cols = 4 + static_cast<int>(rng() % 11);
        if (MakeRandomPuzzle(rng, rows, cols, zeros, 0.05 + 0.05 * static_cast<double>(rng() % 5), p))
            grids.emplace_back(p, zeros);
    }
    auto solver = std::make_unique<Solver>();
    std::size_t i = 0;
    int verdicts[5] = {};
    double worst = 0;
    for (auto _ : state) {
        const auto& [p, zeros] = grids[i++ % grids.size()];
        // Each call is timed on its own so that the slowest single grid is kept; the framework
        // reports only the mean.
        const auto start = std::chrono::steady_clock::now();
        const int v = solver->GridSolvable(p.grid, zeros);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++verdicts[v];
        benchmark::DoNotOptimize(v);
    }
    for (int v = 0; v < 5; ++v)
        state.counters["verdict" + std::to_string(v)] =
            benchmark::Counter(verdicts[v], benchmark::Counter::kAvgIterations);
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_GridSolvableDense)->Unit(benchmark::kMicrosecond);

void BM_AcceptanceCheck(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const int cols = static_cast<int>(state.range(1));
    const auto grids = Grids(rows, cols, 2027, 16);
    auto job = std::make_unique<KakuroCreate::GeneratorJob>();
    auto target = std::make_unique<TPuzzle>();
    job->Target = target.get();
    // Every grid is loaded once before timing starts, so only the check itself is measured.
    std::vector<KakuroCreate::TKakuroGrid> loaded(grids.size());
    std::vector<KakuroCreate::TPuzzleInfo> infos(grids.size());
    for (std::size_t k = 0; k < grids.size(); ++k) infos[k] = LoadWorkingGrid(grids[k].grid, false, loaded[k]);
    std::size_t i = 0;
    std::int64_t accepted = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % grids.size();
        // Copied fresh from `loaded` on each iteration, because the previous check changed the
        // working grid.
        job->KakuroGrid = loaded[k];  // the check works in place
        std::int32_t status = -1;
        job->SolveKakuroGrid(1, 1, infos[k], job->KakuroGrid, status);
        // A status of 0 is counted as accepted.
        accepted += status == 0;
    }
    state.counters["accepted"] = benchmark::Counter(static_cast<double>(accepted),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AcceptanceCheck)->Args({14, 20})->Args({24, 24})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
