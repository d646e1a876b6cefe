// The tab's rules without a window: the step-1 grid check, the tidy and run
// numbering before step 2, clicks, typing totals, the next total, the
// verdict with a scripted solver and the solution text.
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "manual/ManualRules.h"
#include "manual_fixture.h"

namespace {

using namespace manualtest;
using namespace ManualInput;

// ---------------------------------------------------------------- step 1

struct Step1Case {
    const char* what;
    bool zeros;
    Grid grid;
    // 0 when the grid passes; otherwise the first failing rule, from 1 (all black) to 8 (a corner
    // pocket) in the cases below.
    int rule;
    const char* message;  // nullptr: only the rule is checked
    // The loop checks the mark in every case, so a case left at −1, −1 expects no marked square,
    // as for the block rules 7 and 8.
    int markRow = -1, markCol = -1;
};

// The cases fix this order: colours first, then a too-long run in a row (3) before one in a column
// (4), then a single white square across (5) before one down (6), then blocks that don't link (7)
// and corner pockets (8). Runs may be 9 white squares long without zeros and 10 with them.
TEST(Step1Check, RulesInTheirOrderWithTheirMessagesAndMarks) {
    const char* tooLong9Row = "Error in grid : There are more than 9 consecutive white squares in row 1";
    const char* single = "Error in grid : There is a single white square between 2 black squares.";
    const char* noLink = "Error in grid : There is a block which does not link with other blocks.";
    const char* pocket =
        "Error in grid : There is a block of white squares in the corner, which does not link with other "
        "blocks.";
    // Row 0 and column 0 are the black border in every grid. A last row or column may end in
    // white, and the grid's edge then closes the run as a black square would: (4,8) and (8,4) are
    // single squares.
    const std::vector<Step1Case> cases = {
        {"all black", false,
         GridOf({"########", "########", "########", "########", "########", "########", "########", "########"}),
         1, "Error in grid : All squares are black"},
        {"all white, rows too long: the colour rules come first", false,
         GridOf({"############", "#...........", "#...........", "#...........", "#...........",
                 "#...........", "#...........", "#..........."}),
         2, "Error in grid : All squares are white"},
        {"ten white squares in each row without zeros", false,
         GridOf({"############", "#..........#", "#..........#", "#..........#", "#..........#",
                 "#..........#", "#..........#", "#..........#"}),
         3, tooLong9Row, 1, 1},
        {"ten white squares in each row with zeros", true,
         GridOf({"############", "#..........#", "#..........#", "#..........#", "#..........#",
                 "#..........#", "#..........#", "#..........#"}),
         0, nullptr},
        {"a too-long run comes before a single white square", false,
         GridOf({"############", "#..........#", "#..........#", "##.#.......#", "#..........#",
                 "#..........#", "#..........#", "#..........#"}),
         3, tooLong9Row, 1, 1},
        {"rows and columns too long: the row is reported", false,
         GridOf({"############", "#...........", "#...........", "#...........", "#...........",
                 "#...........", "#...........", "#...........", "#...........", "#...........",
                 "#...........", "#..........#"}),
         3, "Error in grid : There are more than 9 consecutive white squares in row 1", 1, 1},
        {"eleven white squares down a column with zeros", true,
         GridOf({"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......",
                 "#.......", "#.......", "#.......", "#.......", "#.......", "#......#"}),
         4, "Error in grid : There are more than 10 consecutive white squares in col 1", 1, 1},
        {"a single white square in column 1", false,
         GridOf({"#########", "#.#......", "#.#......", "#........", "#........", "#........",
                 "#........", "#........"}),
         5, single, 1, 1},
        {"a single white square in the last column", false,
         GridOf({"#########", "#........", "#........", "#........", "#......#.", "#........",
                 "#........", "#........"}),
         5, single, 4, 8},
        {"a single white square in a column", false,
         GridOf({"########", "#.......", "###.....", "#.......", "#.......", "#.......", "#.......",
                 "#......."}),
         6, single, 1, 1},
        {"a single white square in the last row", false,
         GridOf({"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......",
                 "#...#...", "#......."}),
         6, single, 8, 4},
        {"a lone black square is absorbed", false,
         GridOf({"########", "#.......", "#.......", "#.......", "#...#...", "#.......", "#.......",
                 "#......."}),
         0, nullptr},
        {"a ring round a 2 x 2 block", false,
         GridOf({"##########", "#.........", "#.........", "#..####...", "#..#..#...", "#..#..#...",
                 "#..####...", "#.........", "#.........", "#........."}),
         7, noLink},
        {"a wall across the grid", false,
         GridOf({"#########", "#...#....", "#...#....", "#...#....", "#...#....", "#...#....",
                 "#...#....", "#...#...."}),
         7, noLink},
        {"a pocket in the top left corner", false,
         GridOf({"##########", "#..#......", "#..#......", "###.......", "#.........", "#.........",
                 "#.........", "#.........", "#.........", "#........."}),
         8, pocket},
        {"a pocket in the bottom left corner", false,
         GridOf({"##########", "#.........", "#.........", "#.........", "#.........", "#.........",
                 "#.........", "###.......", "#..#......", "#..#......"}),
         8, pocket},
        {"a pocket in the top right corner", false,
         GridOf({"##########", "#......#..", "#......#..", "#.......##", "#.........", "#.........",
                 "#.........", "#.........", "#.........", "#........."}),
         8, pocket},
        {"a pocket in the bottom right corner", false,
         GridOf({"##########", "#.........", "#.........", "#.........", "#.........", "#.........",
                 "#.........", "#.......##", "#......#..", "#......#.."}),
         8, pocket},
        {"the pocket excused: its wall reaches two edges", false,
         GridOf({"##########", "#..#......", "#..#......", "###.......", "###.......", "###.......",
                 "###.......", "###.......", "###.......", "###......."}),
         0, nullptr},
        {"a published puzzle's grid", false, PuzzleGrid(kLogicSolution, 8, 8), 0, nullptr},
    };
    for (const Step1Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The zeros setting only moves the run limit: ten whites pass with zeros and fail without
        // them.
        const Step1Check check = CheckStep1(c.grid, c.zeros);
        EXPECT_EQ(check.rule, c.rule);
        if (c.message) {
            EXPECT_EQ(check.message, c.message);
        }
        // Both coordinates are compared as one tuple, so a failure shows the whole mark. The mark
        // is the first square of the run found, (1,1) for the long runs.
        EXPECT_EQ(std::tuple(check.markRow, check.markCol), std::tuple(c.markRow, c.markCol));
    }
}

// ---------------------------------------------------------------- before step 2

// The published puzzle's layout with totals left from earlier visits:
//   r0  #   #  31v  0v  -   #   #  #      (0,3) down untyped
//   r1  #  >8   .   .   .  4v 39v 13v>20  (1,7) across beyond the last column
//   r2  #  >0   .  7!   .   .   .  .      (2,1) down 6 has no run; (2,3) is white
//   r3  #   #   .   .  >13  .   .  .
//   r4 >8   .   .  11v  #   #   .  .
//   r5  #   .   .   .  #    .   .  >12    (5,7) across: nothing to its right
//   r6  #   .   .   .  .    .   .  #
//   r7  #   #  >5   #  9v  .   .   .  #   (7,2) across: black to its right; (7,4) down: last row
TEST(BeforeStep2, TidyAndRunNumbering) {
    // In this grid, rows start at 0 and row 0 is black except the runs' first squares below it.
    Grid g = GridOf({"########", "##...###", "##......", "##..#...", "#..###..", "#...#..#", "#......#",
                     "####...#"});
    g.Across[1][1] = 8;
    g.Across[2][1] = 0;
    g.Across[3][4] = 13;
    g.Across[4][0] = 8;
    g.Across[1][7] = 20;
    g.Across[5][7] = 12;
    g.Across[7][2] = 5;
    g.Across[2][3] = 7;
    g.Down[0][2] = 31;
    g.Down[0][3] = 0;
    g.Down[1][5] = 4;
    g.Down[1][6] = 39;
    g.Down[1][7] = 13;
    g.Down[2][1] = 6;
    g.Down[4][3] = 11;
    g.Down[7][4] = 9;

    // After both steps, every total without a run behind it is −1: (1,7) and (5,7) across, (7,2)
    // across, the total on white (2,3), and the down totals at (2,1) and (7,4). Typed totals at
    // run starts keep their values.
    TidyTotals(g);
    // Run starts that had no total now hold 0, as (3,1) and (4,5) do both ways. The returned
    // selection is the first total in reading order, (0,2), although 31 is already typed there.
    const Selection first = NumberRuns(g);
    EXPECT_EQ(first, (Selection{0, 2, false}));

    // Across and down totals after both steps, and the run lengths.
    const int across[8][8] = {
        {-1, -1, -1, -1, -1, -1, -1, -1}, {-1, 8, -1, -1, -1, -1, -1, -1},
        {-1, 0, -1, -1, -1, -1, -1, -1},  {-1, 0, -1, -1, 13, -1, -1, -1},
        {8, -1, -1, -1, -1, 0, -1, -1},   {0, -1, -1, -1, 0, -1, -1, -1},
        {0, -1, -1, -1, -1, -1, -1, -1},  {-1, -1, -1, 0, -1, -1, -1, -1},
    };
    const int down[8][8] = {
        {-1, -1, 31, 0, 0, -1, -1, -1},  {-1, -1, -1, -1, -1, 4, 39, 13},
        {-1, -1, -1, -1, -1, -1, -1, -1}, {-1, 0, -1, -1, -1, -1, -1, -1},
        {-1, -1, -1, 11, -1, 0, -1, -1},  {-1, -1, -1, -1, 0, -1, -1, -1},
        {-1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, -1},
    };
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(g.Across[r][c], across[r][c]) << "across " << r << "," << c;
            EXPECT_EQ(g.Down[r][c], down[r][c]) << "down " << r << "," << c;
        }
    // Run lengths are kept at the black square that starts the run, and 0 where no run starts that
    // way. (2,1) across covers all six whites of row 2, and (5,7) and (7,7) start none.
    const struct {
        int r, c, across, down;
    } lengths[] = {{1, 1, 3, 0}, {2, 1, 6, 0}, {3, 1, 2, 3}, {3, 4, 3, 0}, {4, 0, 2, 0},
                   {4, 3, 0, 2}, {4, 5, 2, 3}, {5, 4, 2, 2}, {6, 0, 6, 0}, {7, 3, 3, 0},
                   {0, 2, 0, 6}, {1, 6, 0, 6}, {5, 7, 0, 0}, {7, 7, 0, 0}};
    for (const auto& l : lengths) {
        EXPECT_EQ(g.SeqAcross[l.r][l.c], l.across) << l.r << "," << l.c;
        EXPECT_EQ(g.SeqDown[l.r][l.c], l.down) << l.r << "," << l.c;
    }
    EXPECT_FALSE(TotalsComplete(g));
    // Unlike NumberRuns' result, this passes the typed 31 at (0,2) and stops at the untyped down
    // total beside it.
    EXPECT_EQ(FirstUntypedTotal(g), (Selection{0, 3, false}));
}

// ---------------------------------------------------------------- clicks

TEST(Step1Clicks, MirrorsBySymmetry) {
    struct Case {
        const char* what;
        int symmetry, r, c;
        std::vector<std::pair<int, int>> before;  // black squares before the click
        std::vector<std::pair<int, int>> after;   // black squares after it
    };
    // The mirrors fit r → 8 − r and c → 8 − c on this 8 × 8 grid: two-way maps (1,1) to (7,7), and
    // four-way adds the two single flips (7,1) and (1,7). The clicked square toggles, and its
    // mirrors take its new colour whatever they were before.
    const std::vector<Case> cases = {
        {"free format", kFreeFormat, 1, 1, {}, {{1, 1}}},
        {"two-way", kTwoWay, 1, 1, {}, {{1, 1}, {7, 7}}},
        {"four-way", kFourWay, 1, 1, {}, {{1, 1}, {7, 7}, {7, 1}, {1, 7}}},
        {"the centre is its own mirror (two-way)", kTwoWay, 4, 4, {}, {{4, 4}}},
        {"the centre is its own mirror (four-way)", kFourWay, 4, 4, {}, {{4, 4}}},
        {"four-way on the middle row", kFourWay, 4, 2, {}, {{4, 2}, {4, 6}}},
        {"the mirror is set, not toggled", kTwoWay, 2, 3, {{6, 5}}, {{2, 3}, {6, 5}}},
        {"toggling back to white whitens the mirror", kTwoWay, 2, 3, {{2, 3}}, {}},
        {"toggling back to white whitens a black mirror", kFourWay, 2, 3, {{2, 3}, {6, 5}, {2, 5}}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The border is black and the 7 × 7 area inside it starts white.
        Grid g = GridOf({"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......",
                         "#......."});
        for (auto [r, c] : k.before) g.Black[r][c] = true;
        ToggleSquare(g, k.symmetry, k.r, k.c);
        std::vector<std::pair<int, int>> black;
        // Collecting in row-major order from 1 leaves out the border and yields a sorted list, so
        // only the expected list needs sorting.
        for (int r = 1; r < 8; ++r)
            for (int c = 1; c < 8; ++c)
                if (g.Black[r][c]) black.emplace_back(r, c);
        std::vector<std::pair<int, int>> expected = k.after;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(black, expected);
    }
}

// The square size comes from the width and the column count alone: 320 div 8 = 40. So (85, 50)
// lies in column 2 with 5 pixels left over and row 1 with 10. A width of 7 gives 0 pixels a square
// and 0 columns give none, so neither case finds a square.
TEST(GridClicks, SquareUnderThePointerInsideTheGridOnly) {
    struct Case {
        int x, y, width, rows, cols;
        std::optional<std::tuple<int, int, int, int>> hit;  // row, col, dx, dy
    };
    const Case cases[] = {
        {0, 0, 320, 8, 8, std::tuple(0, 0, 0, 0)},
        {85, 50, 320, 8, 8, std::tuple(1, 2, 5, 10)},
        {319, 319, 320, 8, 8, std::tuple(7, 7, 39, 39)},
        {330, 10, 335, 8, 8, std::nullopt},   // the strip right of a canvas wider than 8 squares
        {10, 330, 320, 8, 8, std::nullopt},   // below the last row
        {5, 5, 7, 8, 8, std::nullopt},        // a canvas too small for one pixel a square
        {5, 5, 320, 8, 0, std::nullopt},
        {-1, 5, 320, 8, 8, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.x) + "," + std::to_string(k.y) + " on " + std::to_string(k.width));
        const std::optional<Hit> h = HitSquare(k.x, k.y, k.width, k.rows, k.cols);
        // ASSERT stops before the optional is read when presence differs.
        ASSERT_EQ(h.has_value(), k.hit.has_value());
        if (h) {
            EXPECT_EQ(std::tuple(h->row, h->col, h->dx, h->dy), *k.hit);
        }
    }
}

// The diagonal of a black square splits it: a point with dx above dy picks the across half, and
// points on the diagonal or below it pick the down half.
TEST(Step2Clicks, HalvesOfABlackSquare) {
    // (1,0) starts an across run only; (0,1) a down run only; (1,1)... see grid.
    const Grid base = PuzzleGrid(kLogicSolution, 8, 8);
    struct Case {
        const char* what;
        int row, col, dx, dy;
        bool selects;
        Selection selection;
    };
    const Case cases[] = {
        {"above the diagonal: the across total", 1, 1, 30, 10, true, {1, 1, true}},
        {"on the diagonal: the down total", 0, 2, 20, 20, true, {0, 2, false}},
        {"below the diagonal: the down total", 0, 2, 5, 30, true, {0, 2, false}},
        {"the across half of a square without an across run", 0, 2, 30, 5, false, {}},
        {"the down half of a square without a down run", 1, 1, 5, 30, false, {}},
        {"a white square", 1, 2, 30, 5, false, {}},
        {"the border takes clicks too", 4, 0, 30, 5, true, {4, 0, true}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case copies the grid because a selection clears the chosen total.
        Grid g = base;
        Selection sel;
        // When nothing is selected, the selection stays default-constructed.
        EXPECT_EQ(SelectClickedTotal(g, Hit{k.row, k.col, k.dx, k.dy}, sel), k.selects);
        EXPECT_EQ(sel, k.selection);
        if (k.selects) {
            EXPECT_EQ(k.selection.across ? g.Across[k.row][k.col] : g.Down[k.row][k.col], 0)
                << "the clicked total is cleared for retyping";
        }
    }
}

// ---------------------------------------------------------------- typing

TEST(Typing, OnlyOneDigitCharacterIsADigitKey) {
    // '/' and ':' lie just outside '0' to '9' in ASCII, so they test both ends of the range. Any
    // second character, or none at all, rejects the key.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"0", 0}, {"5", 5}, {"9", 9}, {"12", std::nullopt}, {"1a", std::nullopt}, {"", std::nullopt},
        {"a", std::nullopt}, {"/", std::nullopt}, {":", std::nullopt}, {"\t", std::nullopt},
    };
    for (const auto& [key, digit] : cases) EXPECT_EQ(DigitOfKey(key), digit) << '"' << key << '"';
}

TEST(Typing, NewTotalAndWhetherTheSelectionMovesOn) {
    struct Case {
        int previous, digit, length;
        bool zeros;
        int total;
        bool moveOn;
    };
    // The digit is appended to the previous total unless the result passes 45; then the digit
    // starts a new total (1, 2 → 12; 4, 6 → 6; 17, 3 → 3). Moving on depends on the run length and
    // the zeros setting as well. Over a run of two, 2 waits without zeros and moves on with them,
    // and 3 moves on without zeros. Over a run of three, 3 moves on only with zeros.
    const Case cases[] = {
        {0, 4, 4, false, 4, false},  // waits for a second digit
        {4, 6, 4, false, 6, true},   // 46 is above 45: a new total
        {4, 5, 4, false, 45, true},
        {0, 0, 4, false, 0, false},  // a typed 0 leaves the total untyped
        {0, 3, 2, false, 3, true},
        {0, 2, 2, false, 2, false},
        {0, 2, 2, true, 2, true},
        {0, 1, 2, true, 1, false},
        {0, 3, 3, true, 3, true},
        {0, 3, 3, false, 3, false},
        {0, 4, 3, false, 4, false},
        {0, 5, 9, false, 5, true},
        {1, 2, 4, false, 12, true},
        {2, 0, 3, true, 20, true},
        {9, 9, 9, false, 9, true},   // 99: a new total
        {17, 3, 5, false, 3, false}, // 173: a new total, too small to move on
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.previous) + " then " + std::to_string(k.digit) + ", run " +
                     std::to_string(k.length) + (k.zeros ? ", zeros" : ""));
        // Arguments: the previous total, the digit, the run length and the zeros setting.
        const Typed t = TypeDigit(k.previous, k.digit, k.length, k.zeros);
        EXPECT_EQ(t.total, k.total);
        EXPECT_EQ(t.moveOn, k.moveOn);
    }
}

TEST(NextTotal, ReadingOrderDownBeforeAcrossAndAnEnd) {
    // Every total is set back to 0 below, so all 20 run starts become stops in the order listed.
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            if (g.Across[r][c] > 0) g.Across[r][c] = 0;
            if (g.Down[r][c] > 0) g.Down[r][c] = 0;
        }
    // Reading order goes row by row, then column by column. At one square the down total comes
    // before the across total: (3,1) down, then (3,1) across.
    const std::vector<Selection> order = {
        {0, 2, false}, {0, 3, false}, {0, 4, false}, {1, 1, true},  {1, 5, false}, {1, 6, false},
        {1, 7, false}, {2, 1, true},  {3, 1, false}, {3, 1, true},  {3, 4, true},  {4, 0, true},
        {4, 3, false}, {4, 5, false}, {4, 5, true},  {5, 0, true},  {5, 4, false}, {5, 4, true},
        {6, 0, true},  {7, 3, true},
    };
    Selection sel = order.front();
    for (std::size_t i = 1; i < order.size(); ++i) {
        sel = NextTotal(g, sel);
        EXPECT_EQ(sel, order[i]) << "step " << i;
    }
    // After the last stop the column is −1, even though untyped totals remain earlier in the grid.
    EXPECT_EQ(NextTotal(g, sel).col, -1) << "no wrap to the untyped totals above";

    // Typed totals are passed over.
    g.Down[0][3] = 10;
    g.Down[0][4] = 4;
    g.Across[1][1] = 8;
    // From (0,2), the typed totals at (0,3), (0,4) and (1,1) are passed, so the next stop is
    // (1,5).
    EXPECT_EQ(NextTotal(g, {0, 2, false}), (Selection{1, 5, false}));
    // A default selection has no next total, although untyped totals still exist.
    EXPECT_EQ(NextTotal(g, {}).col, -1);
}

// ---------------------------------------------------------------- verdict

TEST(Verdict, ScriptedSolverRunsOnlyOnCompleteTotals) {
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    // A single untyped total is enough to keep the grid from being judged.
    g.Across[6][0] = 0;
    std::vector<std::string> calls;
    // The first callback is the solver, given the zeros setting, and returns a state; the second
    // announces that checking has begun.
    const Verdict v = JudgeIfComplete(g, false, [&](bool) { calls.push_back("solve"); return 0; },
                                      [&] { calls.push_back("checking"); });
    EXPECT_FALSE(v.judged);
    EXPECT_TRUE(calls.empty());
}

TEST(Verdict, OppositeZerosSettingTriedOnFailure) {
    struct Case {
        bool zeros;
        int chosen, opposite;
        std::vector<bool> calls;
        const char* hint;
    };
    const char* toZeros = "This puzzle has a unique solution for a 'zeros allowed' puzzle.";
    const char* toNoZeros = "This puzzle has a unique solution for a non 'zeros allowed' puzzle.";
    // The opposite setting is tried after states 3 and 4 without zeros, and after states 2 and 3
    // with zeros. The hint appears only when that second try returns 0 or 1.
    const Case cases[] = {
        {false, 0, 1, {false}, ""},
        {false, 1, 0, {false}, ""},
        // Two fillings without zeros are two with zeros too: not tried.
        {false, 2, 0, {false}, ""},
        {false, 3, 1, {false, true}, toZeros},  // the trial limit is a failure too
        {false, 4, 2, {false, true}, ""},
        {false, 4, 3, {false, true}, ""},
        {true, 0, 4, {true}, ""},
        {true, 2, 1, {true, false}, toNoZeros},
        // No filling with zeros is none without them: not tried.
        {true, 4, 0, {true}, ""},
        {true, 3, 0, {true, false}, toNoZeros},
        {true, 3, 3, {true, false}, ""},
    };
    const Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.zeros ? "zeros" : "no zeros") + " verdict " + std::to_string(k.chosen));
        std::vector<bool> calls;
        std::vector<std::string> order;
        const Verdict v = JudgeIfComplete(
            g, k.zeros,
            [&](bool zeros) {
                calls.push_back(zeros);
                order.push_back("solve");
                // The scripted solver answers the chosen state for the setting asked first and the
                // opposite state for the other one.
                return zeros == k.zeros ? k.chosen : k.opposite;
            },
            [&] { order.push_back("checking"); });
        EXPECT_TRUE(v.judged);
        // The second try only adds a hint; it never replaces the state.
        EXPECT_EQ(v.state, k.chosen) << "the verdict is the chosen setting's";
        EXPECT_EQ(calls, k.calls);
        EXPECT_EQ(v.hint, k.hint);
        // The checking callback runs before the first solve.
        EXPECT_EQ(order.front(), "checking");
        // Of the states 0 to 4 tried here, only 0 and 1 are playable.
        EXPECT_EQ(Playable(v.state), k.chosen <= 1);
    }
}

TEST(Verdict, StatusLines) {
    // −2 and −1 use only the middle line. Any state outside −2 to 3, above or below, gets the
    // no-solution lines, as 7 and −5 show.
    const std::pair<int, std::array<std::string, 3>> cases[] = {
        {-2, {"", "Checking puzzle", ""}},
        {-1, {"", "Puzzle incomplete", ""}},
        {0, {"Puzzle complete", "This puzzle can be", "solved by logical methods"}},
        {1, {"Puzzle complete", "This puzzle has", "a unique solution"}},
        {2, {"Puzzle complete", "Puzzle solution", "is NOT unique"}},
        {3, {"Puzzle complete", "This puzzle CANNOT be", "solved by logical methods"}},
        {4, {"Puzzle complete", "No solution exists", "for this puzzle"}},
        {7, {"Puzzle complete", "No solution exists", "for this puzzle"}},
        {-5, {"Puzzle complete", "No solution exists", "for this puzzle"}},
    };
    for (const auto& [state, lines] : cases) {
        const auto got = StatusLines(state);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(got[i], lines[i]) << state << " line " << i;
    }
}

// ---------------------------------------------------------------- hand-over text

TEST(SolutionText, OneCharacterPerSquareOfTheUsersArea) {
    // The text covers only the user's area, rows and columns 1 to 7: 49 characters, 'x' for black
    // and the digit for white.
    const Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    Squares<std::int32_t> digits{};
    for (int r = 1; r < 8; ++r)
        for (int c = 1; c < 8; ++c) {
            // The text lists 7 columns a row, so (2,3) is index 7 + 2 = 9.
            const char ch = kLogicSolution[(r - 1) * 7 + (c - 1)];
            // Black squares carry −1 here and the text still comes out, so −1 fails only on a
            // white square such as (2,3).
            digits[r][c] = ch == 'x' ? -1 : ch - '0';
        }
    EXPECT_EQ(SolutionText(g, digits), std::optional<std::string>(kLogicSolution));

    // A value that is not one digit would shift every later square.
    for (int bad : {10, -1, 45}) {
        Squares<std::int32_t> wrong = digits;
        wrong[2][3] = bad;
        EXPECT_EQ(SolutionText(g, wrong), std::nullopt) << bad;
    }

    // Only the border is set black; the user's area is 23 × 23 = 529 squares, one character each.
    Grid big;
    big.nRows = 24;
    big.nCols = 24;
    for (int i = 0; i < 24; ++i) big.Black[0][i] = big.Black[i][0] = true;
    Squares<std::int32_t> sevens{};
    for (auto& row : sevens) row.fill(7);
    const std::optional<std::string> text = SolutionText(big, sevens);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 529u);
}

}  // namespace
