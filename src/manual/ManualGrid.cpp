#include "manual/ManualGrid.h"

#include <algorithm>

#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace ManualInput {

namespace {

// The size as far as the arrays reach: the grid may come from a file.
int Rows(const Grid& g) { return std::clamp(g.nRows, 0, Solver::kSize); }
int Cols(const Grid& g) { return std::clamp(g.nCols, 0, Solver::kSize); }

}  // namespace

Grid CurrentGrid() { return Grid::FromCurrentManualInput(); }

void StoreGrid(const Grid& g) {
    Preferences.ManualnRows = g.nRows;
    Preferences.ManualnCols = g.nCols;
    Puzzle.ManualBlack = g.Black;
    Puzzle.ManualAcross = g.Across;
    Puzzle.ManualDown = g.Down;
    Puzzle.ManualSeqAcross = g.SeqAcross;
    Puzzle.ManualSeqDown = g.SeqDown;
}

bool StartsAcrossRun(const Grid& g, int r, int c) {
    return g.Black[r][c] && c + 1 < Cols(g) && !g.Black[r][c + 1];
}

bool StartsDownRun(const Grid& g, int r, int c) {
    return g.Black[r][c] && r + 1 < Rows(g) && !g.Black[r + 1][c];
}

void TidyTotals(Grid& g) {
    // A total left on a square that starts no run (the grid shrank, or a
    // square beside it turned black) would reach the solver as a run of no
    // squares, and the user could never select it to type it again.
    for (int r = 0; r < Rows(g); ++r) {
        for (int c = 0; c < Cols(g); ++c) {
            if (!StartsAcrossRun(g, r, c) || g.Across[r][c] <= 0) g.Across[r][c] = -1;
            if (!StartsDownRun(g, r, c) || g.Down[r][c] <= 0) g.Down[r][c] = -1;
        }
    }
}

Selection NumberRuns(Grid& g) {
    const int rows = Rows(g), cols = Cols(g);
    // Run lengths, counted from the far end of every row and column.
    for (const bool across : {true, false}) {
        Solver::Squares<std::int8_t>& seq = across ? g.SeqAcross : g.SeqDown;
        for (int line = 0; line < (across ? rows : cols); ++line) {
            int count = 0;
            for (int k = (across ? cols : rows) - 1; k >= 0; --k) {
                const int r = across ? line : k, c = across ? k : line;
                if (g.Black[r][c]) {
                    seq[r][c] = static_cast<std::int8_t>(count);
                    count = 0;
                } else {
                    ++count;
                }
            }
        }
    }

    Selection first;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!StartsDownRun(g, r, c)) continue;
            if (g.Down[r][c] == -1) g.Down[r][c] = 0;
            if (first.col < 0) first = {r, c, false};
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (StartsAcrossRun(g, r, c) && g.Across[r][c] == -1) g.Across[r][c] = 0;
        }
    }
    return first;
}

Selection FirstUntypedTotal(const Grid& g) {
    for (int r = 0; r < Rows(g); ++r) {
        for (int c = 0; c < Cols(g); ++c) {
            if (!g.Black[r][c]) continue;
            if (g.Across[r][c] == 0) return {r, c, true};
            if (g.Down[r][c] == 0) return {r, c, false};
        }
    }
    return {};
}

bool TotalsComplete(const Grid& g) { return FirstUntypedTotal(g).col < 0; }

}  // namespace ManualInput
