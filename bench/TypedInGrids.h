#pragma once
// Random puzzles as a user could type them in on the Manual input tab: every
// offered size (8..24 rows and columns, border included), a layout that the
// tab's step-1 rules accept (so runs of ten with zeros), a random filling, the
// totals it makes, and now and then a spoilt total. The grid passes through
// the tab's own tidy and run numbering, so the solver sees what the tab gives it.
#include <random>
#include <vector>

#include "RandomGrids.h"
#include "manual/ManualGrid.h"
#include "manual/ManualRules.h"

struct TypedInGrid {
    ManualInput::Grid grid;
    bool zeros = false;
    Solver::Squares<int> solution{};  // the filling the totals were made from
    int spoilt = 0;  // 0 none, 1 one total changed, 2 one total up and another down
};

inline bool MakeTypedInGrid(std::mt19937& rng, int rows, int cols, bool zeros, TypedInGrid& out) {
    std::uniform_real_distribution<double> u(0, 1);
    RandomPuzzle p;
    if (!MakeRandomPuzzle(rng, rows, cols, zeros, 0.1 + 0.3 * u(rng), p, zeros ? 10 : 9)) return false;
    if (ManualInput::CheckStep1(p.grid, zeros).rule != 0) return false;
    ManualInput::Grid& g = out.grid;
    g = p.grid;
    out.solution = p.solution;
    out.zeros = zeros;
    out.spoilt = 0;

    // Spoil a total now and then, the way a typing mistake does; no total
    // drops below 1, which could not be typed in.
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
