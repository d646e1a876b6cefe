/*
 * Draws one puzzle grid in layers on a print surface. It first fills every square white or in the
 * ink, then draws the diagonals and totals on black squares in the mark colour. Next come the
 * optional digits in white squares, and last the grid lines and an outer frame. Text sizes are
 * fitted downward by FitTextSize, which leaves the surface at the last size tried. The position
 * helpers turn a square's corner, half side and measured text into integer baseline points,
 * truncating toward zero.
 */
#include "print/PrintGrid.h"

#include <algorithm>

namespace PrintGrid {

namespace {
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kLightInk = 0xB3B3B3;

int Trunc(double v) { return static_cast<int>(v); }
}  // namespace

unsigned InkFor(int darkness) {
    if (darkness == 0) return 0x333333;
    if (darkness == 1) return 0x666666;
    return kLightInk;
}

// Compared with the exact light-ink value, so any other ink, including colours not produced by
// InkFor, gets white marks.
unsigned MarkColorFor(unsigned ink) { return ink == kLightInk ? kBlack : kWhite; }

bool FitTextSize(PrintSurface& s, int start, const std::function<bool()>& fits) {
    int size = std::max(1, start);
    s.SetTextSize(size);
    // Example: with start 20 and text that first fits at 14, sizes 20 down to 14 are tried and the
    // surface stays at 14. If text still fails at size 1, the function returns false with size 1
    // set.
    while (!fits()) {
        if (size <= 1) return false;
        s.SetTextSize(--size);
    }
    return true;
}

Point AcrossTotalAt(int x, int y, int half, int th, double width) {
    // The across total stands in the upper-right half. For half 20, th 10 and width 12 at corner
    // (0, 0), it lands at (24, 14).
    return {Trunc((x + half) + (half - width) / 2.0), Trunc((y + th) + (half - 1 - th) / 2.0)};
}

Point DownTotalAt(int x, int y, int half, int th, double width, DownPlacement placement) {
    const int left = Trunc(x + (half - width) / 2.0 + 1);
    // With half 20 and th 11, a batch gives 30 + 4.5 → 34 and a single page gives 31 + 4 → 35.
    // With th 10, both give 34.
    if (placement == DownPlacement::Batch) return {left, Trunc((y + half + th - 1) + (half - th) / 2.0)};
    return {left, Trunc((y + half + th) + (half - 1 - th) / 2.0)};
}

Point DigitAt(int x, int y, int s, int th, int ta, double width) {
    // Example: s 30, th 20 and ta 16 give a baseline at y + 21.
    return {Trunc(x + (s - width) / 2.0), Trunc((y + ta) + (s - th) / 2.0)};
}

void DrawPrintGrid(PrintSurface& s, const Placement& at, const Squares& puzzle, unsigned ink,
                   const DigitLayer* digits, DownPlacement placement) {
    const int S = at.side;
    // Clamped to kMaxGrid so indexing stays inside the square arrays; negative counts draw
    // nothing.
    const int R = std::clamp(at.rows, 0, kMaxGrid);
    const int C = std::clamp(at.cols, 0, kMaxGrid);
    if (S <= 0 || R == 0 || C == 0) return;
    // Truncated, so S 25 gives half 12.
    const int half = Trunc(S / 2.0);
    auto forEachSquare = [&](auto&& f) {
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c) f(r, c, at.x0 + c * S, at.y0 + r * S);
    };

    forEachSquare([&](int r, int c, int x, int y) {
        s.SetColor(puzzle.black[r][c] ? ink : kWhite);
        s.FillRect(x, y, S, S);
    });

    // Totals must fit half a square less one unit, measured on two digits.
    const bool totalsFit = FitTextSize(s, 20, [&] {
        return s.TextHeight() < half - 1 && s.StringWidth("33") < half - 1;
    });
    const int th = s.TextHeight();
    const unsigned mark = MarkColorFor(ink);
    forEachSquare([&](int r, int c, int x, int y) {
        if (!puzzle.black[r][c]) return;
        const int across = puzzle.across[r][c];
        const int down = puzzle.down[r][c];
        s.SetColor(mark);
        // Only squares with a total get the diagonal; a plain black square stays unmarked.
        if (across + down > 0) s.DrawLine(x, y, x + S, y + S);
        // When totals cannot fit, the diagonals are still drawn but no numbers are.
        if (!totalsFit) return;
        if (across > 0) {
            const std::string t = std::to_string(across);
            const Point p = AcrossTotalAt(x, y, half, th, s.StringWidth(t));
            s.DrawString(t, p.x, p.y);
        }
        if (down > 0) {
            const std::string t = std::to_string(down);
            const Point p = DownTotalAt(x, y, half, th, s.StringWidth(t), placement);
            s.DrawString(t, p.x, p.y);
        }
    });

    if (digits) {
        const bool digitsFit = FitTextSize(s, digits->startSize, [&] {
            // Measured on " 8 ", so a digit must fit with a space on each side.
            return s.TextHeight() < S && s.StringWidth(" 8 ") < S;
        });
        s.SetColor(kBlack);
        if (digitsFit) {
            const int dth = s.TextHeight();
            const int ta = s.TextAscent();
            forEachSquare([&](int r, int c, int x, int y) {
                if (puzzle.black[r][c] || digits->digits[r][c] < 0) return;
                const std::string t = std::to_string(digits->digits[r][c]);
                const Point p = DigitAt(x, y, S, dth, ta, s.StringWidth(t));
                s.DrawString(t, p.x, p.y);
            });
        }
    }

    s.SetColor(kBlack);
    // Each square draws all four of its sides, so every shared edge is drawn twice.
    forEachSquare([&](int, int, int x, int y) {
        s.DrawLine(x, y, x + S, y);
        s.DrawLine(x, y + S, x + S, y + S);
        s.DrawLine(x, y, x, y + S);
        s.DrawLine(x + S, y, x + S, y + S);
    });
    // Width C * S + 1: on a surface whose outline covers x .. x + w - 1, as PainterSurface's does,
    // the frame then meets the last grid line at x0 + C * S.
    s.DrawRect(at.x0, at.y0, C * S + 1, R * S + 1);
}

}  // namespace PrintGrid
