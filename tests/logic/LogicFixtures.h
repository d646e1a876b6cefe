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

// Two solutions in an open grid, which the search needs thousands of steps
// to tell apart: with a small budget, verdict 3.
inline const char* kTrialLimit = R"(puzzle limit
size 6 8
#     9\    15\   25\   #     20\   19\   20\
\18   .     .     .     \9    .     .     .
\19   .     .     .     14\22 .     .     .
#     12\   8\20  .     .     .     .     .
\24   .     .     .     .     \11   .     .
\19   .     .     .     .     #     #     #
end
)";

// Two solutions; a search that stops between finding the first and the
// second has proved nothing: verdict 3, not "unique".
inline const char* kSecondPassLimit = R"(puzzle second-limit
size 5 9
#     14\   22\   26\   18\   #     15\   20\   22\
\21   .     .     .     .     \17   .     .     .
\22   .     .     .     .     8\17  .     .     .
\36   .     .     .     .     .     .     .     .
#     \32   .     .     .     .     .     .     .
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

// Two solutions; the second pass meets the first one again before the other
// and must search on past it.
inline const char* kFirstSolutionAgain = R"(puzzle first-again
size 6 4
#     #     #     #
#     4\    23\   #
\7    .     .     16\
\18   .     .     .
#     \13   .     .
#     \5    .     .
end
)";

// Two solutions, and a nested cascade of the propagation decides a square to
// a digit that its run already holds: that state is a contradiction, or the
// trial search spends its budget under an impossible branch.
inline const char* kRepeatedDigit = R"(puzzle repeated-digit
size 8 10
zeros 0
# # # 7\ 23\ 20\ 31\ 29\ 33\ 35\
# # \36 . . . . . . .
# 23\ 19\36 . . . . . . .
\14 . . 11\28 . . . . . .
\18 . . . . 9\17 . . . .
\45 . . . . . . . . .
\16 . . . \5 . . \12 . .
# # # # \7 . . \6 . .
end
)";

// A run of all ten digits, possible only with zeros; the single-square down
// runs place 2..9 and leave the 0 and the 1 to the short across run below.
inline const char* kTenSquareRun = R"(puzzle ten-square-run
size 3 11
zeros 1
# 4\ 3\ 2\ 3\ 4\ 5\ 6\ 7\ 8\ 9\
\45 . . . . . . . . . .
\6 . . # # # # # # # #
end
)";

// Ten-square runs that deduction leaves open, so the trial search must take
// them: one with a single filling, and two whole rows of all ten digits,
// which may always change places.
inline const char* kTenSquareRunByTrial = R"(puzzle ten-square-run-by-trial
size 4 11
zeros 1
# 13\ 11\ 15\ 8\ # 4\ 8\ # # #
\30 . . . . 12\7 . . 3\ 9\ 17\
\45 . . . . . . . . . .
# # # \7 . . \11 . . . .
end
)";
inline const char* kTwoTenSquareRows = R"(puzzle two-ten-square-rows
size 3 11
zeros 1
# 9\ 5\ 8\ 11\ 9\ 6\ 11\ 13\ 9\ 9\
\45 . . . . . . . . . .
\45 . . . . . . . . . .
end
)";

}  // namespace Fixtures
