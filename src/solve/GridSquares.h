#pragma once
// Pieces of grid drawing shared by the grid painter and the grid picture.
#include "model/Puzzle.h"

class Graphics;

namespace GridSquares {

// Diagonal (when the square has a total) and the totals of black square
// (r, c) at (x0, y0), side s, in the surface's current colour, totals at text
// size halfFont: across in the upper-right half, down in the lower-left half.
void DrawTotals(Graphics& g, const TPuzzle& p, int r, int c, int x0, int y0, int s, int halfFont);

}  // namespace GridSquares
