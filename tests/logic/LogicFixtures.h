#pragma once
// Grids for the logic tests, written in the tools' grid text and turned into
// the solver's manual-input grid or the generator's working grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WorkingGrid.h"
#include "common/GridText.h"
#include "generator/GeneratorJob.h"
#include "judge/ManualGridFromText.h"
#include "model/KakuroTables.h"
#include "solver/Solver.h"

inline GridText::GridPuzzle ParseGrid(const std::string& text) {
    KakuroCreate::BuildFixedTables();
    GridText::Entry e = GridText::ReadOne(text);
    EXPECT_TRUE(e.puzzle.has_value()) << e.error;
    return e.puzzle ? *e.puzzle : GridText::GridPuzzle{};
}

inline Solver::ManualGrid ManualOf(const GridText::GridPuzzle& p) {
    Solver::ManualGrid g;
    std::string error;
    EXPECT_TRUE(ManualGridFromText(p, g, error)) << error;
    return g;
}

// The fixtures, one per verdict of the solver.
namespace Fixtures {

// Every square is forced by its two runs' digit sets: verdict 0.
inline const char* kLogic = R"(puzzle logic
size 3 3
#    4\   3\
\3   .    .
\4   .    .
end
)";

// Unique, but logic alone stalls: the trial search finds it (verdict 1).
inline const char* kUniqueByTrial = R"(puzzle trial
size 6 5
#     #     15\   33\   #
#     \15   .     .     #
#     \10   .     .     9\
#     #     \11   .     .
#     #     \8    .     .
#     #     \13   .     .
end
)";

// The example of the grid-text notes: two solutions (a = 1 or 4 at (2,2)).
inline const char* kTwoSolutions = R"(puzzle tiny-1
size 4 4
#     4\    7\    #
\3    .     .     7\
\9    .     .     .
#     \6    .     .
end
)";

// Solvable, but the first trial pass uses up its budget first: verdict 3.
inline const char* kTrialLimit = R"(puzzle limit
size 7 6
#     8\    31\   12\   #     #
\17   .     .     .     7\    #
\17   .     .     .     .     #
#     14\17 .     .     .     #
\7    .     .     13\   13\   15\
\22   .     .     .     .     .
\33   .     .     .     .     .
end
)";

// Seeding succeeds; the first deduction pass meets a contradiction.
inline const char* kContradictionAfterSeeding = R"(puzzle contra
size 3 4
#     10\   10\   14\
\21   .     .     .
\14   .     .     .
end
)";

// Two solutions, yet the bounded second pass does not find the other one:
// verdict 1 is no proof of uniqueness.
inline const char* kVerdictOneNotUnique = R"(puzzle not-proved
size 6 4
#     #     #     #
#     4\    23\   #
\7    .     .     16\
\18   .     .     .
#     \13   .     .
#     \5    .     .
end
)";

}  // namespace Fixtures
