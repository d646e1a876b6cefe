/*
 * Judges a manual-input grid in fixed stages. Initialize copies the layout and finds each white
 * square's run heads. FillAcross and FillDown seed the candidates, and the deduction pass then
 * repeats until a pass changes nothing. A complete result is verdict 0; otherwise TotalsAgree
 * screens the grid and SearchTrials counts the solutions. Each step method wraps a Deduction
 * template in a SolverBoard that reads the layout arrays and writes either This or the working
 * state passed in, so Initialize must run before any other step.
 */
#include "solver/Solver.h"

#include <utility>
#include <vector>

#include "model/Preferences.h"
#include "model/Puzzle.h"

Solver::ManualGrid Solver::ManualGrid::FromCurrentManualInput() {
    ManualGrid g;
    g.nRows = Preferences.ManualnRows;
    g.nCols = Preferences.ManualnCols;
    g.Black = Puzzle.ManualBlack;
    g.Across = Puzzle.ManualAcross;
    g.Down = Puzzle.ManualDown;
    g.SeqAcross = Puzzle.ManualSeqAcross;
    g.SeqDown = Puzzle.ManualSeqDown;
    return g;
}

std::int32_t Solver::GridSolvable(bool zerosAllowed) {
    return GridSolvable(ManualGrid::FromCurrentManualInput(), zerosAllowed);
}

std::int32_t Solver::GridSolvable(const ManualGrid& grid, bool zerosAllowed) {
    // ZerosAllowed is stored before seeding because the board reads it from the solver. The result
    // flags and Steps are cleared so that an early verdict leaves none of the previous check's
    // results behind.
    ZerosAllowed = zerosAllowed;
    Soln1Exists = Soln2Exists = OverflowSet = false;
    Steps = 0;
    if (!Initialize(grid)) return 4;
    if (!FillAcross()) return 4;
    if (!FillDown()) return 4;

    // Deductions are sound, so a contradiction here proves that the grid has
    // no solution; going on would let the trial search work on a broken state.
    bool changed = false;
    do {
        // Cancellation is only acted on here, between passes, and during the trial search. A pass
        // itself runs to its end.
        if (CancelFlag && CancelFlag->load(std::memory_order_relaxed)) return 3;
        if (!CheckAcrossDown(This, changed)) return 4;
    } while (changed);
    // Undecided squares still hold -1 from Initialize, so a partly deduced grid fails this test
    // and goes on to the totals check.
    if (CheckComplete(This.Actual)) return 0;
    if (!TotalsAgree()) return 4;
    return SearchTrials();
}

std::int32_t Solver::SearchTrials() {
    // Squares by index, and each run with its squares; a white square's runs
    // are found through the black squares that head them.
    Squares<int> index{};
    std::vector<TrialSearch::Mask> candidates;
    std::vector<std::pair<int, int>> where;
    // where[i] and candidates[i] describe the same white square i, and index maps it back. Bit d
    // of a mask is set when d is still a candidate; for example, candidates 1 and 3 give mask 10.
    for (int r = 1; r < nRows; ++r)
        for (int c = 1; c < nCols; ++c) {
            if (Black[r][c]) continue;
            index[r][c] = static_cast<int>(where.size());
            where.emplace_back(r, c);
            TrialSearch::Mask m = 0;
            for (int d = 0; d <= 9; ++d)
                if (This.Poss[r][c][d] == 1) m |= static_cast<TrialSearch::Mask>(1u << d);
            candidates.push_back(m);
        }
    std::array<Squares<int>, 2> runAt{};
    std::vector<TrialSearch::Run> runs;
    for (int dir = 0; dir <= 1; ++dir)
        for (int r = 0; r < nRows; ++r)
            for (int c = 0; c < nCols; ++c) {
                const int length = BlackSeqNr[dir][r][c];
                // A black square with length 0 in this direction heads no run there.
                if (!Black[r][c] || length <= 0) continue;
                // Seeding has refused longer runs; the search has no room for them.
                if (length > 10) return 4;
                TrialSearch::Run run;
                run.total = BlackTotal[dir][r][c];
                run.length = length;
                for (int k = 1; k <= length; ++k)
                    run.squares[static_cast<std::size_t>(k - 1)] = dir == 0 ? index[r][c + k] : index[r + k][c];
                runAt[dir][r][c] = static_cast<int>(runs.size());
                runs.push_back(run);
            }
    std::vector<std::array<int, 2>> runOf;
    // runOf[i] holds the across and down run numbers of square i, reached through the heads that
    // Initialize recorded.
    for (const auto& [r, c] : where) runOf.push_back({runAt[0][r][WhiteBlackCol[r][c]], runAt[1][WhiteBlackRow[r][c]][c]});

    TrialSearch search(std::move(runs), std::move(runOf));
    const TrialSearch::Result result = search.Count(std::move(candidates), StepBudget, CancelFlag, RestartSteps);
    Steps = result.steps;
    Soln1Exists = result.solutions >= 1;
    Soln2Exists = result.solutions >= 2;
    OverflowSet = result.outcome == TrialSearch::Outcome::kOutOfBudget;
    // The first solution is also written into This.Actual, so ThisActualNumber shows it.
    for (std::size_t i = 0; i < where.size(); ++i) {
        const auto [r, c] = where[i];
        if (Soln1Exists) Soln1Actual[r][c] = This.Actual[r][c] = result.first[i];
        if (Soln2Exists) Soln2Actual[r][c] = result.second[i];
    }
    // Running out of budget or being cancelled gives 3, even when one solution was already found.
    if (result.outcome != TrialSearch::Outcome::kSearched) return 3;
    return result.solutions == 0 ? 4 : result.solutions == 1 ? 1 : 2;
}

bool Solver::Initialize(const ManualGrid& grid) {
    // The size may come from the preferences file: never index past the arrays.
    if (grid.nRows < 1 || grid.nRows > kSize || grid.nCols < 1 || grid.nCols > kSize) return false;
    nRows = grid.nRows;
    nCols = grid.nCols;
    // The layout is cleared so that heads and totals of a previously judged, larger grid cannot
    // linger. Each white square starts undecided with no candidates.
    Black = {};
    BlackTotal = {};
    BlackSeqNr = {};
    WhiteBlackCol = {};
    WhiteBlackRow = {};
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            Black[r][c] = grid.Black[r][c];
            if (Black[r][c]) {
                const int seqA = grid.SeqAcross[r][c];
                const int seqD = grid.SeqDown[r][c];
                // A run that would leave the grid cannot be walked.
                if (seqA < 0 || c + seqA > nCols - 1 || seqD < 0 || r + seqD > nRows - 1) return false;
                BlackSeqNr[0][r][c] = seqA;
                BlackSeqNr[1][r][c] = seqD;
                // A total of -1 means no run and is stored as 0. Seeding treats a black square
                // with total 0 as ending any run, so a white square after it is rejected.
                BlackTotal[0][r][c] = grid.Across[r][c] == -1 ? 0 : grid.Across[r][c];
                BlackTotal[1][r][c] = grid.Down[r][c] == -1 ? 0 : grid.Down[r][c];
            } else {
                This.Actual[r][c] = -1;
                This.Fixed[r][c] = false;
                This.Poss[r][c] = {};
            }
        }
    }
    for (int r = 0; r < nRows; ++r) {
        // Each white square records the nearest black square before it in its row. For example,
        // with black at columns 0 and 3, columns 1–2 get 0 and columns 4–5 get 3.
        int lastBlack = 0;
        for (int c = 0; c < nCols; ++c) {
            if (Black[r][c]) lastBlack = c;
            else WhiteBlackCol[r][c] = lastBlack;
        }
    }
    for (int c = 0; c < nCols; ++c) {
        int lastBlack = 0;
        for (int r = 0; r < nRows; ++r) {
            if (Black[r][c]) lastBlack = r;
            else WhiteBlackRow[r][c] = lastBlack;
        }
    }
    return true;
}

bool Solver::GetNumberData(int length, int total, bool zerosAllowed, Deduction::DigitSet& digits) {
    return Deduction::LookupDigitSet(length, total, zerosAllowed, digits);
}

bool Solver::UpdateMinMax(int row, int col, WorkingState& ws, bool& changed) {
    SolverBoard b(*this, ws);
    return Deduction::UpdateMinMax(b, row, col, changed);
}

bool Solver::FillAcross() {
    SolverBoard b(*this, This);
    return Deduction::FillAcross(b);
}

bool Solver::FillDown() {
    SolverBoard b(*this, This);
    return Deduction::FillDown(b);
}

bool Solver::CheckAcrossDown(WorkingState& ws, bool& changed) {
    SolverBoard b(*this, ws);
    return Deduction::CheckAcrossDown(b, changed);
}

bool Solver::CheckWhitePoss(int row, int col, int dir, int headRow, int headCol, WorkingState& ws,
                            bool& changed) {
    SolverBoard b(*this, ws);
    return Deduction::CheckWhitePoss(b, row, col, dir, headRow, headCol, changed);
}

bool Solver::CheckComplete(const Squares<std::int32_t>& digits) const {
    // Sums of every run, line by line: a run is tested at the black square
    // that ends it or at the end of its line.
    int sum = 0;
    // Target starts at 0, so white squares before the first black square of a line must add to 0.
    // A run is checked when the next black square is reached or at the last column. For example,
    // "B(4) 1 3 B" gives sum 4 against target 4 at the second B.
    int target = 0;
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            if (Black[r][c]) {
                if (sum != target) return false;
                target = BlackTotal[0][r][c];
                sum = 0;
            } else {
                sum += digits[r][c];
                if (c == nCols - 1 && sum != target) return false;
            }
        }
    }
    sum = 0;
    target = 0;
    for (int c = 0; c < nCols; ++c) {
        for (int r = 0; r < nRows; ++r) {
            if (Black[r][c]) {
                if (sum != target) return false;
                target = BlackTotal[1][r][c];
                sum = 0;
            } else {
                sum += digits[r][c];
                if (r == nRows - 1 && sum != target) return false;
            }
        }
    }
    // Sums alone let undecided squares (-1) and repeated digits through.
    const int lowest = ZerosAllowed ? 0 : 1;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
            if (!Black[r][c] && (digits[r][c] < lowest || digits[r][c] > 9)) return false;
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            if (!Black[r][c]) continue;
            for (int dir = 0; dir <= 1; ++dir) {
                std::array<bool, 10> seen{};
                // The range test above keeps d within 0..9 before it indexes seen.
                for (int k = 1; k <= BlackSeqNr[dir][r][c]; ++k) {
                    const int d = dir == 0 ? digits[r][c + k] : digits[r + k][c];
                    if (seen[d]) return false;
                    seen[d] = true;
                }
            }
        }
    }
    return true;
}

// The border row and column are included, since their black squares carry the totals.
bool Solver::TotalsAgree() const {
    int across = 0;
    int down = 0;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
            if (Black[r][c]) {
                across += BlackTotal[0][r][c];
                down += BlackTotal[1][r][c];
            }
    return across == down;
}

// Compares the two stored solutions over the same squares that SearchTrials filled, from row and
// column 1.
bool Solver::SolnsDiff() const {
    for (int r = 1; r < nRows; ++r)
        for (int c = 1; c < nCols; ++c)
            if (!Black[r][c] && Soln1Actual[r][c] != Soln2Actual[r][c]) return true;
    return false;
}
