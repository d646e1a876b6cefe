// The verdict property on a few thousand random grids up to 10 x 14
// (skipped under the sanitizers).
#include "PropertyCheck.h"

TEST(SolverProperty, VerdictsAgreeWithTheCounterOnThousandsOfGrids) {
    ReportTally(CheckVerdictsOnRandomGrids(2026, 3000, 10, 14, 3000));
}
