#pragma once
// Exhaustive solution counter: proves that a Kakuro has exactly one solution.
// The logic solver's trial search gives up after a fixed budget, so its verdict
// "unique" is no proof; this counter searches the whole tree and stops only once
// it has found as many solutions as the caller asked for.

#include <cstdint>
#include <vector>

namespace KakuroCreate {

// A fully specified puzzle: R x C squares counting the black border row and column.
// A black square heads an across run when the square to its right is white, and a
// down run when the square below it is white; the run's total is read from
// `across` / `down` at the head (any value is taken as given, 0 included).
struct CountGrid {
    int nRows = 0;
    int nCols = 0;
    bool zerosAllowed = false;
    std::vector<uint8_t> black;  // row-major, nRows * nCols
    std::vector<int> across;     // totals at black squares
    std::vector<int> down;

    CountGrid() = default;
    CountGrid(int rows, int cols, bool zeros);
    bool IsBlack(int r, int c) const { return black[r * nCols + c] != 0; }
    int& Across(int r, int c) { return across[r * nCols + c]; }
    int& Down(int r, int c) { return down[r * nCols + c]; }

    // Black squares and totals from a solution given row-major (-1 or any
    // negative value = black); rows and columns include the border.
    static CountGrid FromSolution(int rows, int cols, bool zeros, const std::vector<int>& digits);
};

struct CountResult {
    // 0, 1, or `limit` (meaning "at least that many"); -1 when the node budget ran
    // out first and nothing is proved.
    int solutions = 0;
    std::vector<int> first;  // the first solution found, row-major, -1 at black squares
    long long nodes = 0;     // search nodes visited
};

// Search nodes after which a count gives up unless the caller says otherwise:
// a few seconds at most on any grid up to 24 x 24.
inline constexpr long long kDefaultCountBudget = 50000;

// Counts the solutions of `grid` up to `limit` (at least 1). `maxNodes` 0 means no
// budget. Every run must hold distinct digits (0..9 with zeros, else 1..9) adding
// up to its total; a run that cannot (more than ten squares, a total outside
// 0..45) has no solution. Row 0 and column 0 must be black (every white square
// then lies in one across and one down run).
CountResult CountSolutions(const CountGrid& grid, int limit = 2, long long maxNodes = kDefaultCountBudget);

}  // namespace KakuroCreate
