/*
 * Decides what each key pressed in the typing box does and, for movement keys, which square the
 * selection lands on. DecideKey turns the raw key into a KeyAction using the caret position and
 * the zeros setting. The caller then passes a move to MoveTarget, which walks the current Puzzle's
 * grid from the start square and stops at the first square that Qualifies accepts.
 */
#include "solve/KeyboardMoves.h"

#include <algorithm>

#include "model/Puzzle.h"

namespace SolvePlay {

KeyAction DecideKey(const std::string& key, int caret, int textLength, int zeroIdx) {
    // Any key whose name is longer than one character is dropped.
    if (key.size() != 1) return KeyAction::Swallow;
    const char k = key[0];
    switch (k) {
        case kKeyTab: return KeyAction::MoveTab;
        case kKeyUp: return KeyAction::MoveUp;
        case kKeyDown: return KeyAction::MoveDown;
        // Left and Right leave the box only when the caret is already at that end of the text;
        // otherwise they pass, so the caret moves inside the text.
        case kKeyLeft: return caret == 0 ? KeyAction::MoveLeft : KeyAction::Pass;
        case kKeyRight: return caret == textLength ? KeyAction::MoveRight : KeyAction::Pass;
        case kKeyBackspace:
        case kKeyDelete: return KeyAction::Pass;
        default: break;
    }
    // With zeroIdx 0, '0' passes as a digit; otherwise only '1' to '9' do.
    const char lowest = zeroIdx == 0 ? '0' : '1';
    return k >= lowest && k <= '9' ? KeyAction::Pass : KeyAction::Swallow;
}

namespace {
bool Qualifies(int r, int c, int emptyCount) {
    if (r < 0 || c < 0 || r >= kMaxGrid || c >= kMaxGrid) return false;
    // Black squares never qualify. With an emptyCount of 0 or 1, any white square qualifies;
    // otherwise only a square whose Large is below zero qualifies.
    return !Puzzle.Black[r][c] && (emptyCount < 2 || Puzzle.Large[r][c] < 0);
}
}  // namespace

std::pair<int, int> MoveTarget(KeyAction move, int row, int col, int emptyCount) {
    const int rows = GridRows(Puzzle);
    const int cols = GridCols(Puzzle);
    // A start outside the puzzle's rows and columns comes back unchanged.
    if (row < 0 || col < 0 || row >= rows || col >= cols) return {row, col};

    switch (move) {
        case KeyAction::MoveTab: {
            int r = row;
            int c = col;
            // Tab walks in reading order and wraps from the last column to the next row, and from
            // the last row to row 0. In a 3 x 3 grid, (2, 2) is followed by (0, 0). Coming back to
            // the start ends the loop.
            for (;;) {
                if (++c > cols - 1) {
                    c = 0;
                    if (++r > rows - 1) r = 0;
                }
                if (r == row && c == col) return {row, col};
                if (Qualifies(r, c, emptyCount)) return {r, c};
            }
        }
        case KeyAction::MoveUp:
            for (int r = row - 1; r >= 0; --r) {
                if (Qualifies(r, col, emptyCount)) return {r, col};
            }
            break;
        case KeyAction::MoveDown:
            for (int r = row + 1; r < rows; ++r) {
                if (Qualifies(r, col, emptyCount)) return {r, col};
            }
            break;
        case KeyAction::MoveLeft:
            for (int c = col - 1; c >= 0; --c) {
                if (Qualifies(row, c, emptyCount)) return {row, c};
            }
            break;
        case KeyAction::MoveRight:
            for (int c = col + 1; c < cols; ++c) {
                if (Qualifies(row, c, emptyCount)) return {row, c};
            }
            break;
        default: break;
    }
    return {row, col};
}

}  // namespace SolvePlay
