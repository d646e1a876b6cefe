/*
 * Paints the manual grid canvas in layers: a background fill and border, then the black squares
 * (with their totals in step 2, through PaintTotals), then the four edges of every square and any
 * red error cross, and finally the border again. The square size is the canvas width divided by
 * the clamped column count, so squares start at the top left and any leftover width stays
 * background. PaintTotals splits a black square along its main diagonal: the upper-right triangle
 * holds the across total, the lower-left one the down total. Only the Graphics target is written;
 * the grid and state are only read.
 */
#include "manual/ManualPainter.h"

#include <QString>
#include <algorithm>

#include "app/Graphics.h"
#include "app/Palette.h"

namespace ManualPainter {

namespace {

using namespace Palette;
// Colour of a triangle whose total is 0, which is a total still to be typed.
constexpr unsigned kUntyped = kGrey;

// A total of 0, or the selected total, fills its triangle (red when selected, grey otherwise); a
// total of -1 leaves the square's black fill. Positive totals are drawn at halfFont and centred in
// their half of the square. Example with s 40, so h2 20, text width 10 and T 12: the across text
// starts at x + 25 with its baseline at y + 16.
void PaintTotals(Graphics& g, const ManualInput::Grid& grid, const State& st, int r, int c, int s) {
    const int x = c * s, y = r * s, h2 = s / 2;
    const int across = grid.Across[r][c], down = grid.Down[r][c];
    const Selection& sel = st.selection;
    // A column of -1 means nothing is selected, so no square counts as the selected one.
    const bool here = sel.col >= 0 && sel.row == r && sel.col == c;
    const bool acrossSelected = here && sel.across;
    const bool downSelected = here && !sel.across;

    if (across == 0 || acrossSelected) {
        g.SetForeColor(acrossSelected ? kRed : kUntyped);
        g.FillPolygon(std::vector<int>{x, y, x + s, y, x + s, y + s});
    }
    if (down == 0 || downSelected) {
        g.SetForeColor(downSelected ? kRed : kUntyped);
        g.FillPolygon(std::vector<int>{x, y, x + s, y + s, x, y + s});
    }
    g.SetForeColor(kWhite);
    // The diagonal is skipped only when the two totals sum below zero, as when both are -1.
    if (across + down >= 0) g.DrawLine(x, y, x + s, y + s);
    g.SetTextSize(st.halfFont);
    const int T = g.TextHeight();
    if (across > 0) {
        const QString text = QString::number(across);
        g.DrawString(text, static_cast<int>((x + h2) + (h2 - g.StringWidth(text)) / 2.0),
                     static_cast<int>((y + T) + (h2 - T) / 2.0));
    }
    if (down > 0) {
        const QString text = QString::number(down);
        g.DrawString(text, static_cast<int>((x + 1) + (h2 - g.StringWidth(text)) / 2.0),
                     static_cast<int>((y + h2 + T - 2) + (h2 - T) / 2.0));
    }
}

}  // namespace

void PaintGrid(Graphics& g, const ManualInput::Grid& grid, const Solver::Squares<bool>& errorMarks,
               const State& st) {
    const int W = g.Width(), H = g.Height();
    g.SetPenWidth(1);
    g.SetForeColor(kBackground);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(kBlack);
    g.DrawRect(0, 0, W, H);

    // Clamping keeps every index inside the grid arrays. With zero columns only the background and
    // border are drawn, and the return also avoids dividing by zero.
    const int rows = std::clamp(grid.nRows, 0, Solver::kSize);
    const int cols = std::clamp(grid.nCols, 0, Solver::kSize);
    if (cols == 0) return;
    const int s = W / cols;

    // Black squares are drawn before any edge so that the edges drawn later lie on top of them.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!grid.Black[r][c]) continue;
            g.SetForeColor(kBlack);
            g.FillRect(c * s, r * s, s, s);
            if (!st.step1) PaintTotals(g, grid, st, r, c, s);
        }
    }

    // Every line between two squares is drawn twice; the later square's edge
    // wins. A line next to a total still to be typed stays black in step 2
    // and frames its grey triangle.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int x = c * s, y = r * s;
            const bool topWhite =
                r > 0 && grid.Black[r - 1][c] && (st.step1 || grid.Down[r - 1][c] != 0);
            const bool bottomWhite = r < rows - 1 && grid.Black[r + 1][c];
            const bool leftWhite =
                c > 0 && grid.Black[r][c - 1] && (st.step1 || grid.Across[r][c - 1] != 0);
            const bool rightWhite = c < cols - 1 && grid.Black[r][c + 1];
            g.SetForeColor(topWhite ? kWhite : kBlack);
            g.DrawLine(x, y, x + s, y);
            g.SetForeColor(bottomWhite ? kWhite : kBlack);
            g.DrawLine(x, y + s, x + s, y + s);
            g.SetForeColor(leftWhite ? kWhite : kBlack);
            g.DrawLine(x, y, x, y + s);
            g.SetForeColor(rightWhite ? kWhite : kBlack);
            g.DrawLine(x + s, y, x + s, y + s);

            // The red cross is inset by a sixth of the square on each side. Example with s 36: k
            // is 6, so the first stroke runs from (x+6, y+6) to (x+30, y+30). The pen goes back to
            // width 1 so that later edges stay thin.
            if (errorMarks[r][c]) {
                const int k = s / 6;
                g.SetForeColor(kRed);
                g.SetPenWidth(6);
                g.DrawLine(x + k, y + k, x + s - k, y + s - k);
                g.DrawLine(x + s - k, y + k, x + k, y + s - k);
                g.SetPenWidth(1);
            }
        }
    }
    // The outer edges of the squares overdraw the border, so it is drawn once more to end on top.
    g.SetForeColor(kBlack);
    g.DrawRect(0, 0, W, H);
}

}  // namespace ManualPainter
