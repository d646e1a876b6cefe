/*
 * Builds the static layer for mouse entry: black squares with their totals, and in every white
 * square the ring of digit labels. When zeros are allowed, each empty square also gets a grey
 * circle. The circle's radius is returned along with the picture. The square side is the width
 * divided by the column count, the same division the painter uses.
 */
#include "solve/GridPicture.h"

#include "app/Graphics.h"
#include "model/Puzzle.h"
#include "solve/GridSquares.h"
#include "solve/SectorGeometry.h"

namespace GridPicture {

Built Build(const TPuzzle& puzzle, int width, int height, int halfFont, int thirdFont)
{
    Built built;
    // The picture is created before the size check, so an empty grid still returns a blank
    // picture.
    built.picture = NewPicture(width, height);  // all pure white, so all transparent
    const int nRows = GridRows(puzzle), nCols = GridCols(puzzle);
    if (nCols <= 0 || width <= 0 || height <= 0)
        return built;
    const int c = width / nCols;
    const SectorGeometry::Square sq = SectorGeometry::ForSide(c);
    const int h = sq.h;

    Graphics g(built.picture, true);
    g.SetTextSize(thirdFont);
    const int th = g.TextHeight();
    const SectorGeometry::Ring ring =
        SectorGeometry::RingLabels(sq, th, g.StringWidth(QStringLiteral("2")),
                                   g.StringWidth(QStringLiteral("3")), g.StringWidth(QStringLiteral("5")));
    // The circle's bounding box starts d pixels into the square and is 2(h - d) wide, giving a
    // radius of h - d.
    const int d = SectorGeometry::CircleInset(h);
    built.circleRadius = h - d;
    // The tenth label reads "0" when zeros are allowed and "x" otherwise.
    const QString tenth = puzzle.ZeroIdx == 0 ? QStringLiteral("0") : QStringLiteral("x");

    for (int r = 0; r < nRows; ++r) {
        for (int col = 0; col < nCols; ++col) {
            const int x0 = col * c, y0 = r * c;
            if (puzzle.Black[r][col]) {
                g.SetForeColor(0x000000);
                g.FillRect(x0, y0, c, c);
                // Totals use 0xFFFFFE rather than pure white, so they are not taken for the
                // picture's blank pixels.
                g.SetForeColor(0xFFFFFE);
                GridSquares::DrawTotals(g, puzzle, r, col, x0, y0, c, halfFont);
            } else {
                g.SetTextSize(thirdFont);
                g.SetForeColor(0x000000);
                g.DrawString(tenth, x0 + ring.label[10].x, y0 + ring.label[10].y);
                for (int k = 1; k <= 9; ++k)
                    g.DrawString(QString::number(k), x0 + ring.label[static_cast<std::size_t>(k)].x,
                                 y0 + ring.label[static_cast<std::size_t>(k)].y);
                // The circle follows each square's entry at the moment of building, so later
                // entries are not reflected until the picture is built again.
                if (puzzle.Large[r][col] == -1 && puzzle.ZeroIdx == 0) {
                    g.SetForeColor(0xE8E8E8);
                    g.FillOval(x0 + d, y0 + d, 2 * built.circleRadius, 2 * built.circleRadius);
                    g.SetForeColor(0x000000);
                    g.DrawOval(x0 + d, y0 + d, 2 * built.circleRadius, 2 * built.circleRadius);
                }
            }
        }
    }
    return built;
}

}  // namespace GridPicture
