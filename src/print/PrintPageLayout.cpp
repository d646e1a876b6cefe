/*
 * Computes page geometry as integer arithmetic with truncation. It covers the fixed batch shapes,
 * the footer and heading words, and the corners and square sides for batch pages and for the
 * current puzzle's page. No text is measured here; callers pass in text heights or bands.
 */
#include "print/PrintPageLayout.h"

#include <algorithm>

namespace PrintPage {

namespace {
int Trunc(double v) { return static_cast<int>(v); }
}  // namespace

BatchSize BatchSizeFor(int sizeIndex) {
    switch (std::clamp(sizeIndex, 0, 2)) {
        // Fields in order are lastRow, lastCol, perPage, across, down. Size 0 gives 8 x 10 grids,
        // six per page, two across and three down.
        case 0: return {7, 9, 6, 2, 3};
        case 1: return {11, 11, 4, 2, 2};
        default: return {11, 19, 2, 1, 2};
    }
}

std::string DifficultyWord(int difficulty) {
    switch (difficulty) {
        case 0: return "Easy";
        case 1: return "Medium";
        case 2: return "Hard";
        case 3: return "Advanced";
        default: return "Killer";
    }
}

std::string FooterText(int difficulty) {
    return DifficultyWord(difficulty) + " Kakuro puzzles created by Corvane - " + kWebAddress;
}

std::string HeadingText(int difficulty) {
    if (difficulty == -1) return std::string("Corvane - ") + kWebAddress;
    return DifficultyWord(difficulty) + " Kakuro puzzle created by Corvane - " + kWebAddress;
}

BatchLayout ComputeBatchLayout(int width, int height, const BatchSize& size, int band) {
    BatchLayout L;
    const int A = size.across, D = size.down;
    const int R = size.lastRow + 1, C = size.lastCol + 1;
    const int W = width, H = height, B = band;
    L.margin = Trunc(W / 100.0);
    const int M = L.margin;
    // The width decides first: A grids of C squares plus A + 1 margins. Example: width 600 at size
    // 1 gives M 6 and side (600 - 18) / 24 = 24.
    L.side = Trunc((W - (A + 1) * M) / static_cast<double>(A * C));
    // If squares of that side overflow the height including the band, the side is recomputed from
    // the height instead.
    if (H < L.side * R * D + (D + 2) * M + B) {
        L.heightDecides = true;
        L.side = Trunc((H - (D + 2) * M - B) / static_cast<double>(D * R));
    }
    const int S = L.side;
    // The gaps share out all leftover space evenly, so they can be larger than the margin used for
    // sizing.
    L.gapX = Trunc((W - S * A * C) / static_cast<double>(A + 1));
    L.gapY = Trunc((H - S * D * R - B) / static_cast<double>(D + 1));
    for (int p = 0; p < size.perPage && p < 6; ++p) {
        const int k = p % A, j = p / A;
        L.corners[p] = {L.gapX + k * (L.gapX + C * S), L.gapY + j * (L.gapY + R * S)};
    }
    L.footerBaseline = H - L.gapY;
    return L;
}

SingleLayout ComputeSingleLayout(int width, int height, int rows, int cols, int th, bool zeros) {
    SingleLayout L;
    const int W = width, H = height, R = std::max(1, rows), C = std::max(1, cols);
    // A third text line is reserved when zeros are allowed.
    L.top = zeros ? 3 * th : 2 * th;
    L.side1 = Trunc(W / static_cast<double>(C));
    const double maxHeight = (3 * H) / 5.0;
    // The puzzle grid takes at most three fifths of the page height.
    if (L.side1 * R > maxHeight) L.side1 = Trunc(maxHeight / R);
    L.y1 = L.top;
    L.x1 = Trunc((W - L.side1 * C) / 2.0);
    L.y2 = L.top + (R + 1) * L.side1;
    // The solution grid starts one square below the puzzle grid and gets the largest side that
    // fits both the width and the remaining height. A side of zero or less leaves it undrawn by
    // DrawPrintGrid.
    L.side2 = std::min(Trunc(W / static_cast<double>(C)), Trunc((H - L.y2) / static_cast<double>(R)));
    L.x2 = Trunc((W - L.side2 * C) / 2.0);
    return L;
}

}  // namespace PrintPage
