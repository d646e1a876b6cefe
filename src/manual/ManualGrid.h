#pragma once
// The manual-input grid between its two steps: the tidy of the totals, the
// run lengths and the untyped run starts that step 2 works on, and the test
// that every total is typed. Standard C++ only: the Manual input tab and
// corvane-judge prepare a grid for the solver through these same functions.
#include <cstdint>

#include "solver/Solver.h"

namespace ManualInput {

// Colours, totals (-1 no run, 0 not typed yet, 1..45 typed) and run lengths
// of the grid, with its size counting the border row and column.
using Grid = Solver::ManualGrid;

// A total of a black square: the across total when `across`, else the down
// total. col -1 means none.
struct Selection {
    int row = -1;
    int col = -1;
    bool across = false;
    bool operator==(const Selection&) const = default;
};

// The program's manual-input grid (Puzzle.Manual..., Preferences.ManualnRows
// and ManualnCols) as a value, and back. Error marks are not part of it.
Grid CurrentGrid();
void StoreGrid(const Grid& g);

// Starts a run in that direction: black, with a white square right of it
// (below it) inside the grid.
bool StartsAcrossRun(const Grid& g, int r, int c);
bool StartsDownRun(const Grid& g, int r, int c);

// Before the grid check of step 2: every total that no run follows becomes -1
// (white squares, and black squares with no white square right of or below
// them, the last column and row included), and so does every untyped total.
// Typed totals on squares that still start a run stay.
void TidyTotals(Grid& g);

// When step 2 begins: the run length of every black square in both
// directions, and 0 (to be typed) for every untyped total at a run start.
// Returns the first down total in reading order, the one step 2 selects.
Selection NumberRuns(Grid& g);

// Every total at a run start is typed (no 0 left).
bool TotalsComplete(const Grid& g);

// The first total still to be typed in reading order (at each square the
// across total before the down total); col -1 when there is none.
Selection FirstUntypedTotal(const Grid& g);

}  // namespace ManualInput
