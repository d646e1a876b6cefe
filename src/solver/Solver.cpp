#include "solver/Solver.h"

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
    ZerosAllowed = zerosAllowed;
    if (!Initialize(grid)) return 4;
    if (!FillAcross()) return 4;
    if (!FillDown()) return 4;

    // Deductions are sound, so a contradiction here proves that the grid has
    // no solution; going on would let the trial search work on a broken state.
    bool changed = false;
    do {
        if (!CheckAcrossDown(This, changed)) return 4;
    } while (changed);
    if (CheckComplete(This.Actual)) return 0;

    Soln1Exists = false;
    Soln2Exists = false;

    OverflowSet = false;
    iDepth = 0;
    FixAndCheck(This);
    if (!Soln1Exists) return OverflowSet ? 3 : 4;

    // The second pass starts every trial square at its highest candidate and
    // keeps the top-level removals of the first pass.
    OverflowSet = false;
    iDepth = 0;
    FixAndCheck(This);

    for (int r = 1; r < nRows; ++r)
        for (int c = 1; c < nCols; ++c)
            if (!Black[r][c]) This.Actual[r][c] = Soln1Actual[r][c];
    if (Soln2Exists) return 2;
    // Only a second pass that searched every branch proves the first
    // solution unique.
    return OverflowSet ? 3 : 1;
}

bool Solver::Initialize(const ManualGrid& grid) {
    // The size may come from the preferences file: never index past the arrays.
    if (grid.nRows < 1 || grid.nRows > kSize || grid.nCols < 1 || grid.nCols > kSize) return false;
    nRows = grid.nRows;
    nCols = grid.nCols;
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

bool Solver::CheckGrid(const WorkingState& ws) const {
    for (int dir = 0; dir <= 1; ++dir) {
        const int outer = dir == 0 ? nRows : nCols;
        const int inner = dir == 0 ? nCols : nRows;
        for (int i = 0; i < outer; ++i) {
            for (int j = 0; j < inner; ++j) {
                const int r = dir == 0 ? i : j;
                const int c = dir == 0 ? j : i;
                if (!Black[r][c] || BlackTotal[dir][r][c] <= 0) continue;
                int lo = 0;
                int hi = 0;
                for (int k = 1; k <= BlackSeqNr[dir][r][c]; ++k) {
                    const auto& poss = dir == 0 ? ws.Poss[r][c + k] : ws.Poss[r + k][c];
                    int first = -1;
                    int last = -1;
                    for (int d = 0; d <= 9; ++d) {
                        if (poss[d] == 1) {
                            if (first < 0) first = d;
                            last = d;
                        }
                    }
                    if (first >= 0) {
                        lo += first;
                        hi += last;
                    }
                }
                const int total = BlackTotal[dir][r][c];
                if (total < lo || total > hi) return false;
            }
        }
    }
    return true;
}

bool Solver::SolnsDiff() const {
    for (int r = 1; r < nRows; ++r)
        for (int c = 1; c < nCols; ++c)
            if (!Black[r][c] && Soln1Actual[r][c] != Soln2Actual[r][c]) return true;
    return false;
}

void Solver::GetNextTry(const WorkingState& ws, int& row, int& col, int& digit) const {
    row = -1;
    for (int r = 1; r < nRows; ++r) {
        for (int c = 1; c < nCols; ++c) {
            if (Black[r][c] || ws.Fixed[r][c]) continue;
            int first = -1;
            int last = -1;
            for (int d = 0; d <= 9; ++d) {
                if (ws.Poss[r][c][d] == 1) {
                    if (first < 0) first = d;
                    last = d;
                }
            }
            if (first < 0) continue;
            row = r;
            col = c;
            digit = Soln1Exists ? last : first;
        }
    }
}

bool Solver::RecordSolution(const Squares<std::int32_t>& digits) {
    Squares<std::int32_t>& target = Soln1Exists ? Soln2Actual : Soln1Actual;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
            if (!Black[r][c]) target[r][c] = digits[r][c];
    if (!Soln1Exists) {
        Soln1Exists = true;
        return true;
    }
    // The first solution met again proves nothing: the second pass goes on
    // until it meets another one or has searched every branch.
    if (!SolnsDiff()) return false;
    Soln2Exists = true;
    return true;
}

bool Solver::FixAndCheck(WorkingState& caller) {
    if (++iDepth > kTrialBudget) {
        OverflowSet = true;
        return false;
    }
    auto trial = std::make_unique<WorkingState>(caller);
    int tr = -1;
    int tc = -1;
    int digit = -1;
    GetNextTry(*trial, tr, tc, digit);
    if (tr < 0) return false;

    for (bool first = true;; first = false) {
        if (!first) {
            // The failed digit leaves the caller's own candidates for good.
            caller.Poss[tr][tc][digit] = 0;
            *trial = caller;
            digit = -1;
            for (int d = 0; d <= 9 && digit < 0; ++d)
                if (caller.Poss[tr][tc][d] == 1) digit = d;
            if (digit < 0) return false;
        }
        trial->Poss[tr][tc] = {};
        trial->Poss[tr][tc][digit] = 1;

        bool changed = false;
        bool ok = UpdateMinMax(tr, tc, *trial, changed);
        while (ok && changed) ok = CheckAcrossDown(*trial, changed);
        if (ok && !CheckGrid(*trial)) ok = false;
        if (ok) {
            if (CheckComplete(trial->Actual)) ok = RecordSolution(trial->Actual);
            else ok = FixAndCheck(*trial);
        }
        if (OverflowSet) return false;
        if (ok) return true;
    }
}
