#pragma once
// A small puzzle for the tests that need a current puzzle: made from its
// solution, without entries, on a clock that is not stopped.
#include <string>

#include "model/Puzzle.h"

// A 7 x 7 puzzle (rows and columns counting the border), large enough for
// the Solve tab.
inline constexpr const char* kSevenBySevenSolution = "496xxx871x1218xx5372xx4723x564xxx381";

// `solution` holds the playing area row by row, 'x' for a black square;
// rows and cols count the border.
inline void UseSolutionPuzzle(const std::string& solution, int rows, int cols, int difficulty, int zeroIdx,
                              bool useTimer, int timeUsed) {
    Puzzle.GetManual(solution, rows, cols);
    Puzzle.nRows = rows;
    Puzzle.nCols = cols;
    Puzzle.Difficulty = difficulty;
    Puzzle.ZeroIdx = zeroIdx;
    Puzzle.UseTimer = useTimer;
    Puzzle.TimerStopped = false;
    Puzzle.TimeUsed = timeUsed;
}
