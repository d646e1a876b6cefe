#pragma once
// The logic solver: judges a fully specified grid typed in on the Manual
// input tab. One Solver object holds the state of one check, so checks can
// run side by side; the manual-input tab makes one, calls GridSolvable and
// reads ThisActualNumber.
//
// Verdicts of GridSolvable:
//   0  solved by logic alone
//   1  unique: the trial search found one solution and searched every other
//      branch without finding another one
//   2  not unique (two different solutions were found)
//   3  trial limit reached: the search ran out of steps (or was cancelled)
//      before it could tell
//   4  no solution (also: a contradiction met by the deductions alone)
// Deductions are sound and the trial search tries every candidate of its
// trial square, so each verdict but 3 is a proof.
// For 0 and 1 ThisActualNumber holds a complete solution: every white square
// decided, each run's digits distinct and adding up to its total.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "solver/DeductionCore.h"
#include "solver/TrialSearch.h"

class Solver {
public:
    static constexpr int kSize = 24;  // largest manual-input grid, border included
    // Steps of the trial search per check (see TrialSearch): about half a
    // second of work on a desktop machine, so that the Manual input tab's
    // whole check, which may judge the grid twice, stays near a second at worst.
    static constexpr long long kStepBudget = 40000000;

    template <typename T>
    using Squares = std::array<std::array<T, kSize>, kSize>;

    // Digits, decided flags and candidate flags of every square. The module's
    // own state and each trial level's private copy have this shape.
    struct WorkingState {
        Squares<std::int32_t> Actual{};
        Squares<bool> Fixed{};
        Squares<std::array<std::int32_t, 10>> Poss{};
    };

    // The grid to judge, in the manual-input grid's terms: totals -1 = no run,
    // run lengths at black squares.
    struct ManualGrid {
        int nRows = 0;
        int nCols = 0;
        Squares<bool> Black{};
        Squares<std::int8_t> Across{};
        Squares<std::int8_t> Down{};
        Squares<std::int8_t> SeqAcross{};
        Squares<std::int8_t> SeqDown{};
        // The program's own manual-input grid (Puzzle.Manual..., Preferences.Manualn...).
        static ManualGrid FromCurrentManualInput();
    };

    // ----- Entry point
    // Judges the program's manual-input grid.
    std::int32_t GridSolvable(bool zerosAllowed);
    // Judges the given grid (the same path, for tools and tests).
    std::int32_t GridSolvable(const ManualGrid& grid, bool zerosAllowed);

    // ----- Steps, public so that tests can follow the deduction step by step
    // Copies the grid and finds every white square's run heads. False when the
    // grid cannot be judged safely (a size outside 1..24 or a run that leaves
    // the grid); GridSolvable then answers 4.
    bool Initialize(const ManualGrid& grid);
    static bool GetNumberData(int length, int total, bool zerosAllowed, Deduction::DigitSet& digits);
    bool UpdateMinMax(int row, int col, WorkingState& ws, bool& changed);
    bool FillAcross();
    bool FillDown();
    bool CheckAcrossDown(WorkingState& ws, bool& changed);
    bool CheckWhitePoss(int row, int col, int dir, int headRow, int headCol, WorkingState& ws,
                        bool& changed);
    // True only when every white square is decided and every run holds
    // distinct digits that add up to its total.
    bool CheckComplete(const Squares<std::int32_t>& digits) const;
    // The across totals and the down totals both add up every digit of the
    // grid once; when they differ, no filling exists.
    bool TotalsAgree() const;
    bool SolnsDiff() const;

    // ----- Layout of the grid being judged (read by every working state)
    std::int32_t nRows = 0;
    std::int32_t nCols = 0;
    bool ZerosAllowed = false;
    Squares<bool> Black{};
    std::array<Squares<std::int32_t>, 2> BlackTotal{};  // (direction, row, column)
    std::array<Squares<std::int32_t>, 2> BlackSeqNr{};
    Squares<std::int32_t> WhiteBlackCol{};
    Squares<std::int32_t> WhiteBlackRow{};

    // ----- The check's own working state
    WorkingState This{};
    // After verdict 0 or 1 (and 2): the solution digit of every white square.
    Squares<std::int32_t>& ThisActualNumber = This.Actual;

    // ----- Trial search
    Squares<std::int32_t> Soln1Actual{};
    Squares<std::int32_t> Soln2Actual{};
    bool Soln1Exists = false;
    bool Soln2Exists = false;
    bool OverflowSet = false;     // the search ran out of steps
    long long StepBudget = kStepBudget;
    long long RestartSteps = TrialSearch::kRestartSteps;
    long long Steps = 0;          // steps the last search took; 0 when none was needed

    // Optional cancellation: once set, the check stops between deduction
    // passes or at the next trial, and its verdict (3) means nothing.
    const std::atomic<bool>* CancelFlag = nullptr;

    Solver() = default;
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

private:
    // Counts the solutions of the deduced state up to two: verdict 1, 2, 3 or 4.
    std::int32_t SearchTrials();
};

// The board adapter through which the shared deduction reads a solver grid:
// black is Solver::Black in every phase, seeding starts at row and column 1.
class SolverBoard {
public:
    SolverBoard(const Solver& s, Solver::WorkingState& ws) : s_(s), ws_(ws) {}
    int SeedFirst() const { return 1; }
    int LastRow() const { return s_.nRows - 1; }
    int LastCol() const { return s_.nCols - 1; }
    bool IsBlack(int r, int c) const { return s_.Black[r][c]; }
    bool IsPassWhite(int r, int c) const { return !s_.Black[r][c]; }
    int Total(int dir, int r, int c) const { return s_.BlackTotal[dir][r][c]; }
    int SeqNr(int dir, int r, int c) const { return s_.BlackSeqNr[dir][r][c]; }
    int HeadRow(int r, int c) const { return s_.WhiteBlackRow[r][c]; }
    int HeadCol(int r, int c) const { return s_.WhiteBlackCol[r][c]; }
    int Poss(int r, int c, int d) const { return ws_.Poss[r][c][d]; }
    void SetPoss(int r, int c, int d, int v) { ws_.Poss[r][c][d] = v; }
    bool Fixed(int r, int c) const { return ws_.Fixed[r][c]; }
    int Actual(int r, int c) const { return ws_.Actual[r][c]; }
    void Decide(int r, int c, int digit) {
        ws_.Actual[r][c] = digit;
        ws_.Fixed[r][c] = true;
    }
    bool ZerosAllowed() const { return s_.ZerosAllowed; }
    void Yield() const {
        if (s_.CancelFlag) (void)s_.CancelFlag->load(std::memory_order_relaxed);
    }

private:
    const Solver& s_;
    Solver::WorkingState& ws_;
};
