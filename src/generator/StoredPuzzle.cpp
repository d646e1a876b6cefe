#include "generator/StoredPuzzle.h"

#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace KakuroCreate {

namespace {

// Letters of the notation in the order of their runs: index i stands for i + 2.
constexpr std::string_view kRunLetters = "ABCDEFGHJKLMNP";
constexpr int kOmittableTail = 20;

}  // namespace

int StoredBlackRun(char ch) {
    if (ch == 'x') return 1;
    const size_t at = kRunLetters.find(ch);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 2;
}

std::string ExpandStoredPuzzle(std::string_view text, int lastRow, int lastCol) {
    const size_t interior = lastRow > 0 && lastCol > 0 ? static_cast<size_t>(lastRow) * lastCol : 0;
    std::string squares;
    squares.reserve(interior);
    for (char ch : text) {
        if (squares.size() >= interior) break;
        if (ch >= '0' && ch <= '9') {
            squares.push_back(ch);
        } else {
            // A letter stands for its run; anything outside the notation has no
            // digit to offer and is read as one black square.
            const int run = StoredBlackRun(ch);
            squares.append(static_cast<size_t>(run > 0 ? run : 1), 'x');
        }
    }
    // The reader appends 20 black squares; whatever a shorter text leaves
    // uncovered beyond them is black as well, never a white square without a digit.
    squares.resize(interior, 'x');
    return squares;
}

std::string CompressStoredPuzzle(std::string_view squares) {
    size_t end = squares.size();
    size_t tail = 0;
    while (end > 0 && squares[end - 1] == 'x' && tail < kOmittableTail) {
        --end;
        ++tail;
    }
    std::string out;
    for (size_t i = 0; i < end;) {
        if (squares[i] != 'x') {
            out.push_back(squares[i++]);
            continue;
        }
        size_t run = 0;
        while (i + run < end && squares[i + run] == 'x') ++run;
        i += run;
        while (run >= 15) {
            out.push_back('P');
            run -= 15;
        }
        if (run == 1) out.push_back('x');
        else if (run >= 2) out.push_back(kRunLetters[run - 2]);
    }
    return out;
}

int KillerSizeClass(int rows, int cols) {
    const bool listed = (rows == 8 || rows == 10 || rows == 12 || rows == 14) && cols >= rows &&
                        (cols - rows) % 2 == 0 && (cols - rows <= 6 || (rows == 12 && cols == 20));
    return listed ? 5 * (rows - 8) / 2 + (cols - rows) / 2 : -1;
}

void WriteStoredPuzzle(std::string_view squares, int lastRow, int lastCol, TKakuroGrid& grid) {
    for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol; ++c) {
            TKakuroSquare& sq = grid[r][c];
            sq.Total.Set(0, 0);
            sq.SeqNr.Set(0, 0);
            sq.Total.Set(1, 0);
            sq.SeqNr.Set(1, 0);
            sq.ActualNumber = -1;
            sq.StartRow = 0;
            sq.StartCol = 0;
        }
    }

    // Colours and digits; the border takes no character.
    size_t p = 0;
    for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol; ++c) {
            TKakuroSquare& sq = grid[r][c];
            if (r == 0 || c == 0) {
                sq.Colour = 1;
                continue;
            }
            const char ch = p < squares.size() ? squares[p] : 'x';
            ++p;
            if (ch >= '0' && ch <= '9') {
                sq.Colour = 2;
                sq.ActualNumber = static_cast<std::int8_t>(ch - '0');
            } else {
                sq.Colour = 1;
            }
        }
    }

    // Totals and lengths, walking each line backwards so that a run is complete
    // when its head is reached.
    for (int r = 0; r <= lastRow; ++r) {
        int sum = 0, count = 0;
        for (int c = lastCol; c >= 0; --c) {
            TKakuroSquare& sq = grid[r][c];
            if (sq.Colour == 1) {
                if (sum > 0) sq.Total.Set(0, sum);
                sq.SeqNr.Set(0, count);
                sum = 0;
                count = 0;
            } else {
                sum += sq.ActualNumber;
                ++count;
            }
        }
    }
    for (int c = 0; c <= lastCol; ++c) {
        int sum = 0, count = 0;
        for (int r = lastRow; r >= 0; --r) {
            TKakuroSquare& sq = grid[r][c];
            if (sq.Colour == 1) {
                if (sum > 0) sq.Total.Set(1, sum);
                sq.SeqNr.Set(1, count);
                sum = 0;
                count = 0;
            } else {
                sum += sq.ActualNumber;
                ++count;
            }
        }
    }

    // Run heads.
    for (int r = 0; r <= lastRow; ++r) {
        int head = 0;
        for (int c = 0; c <= lastCol; ++c) {
            if (grid[r][c].Colour == 1) head = c;
            else grid[r][c].StartCol = static_cast<std::int8_t>(head);
        }
    }
    for (int c = 0; c <= lastCol; ++c) {
        int head = 0;
        for (int r = 0; r <= lastRow; ++r) {
            if (grid[r][c].Colour == 1) head = r;
            else grid[r][c].StartRow = static_cast<std::int8_t>(head);
        }
    }
}

bool GetNewPuzzle(TPuzzleInfo info, TKakuroGrid& grid) {
    const int zeroIdx = info.ZerosAllowed ? 0 : 1;
    const int sizeClass = KillerSizeClass(info.LastRow + 1, info.LastCol + 1);
    // Only sizes with stored puzzles have a row of used flags; anything else
    // would index outside the tables.
    if (sizeClass < 0) return false;

    auto& used = Preferences.PuzzleUsed[zeroIdx][sizeClass];
    const int start = Preferences.RndNum.InRange(1, kStoredPerClass);
    int n = start;
    while (used[n]) {
        if (++n > kStoredPerClass) n = 1;
        if (n == start) {
            // Every puzzle of the row has been given out: begin the round again.
            for (int i = 1; i <= kStoredPerClass; ++i) used[i] = false;
        }
    }
    used[n] = true;

    const std::string& text = TPuzzle::KillerPuzz(sizeClass, zeroIdx, n);
    WriteStoredPuzzle(ExpandStoredPuzzle(text, info.LastRow, info.LastCol), info.LastRow, info.LastCol, grid);
    return true;
}

}  // namespace KakuroCreate
