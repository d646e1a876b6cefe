/*
 * Checks one generated candidate and hands an accepted puzzle on. Each Solve wrapper wraps the
 * working grid in a fresh KakuroGridBoard, so the deduction core writes straight into the grid,
 * and turns the core's true or false into status 0 or 1. SolveKakuroGrid runs them in a fixed
 * order: reset, across fill, down fill, repeated cross checks, then the completion test. An
 * accepted grid is either copied into Buffer for a later CommitTo or written at once through
 * HandOver into Target.
 */
#include "generator/GeneratorJob.h"

#include "model/Puzzle.h"
#include "solver/DeductionCore.h"

namespace KakuroCreate {

// Target starts at the program's Puzzle object, so a job whose Buffer and Target are left alone
// writes accepted puzzles straight into it.
GeneratorJob::GeneratorJob() : Target(&Puzzle) {}

// Touches only rows 0..LastRow and columns 0..LastCol; any Colour other than 1, including 0, is
// reset as a square to solve.
void GeneratorJob::SolveInit(TPuzzleInfo info, TKakuroGrid& grid) const {
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            Yield();
            TKakuroSquare& sq = grid[r][c];
            if (sq.Colour == 1) {
                sq.NoFilled.Set(0, 0);
                sq.NoFilled.Set(1, 0);
            } else {
                // -1 marks an undecided square, so a square still open after deduction makes
                // CompletionTest fail.
                sq.ActualNumber = -1;
                sq.NumberFixed = false;
                for (int k = 0; k <= 9; ++k) sq.Possibilities.Set(k, 0);
            }
        }
    }
}

void GeneratorJob::SolveFillAcross(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& status) const {
    KakuroGridBoard b(*this, info, grid);
    status = Deduction::FillAcross(b) ? 0 : 1;
}

void GeneratorJob::SolveFillDown(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& status) const {
    KakuroGridBoard b(*this, info, grid);
    status = Deduction::FillDown(b) ? 0 : 1;
}

void GeneratorJob::SolveUpdateMinMax(std::int32_t row, std::int32_t col, TPuzzleInfo info,
                                     bool& changed, TKakuroGrid& grid, std::int32_t& status) const {
    KakuroGridBoard b(*this, info, grid);
    status = Deduction::UpdateMinMax(b, row, col, changed) ? 0 : 1;
}

void GeneratorJob::SolveCheckAcrossDown(TPuzzleInfo info, bool& changed, TKakuroGrid& grid,
                                        std::int32_t& status) const {
    KakuroGridBoard b(*this, info, grid);
    status = Deduction::CheckAcrossDown(b, changed) ? 0 : 1;
}

void GeneratorJob::SolveCheckWhitePoss(std::int32_t row, std::int32_t col, std::int32_t direction,
                                       std::int32_t headRow, std::int32_t headCol, TPuzzleInfo info,
                                       bool& changed, TKakuroGrid& grid, std::int32_t& status) const {
    KakuroGridBoard b(*this, info, grid);
    status = Deduction::CheckWhitePoss(b, row, col, direction, headRow, headCol, changed) ? 0 : 1;
}

void GeneratorJob::SolveFixNextNumber(std::int32_t count, const CandidateTable& table,
                                      std::array<std::int32_t, 10>& used, std::int32_t remaining,
                                      std::int32_t position, bool& found) {
    Deduction::FixNextNumber(count, table, used, remaining, position, found);
}

// Returns 1 if any run's sum differs from its total, else 0; the down sweep runs only when every
// across run already matched.
std::int32_t GeneratorJob::CompletionTest(TPuzzleInfo info, const TKakuroGrid& grid) const {
    std::int32_t status = 0;
    // Across sweep: sum and target run on from row to row.
    int sum = 0;
    int target = 0;
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            Yield();
            const TKakuroSquare& sq = grid[r][c];
            // A black square closes the run before it and then loads its own total as the new
            // target. Example: black total 12, then whites 5 and 7 up to the last column: the
            // last-column check sees 12 against 12, and the next row's leading black repeats that
            // same passing check.
            if (sq.Colour == 1) {
                if (sum != target) status = 1;
                target = sq.Total.Get(0);
                sum = 0;
            } else {
                sum += sq.ActualNumber;
                // A run that reaches the last column has no black square after it, so it is
                // checked here.
                if (c == info.LastCol && sum != target) status = 1;
            }
        }
    }
    if (status != 0) return status;
    sum = 0;
    target = 0;
    // Same scheme column by column with the down totals (index 1), closing a bottom-reaching run
    // at r == LastRow.
    for (int c = 0; c <= info.LastCol; ++c) {
        for (int r = 0; r <= info.LastRow; ++r) {
            Yield();
            const TKakuroSquare& sq = grid[r][c];
            if (sq.Colour == 1) {
                if (sum != target) status = 1;
                target = sq.Total.Get(1);
                sum = 0;
            } else {
                sum += sq.ActualNumber;
                if (r == info.LastRow && sum != target) status = 1;
            }
        }
    }
    return status;
}

void GeneratorJob::SolveKakuroGrid(std::int32_t page, std::int32_t index, TPuzzleInfo info,
                                   TKakuroGrid& grid, std::int32_t& status) {
    // status must start at 0, because a Killer request skips every step that would set it.
    status = 0;
    // The hand-over writes arrays of at most 24 x 24 squares and a batch of
    // pages 0..5 with positions 0..6: a request beyond them is refused whole.
    if (info.LastRow < 0 || info.LastRow >= kMaxGrid || info.LastCol < 0 || info.LastCol >= kMaxGrid ||
        (ForPrint && (page < 0 || page > 5 || index < 0 || index > 6))) {
        status = 1;
        return;
    }
    // Difficulty 4 skips deduction and the completion test, so any filled layout is accepted as it
    // stands.
    if (info.Difficulty != 4) {
        SolveInit(info, grid);
        SolveFillAcross(info, grid, status);
        if (status == 0) SolveFillDown(info, grid, status);
        if (status == 0) {
            bool changed = false;
            // The cross check runs at least once and repeats while it reports a change and no
            // contradiction.
            do {
                SolveCheckAcrossDown(info, changed, grid, status);
                Yield();
            } while (changed && status == 0);
        }
        // Deduction can stop without a contradiction yet leave squares undecided; their -1 digits
        // make the completion test reject the grid.
        if (status == 0) status = CompletionTest(info, grid);
    }
    if (status != 0) return;

    // Buffer wins over Target: the puzzle is copied, grid included, and Target is left untouched
    // until CommitTo.
    if (Buffer) {
        Buffer->Filled = true;
        Buffer->Info = info;
        Buffer->ForPrint = ForPrint;
        Buffer->Page = page;
        Buffer->Index = index;
        Buffer->Grid = grid;
    } else if (Target) {
        HandOver(info, grid, ForPrint, page, index, *Target);
    }
}

// No bounds are checked here; a buffer reaches CommitTo only after SolveKakuroGrid has checked
// them.
void HandOver(const TPuzzleInfo& info, const TKakuroGrid& grid, bool forPrint, std::int32_t page,
              std::int32_t index, TPuzzle& puzzle) {
    if (!forPrint) {
        puzzle.nRows = info.LastRow + 1;
        puzzle.nCols = info.LastCol + 1;
        puzzle.Difficulty = info.Difficulty;
        puzzle.ZeroIdx = info.ZerosAllowed ? 0 : 1;
        for (int r = 0; r <= info.LastRow; ++r) {
            for (int c = 0; c <= info.LastCol; ++c) {
                const TKakuroSquare& sq = grid[r][c];
                puzzle.Black[r][c] = sq.Colour == 1;
                // Every field is reset first, so nothing left from an earlier puzzle survives in a
                // square.
                puzzle.Across[r][c] = 0;
                puzzle.Down[r][c] = 0;
                puzzle.SeqAcross[r][c] = 0;
                puzzle.SeqDown[r][c] = 0;
                puzzle.Large[r][c] = -1;
                puzzle.NumStr[r][c].clear();
                puzzle.Small[r][c].fill(false);
                if (sq.Colour == 1) {
                    puzzle.Across[r][c] = static_cast<std::int8_t>(sq.Total.Get(0));
                    puzzle.Down[r][c] = static_cast<std::int8_t>(sq.Total.Get(1));
                    puzzle.SeqAcross[r][c] = static_cast<std::int8_t>(sq.SeqNr.Get(0));
                    puzzle.SeqDown[r][c] = static_cast<std::int8_t>(sq.SeqNr.Get(1));
                } else {
                    // For a white square the Across array holds the solution digit rather than a
                    // total.
                    puzzle.Across[r][c] = sq.ActualNumber;
                    puzzle.StartRow[r][c] = sq.StartRow;
                    puzzle.StartCol[r][c] = sq.StartCol;
                }
            }
        }
        return;
    }
    // Print slot: black squares keep both totals; white squares keep their digit in PrintAcross
    // with PrintDown 0.
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            const TKakuroSquare& sq = grid[r][c];
            if (sq.Colour == 1) {
                puzzle.PrintBlack[page][index][r][c] = true;
                puzzle.PrintAcross[page][index][r][c] = static_cast<std::int8_t>(sq.Total.Get(0));
                puzzle.PrintDown[page][index][r][c] = static_cast<std::int8_t>(sq.Total.Get(1));
            } else {
                puzzle.PrintBlack[page][index][r][c] = false;
                puzzle.PrintAcross[page][index][r][c] = sq.ActualNumber;
                puzzle.PrintDown[page][index][r][c] = 0;
            }
        }
    }
}

void AcceptedPuzzle::CommitTo(TPuzzle& puzzle) const {
    if (Filled) HandOver(Info, Grid, ForPrint, Page, Index, puzzle);
}

}  // namespace KakuroCreate
