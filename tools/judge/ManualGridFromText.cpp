#include "judge/ManualGridFromText.h"

#include "model/Preferences.h"
#include "model/Puzzle.h"

bool ManualGridFromText(const GridText::GridPuzzle& p, Solver::ManualGrid& g, std::string& error) {
    g = Solver::ManualGrid{};
    g.nRows = p.rows;
    g.nCols = p.cols;
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            const GridText::Cell& cell = p.At(r, c);
            g.Black[r][c] = cell.black;
            g.Across[r][c] = -1;
            g.Down[r][c] = -1;
            if (!cell.black) continue;
            const bool rightWhite = c + 1 < p.cols && !p.At(r, c + 1).black;
            const bool belowWhite = r + 1 < p.rows && !p.At(r + 1, c).black;
            if (rightWhite && cell.across > 0) g.Across[r][c] = static_cast<std::int8_t>(cell.across);
            if (belowWhite && cell.down > 0) g.Down[r][c] = static_cast<std::int8_t>(cell.down);
        }
    }
    // Run lengths, counted from the far end of every line.
    for (int r = 0; r < p.rows; ++r) {
        int count = 0;
        for (int c = p.cols - 1; c >= 0; --c) {
            if (g.Black[r][c]) {
                g.SeqAcross[r][c] = static_cast<std::int8_t>(count);
                count = 0;
            } else {
                ++count;
            }
        }
    }
    for (int c = 0; c < p.cols; ++c) {
        int count = 0;
        for (int r = p.rows - 1; r >= 0; --r) {
            if (g.Black[r][c]) {
                g.SeqDown[r][c] = static_cast<std::int8_t>(count);
                count = 0;
            } else {
                ++count;
            }
        }
    }
    // Every run start needs a total before the solver is asked.
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            if (!g.Black[r][c]) continue;
            if (c + 1 < p.cols && !g.Black[r][c + 1] && g.Across[r][c] <= 0) {
                error = "missing across total at " + std::to_string(r) + "," + std::to_string(c);
                return false;
            }
            if (r + 1 < p.rows && !g.Black[r + 1][c] && g.Down[r][c] <= 0) {
                error = "missing down total at " + std::to_string(r) + "," + std::to_string(c);
                return false;
            }
        }
    }
    return true;
}

void InstallManualGrid(const Solver::ManualGrid& g, bool zeros) {
    Preferences.ManualnRows = g.nRows;
    Preferences.ManualnCols = g.nCols;
    Preferences.ManualZeros = zeros;
    Puzzle.ManualBlack = g.Black;
    Puzzle.ManualAcross = g.Across;
    Puzzle.ManualDown = g.Down;
    Puzzle.ManualSeqAcross = g.SeqAcross;
    Puzzle.ManualSeqDown = g.SeqDown;
}
