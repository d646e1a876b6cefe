#pragma once
// The digit-filling step: puts digits into a black and white layout so that
// logic alone, from the totals, finds every digit again.
//
// Method: a random filling with distinct digits in every run; then a local
// search that changes or swaps digits of squares that the deduction leaves
// open, each change judged by running the deduction on the new totals, until
// nothing is left open. The deduction here is the same one the acceptance
// check makes (every candidate of a square must take part in some set of
// distinct digits that completes the run's total), so a filling that it
// solves is accepted.
//
// Each difficulty is then aimed at its band of the grader (Grader.h): Easy,
// Medium and Hard search on until the grader's techniques up to their own
// (simple only; completion steps on runs of at most 3, or 5, open squares)
// solve the puzzle, and a filling whose graded work lies outside the band
// is refused, so the job fills again. The work per call is bounded; every
// random choice comes from the job's generator, so a seed gives the same
// puzzle again.
#include <array>
#include <cstdint>
#include <vector>

#include "generator/GeneratorRecords.h"
#include "generator/Grader.h"
#include "model/Random.h"

namespace KakuroCreate {

class Filler {
public:
    explicit Filler(TRandom& rnd) : rnd_(rnd) {}

    // Fills the layout in `grid` (Colour of rows 0..LastRow, columns
    // 0..LastCol). out 0: every black square carries Total and SeqNr of the runs
    // it heads (0 and 0 where none), every white square StartRow, StartCol and
    // its digit in ActualNumber, the deduction solves the totals and the
    // grader puts them in the band of the request's difficulty. out 1: no such
    // filling found within the budget; Colour is never changed.
    void FillGrid(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out);

    // Work of the last call, for the developer tools.
    struct Stats {
        int moves = 0;        // accepted changes
        int evaluations = 0;  // deductions run
        bool solved = false;
        int open = 0;         // open candidates left at the end
    };
    const Stats& LastStats() const { return stats_; }

    // The deduction alone, for tests: given a solved grid's layout and digits
    // (ActualNumber at white squares), how many candidates beyond one per
    // square the totals leave; 0 means that logic solves the grid. -1 when the
    // layout has a run outside 1..9 squares.
    int OpenCandidates(TPuzzleInfo info, const TKakuroGrid& grid);

private:
    struct Run {
        int len = 0;
        int headRow = 0, headCol = 0, dir = 0;
        std::array<int, 9> cells{};
    };

    bool BuildStructure(TPuzzleInfo info, const TKakuroGrid& grid);
    bool RandomFill();
    void ComputeTotals();
    // Runs the deduction on the present totals; returns the number of open
    // candidates (sum over squares of candidates - 1), or a large value on a
    // contradiction.
    int Deduce();
    bool ReviseRun(int k);
    // What the local search lowers: the open candidates after the full
    // deduction (the acceptance check's), or after the grader's techniques up
    // to completion steps of `widest_` open squares.
    enum class Objective { Full, Limited };
    int Score();
    void PushTotals();  // the filling's totals into the grader
    bool IsOpenCell(int cell) const;
    bool Search(int& score, int budget);
    bool TryImprove(int& score);
    void WriteClues(TKakuroGrid& grid) const;
    Objective objective_ = Objective::Full;
    bool favourFewSets_ = true;
    int leanWeight_ = 12;
    int widest_ = 0;
    Grader grader_;
    int RandomInt(int lo, int hi) { return rnd_.InRange(lo, hi); }

    TRandom& rnd_;
    Stats stats_;

    int minDigit_ = 1;
    int lastRow_ = 0, lastCol_ = 0;
    std::vector<std::array<int, 2>> pos_;   // cell -> (row, col)
    std::vector<std::array<int, 2>> runOf_; // cell -> (across run, down run)
    std::vector<Run> runs_;
    std::vector<int> digit_;
    int stuck_ = 0;                         // moves since the score last fell
    std::vector<int> lean_;                 // per run: -1 small digits, +1 large, 0 either
    std::vector<int> total_;
    std::vector<std::uint16_t> mask_;       // candidates per cell after Deduce
    std::array<std::array<int, 28>, 28> cellAt_{};

    // Deduction scratch.
    std::vector<int> queue_;
    std::vector<char> queued_;
    std::array<std::array<std::uint16_t, 1024>, 10> levels_{};
    std::array<int, 10> levelSize_{};
    std::array<std::array<std::uint32_t, 1024>, 10> seen_{};
    std::array<std::array<std::uint32_t, 1024>, 10> good_{};
    std::uint32_t epoch_ = 0;

    // Results of earlier run revisions: the local search runs the deduction
    // again and again on grids that differ in a few runs only, so most runs
    // meet the same total and candidates as before.
    struct CacheEntry {
        std::array<std::uint16_t, 9> in{};
        std::array<std::uint16_t, 9> out{};
        std::uint8_t len = 0;  // 0 = empty
        std::uint8_t total = 0;
        std::uint8_t zeros = 0;
        bool ok = false;
    };
    static constexpr std::size_t kCacheSize = 1u << 15;
    std::vector<CacheEntry> cache_;
    bool ApplyRevision(int k, const std::array<unsigned, 9>& revised);
};

}  // namespace KakuroCreate
