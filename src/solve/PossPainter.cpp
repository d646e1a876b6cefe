/*
 * Paints the possibilities panel from a TPuzzle and a State. It fills the background first and
 * stops there unless a square is selected. In keyboard entry it stacks an across block over a down
 * block. In mouse entry it draws the sector diagram with a single block beneath it. Both layouts
 * size rows with RowHeight, switch a list to two columns when rows would be shorter than the text
 * and its first entry is short, then step the font down until the rows fit. DrawBlock draws a
 * block's heading, entries and red frame. PaintDiagram takes its shapes from SectorGeometry.
 */
#include "solve/PossPainter.h"

#include <QString>
#include <algorithm>
#include <vector>

#include "app/Graphics.h"
#include "app/Palette.h"
#include "model/Puzzle.h"
#include "solve/SectorGeometry.h"

namespace PossPainter {

namespace {

using namespace Palette;
constexpr unsigned kUnusable = kGrey;
constexpr unsigned kFrame = kRed;

// One list block: its top y0, a heading, the first n entries with their usable flags, the row
// pitch R, and the baseline offset k0 inside a row. With twoColumns, entry k goes in row k / 2,
// with even k on the left.
struct Block {
    int y0 = 0;
    const std::string* heading = nullptr;
    const std::array<std::string, 21>* entries = nullptr;
    const std::array<bool, 21>* usable = nullptr;
    int n = 0;
    bool twoColumns = false;
    int R = 0;
    int k0 = 0;
    bool mouseFrame = false;  // the mouse entry's frame ends one pixel higher
};

void DrawBlock(Graphics& g, const Block& b)
{
    const int W = g.Width();
    const int TH = g.TextHeight();
    const QString heading = QString::fromStdString(*b.heading);
    g.SetForeColor(kBlack);
    g.DrawString(heading, static_cast<int>((W - g.StringWidth(heading)) / 2.0), b.y0 + TH);
    for (int k = 0; k < b.n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        g.SetForeColor((*b.usable)[i] ? kBlack : kUnusable);
        const QString text = QString::fromStdString((*b.entries)[i]);
        const double w = g.StringWidth(text);
        int row = k;
        int x = 0;
        if (b.twoColumns) {
            row = k / 2;
            const double half = W / 2.0;
            const double x0 = k % 2 == 0 ? 0.0 : half;
            x = static_cast<int>(x0 + (half - w) / 2.0);
        } else {
            x = static_cast<int>((W - w) / 2.0);
        }
        // The baseline sits below the heading (TH + 4), R per row, then k0 plus half the spare R -
        // k0. For example, y0 0, TH 15, R 20, k0 9 and row 2 give 0 + 19 + 40 + 9 + 5.5, which
        // truncates to 73.
        const int y = static_cast<int>(b.y0 + TH + 4 + static_cast<double>(b.R) * row + b.k0 +
                                       (b.R - b.k0) / 2.0);
        g.DrawString(text, x, y);
    }
    // Two columns round the row count up: 5 entries take 3 rows.
    const int rows = b.twoColumns ? (b.n + 1) / 2 : b.n;
    const int bottom = b.y0 + TH + 4 + rows * b.R - (b.mouseFrame ? 1 : 0);
    g.SetForeColor(kFrame);
    g.SetPenWidth(2);
    const int under = b.y0 + TH + 4;
    g.DrawLine(0, b.y0, W, b.y0);
    g.DrawLine(0, b.y0, 0, bottom);
    g.DrawLine(W - 2, b.y0, W - 2, bottom);
    g.DrawLine(0, bottom, W, bottom);
    g.DrawLine(0, under, W, under);
    if (b.twoColumns) {
        // In two columns a divider runs from the heading line down to the bottom at the middle of
        // the panel.
        const int x = 1 + W / 2;
        g.DrawLine(x, under, x, bottom);
    }
}

// Row height: a real quotient truncated, capped; 0 for nothing to divide by.
int RowHeight(int cap, int room, int rows)
{
    // No rows would mean dividing by zero, so the cap is used instead. For example, cap 30, room
    // 100 and rows 8 give min(30, 12) = 12.
    if (rows <= 0)
        return cap;
    return std::min(cap, static_cast<int>(static_cast<double>(room) / rows));
}

// Returns y0 for the list below the diagram.
int PaintDiagram(Graphics& g, const TPuzzle& p, const State& st, int S, int T)
{
    // The diagram is S wide at L = 2u, and the instruction text is centred in an S-wide column at
    // 3u + S. With S = 100, that puts the diagram at x 40 and the text column at x 160.
    const int h = S / 2, u = S / 5;
    g.SetTextSize(st.leftFont);
    g.SetForeColor(kBlack);
    const int L = 2 * u;
    const int TH = g.TextHeight();
    const SectorGeometry::Square sq = SectorGeometry::ForSide(S);
    const SectorGeometry::Ring ring =
        SectorGeometry::RingLabels(sq, TH, g.StringWidth(QStringLiteral("2")),
                                   g.StringWidth(QStringLiteral("3")), g.StringWidth(QStringLiteral("5")));

    g.SetForeColor(kBackground);
    g.FillRect(L, T, S, S);
    std::array<SectorGeometry::Point, 4> poly;
    // Sector i shows digit i % 10, so sector 10 is digit 0. It is filled with kMark when possArr
    // holds that digit. Its label becomes "x" when ZeroIdx is 1.
    for (int i = 1; i <= 10; ++i) {
        const int d = i % 10;
        if (st.possArr[static_cast<std::size_t>(d)]) {
            const int n = SectorGeometry::SectorPolygon(sq, i, poly);
            std::vector<QPoint> points;
            for (int j = 0; j < n; ++j)
                points.emplace_back(L + poly[static_cast<std::size_t>(j)].x, T + poly[static_cast<std::size_t>(j)].y);
            g.SetForeColor(kMark);
            g.FillPolygon(points);
        }
        g.SetForeColor(kBlack);
        const QString label = (p.ZeroIdx == 1 && d == 0) ? QStringLiteral("x") : QString::number(d);
        g.DrawString(label, L + ring.label[static_cast<std::size_t>(i)].x, T + ring.label[static_cast<std::size_t>(i)].y);
    }
    g.SetForeColor(kBlack);
    for (int j = 1; j <= 5; ++j) {
        const auto line = SectorGeometry::DividingLine(sq, j);
        g.DrawLine(L + line[0].x, T + line[0].y, L + line[1].x, T + line[1].y);
    }
    g.DrawRect(L, T, S, S);
    // The centre circle is drawn only when ZeroIdx is 0. It is filled over the sectors and then
    // outlined.
    if (p.ZeroIdx == 0) {
        const int c = SectorGeometry::CircleInset(h);
        const int r = h - c;
        g.SetForeColor(kBackground);
        g.FillOval(L + c, T + c, 2 * r, 2 * r);
        g.SetForeColor(kBlack);
        g.DrawOval(L + c, T + c, 2 * r, 2 * r);
    }

    g.SetForeColor(kBlack);
    g.SetTextSize(st.mainFont);
    const int A = g.TextAscent();
    const int lineTH = g.TextHeight();
    // The space left after three lines is split into four equal gaps above, between and below
    // them. With S 100 and a line height of 20, each gap is 10.
    const int gap = (S - 3 * lineTH) / 4;
    const int column = 3 * u + S;
    const QString lines[3] = {QStringLiteral("Reclick"), QStringLiteral("total to"), QStringLiteral("apply")};
    for (int i = 0; i < 3; ++i) {
        const int x = static_cast<int>(column + (S - g.StringWidth(lines[i])) / 2.0);
        g.DrawString(lines[i], x, T + (i + 1) * gap + A + i * lineTH);
    }
    // The list starts below the diagram plus T above and below it.
    return S + 2 * T;
}

}  // namespace

int ListLength(const std::array<std::string, 21>& list)
{
    int n = 0;
    while (n < static_cast<int>(list.size()) && !list[static_cast<std::size_t>(n)].empty())
        ++n;
    return n;
}

void Paint(Graphics& g, const TPuzzle& p, const State& st)
{
    const int W = g.Width(), H = g.Height();
    g.SetForeColor(kBackground);
    g.FillRect(0, 0, W, H);
    g.SetTextSize(st.possFont);
    if (st.selectedRow < 0)
        return;

    // No row is taller than two text heights at the list font.
    const int cap = 2 * g.TextHeight();
    const int S = W / 3;
    const int T = 10;
    int y0 = 0;

    if (!st.keyboardMode)
        y0 = PaintDiagram(g, p, st, S, T);

    g.SetTextSize(st.possFont);
    // This is the ascent minus the descent (2A - TH), used as the baseline offset inside a row.
    const int k0 = g.TextHeight() - 2 * (g.TextHeight() - g.TextAscent());

    if (st.keyboardMode) {
        const int countA = ListLength(p.PossStrsA), countD = ListLength(p.PossStrsD);
        if (countA + countD == 0)
            return;  // nothing to list
        // nA and nD hold each count minus one, so nA + nD + 2 below is the total number of rows.
        int nA = countA - 1, nD = countD - 1;
        int TH = g.TextHeight();
        int R = RowHeight(cap, H - 3 * TH - 10, nA + nD + 2);
        bool twoA = false, twoD = false;
        if (R < TH) {
            // Only a list whose first entry is at most 11 characters goes to two columns; its row
            // count is halved rounding up. For example, 5 entries give nA = (4 + 2) / 2 - 1 = 2,
            // which means 3 rows.
            if (countA > 0 && p.PossStrsA[0].size() <= 11) {
                twoA = true;
                nA = (nA + 2) / 2 - 1;
            }
            if (countD > 0 && p.PossStrsD[0].size() <= 11) {
                twoD = true;
                nD = (nD + 2) / 2 - 1;
            }
        }
        // The font steps down while the rows, headings and margins would not fit. It stops once
        // the size drops below 4.
        while (TH * (nA + nD + 4) >= H - TH && g.TextSize() >= 4) {
            g.SetTextSize(g.TextSize() - 1);
            TH = g.TextHeight();
        }
        R = RowHeight(cap, H - 3 * TH - 10, nA + nD + 2);

        Block a{TH / 2, &st.headerA, &p.PossStrsA, &p.UsePossStrsA, countA, twoA, R, k0, false};
        // The down block begins under the across block's heading and its nA + 1 rows.
        Block d{2 * TH + 4 + R * (nA + 1), &st.headerD, &p.PossStrsD, &p.UsePossStrsD, countD, twoD, R, k0, false};
        if (countA > 0)
            DrawBlock(g, a);
        if (countD > 0)
            DrawBlock(g, d);
        return;
    }

    Block b;
    b.y0 = y0;
    b.k0 = k0;
    b.mouseFrame = true;
    // When both headers are set, the across list is shown.
    if (!st.headerA.empty()) {
        b.heading = &st.headerA;
        b.entries = &p.PossStrsA;
        b.usable = &p.UsePossStrsA;
    } else if (!st.headerD.empty()) {
        b.heading = &st.headerD;
        b.entries = &p.PossStrsD;
        b.usable = &p.UsePossStrsD;
    } else {
        return;  // no total selected: no list
    }
    b.n = ListLength(*b.entries);
    if (b.n == 0)
        return;
    int TH = g.TextHeight();
    const int L0 = static_cast<int>((*b.entries)[0].size());
    int R = RowHeight(cap, H - TH - 4 - y0, b.n);
    int m = b.n;
    // Mouse entry splits into two columns once rows drop below TH + 1, provided the first entry is
    // at most 11 characters.
    if (R < TH + 1 && L0 <= 11) {
        b.twoColumns = true;
        m = (b.n + 1) / 2;
    }
    while (TH * m >= H - y0 - TH && g.TextSize() >= 4) {
        g.SetTextSize(g.TextSize() - 1);
        TH = g.TextHeight();
    }
    // The pitch is recomputed with the final text height and row count.
    b.R = RowHeight(cap, H - TH - 4 - y0, m);
    DrawBlock(g, b);
}

}  // namespace PossPainter
