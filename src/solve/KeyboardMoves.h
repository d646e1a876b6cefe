#pragma once
// The typing box's key filter and the moves of the Tab and arrow keys.
// Qt-free; the moves read the current puzzle.
#include <string>
#include <utility>

namespace SolvePlay {

enum class KeyAction {
    MoveTab,    // to the next square in reading order
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Pass,       // the box handles the key (a digit, an edit key)
    Swallow,    // the key is dropped
};

// Key codes as the key handler receives them.
inline constexpr char kKeyTab = 9;
inline constexpr char kKeyBackspace = 8;
inline constexpr char kKeyDelete = 127;
inline constexpr char kKeyLeft = 28;
inline constexpr char kKeyRight = 29;
inline constexpr char kKeyUp = 30;
inline constexpr char kKeyDown = 31;

// What the key does, given the caret position and text length of the box.
KeyAction DecideKey(const std::string& key, int caret, int textLength, int zeroIdx);

inline bool IsMove(KeyAction a) {
    return a == KeyAction::MoveTab || a == KeyAction::MoveUp || a == KeyAction::MoveDown ||
           a == KeyAction::MoveLeft || a == KeyAction::MoveRight;
}

// The square a move lands on from (row, col). `emptyCount` is the
// completeness count: while two or more squares are empty only squares
// without an entry qualify. With no qualifying square the start is returned.
std::pair<int, int> MoveTarget(KeyAction move, int row, int col, int emptyCount);

}  // namespace SolvePlay
