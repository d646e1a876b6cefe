#pragma once
// A manual-input grid laid into the generator's working grid, for the logic
// tests and the logic benchmark.
#include <cstdint>

#include "generator/GeneratorRecords.h"
#include "solver/Solver.h"

// Lays a manual grid into the generator's working grid as the layout and
// filling steps leave it: colours, totals and run lengths at black squares,
// run heads at white squares.
inline KakuroCreate::TPuzzleInfo LoadWorkingGrid(const Solver::ManualGrid& g, bool zeros,
                                                 KakuroCreate::TKakuroGrid& grid) {
    KakuroCreate::TPuzzleInfo info;
    info.Difficulty = 3;
    info.LastRow = static_cast<std::int8_t>(g.nRows - 1);
    info.LastCol = static_cast<std::int8_t>(g.nCols - 1);
    info.ZerosAllowed = zeros;
    for (int r = 0; r < g.nRows; ++r) {
        int head = 0;
        for (int c = 0; c < g.nCols; ++c) {
            auto& sq = grid[r][c];
            sq.Colour = g.Black[r][c] ? 1 : 2;
            if (g.Black[r][c]) {
                head = c;
                sq.Total.Set(0, g.Across[r][c] < 0 ? 0 : g.Across[r][c]);
                sq.Total.Set(1, g.Down[r][c] < 0 ? 0 : g.Down[r][c]);
                sq.SeqNr.Set(0, g.SeqAcross[r][c]);
                sq.SeqNr.Set(1, g.SeqDown[r][c]);
            } else {
                sq.StartCol = static_cast<std::int8_t>(head);
            }
        }
    }
    for (int c = 0; c < g.nCols; ++c) {
        int head = 0;
        for (int r = 0; r < g.nRows; ++r) {
            if (g.Black[r][c]) head = r;
            else grid[r][c].StartRow = static_cast<std::int8_t>(head);
        }
    }
    return info;
}
