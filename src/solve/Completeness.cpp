/*
 * Counts the empty white squares of the current puzzle and stops once it has found three. It also
 * compares each filled entry with the solution value stored in Across, skipping border row and
 * column 0.
 */
#include "solve/Completeness.h"

#include <algorithm>

#include "model/Puzzle.h"

namespace SolvePlay {

FillCount CountEmptySquares(bool keyboardMode) {
    FillCount result;
    const int rows = GridRows(Puzzle);
    const int cols = GridCols(Puzzle);
    for (int r = 1; r < rows; ++r) {
        for (int c = 1; c < cols; ++c) {
            if (Puzzle.Black[r][c]) continue;
            if (Puzzle.Large[r][c] < 0) {
                const std::string& text = Puzzle.NumStr[r][c];
                if (keyboardMode && text.size() == 1) {
                    const char ch = text[0];
                    // The typed digit is written back as the entry, so this scan can change the
                    // puzzle as well as count it.
                    Puzzle.Large[r][c] = static_cast<std::int8_t>(ch >= '0' && ch <= '9' ? ch - '0' : 0);
                } else {
                    // The third empty square makes the result final: allRight matters only when no
                    // square is empty, so the remaining squares need no check.
                    if (++result.empty == 3) return result;
                    continue;
                }
            }
            if (Puzzle.Large[r][c] != Puzzle.Across[r][c]) result.allRight = false;
        }
    }
    return result;
}

}  // namespace SolvePlay
