#pragma once
// The count behind the completeness check: how many white squares of the
// current puzzle are still empty, and whether every entry is right. Qt-free.
namespace SolvePlay {

struct FillCount {
    int empty = 0;         // 0, 1, 2, or 3 for "three or more"
    bool allRight = true;  // meaningful only when empty is 0
};

// Scans rows 1.. and columns 1.. in reading order and stops at the third
// empty square. In keyboard entry a square whose typed text is one character
// takes that digit as its entry on the way.
FillCount CountEmptySquares(bool keyboardMode);

}  // namespace SolvePlay
