#include "judge/ManualGridFromText.h"

#include "manual/ManualGrid.h"
#include "model/Preferences.h"

bool ManualGridFromText(const GridText::GridPuzzle& p, Solver::ManualGrid& g, std::string& error) {
    g = Solver::ManualGrid{};
    g.nRows = p.rows;
    g.nCols = p.cols;
    // The totals as if typed on the Manual input tab (0 = not typed), then
    // the tab's own preparation of step 2.
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            const GridText::Cell& cell = p.At(r, c);
            g.Black[r][c] = cell.black;
            g.Across[r][c] = static_cast<std::int8_t>(cell.black ? cell.across : -1);
            g.Down[r][c] = static_cast<std::int8_t>(cell.black ? cell.down : -1);
        }
    }
    ManualInput::TidyTotals(g);
    ManualInput::NumberRuns(g);
    // Every run start needs a total before the solver is asked.
    const ManualInput::Selection missing = ManualInput::FirstUntypedTotal(g);
    if (missing.col >= 0) {
        error = std::string("missing ") + (missing.across ? "across" : "down") + " total at " +
                std::to_string(missing.row) + "," + std::to_string(missing.col);
        return false;
    }
    return true;
}

void InstallManualGrid(const Solver::ManualGrid& g, bool zeros) {
    ManualInput::StoreGrid(g);
    Preferences.ManualZeros = zeros;
}
