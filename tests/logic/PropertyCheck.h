#pragma once
// The solver's verdicts held against the exhaustive solution counter on
// random grids: 0 or 1 only for exactly one solution, 2 only for two or more,
// 4 only for none; 3 (the trial limit) proves nothing and is always allowed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "RandomGrids.h"
#include "generator/SolutionCounter.h"
#include "model/KakuroTables.h"
#include "solver/Solver.h"

// Solutions of a manual grid by the exhaustive counter: 0, 1, 2 (two or
// more), or -1 when its node budget ran out first.
inline int ExhaustiveCount(const Solver::ManualGrid& m, bool zeros,
                           long long budget = KakuroCreate::kDefaultCountBudget) {
    KakuroCreate::CountGrid g(m.nRows, m.nCols, zeros);
    for (int r = 0; r < m.nRows; ++r)
        for (int c = 0; c < m.nCols; ++c) {
            g.black[static_cast<std::size_t>(r * m.nCols + c)] = m.Black[r][c] ? 1 : 0;
            g.Across(r, c) = m.Across[r][c] < 0 ? 0 : m.Across[r][c];
            g.Down(r, c) = m.Down[r][c] < 0 ? 0 : m.Down[r][c];
        }
    return KakuroCreate::CountSolutions(g, 2, budget).solutions;
}

struct PropertyTally {
    int judged = 0;
    int skipped = 0;         // the counter's budget ran out: no truth to compare with
    int verdicts[5] = {};    // of the grids judged
};

// `count` random grids of 4..maxRows rows and 4..maxCols columns (border
// included), zeros on every other grid, mostly white, with some totals
// spoilt so that grids without a solution come up too.
// `setUp` may change each solver before it judges.
inline PropertyTally CheckVerdictsOnRandomGrids(unsigned seed, int count, int maxRows, int maxCols,
                                                long long nodeBudget,
                                                const std::function<void(Solver&)>& setUp = {}) {
    KakuroCreate::BuildFixedTables();
    std::mt19937 rng(seed);
    PropertyTally t;
    for (int i = 0; t.judged + t.skipped < count; ++i) {
        const bool zeros = i % 2 == 1;
        const int rows = 4 + static_cast<int>(rng() % static_cast<unsigned>(maxRows - 3));
        const int cols = 4 + static_cast<int>(rng() % static_cast<unsigned>(maxCols - 3));
        const double blackShare = 0.05 + 0.05 * static_cast<double>(rng() % 5);
        RandomPuzzle p;
        if (!MakeRandomPuzzle(rng, rows, cols, zeros, blackShare, p)) continue;
        if (i % 4 == 3) {
            // One across total up and another down: the totals of both
            // directions still agree, so only a search can tell.
            std::vector<std::int8_t*> totals;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    if (p.grid.Across[r][c] > 0) totals.push_back(&p.grid.Across[r][c]);
            if (totals.size() >= 2 && *totals.front() < 45 && *totals.back() > 1) {
                ++*totals.front();
                --*totals.back();
            }
        }
        SCOPED_TRACE(::testing::Message() << "grid " << i << ", " << rows << " x " << cols
                                          << (zeros ? " zeros" : ""));
        const int n = ExhaustiveCount(p.grid, zeros, nodeBudget);
        if (n < 0) {
            ++t.skipped;
            continue;
        }
        auto s = std::make_unique<Solver>();
        if (setUp) setUp(*s);
        const int v = s->GridSolvable(p.grid, zeros);
        ++t.judged;
        ++t.verdicts[v];
        switch (v) {
            case 0:
            case 1: EXPECT_EQ(n, 1) << "verdict " << v; break;
            case 2: EXPECT_EQ(n, 2) << "verdict 2"; break;
            case 4: EXPECT_EQ(n, 0) << "verdict 4"; break;
            default: break;
        }
        if (v <= 2) {
            EXPECT_TRUE(s->CheckComplete(s->ThisActualNumber)) << "verdict " << v;
        }
        if (::testing::Test::HasFailure()) break;
    }
    return t;
}

// Says what was compared, and fails when the counter left too many grids open
// for the comparison to mean much.
inline void ReportTally(const PropertyTally& t) {
    std::printf("judged %d grids (verdicts 0-4: %d %d %d %d %d), skipped %d whose count the "
                "counter could not settle\n",
                t.judged, t.verdicts[0], t.verdicts[1], t.verdicts[2], t.verdicts[3], t.verdicts[4],
                t.skipped);
    EXPECT_LE(t.skipped * 20, t.judged + t.skipped) << "more than 5% of the grids skipped";
    EXPECT_GT(t.verdicts[2], 0);
    EXPECT_GT(t.verdicts[4], 0);
}
