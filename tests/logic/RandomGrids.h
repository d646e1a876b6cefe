#pragma once
// Small random puzzles for property tests: a random layout, a random valid
// filling, and the totals that the filling makes.
#include <random>

#include "solver/Solver.h"

struct RandomPuzzle {
    Solver::ManualGrid grid;
    Solver::Squares<int> solution{};
};

// Rows and columns count the border. Layouts keep every run at 2 squares
// up to `longestRun` (9, or 10 with zeros).
inline bool MakeRandomPuzzle(std::mt19937& rng, int rows, int cols, bool zeros, double blackShare,
                             RandomPuzzle& out, int longestRun = 9) {
    Solver::ManualGrid& g = out.grid;
    g = Solver::ManualGrid{};
    g.nRows = rows;
    g.nCols = cols;
    std::uniform_real_distribution<double> u(0, 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.Black[r][c] = r == 0 || c == 0 || u(rng) < blackShare;
    // Runs that are too long are cut by a black square.
    for (int r = 1; r < rows; ++r)
        for (int c = 1, len = 0; c < cols; ++c) {
            len = g.Black[r][c] ? 0 : len + 1;
            if (len > longestRun) g.Black[r][c] = true, len = 0;
        }
    for (int c = 1; c < cols; ++c)
        for (int r = 1, len = 0; r < rows; ++r) {
            len = g.Black[r][c] ? 0 : len + 1;
            if (len > longestRun) g.Black[r][c] = true, len = 0;
        }
    // Runs of one square become black until none is left.
    for (bool again = true; again;) {
        again = false;
        for (int r = 1; r < rows; ++r) {
            for (int c = 1; c < cols; ++c) {
                if (g.Black[r][c]) continue;
                const bool aloneA = g.Black[r][c - 1] && (c + 1 == cols || g.Black[r][c + 1]);
                const bool aloneD = g.Black[r - 1][c] && (r + 1 == rows || g.Black[r + 1][c]);
                if (aloneA || aloneD) {
                    g.Black[r][c] = true;
                    again = true;
                }
            }
        }
    }
    // Fill digits: reading order, a random digit not yet used in either run.
    const int lowest = zeros ? 0 : 1;
    auto& sol = out.solution;
    for (auto& row : sol) row.fill(-1);
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < cols; ++c) {
            if (g.Black[r][c]) continue;
            std::array<bool, 10> used{};
            for (int k = c - 1; k > 0 && !g.Black[r][k]; --k) used[sol[r][k]] = true;
            for (int k = r - 1; k > 0 && !g.Black[k][c]; --k) used[sol[k][c]] = true;
            std::vector<int> free;
            for (int d = lowest; d <= 9; ++d)
                if (!used[d]) free.push_back(d);
            if (free.empty()) return false;
            sol[r][c] = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
        }
    }
    // Totals and run lengths at the heads; -1 where no run starts.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            g.Across[r][c] = -1;
            g.Down[r][c] = -1;
            if (!g.Black[r][c]) continue;
            int len = 0, sum = 0;
            for (int k = c + 1; k < cols && !g.Black[r][k]; ++k, ++len) sum += sol[r][k];
            g.SeqAcross[r][c] = static_cast<std::int8_t>(len);
            if (len > 0) g.Across[r][c] = static_cast<std::int8_t>(sum);
            len = 0;
            sum = 0;
            for (int k = r + 1; k < rows && !g.Black[k][c]; ++k, ++len) sum += sol[k][c];
            g.SeqDown[r][c] = static_cast<std::int8_t>(len);
            if (len > 0) g.Down[r][c] = static_cast<std::int8_t>(sum);
        }
    }
    // A zero-sum run (zeros) cannot be typed in; refuse such a grid.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (g.Black[r][c] && (g.Across[r][c] == 0 || g.Down[r][c] == 0)) return false;
    return true;
}
