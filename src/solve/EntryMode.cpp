/*
 * Converts every non-black square, border included, between keyboard text and mouse entries with
 * pencil marks. It also checks typed text against the puzzle's digit range.
 */
#include "solve/EntryMode.h"

#include <algorithm>

#include "model/Puzzle.h"

namespace SolvePlay {

void ConvertToKeyboard() {
    for (int r = 0; r < GridRows(Puzzle); ++r) {
        for (int c = 0; c < GridCols(Puzzle); ++c) {
            if (Puzzle.Black[r][c]) continue;
            std::string text;
            if (Puzzle.Large[r][c] < 0) {
                for (int k = 0; k <= 9; ++k) {
                    // Marks are read in the order 0..9, so marks on 7, 2 and 5 give "257".
                    if (Puzzle.Small[r][c][k]) text += static_cast<char>('0' + k);
                }
            } else {
                text = std::to_string(Puzzle.Large[r][c]);
            }
            Puzzle.NumStr[r][c] = text;
        }
    }
}

void ConvertToMouse() {
    for (int r = 0; r < GridRows(Puzzle); ++r) {
        for (int c = 0; c < GridCols(Puzzle); ++c) {
            if (Puzzle.Black[r][c] || Puzzle.Large[r][c] >= 0) continue;
            auto& marks = Puzzle.Small[r][c];
            int found = 0;
            int digit = -1;
            for (int k = 0; k <= 9; ++k) {
                // Any occurrence sets the mark, so repeated digits count once: "331" marks 1 and
                // 3, and found is 2.
                marks[k] = Puzzle.NumStr[r][c].find(static_cast<char>('0' + k)) != std::string::npos;
                if (marks[k]) {
                    ++found;
                    digit = k;
                }
            }
            // Only one distinct digit, as in "44", becomes the entry; its mark also stays set.
            if (found == 1) Puzzle.Large[r][c] = static_cast<std::int8_t>(digit);
        }
    }
}

bool TypedTextAllowed(const std::string& text, int zeroIdx) {
    if (static_cast<int>(text.size()) > kMaxTypedLength) return false;
    // ZeroIdx 0 lets '0' through; any other value makes '1' the lowest digit allowed.
    const char lowest = zeroIdx == 0 ? '0' : '1';
    return std::all_of(text.begin(), text.end(), [lowest](char ch) { return ch >= lowest && ch <= '9'; });
}

}  // namespace SolvePlay
