/*
 * Draws the Solve grid onto a Graphics that covers the canvas. It paints the background and frame
 * first, then either the paused notice alone or, in order, the squares, the grid lines, the
 * selected run's red outline and the check frames. The square side is the canvas width divided by
 * the column count. Keyboard mode paints each square directly. Mouse mode fills the pencil-mark
 * sectors, lays the prebuilt grid picture over them, then paints the entries on top. The puzzle
 * and state are only read.
 */
#include "solve/GridPainter.h"

#include <QImage>
#include <algorithm>

#include "app/Graphics.h"
#include "app/Palette.h"
#include "model/Puzzle.h"
#include "solve/GridSquares.h"
#include "solve/SectorGeometry.h"

namespace GridPainter {

namespace {

using namespace Palette;

// Centres text in an s-by-s square: horizontally by its measured width, and vertically by putting
// the baseline at the ascent plus half the spare height. The halves are computed in floating point
// and then truncated.
void DrawCentred(Graphics& g, const QString& text, int x0, int y0, int s)
{
    g.DrawString(text, static_cast<int>(x0 + (s - g.StringWidth(text)) / 2.0),
                 static_cast<int>(y0 + g.TextAscent() + (s - g.TextHeight()) / 2.0));
}

// Keyboard mode paints every square, including border row and column 0.
void PaintKeyboardSquares(Graphics& g, const TPuzzle& p, const State& st, int nRows, int nCols, int s)
{
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            const int x0 = c * s, y0 = r * s;
            if (p.Black[r][c]) {
                g.SetForeColor(kBlack);
                g.FillRect(x0, y0, s, s);
                g.SetForeColor(kWhite);
                GridSquares::DrawTotals(g, p, r, c, x0, y0, s, st.halfFont);
            } else if (r == st.selectedRow && c == st.selectedCol) {
                // The typing box floats over this square and shows its text.
                g.SetForeColor(st.typingBoxColour);
                // Only the colour is filled and no text is drawn, so the typing box's own text is
                // not doubled underneath it.
                g.FillRect(x0, y0, s, s);
            } else {
                g.SetForeColor(kBlack);
                QString text;
                const std::string& typed = p.NumStr[r][c];
                // An entry takes precedence over typed text and is drawn at the full size; typed
                // text gets a size chosen by its length.
                if (p.Large[r][c] >= 0) {
                    text = QString::number(p.Large[r][c]);
                    g.SetTextSize(st.fullFont);
                } else if (!typed.empty()) {
                    text = QString::fromStdString(typed);
                    // Longer texts only come from damaged files: the smallest size.
                    const std::size_t len = std::min<std::size_t>(typed.size(), 10);
                    // numFont holds 11 sizes, indexed by text length 0..10.
                    g.SetTextSize(st.numFont[len]);
                }
                if (!text.isEmpty()) {
                    g.SetTextFont(QStringLiteral("Times New Roman"));
                    DrawCentred(g, text, x0, y0, s);
                }
                // The font is reset after every white square, whether or not any text was drawn.
                g.SetTextFont(QStringLiteral("System"));
            }
        }
    }
}

void PaintMouseSquares(Graphics& g, const TPuzzle& p, const State& st, int nRows, int nCols, int s)
{
    const SectorGeometry::Square sq = SectorGeometry::ForSide(s);
    std::array<SectorGeometry::Point, 4> poly;
    for (int r = 1; r < nRows; ++r) {
        for (int c = 1; c < nCols; ++c) {
            // Border squares and filled squares get no mark sectors.
            if (p.Black[r][c] || p.Large[r][c] >= 0)
                continue;
            const int x0 = c * s, y0 = r * s;
            g.SetForeColor(kMark);
            // Sector k stands for digit k % 10, so k = 10 draws the mark for digit 0.
            for (int k = 1; k <= 10; ++k) {
                if (!p.Small[r][c][static_cast<std::size_t>(k % 10)])
                    continue;
                const int n = SectorGeometry::SectorPolygon(sq, k, poly);
                std::vector<QPoint> points;
                for (int i = 0; i < n; ++i)
                    points.emplace_back(x0 + poly[static_cast<std::size_t>(i)].x,
                                        y0 + poly[static_cast<std::size_t>(i)].y);
                // A new point list is built for each sector from the first n of the four polygon
                // points.
                g.FillPolygon(points);
            }
            g.SetForeColor(kBlack);
            // Five dividing lines are drawn over the marks of every empty white square.
            for (int j = 1; j <= 5; ++j) {
                const auto line = SectorGeometry::DividingLine(sq, j);
                g.DrawLine(x0 + line[0].x, y0 + line[0].y, x0 + line[1].x, y0 + line[1].y);
            }
        }
    }
    // The picture goes on after the marks and before the entries, so entries are painted over it.
    if (st.gridPicture != nullptr)
        g.DrawPicture(*st.gridPicture, 0, 0);
    g.SetTextSize(st.fullFont);
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            // Second pass: each filled square gets a background fill over the picture and then its
            // digit.
            if (p.Black[r][c] || p.Large[r][c] < 0)
                continue;
            const int x0 = c * s, y0 = r * s;
            g.SetForeColor(kBackground);
            g.FillRect(x0, y0, s, s);
            g.SetForeColor(kBlack);
            DrawCentred(g, QString::number(p.Large[r][c]), x0, y0, s);
        }
    }
}

// Each edge is white when the square across it is black; inner edges are
// drawn twice and the later one wins.
void PaintGridLines(Graphics& g, const TPuzzle& p, int nRows, int nCols, int s)
{
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            const int x0 = c * s, y0 = r * s;
            // Example: with a black square above (r, c), the top edge turns white; edges on the
            // outer rows have no neighbour there and stay black.
            g.SetForeColor(r > 0 && p.Black[r - 1][c] ? kWhite : kBlack);
            g.DrawLine(x0, y0, x0 + s, y0);
            g.SetForeColor(r < nRows - 1 && p.Black[r + 1][c] ? kWhite : kBlack);
            g.DrawLine(x0, y0 + s, x0 + s, y0 + s);
            g.SetForeColor(c > 0 && p.Black[r][c - 1] ? kWhite : kBlack);
            g.DrawLine(x0, y0, x0, y0 + s);
            g.SetForeColor(c < nCols - 1 && p.Black[r][c + 1] ? kWhite : kBlack);
            g.DrawLine(x0 + s, y0, x0 + s, y0 + s);
        }
    }
}

void PaintRunOutline(Graphics& g, const TPuzzle& p, const State& st, int nRows, int nCols, int s)
{
    const int r = st.selectedRow, c = st.selectedCol;
    // The run length is taken from SeqAcross or SeqDown at the head; a selection outside the grid
    // draws nothing.
    if (r < 0 || r >= nRows || c < 0 || c >= nCols)
        return;
    g.SetForeColor(kRed);
    // The pen width stays set after the outline; Paint sets it to 4 straight after.
    g.SetPenWidth(kRunOutlinePen);
    const int n = st.selectedAcross ? p.SeqAcross[r][c] : p.SeqDown[r][c];
    for (const Line& l : RunOutline(r, c, st.selectedAcross, n, s))
        g.DrawLine(l.x1, l.y1, l.x2, l.y2);
}

void PaintCheckFrames(Graphics& g, const TPuzzle& p, int nRows, int nCols, int s)
{
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            if (p.Black[r][c])
                continue;
            const int solution = p.Across[r][c];
            // A solution outside 0..9 never turns a set of marks green.
            const bool solutionIsDigit = solution >= 0 && solution <= 9;
            unsigned colour = kBlack;
            // An entry is framed green when it equals the solution and red otherwise. Without an
            // entry, a square with any mark set is green when the solution's digit is marked and
            // red otherwise. A square with neither gets no frame.
            if (p.Large[r][c] >= 0) {
                colour = p.Large[r][c] == solution ? kGreen : kRed;
            } else {
                const auto& marks = p.Small[r][c];
                if (std::find(marks.begin(), marks.end(), true) != marks.end())
                    colour = solutionIsDigit && marks[static_cast<std::size_t>(solution)] ? kGreen : kRed;
            }
            if (colour != kBlack) {
                g.SetForeColor(colour);
                // The frame is drawn one pixel inside the square's top-left corner.
                g.DrawRect(c * s + 1, r * s + 1, s - 1, s - 1);
            }
        }
    }
}

}  // namespace

std::array<Line, 4> RunOutline(int r, int c, bool across, int n, int s)
{
    // Across: the top and bottom lines run to 2 pixels short of the square after the run. For
    // example, c = 2, n = 3 and s = 40 give right = (2+1+3)*40 - 2 = 238. The third line is the
    // diagonal of the head square.
    if (across) {
        const int right = (c + 1 + n) * s - 2;
        return {{{c * s, r * s, right, r * s},
                 {(c + 1) * s, (r + 1) * s - 1, right, (r + 1) * s - 1},
                 {c * s, r * s, (c + 1) * s, (r + 1) * s - 1},
                 {right, r * s, right, (r + 1) * s - 1}}};
    }
    // Down: the side lines run to (r+1+n)*s - 1. For example, r = 1, n = 2 and s = 30 give bottom
    // = 119. The head square's diagonal is again the third line.
    const int bottom = (r + 1 + n) * s - 1;
    return {{{c * s, r * s, c * s, bottom},
             {(c + 1) * s, (r + 1) * s, (c + 1) * s, bottom},
             {c * s, r * s, (c + 1) * s, (r + 1) * s},
             {c * s, bottom, (c + 1) * s, bottom}}};
}

Box RunOutlineBounds(int headRow, int headCol, bool across, int length, int s)
{
    const auto lines = RunOutline(headRow, headCol, across, length, s);
    // Starts from the first endpoint and widens the box over all eight endpoints.
    int left = lines[0].x1, top = lines[0].y1, right = left, bottom = top;
    for (const Line& l : lines) {
        left = std::min({left, l.x1, l.x2});
        top = std::min({top, l.y1, l.y2});
        right = std::max({right, l.x1, l.x2});
        bottom = std::max({bottom, l.y1, l.y2});
    }
    // The nib reaches pen - 1 pixels right of and below every point.
    return {left, top, right - left + kRunOutlinePen, bottom - top + kRunOutlinePen};
}

void Paint(Graphics& g, const TPuzzle& p, const State& st)
{
    const int W = g.Width(), H = g.Height();
    g.SetForeColor(kBackground);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(kBlack);
    g.DrawRect(0, 0, W, H);

    // While paused, only the centred notice is drawn and the grid is hidden.
    if (st.paused) {
        g.SetTextSize(st.mainFont);
        const QString text = QStringLiteral("Puzzle Paused");
        g.SetForeColor(kBlack);
        g.DrawString(text, static_cast<int>((W - g.StringWidth(text)) / 2.0),
                     static_cast<int>((H - g.TextHeight()) / 2.0));
        return;
    }

    const int nRows = GridRows(p), nCols = GridCols(p);
    // A grid with no rows or columns leaves only the background and frame.
    if (nRows <= 0 || nCols <= 0)
        return;  // nothing to lay squares on
    // The side is an integer quotient, so any leftover width at the right stays background.
    const int s = W / nCols;

    if (st.keyboardMode)
        PaintKeyboardSquares(g, p, st, nRows, nCols, s);
    else
        PaintMouseSquares(g, p, st, nRows, nCols, s);

    PaintGridLines(g, p, nRows, nCols, s);
    // The frame is redrawn because the square fills and edge lines cover the outer pixels.
    g.SetForeColor(kBlack);
    g.DrawRect(0, 0, W, H);

    // The run outline is drawn only in mouse mode.
    if (!st.keyboardMode && st.selectedRow > -1)
        PaintRunOutline(g, p, st, nRows, nCols, s);
    // Check frames use a 4-pixel pen; the width is set even when check mode is off.
    g.SetPenWidth(4);
    if (st.checkMode)
        PaintCheckFrames(g, p, nRows, nCols, s);
}

// Fills the banner blue, frames it and centres the notice, with the baseline 4 pixels above the
// bottom of a vertically centred text box.
void PaintZerosBanner(Graphics& g, int mainFont)
{
    const int W = g.Width(), H = g.Height();
    g.SetTextSize(mainFont);
    g.SetBold(true);
    g.SetForeColor(0x0071FF);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(kBlack);
    g.DrawRect(0, 0, W, H);
    const QString text = QStringLiteral("Zeros are allowed in this puzzle");
    const int TH = g.TextHeight();
    g.SetForeColor(kWhite);
    g.DrawString(text, static_cast<int>((W - g.StringWidth(text)) / 2.0), (H - TH) / 2 + TH - 4);
}

}  // namespace GridPainter
