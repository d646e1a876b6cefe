#pragma once
// Helpers shared by the Solve tab's play handlers (clicks, keys, buttons).
#include "solve/UndoHistory.h"

class MainWindow;

namespace SolvePlay {

// Cell size of the Solve grid: the grid canvas's width over the columns.
int CellSize(const MainWindow& w);

// Sizes the typing box for the text it holds: the text size that shows the
// whole text in the box's width, the height for the text's length, centred
// in square row of a grid with cell size s. Its left and width stay.
void FitTypingBox(MainWindow& w, int row, int s);

// The main window's undo snapshots (its SaveIdx numbers them).
UndoHistory& History();

// While set, IncSave pushes nothing: Undo switches the entry mode through the
// mode buttons, whose first selection must not push over the snapshot being
// restored.
extern bool g_holdIncSave;

// The "Undo" button: steps back one snapshot.
void Undo(MainWindow& w);

// Repaint rectangles of a run and of one square, in canvas coordinates.
struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
Rect RunRect(int headRow, int headCol, bool across, int length, int s);
Rect SquareRect(int row, int col, int s);

}  // namespace SolvePlay
