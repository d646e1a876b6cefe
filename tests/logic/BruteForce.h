/*
 * Counts a manual grid's solutions by plain backtracking over its white squares in reading order,
 * each tried with every digit from the lowest allowed up to 9. After each placement Fits checks
 * both runs through that square, so a branch dies once a run repeats a digit or can no longer
 * reach its total. Count stops at its limit, and First then holds the first filling found.
 */
#pragma once
// A plain exhaustive search that counts the solutions of a small grid, to
// check the logic solver's verdicts against. Slow on purpose: no deduction.
#include <array>
#include <vector>

#include "solver/Solver.h"

class BruteForce {
public:
    BruteForce(const Solver::ManualGrid& g, bool zeros) : g_(g), lowest_(zeros ? 0 : 1) {
        for (int r = 0; r < g.nRows; ++r)
            for (int c = 0; c < g.nCols; ++c)
                if (!g.Black[r][c]) cells_.push_back({r, c});
        digits_ = {};
        for (auto& row : digits_) row.fill(-1);
    }

    // Number of solutions, counting up to `limit`.
    int Count(int limit) {
        limit_ = limit;
        found_ = 0;
        Search(0);
        return found_;
    }
    const Solver::Squares<int>& First() const { return first_; }

private:
    struct Run {
        int total = 0;
        std::vector<std::array<int, 2>> squares;
    };

    // The run of direction dir through (r, c): its head's total and squares.
    Run RunOf(int r, int c, int dir) const {
        // The loop below walks back to the black head of the run, so a black square must lie
        // before (r, c) in that direction.
        int hr = r, hc = c;
        while (!g_.Black[hr][hc]) (dir == 0 ? hc : hr)--;
        Run run;
        const int t = dir == 0 ? g_.Across[hr][hc] : g_.Down[hr][hc];
        run.total = t < 0 ? 0 : t;
        for (int k = 1;; ++k) {
            const int rr = dir == 0 ? hr : hr + k;
            const int cc = dir == 0 ? hc + k : hc;
            if (rr >= g_.nRows || cc >= g_.nCols || g_.Black[rr][cc]) break;
            run.squares.push_back({rr, cc});
        }
        return run;
    }

    bool Fits(int r, int c) const {
        for (int dir = 0; dir <= 1; ++dir) {
            const Run run = RunOf(r, c, dir);
            int sum = 0;
            int open = 0;
            std::array<bool, 10> seen{};
            for (auto [rr, cc] : run.squares) {
                const int d = digits_[rr][cc];
                if (d < 0) {
                    ++open;
                    continue;
                }
                if (seen[d]) return false;
                seen[d] = true;
                sum += d;
            }
            // A full run must hit its total exactly, and a partial one must still be able to reach
            // it. For example, with total 10, one 8 placed and one open square without zeros, 8 +
            // 1 = 9 and 8 + 9 = 17 bracket 10, so it fits.
            if (open == 0 ? sum != run.total
                          : sum + open * lowest_ > run.total || sum + open * 9 < run.total)
                return false;
        }
        return true;
    }

    void Search(std::size_t i) {
        if (found_ >= limit_) return;
        if (i == cells_.size()) {
            if (found_ == 0) first_ = digits_;
            ++found_;
            return;
        }
        auto [r, c] = cells_[i];
        for (int d = lowest_; d <= 9 && found_ < limit_; ++d) {
            digits_[r][c] = d;
            if (Fits(r, c)) Search(i + 1);
        }
        // Set back to -1 so that Fits treats the square as open while earlier squares try other
        // digits.
        digits_[r][c] = -1;
    }

    // Held by reference, so the grid must outlive this object.
    const Solver::ManualGrid& g_;
    int lowest_;
    int limit_ = 2;
    int found_ = 0;
    std::vector<std::array<int, 2>> cells_;
    Solver::Squares<int> digits_{};
    Solver::Squares<int> first_{};
};
