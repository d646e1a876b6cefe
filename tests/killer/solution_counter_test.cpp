// The exhaustive counter against a plain brute force on small grids.
#include "generator/SolutionCounter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using KakuroCreate::CountGrid;
using KakuroCreate::CountSolutions;

namespace {

// Independent reference: tries every digit in every white square in row order,
// checking a run only once it is complete. Returns min(count, limit).
struct BruteForce {
    const CountGrid& g;
    int limit;
    std::vector<int> digits;
    std::vector<int> whites;
    int count = 0;

    BruteForce(const CountGrid& grid, int lim) : g(grid), limit(lim), digits(grid.black.size(), -1) {
        for (int i = 0; i < g.nRows * g.nCols; ++i)
            if (!g.black[i]) whites.push_back(i);
    }

    // Checks the part of the across and down runs up to (r, c): distinct digits,
    // a sum not above the total, and the exact total once the run is complete.
    bool RunsOk(int r, int c) const {
        auto check = [&](int dr, int dc, const std::vector<int>& totals, bool complete) {
            int rr = r, cc = c;
            unsigned used = 0;
            int sum = 0;
            while (!g.IsBlack(rr, cc)) {
                const int d = digits[rr * g.nCols + cc];
                if (used & (1u << d)) return false;
                used |= 1u << d;
                sum += d;
                rr -= dr;
                cc -= dc;
            }
            const int total = totals[rr * g.nCols + cc];
            return complete ? sum == total : sum <= total;
        };
        const bool endAcross = c + 1 == g.nCols || g.IsBlack(r, c + 1);
        const bool endDown = r + 1 == g.nRows || g.IsBlack(r + 1, c);
        return check(0, 1, g.across, endAcross) && check(1, 0, g.down, endDown);
    }

    bool Go(size_t k) {
        if (k == whites.size()) return ++count >= limit;
        const int sq = whites[k];
        for (int d = g.zerosAllowed ? 0 : 1; d <= 9; ++d) {
            digits[sq] = d;
            if (RunsOk(sq / g.nCols, sq % g.nCols) && Go(k + 1)) return true;
        }
        digits[sq] = -1;
        return false;
    }
};

int BruteCount(const CountGrid& g, int limit) {
    BruteForce b(g, limit);
    b.Go(0);
    return b.count;
}

// A random layout of the given size whose white squares are filled with digits
// that are distinct in every run (so the derived totals have a solution).
std::vector<int> RandomFilledGrid(std::mt19937& rng, int rows, int cols, bool zeros, int blackPct) {
    std::vector<int> digits(static_cast<size_t>(rows * cols), -1);
    std::uniform_int_distribution<int> pct(0, 99);
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c)
            if (pct(rng) >= blackPct) digits[r * cols + c] = 0;
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) {
            int& d = digits[r * cols + c];
            if (d < 0) continue;
            std::vector<int> choices;
            for (int v = zeros ? 0 : 1; v <= 9; ++v) {
                bool clash = false;
                for (int k = c - 1; k > 0 && digits[r * cols + k] >= 0; --k) clash |= digits[r * cols + k] == v;
                for (int k = r - 1; k > 0 && digits[k * cols + c] >= 0; --k) clash |= digits[k * cols + c] == v;
                if (!clash) choices.push_back(v);
            }
            d = choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(rng)];
        }
    return digits;
}

}  // namespace

TEST(SolutionCounter, AgreesWithBruteForceOnRandomSmallGrids) {
    std::mt19937 rng(20261214);
    int seen[3] = {0, 0, 0};
    for (int trial = 0; trial < 600; ++trial) {
        const bool zeros = trial % 2 == 1;
        const int rows = 3 + trial % 3;      // 2 to 4 interior rows
        const int cols = 3 + (trial / 3) % 3;
        auto digits = RandomFilledGrid(rng, rows, cols, zeros, 20);
        CountGrid g = CountGrid::FromSolution(rows, cols, zeros, digits);
        // Every third grid gets one total nudged, which may leave no solution.
        if (trial % 3 == 2) {
            for (int i = 0; i < rows * cols; ++i)
                if (g.black[i] && g.across[i] > 0) {
                    g.across[i] += 1;
                    break;
                }
        }
        const int brute = BruteCount(g, 2);
        const auto counted = CountSolutions(g, 2);
        ASSERT_EQ(counted.solutions, brute) << "trial " << trial;
        ++seen[brute];
        if (trial % 3 != 2) {
            ASSERT_GE(brute, 1);
        }
        if (brute == 1) {
            // The single solution is the brute force's and passes every run.
            BruteForce b(g, 1);
            b.Go(0);
            for (int i = 0; i < rows * cols; ++i)
                ASSERT_EQ(counted.first[i], g.black[i] ? -1 : b.digits[i]) << "trial " << trial;
        }
    }
    // The sample must exercise all three outcomes to mean anything.
    EXPECT_GT(seen[0], 10);
    EXPECT_GT(seen[1], 10);
    EXPECT_GT(seen[2], 10);
}

TEST(SolutionCounter, CountsExactlyUpToTheLimit) {
    // One 2 x 2 block of white squares with totals 3 both ways: 1 2 / 2 1 or 2 1 / 1 2.
    CountGrid g(3, 3, false);
    for (int r = 1; r < 3; ++r)
        for (int c = 1; c < 3; ++c) g.black[r * 3 + c] = 0;
    g.Across(1, 0) = 3;
    g.Across(2, 0) = 3;
    g.Down(0, 1) = 3;
    g.Down(0, 2) = 3;
    EXPECT_EQ(CountSolutions(g, 2).solutions, 2);
    EXPECT_EQ(CountSolutions(g, 5).solutions, 2);
    EXPECT_EQ(CountSolutions(g, 1).solutions, 1);
    EXPECT_EQ(BruteCount(g, 5), 2);

    // Totals 3 and 4 across, 4 and 3 down: only 1 2 / 3 1.
    g.Across(2, 0) = 4;
    g.Down(0, 1) = 4;
    const auto one = CountSolutions(g, 2);
    EXPECT_EQ(one.solutions, 1);
    EXPECT_EQ(one.first, (std::vector<int>{-1, -1, -1, -1, 1, 2, -1, 3, 1}));
}

TEST(SolutionCounter, ZerosWidenTheDigitsAndTotalZeroIsAllowed) {
    // A single across run of two squares with total 1 is only possible as 0 + 1.
    CountGrid g(3, 3, true);
    g.black[1 * 3 + 1] = 0;
    g.black[1 * 3 + 2] = 0;
    g.Across(1, 0) = 1;
    g.Down(0, 1) = 0;
    g.Down(0, 2) = 1;
    const auto r = CountSolutions(g, 2);
    EXPECT_EQ(r.solutions, 1);
    EXPECT_EQ(r.first[1 * 3 + 1], 0);
    EXPECT_EQ(r.first[1 * 3 + 2], 1);
    g.zerosAllowed = false;
    EXPECT_EQ(CountSolutions(g, 2).solutions, 0);
}

TEST(SolutionCounter, NodeBudgetReportsNothingProved) {
    std::mt19937 rng(7);
    auto digits = RandomFilledGrid(rng, 8, 8, false, 10);
    const CountGrid g = CountGrid::FromSolution(8, 8, false, digits);
    EXPECT_EQ(CountSolutions(g, 2, 1).solutions, -1);
}

TEST(SolutionCounter, RefusesGridsWithoutTheBlackBorder) {
    CountGrid g(3, 3, false);
    g.black[1] = 0;
    EXPECT_THROW(CountSolutions(g, 2), std::invalid_argument);
}

// Runs that no set of distinct digits can fill are counted, not read past the
// digit tables: more squares than digits, totals out of reach.
TEST(SolutionCounter, RunsBeyondEveryDigitSetHaveNoSolution) {
    struct Case {
        const char* name;
        int length, total;
        bool zeros;
        int solutions;
    };
    const Case cases[] = {
        {"eleven squares, total 45", 11, 45, true, 0},
        {"twenty-two squares", 22, 45, true, 0},
        {"ten squares without zeros", 10, 45, false, 0},
        {"nine squares, total 46", 9, 46, false, 0},
        {"ten squares with zeros: 0..9 once each", 10, 45, true, 1},
        {"nine squares, total 45", 9, 45, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One across run in row 1; below each square a down run of that square
        // alone, whose total names its digit.
        CountGrid g(3, c.length + 1, c.zeros);
        for (int k = 1; k <= c.length; ++k) {
            g.black[static_cast<size_t>(g.nCols + k)] = 0;
            g.Down(0, k) = (k - 1) % 10 + (c.zeros ? 0 : 1);
        }
        g.Across(1, 0) = c.total;
        EXPECT_EQ(CountSolutions(g, 2).solutions, c.solutions);
    }
}

// The budget ends the search on large open grids: the answer is a count or
// "unknown", never a search that runs on.
TEST(SolutionCounter, EndsWithinItsBudgetOnLargeOpenGrids) {
    for (int i = 0; i < 4; ++i) {
        const bool zeros = i % 2 == 1;
        // Black only every tenth row and column: runs of nine squares and of
        // three, filled with digits that step through a whole cycle along
        // every row and column.
        std::vector<int> digits(24 * 24, -1);
        for (int r = 1; r < 24; ++r)
            for (int c = 1; c < 24; ++c)
                if (r % 10 != 0 && c % 10 != 0)
                    digits[static_cast<size_t>(r * 24 + c)] = zeros ? (r + 3 * c) % 10 : (r + 2 * c) % 9 + 1;
        CountGrid g = CountGrid::FromSolution(24, 24, zeros, digits);
        if (i >= 2) {  // totals that still agree both ways, but no longer fit
            for (int k = 0; k < 24 * 24; ++k)
                if (g.black[static_cast<size_t>(k)] && g.across[static_cast<size_t>(k)] > 3) {
                    g.across[static_cast<size_t>(k)] -= 1;
                    break;
                }
            for (int k = 24 * 24 - 1; k >= 0; --k)
                if (g.black[static_cast<size_t>(k)] && g.across[static_cast<size_t>(k)] > 0 &&
                    g.across[static_cast<size_t>(k)] < 45) {
                    g.across[static_cast<size_t>(k)] += 1;
                    break;
                }
        }
        const auto r = CountSolutions(g, 2, 2000);
        EXPECT_LE(r.nodes, 2000);
        EXPECT_GE(r.solutions, -1);
        if (i < 2) {
            EXPECT_NE(r.solutions, 0) << "the filling itself is a solution";
        }
    }
}
