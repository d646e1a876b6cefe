#include "generator/StoredPuzzle.h"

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

}  // namespace KakuroCreate
