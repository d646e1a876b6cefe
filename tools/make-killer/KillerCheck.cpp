/*
 * Decides whether a Killer puzzle text belongs in the store. ParseStrict turns the notation into a
 * Digits grid whose row 0 and column 0 are a black border (-1) around the interior.
 * CheckStructure, CheckUnique and CheckHardButFair then test runs, a single solution equal to the
 * stored digits, and a difficulty that logic alone cannot reach but the logic solver can. CheckAll
 * chains them in that order, and `why` holds the reason of the first one that fails.
 */
#include "make-killer/KillerCheck.h"

#include <algorithm>
#include <memory>

#include "generator/GeneratorJob.h"
#include "generator/SolutionCounter.h"
#include "generator/StoredPuzzle.h"

namespace KillerCheck {

// Built once as a function-local static. The loop gives rows 8, 10, 12 and 14, each with four
// widths (rows, +2, +4, +6), so 16 classes; 12x20 makes 17. The list is sorted by class number.
const std::vector<SizeClass>& StoreClasses() {
    static const std::vector<SizeClass> classes = [] {
        std::vector<SizeClass> v;
        for (int rows : {8, 10, 12, 14})
            for (int cols = rows; cols <= rows + 6; cols += 2)
                v.push_back({KakuroCreate::KillerSizeClass(rows, cols), rows, cols});
        v.push_back({KakuroCreate::KillerSizeClass(12, 20), 12, 20});
        std::sort(v.begin(), v.end(), [](const SizeClass& a, const SizeClass& b) { return a.sizeClass < b.sizeClass; });
        return v;
    }();
    return classes;
}

// The squares are counted before anything is expanded: a digit is one square, and a black-run
// character adds its run length.
bool ParseStrict(std::string_view text, int rows, int cols, bool zeros, Digits& out, std::string& why) {
    const size_t interior = static_cast<size_t>((rows - 1) * (cols - 1));
    size_t squares = 0;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            if (ch == '0' && !zeros) {
                why = "digit 0 without zeros";
                return false;
            }
            ++squares;
        } else if (KakuroCreate::StoredBlackRun(ch) > 0) {
            squares += static_cast<size_t>(KakuroCreate::StoredBlackRun(ch));
        } else {
            why = std::string("character outside the notation: '") + ch + "'";
            return false;
        }
    }
    // Example: rows 8, cols 10 gives an interior of 7*9 = 63, so 43 to 63 squares pass.
    if (squares > interior || squares + 20 < interior) {
        why = "expands to " + std::to_string(squares) + " squares for an interior of " + std::to_string(interior);
        return false;
    }
    const std::string expanded = KakuroCreate::ExpandStoredPuzzle(text, rows - 1, cols - 1);
    out.rows = rows;
    out.cols = cols;
    out.zeros = zeros;
    // Border cells and every 'x' of the expansion stay -1. Other squares take their digit value.
    out.cells.assign(static_cast<size_t>(rows * cols), -1);
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < cols; ++c) {
            const char ch = expanded[static_cast<size_t>((r - 1) * (cols - 1) + (c - 1))];
            if (ch != 'x') out.cells[static_cast<size_t>(r * cols + c)] = ch - '0';
        }
    return true;
}

// Rows are scanned on pass 0 and columns on pass 1. A run is each unbroken stretch of non-negative
// cells. A bitmask of the digits seen so far catches a repeat as soon as it appears.
bool CheckStructure(const Digits& d, std::string& why) {
    bool sawZero = false;
    for (int dir = 0; dir < 2; ++dir) {
        const int lines = dir == 0 ? d.rows : d.cols;
        const int span = dir == 0 ? d.cols : d.rows;
        for (int a = 0; a < lines; ++a) {
            // `b` is only advanced inside the loop body, either past a black cell or through a
            // whole run.
            for (int b = 0; b < span;) {
                auto at = [&](int k) { return dir == 0 ? d.At(a, k) : d.At(k, a); };
                if (at(b) < 0) {
                    ++b;
                    continue;
                }
                int len = 0;
                unsigned used = 0;
                for (; b < span && at(b) >= 0; ++b, ++len) {
                    const int digit = at(b);
                    sawZero |= digit == 0;
                    if (used & (1u << digit)) {
                        why = std::string(dir == 0 ? "across" : "down") + " run with a repeated digit in line " +
                              std::to_string(a);
                        return false;
                    }
                    used |= 1u << digit;
                }
                // Tested only after the whole run has been read, so a repeated digit is reported
                // before a bad length.
                if (len < 2 || len > 9) {
                    why = std::string(dir == 0 ? "across" : "down") + " run of " + std::to_string(len) +
                          " squares in line " + std::to_string(a);
                    return false;
                }
            }
        }
    }
    // sawZero is gathered over every run of both passes.
    if (d.zeros && !sawZero) {
        why = "zeros allowed but no 0 in the solution";
        return false;
    }
    return true;
}

// The count stops at 2 solutions. A negative count means the node budget ran out before the answer
// was known.
bool CheckUnique(const Digits& d, std::string& why, long long maxNodes) {
    const auto grid = KakuroCreate::CountGrid::FromSolution(d.rows, d.cols, d.zeros, d.cells);
    const auto result = KakuroCreate::CountSolutions(grid, 2, maxNodes);
    if (result.solutions != 1) {
        why = result.solutions < 0 ? "uniqueness not settled within the search budget"
                                   : std::to_string(result.solutions) + " solutions (2 = two or more)";
        return false;
    }
    // The whole cell vector is compared, black cells included.
    if (result.first != d.cells) {
        why = "the only solution differs from the stored digits";
        return false;
    }
    return true;
}

namespace {

// LastRow and LastCol are the last indices, one less than the sizes, which include the border.
KakuroCreate::TPuzzleInfo InfoOf(const Digits& d) {
    KakuroCreate::TPuzzleInfo info;
    info.Difficulty = 3;  // judged like a generated Advanced puzzle
    info.LastRow = static_cast<std::int8_t>(d.rows - 1);
    info.LastCol = static_cast<std::int8_t>(d.cols - 1);
    info.ZerosAllowed = d.zeros;
    return info;
}

// Lists the interior row by row, with 'x' for black squares.
std::string SquaresOf(const Digits& d) {
    std::string s;
    for (int r = 1; r < d.rows; ++r)
        for (int c = 1; c < d.cols; ++c) s.push_back(d.At(r, c) < 0 ? 'x' : static_cast<char>('0' + d.At(r, c)));
    return s;
}

}  // namespace

// A fresh job is made for each call. The puzzle is written into its grid and solved from square
// (1,1), and a status of 0 means logic solved it.
bool AcceptanceSolves(const Digits& d) {
    auto job = std::make_unique<KakuroCreate::GeneratorJob>();
    KakuroCreate::AcceptedPuzzle accepted;
    job->Buffer = &accepted;  // never the program's puzzle
    const KakuroCreate::TPuzzleInfo info = InfoOf(d);
    KakuroCreate::WriteStoredPuzzle(SquaresOf(d), info.LastRow, info.LastCol, job->KakuroGrid);
    std::int32_t status = 0;
    job->SolveKakuroGrid(1, 1, info, job->KakuroGrid, status);
    return status == 0;
}

// Pass one marks black squares and sets every clue to -1. Pass two sums, for each black square,
// the squares to its right and below it up to the next black square or the edge. Example: a black
// square followed by 4 and 7 and then a black square gives SeqAcross 2 and Across 11. A length of
// 0 leaves the clue at -1.
Solver::ManualGrid ToManualGrid(const Digits& d) {
    Solver::ManualGrid g;
    g.nRows = d.rows;
    g.nCols = d.cols;
    for (int r = 0; r < d.rows; ++r)
        for (int c = 0; c < d.cols; ++c) {
            g.Black[r][c] = d.At(r, c) < 0;
            g.Across[r][c] = -1;
            g.Down[r][c] = -1;
        }
    for (int r = 0; r < d.rows; ++r)
        for (int c = 0; c < d.cols; ++c) {
            if (!g.Black[r][c]) continue;
            int sum = 0, len = 0;
            for (int k = c + 1; k < d.cols && !g.Black[r][k]; ++k, ++len) sum += d.At(r, k);
            g.SeqAcross[r][c] = static_cast<std::int8_t>(len);
            if (len > 0) g.Across[r][c] = static_cast<std::int8_t>(sum);
            sum = 0;
            len = 0;
            for (int k = r + 1; k < d.rows && !g.Black[k][c]; ++k, ++len) sum += d.At(k, c);
            g.SeqDown[r][c] = static_cast<std::int8_t>(len);
            if (len > 0) g.Down[r][c] = static_cast<std::int8_t>(sum);
        }
    return g;
}

// sameDigits is false for any verdict other than 0 and 1. Otherwise every white square is compared
// with the solver's digit.
int SolverVerdict(const Digits& d, bool* sameDigits) {
    auto solver = std::make_unique<Solver>();
    const int verdict = solver->GridSolvable(ToManualGrid(d), d.zeros);
    if (sameDigits) {
        *sameDigits = verdict == 0 || verdict == 1;
        for (int r = 1; r < d.rows && *sameDigits; ++r)
            for (int c = 1; c < d.cols; ++c)
                if (d.At(r, c) >= 0 && solver->ThisActualNumber[r][c] != d.At(r, c)) *sameDigits = false;
    }
    return verdict;
}

// The acceptance check runs first. When it solves the puzzle, the function returns early and
// verdictOut is not written.
bool CheckHardButFair(const Digits& d, std::string& why, int* verdictOut) {
    if (AcceptanceSolves(d)) {
        why = "logic alone solves it (no harder than Advanced)";
        return false;
    }
    bool same = false;
    const int verdict = SolverVerdict(d, &same);
    if (verdictOut) *verdictOut = verdict;
    // Only verdict 1 is accepted; 0 is rejected here even though SolverVerdict compares its
    // digits.
    if (verdict != 1) {
        why = "logic solver verdict " + std::to_string(verdict);
        return false;
    }
    if (!same) {
        why = "the logic solver's digits differ from the stored ones";
        return false;
    }
    return true;
}

// Short-circuits, so `why` holds the first failure and no later check runs.
bool CheckAll(std::string_view text, int rows, int cols, bool zeros, std::string& why) {
    Digits d;
    return ParseStrict(text, rows, cols, zeros, d, why) && CheckStructure(d, why) && CheckUnique(d, why) &&
           CheckHardButFair(d, why);
}

}  // namespace KillerCheck
