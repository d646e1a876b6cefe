/*
 * Implements the tab's rules on plain grids, with no widgets involved. CheckStep1 copies the
 * user's layout into a work grid that is one line larger than kSize and padded black. It tests the
 * rules in order and returns the first one broken: not all black, not all white, no over-long
 * runs, no single white squares, and then the link rules, where Absorb, ClearFrameLines,
 * LeftoverBlack and CornerPocket run in that order on the same work grid. ToggleSquare, HitSquare
 * and SelectClickedTotal turn clicks into grid changes, and TypeDigit and NextTotal handle typing.
 * JudgeIfComplete and JudgeGrid run the solver under one or both zeros settings, and StatusLines
 * and SolutionText turn the results into text. Row 0 and column 0 lie outside the user's area: the
 * checks, toggles and solution text start at 1.
 */
#include "manual/ManualRules.h"

#include <algorithm>
#include <memory>

namespace ManualInput {

// ---------------------------------------------------------------- step 1

namespace {

// The extra line lets the checks read one square past the last row or column (index nR or nC) and
// find padded black there instead of leaving the array.
constexpr int kWork = Solver::kSize + 1;  // one line beyond the largest grid
using WorkGrid = std::array<std::array<bool, kWork>, kWork>;  // true = black

// A mark of -1 means there is no square to mark.
Step1Check Broken(int rule, std::string message, int markRow = -1, int markCol = -1) {
    return {rule, std::move(message), markRow, markCol};
}

// Phase 1 of the link rules: black squares that white squares surround
// closely enough turn white, sweep after sweep, until a sweep changes nothing.
void Absorb(WorkGrid& w, int nR, int nC) {
    // One square turning white can make a neighbour qualify in a later sweep, so sweeps repeat.
    // Each sweep only turns black squares white, so the loop ends within as many sweeps as there
    // are black squares.
    bool changed = true;
    while (changed) {
        changed = false;
        // Only squares with row and column from 1 to n-1 are tested, so all eight neighbours lie
        // inside the work grid.
        for (int r = 1; r < nR; ++r) {
            for (int c = 1; c < nC; ++c) {
                if (!w[r][c]) continue;
                auto white = [&](int dr, int dc) { return !w[r + dr][c + dc]; };
                auto black = [&](int dr, int dc) { return w[r + dr][c + dc]; };
                const bool fullRow = (white(-1, -1) && white(-1, 0) && white(-1, 1)) ||
                                     (white(1, -1) && white(1, 0) && white(1, 1));
                const bool fullColumn = (white(-1, -1) && white(0, -1) && white(1, -1)) ||
                                        (white(-1, 1) && white(0, 1) && white(1, 1));
                const bool verticalGap = white(-1, 0) && white(1, 0);
                const bool horizontalGap = white(0, -1) && white(0, 1);
                const bool corner =
                    (white(-1, -1) && white(-1, 0) && white(0, -1) && black(1, 1)) ||
                    (white(-1, 1) && white(-1, 0) && white(0, 1) && black(1, -1)) ||
                    (white(1, -1) && white(1, 0) && white(0, -1) && black(-1, 1)) ||
                    (white(1, 1) && white(1, 0) && white(0, 1) && black(-1, -1));
                // Example: a black square with white squares above and below it (verticalGap) and
                // a whole white column of three on its left (fullColumn) turns white.
                if ((fullRow && fullColumn) || (verticalGap && fullColumn) ||
                    (fullRow && horizontalGap) || corner) {
                    w[r][c] = false;
                    changed = true;
                }
            }
        }
    }
}

// Phase 2: a black square joined by straight black lines both to the top or
// bottom edge and to the left or right edge frames the grid; it turns white.
void ClearFrameLines(WorkGrid& w, int nR, int nC) {
    // The results go into a copy, so every square is tested against the grid as it stood before
    // this phase, not against squares this sweep has already cleared.
    WorkGrid copy = w;
    auto allBlack = [&](int r0, int c0, int dr, int dc, int count) {
        for (int k = 0; k < count; ++k)
            if (!w[r0 + k * dr][c0 + k * dc]) return false;
        return true;
    };
    for (int r = 0; r <= nR; ++r) {
        for (int c = 0; c <= nC; ++c) {
            if (!w[r][c]) continue;
            // The runs start at row or column 1, so row 0 and column 0 are not part of them. A
            // square in row 0 or 1 has an empty run toward the top, and an empty run counts as all
            // black, so such a square is always tied vertically; the same holds at the other
            // edges. The loops reach nR and nC, so the padded line is tested too.
            const bool tiedVertically = allBlack(1, c, 1, 0, std::max(0, r - 1)) ||
                                        allBlack(r + 1, c, 1, 0, std::max(0, nR - 1 - r));
            const bool tiedHorizontally = allBlack(r, 1, 0, 1, std::max(0, c - 1)) ||
                                          allBlack(r, c + 1, 0, 1, std::max(0, nC - 1 - c));
            if (tiedVertically && tiedHorizontally) copy[r][c] = false;
        }
    }
    w = copy;
}

// Phase 3: a black square left over inside the grid cuts off a region.
bool LeftoverBlack(const WorkGrid& w, int nR, int nC) {
    // Only the inner ring from 2 to n-2 is scanned; for nR 10 that is rows 2 to 8. The four
    // corners of that ring are excused, and so is a ring square whose outer neighbour in row 1,
    // row nR-1, column 1 or column nC-1 is black.
    for (int r = 2; r <= nR - 2; ++r) {
        for (int c = 2; c <= nC - 2; ++c) {
            if (!w[r][c]) continue;
            const bool excused = ((r == 2 || r == nR - 2) && (c == 2 || c == nC - 2)) ||
                                 (r == 2 && w[1][c]) || (r == nR - 2 && w[nR - 1][c]) ||
                                 (c == 2 && w[r][1]) || (c == nC - 2 && w[r][nC - 1]);
            if (!excused) return true;
        }
    }
    return false;
}

// Phase 4: a white square diagonally inside a corner, shut in by black squares.
bool CornerPocket(const WorkGrid& w, int nR, int nC) {
    // A white square at (r, c) whose two neighbours toward the inside of the grid, (r, c+dc) and
    // (r+dr, c), are both black.
    auto pocket = [&](int r, int c, int dr, int dc) {
        return !w[r][c] && w[r][c + dc] && w[r + dr][c];
    };
    return pocket(2, 2, 1, 1) || pocket(nR - 2, 2, -1, 1) || pocket(2, nC - 2, 1, -1) ||
           pocket(nR - 2, nC - 2, -1, -1);
}

}  // namespace

// The counts are clamped so the copy below never runs past the arrays.
Step1Check CheckStep1(const Grid& g, bool zerosAllowed) {
    const int nR = std::clamp(g.nRows, 0, Solver::kSize);
    const int nC = std::clamp(g.nCols, 0, Solver::kSize);
    WorkGrid w;
    // All black first, so every square beyond the user's counts reads as black.
    for (auto& row : w) row.fill(true);
    for (int r = 0; r < nR; ++r)
        for (int c = 0; c < nC; ++c) w[r][c] = g.Black[r][c];

    // Row 0 and column 0 are left out, so only the user's squares decide rules 1 and 2.
    bool anyWhite = false, anyBlack = false;
    for (int r = 1; r < nR; ++r)
        for (int c = 1; c < nC; ++c) (w[r][c] ? anyBlack : anyWhite) = true;
    if (!anyWhite) return Broken(1, "Error in grid : All squares are black");
    if (!anyBlack) return Broken(2, "Error in grid : All squares are white");

    // With zeros a run may hold ten different digits (0 to 9), without zeros only nine.
    const int longest = zerosAllowed ? 10 : 9;
    const std::string tooLong = "Error in grid : There are more than " + std::to_string(longest) +
                                " consecutive white squares in ";
    for (int r = 1; r < nR; ++r) {
        int count = 0;
        for (int c = 1; c < nC; ++c) {
            // A black square resets the count, so count is the length of the white run ending at
            // c.
            count = w[r][c] ? 0 : count + 1;
            // The mark is the first square of the over-long run. Example without zeros: white
            // squares from column 1 reach a count of 10 at column 10, and the mark is column 10 -
            // 9 = 1.
            if (count > longest) return Broken(3, tooLong + "row " + std::to_string(r), r, c - longest);
        }
    }
    for (int c = 1; c < nC; ++c) {
        int count = 0;
        for (int r = 1; r < nR; ++r) {
            count = w[r][c] ? 0 : count + 1;
            if (count > longest) return Broken(4, tooLong + "col " + std::to_string(c), r - longest, c);
        }
    }

    const char* single = "Error in grid : There is a single white square between 2 black squares.";
    // A black square at c followed by a white one at c+1, where c+2 is black or c+1 is the last
    // column (c == nC-2). Column 0 is included as the black at c, so a lone white square in column
    // 1 is caught too.
    for (int r = 1; r < nR; ++r)
        for (int c = 0; c <= nC - 2; ++c)
            if (w[r][c] && !w[r][c + 1] && (w[r][c + 2] || c == nC - 2)) return Broken(5, single, r, c + 1);
    for (int c = 1; c < nC; ++c)
        for (int r = 0; r <= nR - 2; ++r)
            if (w[r][c] && !w[r + 1][c] && (w[r + 2][c] || r == nR - 2)) return Broken(6, single, r + 1, c);

    // The order matters: ClearFrameLines and the two checks after it read the grid that Absorb
    // left.
    Absorb(w, nR, nC);
    ClearFrameLines(w, nR, nC);
    if (LeftoverBlack(w, nR, nC))
        return Broken(7, "Error in grid : There is a block which does not link with other blocks.");
    if (CornerPocket(w, nR, nC))
        return Broken(8, "Error in grid : There is a block of white squares in the corner, which does "
                         "not link with other blocks.");
    return {};
}

void ToggleSquare(Grid& g, int symmetry, int r, int c) {
    const int R = g.nRows, C = g.nCols;
    // Sizes above kSize are refused, which keeps the mirrors R - r and C - c inside the arrays.
    if (r < 1 || r >= R || c < 1 || c >= C || R > Solver::kSize || C > Solver::kSize) return;
    // The new colour is written to the mirrors, not toggled there, so a mirror that is the square
    // itself, or that already had that colour, ends up the same as the square.
    const bool black = !g.Black[r][c];
    g.Black[r][c] = black;
    // Two-way is the point mirror through the centre. Example with R 10: row 2 maps to row 8, and
    // the user's rows 1..9 map onto each other. Four-way adds the row and column mirrors; free
    // format changes only the clicked square.
    if (symmetry == kTwoWay || symmetry == kFourWay) g.Black[R - r][C - c] = black;
    if (symmetry == kFourWay) {
        g.Black[R - r][c] = black;
        g.Black[r][C - c] = black;
    }
}

// ---------------------------------------------------------------- clicks

std::optional<Hit> HitSquare(int x, int y, int canvasWidth, int nRows, int nCols) {
    // Negative points are refused before dividing, since integer division truncates toward zero
    // and -5 / s would give square 0.
    if (nCols <= 0 || x < 0 || y < 0) return std::nullopt;
    const int s = canvasWidth / nCols;
    if (s <= 0) return std::nullopt;
    Hit h;
    h.col = x / s;
    h.row = y / s;
    // The bound is the smaller of the count and kSize, so a hit always indexes the arrays.
    if (h.row >= std::min(nRows, Solver::kSize) || h.col >= std::min(nCols, Solver::kSize)) return std::nullopt;
    h.dx = x - h.col * s;
    h.dy = y - h.row * s;
    return h;
}

bool SelectClickedTotal(Grid& g, const Hit& hit, Selection& selection) {
    const int r = hit.row, c = hit.col;
    if (!g.Black[r][c]) return false;
    // dy < dx lies strictly above the main diagonal, which is the across triangle; points on the
    // diagonal go to the down total.
    const bool across = hit.dy < hit.dx;
    std::int8_t& total = across ? g.Across[r][c] : g.Down[r][c];
    // -1 means there is no run on that side. Clearing the total to 0 makes it untyped, so the
    // painter shows its triangle and the next digit starts a new total.
    if (total == -1) return false;
    selection = {r, c, across};
    total = 0;
    return true;
}

// ---------------------------------------------------------------- typing

std::optional<int> DigitOfKey(const std::string& key) {
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return std::nullopt;
    return key[0] - '0';
}

Typed TypeDigit(int previous, int digit, int runLength, bool zerosAllowed) {
    Typed t;
    // A second digit is appended only to a positive total and only when the result stays at 45 or
    // less; otherwise the digit starts a new total. Example: previous 4 and digit 2 give 42;
    // previous 5 and digit 7 give 7, because 57 is over 45.
    if (previous <= 0 || previous * 10 + digit > 45) {
        t.total = digit;
    } else {
        t.total = previous * 10 + digit;
    }
    const int n = t.total;
    // From 5 up, any further digit would give 50 or more, which the 45 limit refuses, so the
    // selection moves on. Example without zeros: 3 in a run of 2 moves on, while 3 in a run of 3
    // does not. With zeros, 2 in a run of 2 and 3 in a run of 3 move on.
    t.moveOn = n >= 5 || (zerosAllowed ? (n >= 2 && runLength == 2) || (n >= 3 && runLength == 3)
                                       : n >= 3 && runLength == 2);
    return t;
}

Selection NextTotal(const Grid& g, const Selection& selected) {
    const int rows = std::clamp(g.nRows, 0, Solver::kSize);
    const int cols = std::clamp(g.nCols, 0, Solver::kSize);
    const int r0 = selected.row, c0 = selected.col;
    if (r0 < 0 || r0 >= rows || c0 < 0 || c0 >= cols) return {};
    // After a down total, the same square's across total comes next when it is untyped (0); a
    // total of -1 has no run and is skipped.
    if (!selected.across && g.Across[r0][c0] == 0) return {r0, c0, true};
    for (int r = r0; r < rows; ++r) {
        // The scan starts just after the selected square on its row and then covers each later row
        // from column 0.
        for (int c = r == r0 ? c0 + 1 : 0; c < cols; ++c) {
            if (!g.Black[r][c]) continue;
            // A total is offered only when the square next to it (below, or to the right) is white
            // and the total is still 0. The down total is tried before the across total.
            if (r < rows - 1 && !g.Black[r + 1][c] && g.Down[r][c] == 0) return {r, c, false};
            if (c < cols - 1 && !g.Black[r][c + 1] && g.Across[r][c] == 0) return {r, c, true};
        }
    }
    return {};
}

// ---------------------------------------------------------------- verdict

Verdict JudgeIfComplete(const Grid& g, bool zerosAllowed, const std::function<int(bool)>& solve,
                        const std::function<void()>& beforeSolve) {
    Verdict v;
    // An incomplete grid returns judged false and the state kIncomplete, and the solver never
    // runs.
    if (!TotalsComplete(g)) return v;
    if (beforeSolve) beforeSolve();
    v.judged = true;
    v.state = solve(zerosAllowed);
    // Every filling without zeros is one with zeros too: a grid with two
    // fillings without zeros has two with them, and one without any filling
    // with zeros has none without. The other setting cannot help then.
    const bool otherMayHelp = zerosAllowed ? v.state != 4 : v.state != 2;
    // Verdicts 0 and 1 are already playable, so only 2 and higher lead to a second run. The second
    // run sets only the hint; v.state keeps the verdict of the chosen setting.
    if (v.state >= 2 && otherMayHelp && Playable(solve(!zerosAllowed))) {
        v.hint = zerosAllowed ? "This puzzle has a unique solution for a non 'zeros allowed' puzzle."
                              : "This puzzle has a unique solution for a 'zeros allowed' puzzle.";
    }
    return v;
}

Judgement JudgeGrid(const Grid& g, bool zerosAllowed, const std::atomic<bool>* cancel) {
    Judgement j;
    auto solve = [&](bool zeros) {
        // A check that is already void need not judge the other setting.
        if (cancel && cancel->load()) return 3;
        // Each run gets a fresh Solver that shares the cancel flag.
        auto solver = std::make_unique<Solver>();
        solver->CancelFlag = cancel;
        const int verdict = solver->GridSolvable(g, zeros);
        // The solution is kept only from the run under the chosen setting, so the second run
        // cannot overwrite it.
        if (zeros == zerosAllowed) j.solution = solver->ThisActualNumber;
        return verdict;
    };
    j.verdict = JudgeIfComplete(g, zerosAllowed, solve);
    return j;
}

std::array<const char*, 3> StatusLines(int state) {
    switch (state) {
        case kChecking: return {"", "Checking puzzle", ""};
        case kIncomplete: return {"", "Puzzle incomplete", ""};
        case 0: return {"Puzzle complete", "This puzzle can be", "solved by logical methods"};
        case 1: return {"Puzzle complete", "This puzzle has", "a unique solution"};
        case 2: return {"Puzzle complete", "Puzzle solution", "is NOT unique"};
        case 3: return {"Puzzle complete", "This puzzle CANNOT be", "solved by logical methods"};
        // Every state not listed, including 4, gives the no-solution lines.
        default: return {"Puzzle complete", "No solution exists", "for this puzzle"};
    }
}

// ---------------------------------------------------------------- hand-over

std::optional<std::string> SolutionText(const Grid& g, const Squares<std::int32_t>& digits) {
    const int rows = std::clamp(g.nRows, 0, Solver::kSize);
    const int cols = std::clamp(g.nCols, 0, Solver::kSize);
    std::string text;
    // Example: nRows 3 and nCols 3 give four characters, for rows 1..2 by columns 1..2.
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < cols; ++c) {
            if (g.Black[r][c]) {
                text += 'x';
                continue;
            }
            // A wider value would not be one character and would shift every
            // later square of the text.
            const int d = digits[r][c];
            if (d < 0 || d > 9) return std::nullopt;
            text += static_cast<char>('0' + d);
        }
    }
    return text;
}

}  // namespace ManualInput
