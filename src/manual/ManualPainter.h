#pragma once
// Paints the manual grid from the grid and the tab's state at each paint;
// it changes nothing. The zeros banner above it is the Solve tab's banner
// (GridPainter::PaintZerosBanner).
#include "manual/ManualGrid.h"

class Graphics;

namespace ManualPainter {

using ManualInput::Selection;

struct State {
    bool step1 = true;
    Selection selection;  // the total typed into in step 2 (col -1: none)
    int halfFont = 3;     // text size of the totals
};

// g covers the whole canvas; the square size comes from its width.
void PaintGrid(Graphics& g, const ManualInput::Grid& grid, const Solver::Squares<bool>& errorMarks,
               const State& state);

}  // namespace ManualPainter
