/*
 * Keeps the one shared puzzle and its static tables, and builds a full grid from a solution text.
 * GetManual places the black squares and digits first. It then works out the clue totals, run
 * lengths and run heads in separate passes, each reading only what earlier passes wrote. The
 * killer loaders copy compiled-in texts into KillerPuzz by size class, the index that SizeClass
 * computes.
 */
#include "model/Puzzle.h"

#include <algorithm>
#include <span>

#include "KillerPuzzles.h"
#include "model/Preferences.h"

TPuzzle Puzzle;

FixedTable<std::string, 2, 10, 46> TPuzzle::Poss;
FixedTable<std::string, 21, 2, 251> TPuzzle::KillerPuzz;

// Integer division: rows 10, cols 12 give 5 * 2 / 2 + 2 / 2 = 6; rows 14, cols 24 give 15 + 5 =
// 20.
std::int32_t TPuzzle::SizeClass(std::int32_t rows, std::int32_t cols) {
    return 5 * (rows - 8) / 2 + (cols - rows) / 2;
}

// Any other Difficulty, such as -1 for a hand-entered puzzle, keeps the bare "CV" prefix.
std::string TPuzzle::DefaultFileName() const {
    const char* prefix = "CV";
    switch (Difficulty) {
        case 0: prefix = "CV_Easy"; break;
        case 1: prefix = "CV_Medium"; break;
        case 2: prefix = "CV_Hard"; break;
        case 3: prefix = "CV_Advanced"; break;
        case 4: prefix = "CV_Killer"; break;
        default: break;
    }
    return std::string(prefix) + "_R" + std::to_string(nRows) + "_C" + std::to_string(nCols) + "_" +
           std::to_string(Preferences.SaveId) + ".dat";
}

void TPuzzle::GetManual(const std::string& solution, std::int32_t rows, std::int32_t cols) {
    // Callers pass a size within the arrays; stay inside them whatever comes.
    rows = std::clamp(rows, 0, kMaxGrid);
    cols = std::clamp(cols, 0, kMaxGrid);
    const std::string text = solution + std::string(20, 'x');
    std::size_t pos = 0;

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            Across[r][c] = 0;
            Down[r][c] = 0;
            Large[r][c] = -1;
            NumStr[r][c].clear();
            Small[r][c].fill(false);
            // The border takes no character, so the text fills the squares from (1,1) onward, row
            // by row.
            if (r == 0 || c == 0) {
                Black[r][c] = true;
                continue;
            }
            // Beyond the text and its 20 appended "x" a square is white with digit 0.
            const char ch = pos < text.size() ? text[pos] : '0';
            ++pos;
            if (ch == 'x') {
                Black[r][c] = true;
            } else {
                Black[r][c] = false;
                Across[r][c] = static_cast<std::int8_t>(ch >= '0' && ch <= '9' ? ch - '0' : 0);
            }
        }
    }
    // Totals: walk each line backwards, handing the running sum to the black square that heads it.
    for (int r = 0; r < rows; ++r) {
        int sum = 0;
        for (int c = cols - 1; c >= 0; --c) {
            if (!Black[r][c]) {
                sum += Across[r][c];
            } else if (sum > 0) {
                Across[r][c] = static_cast<std::int8_t>(sum);
                sum = 0;
            }
        }
    }
    for (int c = 0; c < cols; ++c) {
        // Down sums read the white squares' digits from Across; in the same example column 2 sums
        // 3 + 2, so Down[0][2] = 5.
        int sum = 0;
        for (int r = rows - 1; r >= 0; --r) {
            if (!Black[r][c]) {
                sum += Across[r][c];
            } else if (sum > 0) {
                Down[r][c] = static_cast<std::int8_t>(sum);
                sum = 0;
            }
        }
    }
    // Run lengths: every black square gets the count of white squares after it.
    for (int r = 0; r < rows; ++r) {
        int count = 0;
        for (int c = cols - 1; c >= 0; --c) {
            if (!Black[r][c]) {
                ++count;
            } else {
                // Zero is stored too, for example for a black square directly before another black
                // square.
                SeqAcross[r][c] = static_cast<std::int8_t>(count);
                count = 0;
            }
        }
    }
    for (int c = 0; c < cols; ++c) {
        int count = 0;
        for (int r = rows - 1; r >= 0; --r) {
            if (!Black[r][c]) {
                ++count;
            } else {
                SeqDown[r][c] = static_cast<std::int8_t>(count);
                count = 0;
            }
        }
    }
    // Run heads.
    for (int r = 1; r < rows; ++r) {
        // head starts at column 0, which is black in every row, so every white square gets a head.
        int head = 0;
        for (int c = 0; c < cols; ++c) {
            if (Black[r][c]) {
                head = c;
            } else {
                StartCol[r][c] = head;
            }
        }
    }
    for (int c = 1; c < cols; ++c) {
        int head = 0;
        for (int r = 0; r < rows; ++r) {
            if (Black[r][c]) {
                head = r;
            } else {
                StartRow[r][c] = head;
            }
        }
    }
}

namespace {

// Fills KillerPuzz for the given size classes from the compiled-in store.
void LoadKillerClasses(int firstClass, int lastClass) {
    for (int sizeClass = firstClass; sizeClass <= lastClass; ++sizeClass) {
        for (int zeroIdx = 0; zeroIdx <= 1; ++zeroIdx) {
            const std::span<const char* const> texts = CorvaneData::KillerPuzzleTexts(sizeClass, zeroIdx);
            // At most 250 texts are taken per class and zero index, stored as numbers 1..250 so
            // that number 0 stays unused; a null entry leaves its slot unchanged.
            for (std::size_t i = 0; i < texts.size() && i < 250; ++i) {
                if (texts[i] != nullptr) {
                    TPuzzle::KillerPuzz.Set(std::string(texts[i]), sizeClass, zeroIdx, static_cast<int>(i) + 1);
                }
            }
        }
    }
}

}  // namespace

// Size class 5 x (rows - 8) / 2 + (cols - rows) / 2: rows 8 give 0..4, 10 give 5..9,
// 12 give 10..14, 14 give 15..20.
void TPuzzle::InitKiller8() { LoadKillerClasses(0, 4); }
void TPuzzle::InitKiller10() { LoadKillerClasses(5, 9); }
void TPuzzle::InitKiller12() { LoadKillerClasses(10, 14); }
void TPuzzle::InitKiller14() { LoadKillerClasses(15, 20); }
