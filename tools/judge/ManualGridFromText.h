#pragma once
// Turns a grid-text puzzle into the manual-input grid, as the Manual input
// tab prepares it before asking the solver: totals tidied to -1 where no run
// starts, run lengths counted at black squares.
#include <string>

#include "common/GridText.h"
#include "solver/Solver.h"

// False, with the reason, when a run has no total.
bool ManualGridFromText(const GridText::GridPuzzle& p, Solver::ManualGrid& g, std::string& error);
// Installs the grid as the program's manual-input grid (Puzzle.Manual...,
// Preferences.ManualnRows/ManualnCols, Preferences.ManualZeros).
void InstallManualGrid(const Solver::ManualGrid& g, bool zeros);
