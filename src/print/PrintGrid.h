#pragma once
// One puzzle drawn on a printed page: the squares in white or the darkness
// ink, the diagonal and the totals of every total square, an optional digit
// in every white square, the grid lines and the frame. The caller chooses
// where the grid stands and how large its squares are.
#include <cstdint>
#include <functional>
#include <string>

#include "model/Puzzle.h"
#include "print/PrintSurface.h"

namespace PrintGrid {

// Inks of the black squares by the darkness setting: 0 darkest, 1 dark,
// anything else light grey.
unsigned InkFor(int darkness);
// Colour of the diagonal and the totals on a black square: black on the light
// ink, white on the two dark ones.
unsigned MarkColorFor(unsigned ink);

// Lowers the surface's text size from `start` until `fits` holds, but never
// below 1. True when the text fits at the size it stopped at; on a square or
// page too small even for size 1 the caller draws nothing.
bool FitTextSize(PrintSurface& s, int start, const std::function<bool()>& fits);

// Where the down totals stand: one unit higher in a batch when half - TH is odd.
enum class DownPlacement { Batch, Single };

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Text positions (x, baseline) inside the square whose top-left corner is
// (x, y); half is half the square's side, th the text height, width the text's.
Point AcrossTotalAt(int x, int y, int half, int th, double width);
Point DownTotalAt(int x, int y, int half, int th, double width, DownPlacement placement);
// A digit centred in a square of side s; ta the text ascent.
Point DigitAt(int x, int y, int s, int th, int ta, double width);

// Where and how large the grid is drawn: top-left corner, square side, rows
// and columns counting the border.
struct Placement {
    int x0 = 0, y0 = 0, side = 0, rows = 0, cols = 0;
};

// The puzzle: black squares, and at black squares the totals (0 none), at
// white squares in `across` the solution digit.
struct Squares {
    const TSquares25<bool>& black;
    const TSquares<std::int8_t>& across;
    const TSquares<std::int8_t>& down;
};

// Digits written into the white squares; a negative value leaves the square
// empty. The text size is fitted from startSize.
struct DigitLayer {
    const TSquares<std::int8_t>& digits;
    int startSize = 20;
};

// Draws the grid; leaves the colour black. Rows and columns beyond the square
// arrays are not drawn.
void DrawPrintGrid(PrintSurface& s, const Placement& at, const Squares& puzzle, unsigned ink,
                   const DigitLayer* digits, DownPlacement placement);

}  // namespace PrintGrid
