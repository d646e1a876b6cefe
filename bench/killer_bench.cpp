// The exhaustive counter on stored Killer puzzles (what the store maker and the
// data test spend their time on), and the reader giving one out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "KillerPuzzles.h"
#include "generator/SolutionCounter.h"
#include "generator/StoredPuzzle.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"

namespace {

// Reads puzzle `number` (counted from 1) of the size class and zero index, expands it to the
// squares of the playing area, which is rows - 1 by cols - 1 with the border left out, and lays it
// into a row-major rows × cols vector. Border and black squares hold -1. For example, with 8
// columns the square at r = 1, c = 1 is read from index 0 of the expanded text and lands at index
// 1 * 8 + 1 = 9.
KakuroCreate::CountGrid GridOf(int sizeClass, int rows, int cols, int zeroIdx, int number) {
    const auto texts = CorvaneData::KillerPuzzleTexts(sizeClass, zeroIdx);
    const std::string squares = KakuroCreate::ExpandStoredPuzzle(texts[number - 1], rows - 1, cols - 1);
    std::vector<int> digits(static_cast<size_t>(rows * cols), -1);
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) {
            const char ch = squares[static_cast<size_t>((r - 1) * (cols - 1) + c - 1)];
            // 'x' marks a black square; any other character is a digit and is stored as its value.
            if (ch != 'x') digits[static_cast<size_t>(r * cols + c)] = ch - '0';
        }
    // Zero index 0 is the class that allows zeros, so it becomes true here.
    return KakuroCreate::CountGrid::FromSolution(rows, cols, zeroIdx == 0, digits);
}

// args: size class, rows, columns, zero index
void BM_CountStoredPuzzle(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1)),
              cols = static_cast<int>(state.range(2)), z = static_cast<int>(state.range(3));
    std::vector<KakuroCreate::CountGrid> grids;
    // Ten puzzles, numbered 1, 26, 51 up to 226, all within the 250 that are used.
    for (int n = 1; n <= 250; n += 25) grids.push_back(GridOf(k, rows, cols, z, n));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KakuroCreate::CountSolutions(grids[i], 2).solutions);
        // Steps through the ten grids in turn, so consecutive iterations count different puzzles.
        i = (i + 1) % grids.size();
    }
}
// The arguments are size class, rows, columns and zero index: 8 × 8 with digits 1..9, 12 × 12 with
// zeros, and 14 × 20 under both settings.
BENCHMARK(BM_CountStoredPuzzle)->Args({0, 8, 8, 1})->Args({10, 12, 12, 0})->Args({18, 14, 20, 1})->Args({18, 14, 20, 0});

void BM_GetNewPuzzle14x20(benchmark::State& state) {
    KakuroCreate::BuildFixedTables();
    KakuroCreate::TPuzzleInfo info;
    info.Difficulty = 4;
    // Last row 13 and last column 19 give the 14 × 20 grid, border included.
    info.LastRow = 13;
    info.LastCol = 19;
    // A single grid is allocated once and reused by every call.
    auto grid = std::make_unique<KakuroCreate::TKakuroGrid>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(KakuroCreate::GetNewPuzzle(info, *grid));
    }
}
BENCHMARK(BM_GetNewPuzzle14x20);

}  // namespace

BENCHMARK_MAIN();
