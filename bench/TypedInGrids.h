#pragma once
// Random puzzles as a user could type them in on the Manual input tab: every
// offered size (8..24 rows and columns, border included), a layout that the
// tab's step-1 rules accept (so runs of ten with zeros), a random filling, the
// totals it makes, and now and then a spoilt total. The grid passes through
// the tab's own tidy and run numbering, so the solver sees what the tab gives it.
#include <random>
#include <vector>

#include "manual/ManualGrid.h"
#include "manual/ManualRules.h"

struct TypedInGrid {
    ManualInput::Grid grid;
    bool zeros = false;
    Solver::Squares<int> solution{};  // the filling the totals were made from
    int spoilt = 0;  // 0 none, 1 one total changed, 2 one total up and another down
};

inline bool MakeTypedInGrid(std::mt19937& rng, int rows, int cols, bool zeros, TypedInGrid& out) {
    ManualInput::Grid& g = out.grid;
    g = ManualInput::Grid{};
    g.nRows = rows;
    g.nCols = cols;
    out.zeros = zeros;
    out.spoilt = 0;
    std::uniform_real_distribution<double> u(0, 1);
    const double blackShare = 0.1 + 0.3 * u(rng);
    const int longest = zeros ? 10 : 9;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.Black[r][c] = r == 0 || c == 0 || u(rng) < blackShare;
    // Cut runs that are too long, then blacken single white squares until none is left.
    for (int r = 1; r < rows; ++r)
        for (int c = 1, len = 0; c < cols; ++c) {
            len = g.Black[r][c] ? 0 : len + 1;
            if (len > longest) g.Black[r][c] = true, len = 0;
        }
    for (int c = 1; c < cols; ++c)
        for (int r = 1, len = 0; r < rows; ++r) {
            len = g.Black[r][c] ? 0 : len + 1;
            if (len > longest) g.Black[r][c] = true, len = 0;
        }
    for (bool again = true; again;) {
        again = false;
        for (int r = 1; r < rows; ++r)
            for (int c = 1; c < cols; ++c) {
                if (g.Black[r][c]) continue;
                const bool aloneA = g.Black[r][c - 1] && (c + 1 == cols || g.Black[r][c + 1]);
                const bool aloneD = g.Black[r - 1][c] && (r + 1 == rows || g.Black[r + 1][c]);
                if (aloneA || aloneD) g.Black[r][c] = true, again = true;
            }
    }
    if (ManualInput::CheckStep1(g, zeros).rule != 0) return false;

    // A random filling: reading order, a digit not yet used in either run.
    const int lowest = zeros ? 0 : 1;
    Solver::Squares<int>& sol = out.solution;
    sol = {};
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) {
            if (g.Black[r][c]) continue;
            std::array<bool, 10> used{};
            for (int k = c - 1; !g.Black[r][k]; --k) used[sol[r][k]] = true;
            for (int k = r - 1; !g.Black[k][c]; --k) used[sol[k][c]] = true;
            std::vector<int> free;
            for (int d = lowest; d <= 9; ++d)
                if (!used[d]) free.push_back(d);
            if (free.empty()) return false;
            sol[r][c] = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            g.Across[r][c] = g.Down[r][c] = -1;
            if (!g.Black[r][c]) continue;
            int sum = 0, len = 0;
            for (int k = c + 1; k < cols && !g.Black[r][k]; ++k, ++len) sum += sol[r][k];
            if (len > 0) g.Across[r][c] = static_cast<std::int8_t>(sum);
            sum = len = 0;
            for (int k = r + 1; k < rows && !g.Black[k][c]; ++k, ++len) sum += sol[k][c];
            if (len > 0) g.Down[r][c] = static_cast<std::int8_t>(sum);
        }

    // Spoil a total now and then, the way a typing mistake does.
    std::vector<std::int8_t*> totals;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            for (std::int8_t* t : {&g.Across[r][c], &g.Down[r][c]})
                if (*t > 0) totals.push_back(t);
    const int roll = static_cast<int>(rng() % 6);
    if (roll == 0 && !totals.empty()) {
        std::int8_t& t = *totals[rng() % totals.size()];
        const int changed = t + (t > 1 && rng() % 2 ? -1 : 1);
        if (changed <= 45) t = static_cast<std::int8_t>(changed), out.spoilt = 1;
    } else if (roll == 1 && totals.size() >= 2) {
        std::int8_t& up = *totals[rng() % totals.size()];
        std::int8_t& down = *totals[rng() % totals.size()];
        if (&up != &down && up < 45 && down > 1) ++up, --down, out.spoilt = 2;
    }
    // A total of 0 cannot be typed in.
    for (const std::int8_t* t : totals)
        if (*t == 0) return false;

    ManualInput::TidyTotals(g);
    ManualInput::NumberRuns(g);
    return ManualInput::TotalsComplete(g);
}

// `count` grids of random sizes 8..24 by 8..24, zeros on every other grid.
// A size is kept until a grid of it comes out, so large grids, which the
// step-1 rules refuse more often, are as frequent as small ones.
inline std::vector<TypedInGrid> TypedInGrids(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::vector<TypedInGrid> out;
    while (static_cast<int>(out.size()) < count) {
        const bool zeros = out.size() % 2 == 1;
        const int rows = 8 + static_cast<int>(rng() % 17);
        const int cols = 8 + static_cast<int>(rng() % 17);
        TypedInGrid t;
        while (!MakeTypedInGrid(rng, rows, cols, zeros, t)) {
        }
        out.push_back(t);
    }
    return out;
}
