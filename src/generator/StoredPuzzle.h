#pragma once
// Stored Killer puzzles: the compact notation they are kept in, and the reader
// that gives one out as a finished puzzle of the working grid.
//
// Notation: one character per interior square (rows 1.., columns 1.., row
// after row): "x" black, a digit for a white square and its solution, and the
// letters A..H, J..N, P for runs of 2..15 black squares (I and O unused); a
// letter's run may go on into the next row.
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/GeneratorRecords.h"

namespace KakuroCreate {

// Number of black squares a notation character stands for; 0 for a digit and
// for any character outside the notation.
int StoredBlackRun(char ch);

// One character per interior square ("x" or a digit), exactly `lastRow` x
// `lastCol` of them, as the reader sees the text: letters expanded, and every
// square that the text does not reach black, like a character outside the
// notation. Surplus characters are dropped.
std::string ExpandStoredPuzzle(std::string_view text, int lastRow, int lastCol);

// The inverse: `squares` holds one "x" or digit per interior square. Black runs
// become letters, and up to 20 black squares at the end are left off (the
// reader supplies them).
std::string CompressStoredPuzzle(std::string_view squares);

// The size class of a grid of rows x cols squares counting the border, or -1
// for a size that has no stored puzzles (the store covers 8 x 8 .. 8 x 14,
// 10 x 10 .. 10 x 16, 12 x 12 .. 12 x 20 and 14 x 14 .. 14 x 20 in steps of two).
int KillerSizeClass(int rows, int cols);

inline constexpr int kStoredPerClass = 250;

// Gives out the next stored Killer puzzle of the request's size and zeros
// setting: picks a free number of `Puzzle.KillerPuzz` from a random start
// (`Preferences.RndNum`), wrapping past 250 and starting the row of used flags
// afresh once all 250 have been given out, marks it in `Preferences.PuzzleUsed`,
// and writes the whole puzzle, solution included, into the request's rectangle
// of `grid`: colours, run totals and lengths at black squares, digits and run
// heads at white squares.
// Returns false, touching nothing, for a size that has no stored puzzles.
bool GetNewPuzzle(TPuzzleInfo info, TKakuroGrid& grid);

// Writes the puzzle of `squares` (ExpandStoredPuzzle's form) into the
// rectangle rows 0..lastRow, columns 0..lastCol of `grid`, as GetNewPuzzle does.
void WriteStoredPuzzle(std::string_view squares, int lastRow, int lastCol, TKakuroGrid& grid);

}  // namespace KakuroCreate
