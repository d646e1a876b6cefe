/*
 * Draws one black square's diagonal and its across and down totals, placing each total in the
 * middle of its half-square so that every caller lays them out the same way.
 */
#include "solve/GridSquares.h"

#include "app/Graphics.h"

namespace GridSquares {

void DrawTotals(Graphics& g, const TPuzzle& p, int r, int c, int x0, int y0, int s, int halfFont)
{
    const int h = s / 2;
    const int across = p.Across[r][c], down = p.Down[r][c];
    if (across + down > 0)
        g.DrawLine(x0, y0, x0 + s, y0 + s);
    g.SetTextSize(halfFont);
    const int t = g.TextHeight();
    if (across > 0) {
        const QString text = QString::number(across);
        // The across total is centred in the right half, from x0 + h to x0 + s, with its baseline
        // one text height down plus half the room left over. For example, s = 40, h = 20, t = 12
        // and a 10-pixel-wide total give x = x0 + 25 and y = y0 + 16.
        g.DrawString(text, static_cast<int>(x0 + h + (h - g.StringWidth(text)) / 2.0),
                     static_cast<int>(y0 + t + (h - t) / 2.0));
    }
    if (down > 0) {
        const QString text = QString::number(down);
        g.DrawString(text, static_cast<int>(x0 + 1 + (h - g.StringWidth(text)) / 2.0),
                     static_cast<int>(y0 + h + t - 2 + (h - t) / 2.0));
    }
}

}  // namespace GridSquares
