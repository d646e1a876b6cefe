// Layout generator: run counts and checks, square placement, row filler,
// next-row forcing pass, whole-layout check and the driver.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "GeneratorTestSupport.h"
#include "model/KakuroTables.h"
#include "model/Random.h"

using namespace GenTest;
using KakuroCreate::kBrokenTemplate;

namespace {

// Compares every square of the 28 by 28 array, row 0 and column 0 included, on colour, fixed flag
// and both run counts. ASSERT_EQ returns from this helper at the first difference and reports its
// row and column; the calling test still goes on.
void ExpectSameLayout(const TBWGrid& a, const TBWGrid& b) {
    for (int r = 0; r < 28; ++r) {
        for (int c = 0; c < 28; ++c) {
            ASSERT_EQ(a[r][c].Colour, b[r][c].Colour) << r << "," << c;
            ASSERT_EQ(a[r][c].Fixed, b[r][c].Fixed) << r << "," << c;
            ASSERT_EQ(a[r][c].AcrossCount, b[r][c].AcrossCount) << r << "," << c;
            ASSERT_EQ(a[r][c].DownCount, b[r][c].DownCount) << r << "," << c;
        }
    }
}

}  // namespace

// ----------------------------------------------------------------- run counts

TEST(RunCounts, WorkedExampleForwardAndBackward) {
    // Row 1 of a 3 by 6 area holds white squares in columns 1 and 2, black in column 3 and white
    // in columns 4 to 6.
    const TPuzzleInfo info = Info(3, 6);
    TBWGrid bw = Layout(info, {"..#..."});
    LayoutBuilder::BWUpdateCounts(info, bw);
    std::vector<int> forward, backward;
    // Read before the backward pass, which overwrites the same field.
    for (int c = 0; c <= 6; ++c) forward.push_back(bw[1][c].AcrossCount);
    LayoutBuilder::BWUpdateCountsBack(info, bw);
    for (int c = 0; c <= 6; ++c) backward.push_back(bw[1][c].AcrossCount);
    // Forward, a white square holds how many squares of its run remain from it to the run's end,
    // and a black square holds the length of the run after it. Traced: column 0 holds 2, columns 1
    // and 2 hold 2 and 1, black column 3 holds 3, then 3, 2, 1. Backward, a white square holds its
    // position in the run and a black square holds the length of the run before it: 0 at the
    // border, 1 and 2, then 2 at column 3, then 1, 2, 3.
    EXPECT_EQ(forward, (std::vector<int>{2, 2, 1, 3, 3, 2, 1}));
    EXPECT_EQ(backward, (std::vector<int>{0, 1, 2, 0, 1, 2, 3}));
}

// An undecided square in column 3 gives columns 1, 4 and 6 the same forward counts as the black
// square did, so it ends runs as black does.
TEST(RunCounts, UndecidedSquareSplitsRuns) {
    const TPuzzleInfo info = Info(3, 6);
    TBWGrid bw = Layout(info, {"..?..."});
    LayoutBuilder::BWUpdateCounts(info, bw);
    EXPECT_EQ(bw[1][1].AcrossCount, 2);
    EXPECT_EQ(bw[1][4].AcrossCount, 3);
    EXPECT_EQ(bw[1][6].AcrossCount, 1);
}

// Each digit of checks feeds Checks; expected is the value BWCheckSquares writes to its output, 1
// for a rejected layout and 0 for an accepted one.
struct RunCheckCase {
    const char* name;
    const char* checks;
    bool symmetrical;
    std::vector<std::string_view> rows;
    int expected;
};

class RunCheck : public ::testing::TestWithParam<RunCheckCase> {};

// The grid is 9 rows by 11 columns; rows not given are padded with all-black rows, so only the
// listed white squares can break a limit. out starts at -1 so a call that never writes it cannot
// match.
TEST_P(RunCheck, Judges) {
    const RunCheckCase& k = GetParam();
    const TPuzzleInfo info = Info(9, 11, k.symmetrical);
    std::vector<std::string_view> rows = k.rows;
    while (rows.size() < 9) rows.push_back("###########");
    TBWGrid bw = Layout(info, rows);
    std::int32_t out = -1;
    LayoutBuilder::BWCheckSquares(Checks(k.checks), info, bw, out);
    EXPECT_EQ(out, k.expected);
}

// Under "632111000" a six-square across run passes and seven fails, and down runs are treated
// alike; a 2 by 2 white block passes while 2 by 4 and 4 by 2 fail. Under "743211100" both of those
// pass and 5 by 2 fails. A ten-square run fails even under all nines. The name lambda turns each
// case's name into the test name, so names must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Limits, RunCheck,
    ::testing::Values(
        RunCheckCase{"Across7Under632", "632111000", false, {".......####"}, 1},
        RunCheckCase{"Across6Under632", "632111000", false, {"......#####"}, 0},
        RunCheckCase{"Down7Under632", "632111000", false,
                     {".##########", ".##########", ".##########", ".##########", ".##########", ".##########",
                      ".##########"},
                     1},
        RunCheckCase{"Block2x2Under632", "632111000", false, {"..#########", "..#########"}, 0},
        RunCheckCase{"Block2Wide4TallUnder632", "632111000", false,
                     {"..#########", "..#########", "..#########", "..#########"}, 1},
        RunCheckCase{"Block4Wide2TallUnder632", "632111000", false, {"....#######", "....#######"}, 1},
        RunCheckCase{"Block2Wide4TallUnder743", "743211100", false,
                     {"..#########", "..#########", "..#########", "..#########"}, 0},
        RunCheckCase{"Block4Wide2TallUnder743", "743211100", false, {"....#######", "....#######"}, 0},
        RunCheckCase{"Block5Wide2TallUnder743", "743211100", false, {".....######", ".....######"}, 1},
        RunCheckCase{"Run9Under932", "932111111", false, {".........##"}, 0},
        RunCheckCase{"Block4Wide2TallUnder932", "932111111", false, {"....#######", "....#######"}, 1},
        RunCheckCase{"Run10WhateverTheLimits", "999999999", false, {"..........#"}, 1},
        RunCheckCase{"AllLimitsZero", "000000000", false, {"#.#########"}, 1},
        // Symmetrical with LastRow 9 tests rows 1..5 only.
        RunCheckCase{"SymmetricalSkipsLowerRows", "632111000", true,
                     {"###########", "###########", "###########", "###########", "###########",
                      "###########", ".......####"},
                     0},
        RunCheckCase{"PlainTestsLowerRows", "632111000", false,
                     {"###########", "###########", "###########", "###########", "###########",
                      "###########", ".......####"},
                     1}),
    [](const auto& p) { return std::string(p.param.name); });

// ----------------------------------------------------------------- placement

struct FillCase {
    const char* name;
    bool symmetrical;
    std::vector<std::string_view> before;
    // colour is 1 for black and 2 for white; r and c give the square to place.
    int colour, r, c;
    // 0 when the placement and everything it forces succeeded, 1 when it was refused.
    int expectedOut;
    std::vector<std::string_view> after;  // rows 1.. as far as given
};

class FillSquare : public ::testing::TestWithParam<FillCase> {};

// Every case uses a 7 by 9 area and the run checks "632111000". Only the rows listed in after are
// compared, starting with row 1.
TEST_P(FillSquare, PlacesAndForces) {
    const FillCase& k = GetParam();
    const TPuzzleInfo info = Info(7, 9, k.symmetrical);
    TBWGrid bw = Layout(info, k.before);
    std::int32_t out = -1;
    LayoutBuilder::BWFillSquare(k.colour, k.r, k.c, Checks("632111000"), info, bw, out);
    EXPECT_EQ(out, k.expectedOut);
    const auto picture = Picture(info, bw);
    for (std::size_t i = 0; i < k.after.size(); ++i) EXPECT_EQ(picture[i], k.after[i]) << "row " << i + 1;
}

// Placing onto a fixed square returns 1 and changes nothing. A white that would form a one-square
// run is turned black with output 0. A white in row 1 or column 1 fixes its neighbour below or to
// the right. With a black at (2,5), a black at (2,3) also blackens (2,4); if (2,4) is already
// white, output is 1. In the mirrored case (2,3) and (2,4) are mirrored to (6,7) and (6,6), but
// (2,5), set by Layout, is not. A white making five squares before another white would join a run
// of eight, so the gap turns black.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillSquare,
    ::testing::Values(
        FillCase{"WhiteAtFixedBlack", false, {"#????????"}, 2, 1, 1, 1, {"#????????"}},
        FillCase{"BlackAtFixedWhite", false, {".????????"}, 1, 1, 1, 1, {".????????"}},
        FillCase{"LoneWhiteAlongRowTurnsBlack", false, {"?????????", "?#?#?????"}, 2, 2, 3, 0,
                 {"?????????", "?###?????"}},
        FillCase{"LoneWhiteDownColumnTurnsBlack", false, {"?????????", "??#??????", "?????????", "??#??????"}, 2, 3,
                 3, 0, {"?????????", "??#??????", "??#??????", "??#??????"}},
        FillCase{"WhiteInLastColumnAfterBlack", false, {"???????#?"}, 2, 1, 9, 0, {"???????##"}},
        FillCase{"WhiteInRowOneGetsPartnerBelow", false, {}, 2, 1, 4, 0, {"???.?????", "???.?????"}},
        FillCase{"WhiteInColumnOneGetsPartnerRight", false, {"?????????", "?????????"}, 2, 2, 1, 0,
                 {"?????????", "..???????", "?????????"}},
        FillCase{"WhiteInColumnOneBesideBlackTurnsBlack", false, {"?????????", "?#???????"}, 2, 2, 1, 0,
                 {"?????????", "##???????"}},
        FillCase{"BlackClosesGapOnRight", false, {"?????????", "????#????"}, 1, 2, 3, 0,
                 {"?????????", "??###????"}},
        FillCase{"BlackGapOnRightAlreadyWhite", false, {"?????????", "???.#????"}, 1, 2, 3, 1,
                 {"?????????", "??#.#????"}},
        FillCase{"BlackBesideLastColumnFillsIt", false, {"?????????"}, 1, 1, 8, 0, {"???????##"}},
        FillCase{"BlackAtColumnTwoFillsColumnOne", false, {"?????????"}, 1, 1, 2, 0, {"##???????"}},
        FillCase{"BlackGapMirrored", true, {"?????????", "????#????"}, 1, 2, 3, 0,
                 {"?????????", "??###????", "?????????", "?????????", "?????????", "?????##??"}},
        FillCase{"RunOfSixEndsWithBlack", false, {"?????????", "?????????", "?????????", ".....????"}, 2, 4, 6,
                 0, {"?????????", "?????????", "?????????", "......#??"}},
        FillCase{"RunOfFiveBeforeWhiteEndsWithBlack", false,
                 {"?????????", "?????????", "?????????", "....??.??"}, 2, 4, 5, 0,
                 {"?????????", "?????????", "?????????", ".....#.??"}},
        FillCase{"RunOfFiveBeforeUndecidedForcesNothing", false,
                 {"?????????", "?????????", "?????????", "....?????"}, 2, 4, 5, 0,
                 {"?????????", "?????????", "?????????", ".....????"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Mirrors in a symmetrical 9 by 13 area pair (r, c) with (10 - r, 14 - c), so (2, 3) pairs with
// (8, 11) and (5, 7) is its own mirror.
TEST(UpdateSquare, WritesMirrorOnlyWhenUndecided) {
    const TPuzzleInfo info = Info(9, 13, true);
    TBWGrid bw{};
    LayoutBuilder::BWInitialize(info, bw);
    LayoutBuilder::BWUpdateSquare(2, 2, 3, info, bw);
    EXPECT_EQ(bw[8][11].Colour, 2);
    EXPECT_TRUE(bw[8][11].Fixed);
    LayoutBuilder::BWUpdateSquare(1, 5, 7, info, bw);  // its own mirror
    EXPECT_EQ(bw[5][7].Colour, 1);
    // (2, 3) became fixed by the first call, so this call leaves it and its mirror white.
    LayoutBuilder::BWUpdateSquare(1, 2, 3, info, bw);  // fixed: nothing, not even the mirror
    EXPECT_EQ(bw[2][3].Colour, 2);
    EXPECT_EQ(bw[8][11].Colour, 2);
    // Only the target's fixed flag decides the write: its mirror here is fixed black and is still
    // overwritten with white.
    bw[4][4].Colour = 1;  // mirror of (6, 10) fixed black
    bw[4][4].Fixed = true;
    LayoutBuilder::BWUpdateSquare(2, 6, 10, info, bw);
    EXPECT_EQ(bw[4][4].Colour, 2);
}

// Draws are queued with Script; Scripted() stays true while a queued draw is left unused.
TEST(GenerateColour, DrawsByDifficulty) {
    TRandom rnd;
    TChecks checks{};
    std::int32_t lo = 0, hi = 0;
    LayoutBuilder builder(rnd, checks, lo, hi);
    struct Case { int difficulty, draw, colour; };
    // For difficulty 0, draws of 0 and 50 give black (1) and 51 gives white (2), so the split lies
    // between 50 and 51. For difficulty 3, 0 gives black and 100 gives white.
    for (const Case k : {Case{0, 50, 1}, Case{0, 51, 2}, Case{0, 0, 1}, Case{3, 0, 1}, Case{3, 100, 2}}) {
        rnd.Script({k.draw});
        std::int32_t colour = 0;
        builder.BWGenerateColour(Info(7, 7, false, k.difficulty), colour);
        EXPECT_EQ(colour, k.colour) << k.difficulty << " " << k.draw;
        EXPECT_FALSE(rnd.Scripted());
    }
    rnd.Script({99});
    std::int32_t colour = 0;
    // With difficulty -1 the colour is black and the queued 99 is left in place.
    builder.BWGenerateColour(Info(7, 7, false, -1), colour);
    EXPECT_EQ(colour, 1);
    EXPECT_TRUE(rnd.Scripted()) << "no draw for an unknown difficulty";
}

// ----------------------------------------------------------------- row filler

// A layout builder on scripted draws, with one set of run checks.
class BuilderTest : public ::testing::Test {
protected:
    TRandom rnd;
    TChecks checks = Checks("632111000");
    std::int32_t lo = 0, hi = 0;
    // Declared after the members it is built from, so they exist first. Tests assign checks, lo
    // and hi after construction and rely on the builder seeing the new values.
    LayoutBuilder builder{rnd, checks, lo, hi};
};

class RowFiller : public BuilderTest {
protected:
    TPuzzleInfo info = Info(7, 7);
};

// Row 1 has no undecided square, so the queued 77 must remain and the row comes back unchanged
// with output 0.
TEST_F(RowFiller, FixedRowDrawsNothing) {
    TBWGrid bw = Layout(info, {"...#..."});
    rnd.Script({77});
    std::int32_t out = -1;
    builder.BWFillNextRow(1, info, bw, out);
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(rnd.Scripted());
    EXPECT_EQ(Picture(info, bw)[0], "...#...");
}

TEST_F(RowFiller, FailedColourIsRetriedWithTheOther) {
    // A white (2, 4) would make a block 4 wide and 2 tall.
    TBWGrid bw = Layout(info, {"....###", "...????"});
    // Four draws are queued, but only three may be used; the unused fourth is what the Scripted()
    // check below detects.
    rnd.Script({90, 30, 30, 77});
    std::int32_t out = -1;
    builder.BWFillNextRow(2, info, bw, out);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(Picture(info, bw)[1], "...####");
    EXPECT_TRUE(rnd.Scripted()) << "one draw each for (2,4), (2,5), (2,6); (2,7) was forced";
}

// Rows 1 and 2 already hold a white block four wide and two tall, which the checks reject. Neither
// colour at (2, 5) can pass, so the filler returns 1.
TEST_F(RowFiller, BothAttemptsFailingRestoresTheSquare) {
    TBWGrid bw = Layout(info, {"....###", "....???"});
    const TBWGrid before = bw;
    std::int32_t out = -1;
    builder.BWFillNextRow(2, info, bw, out);
    EXPECT_EQ(out, 1);
    // Run counts are recomputed on both grids before comparing, so the comparison tests that
    // colours and fixed flags were restored.
    LayoutBuilder::BWUpdateCounts(info, bw);
    TBWGrid expected = before;
    LayoutBuilder::BWUpdateCounts(info, expected);
    ExpectSameLayout(bw, expected);
}

TEST_F(RowFiller, RefusedPlacementEndsAtOnce) {
    // (1, 2) is fixed white between a fixed black and a square that its black
    // neighbour must turn black: placing (1, 1) black asks for (1, 2) black.
    TBWGrid bw = Layout(info, {"?.#????"});
    // The single draw decides (1, 1); the filler returns 1 without asking for another.
    rnd.Script({10});
    std::int32_t out = -1;
    builder.BWFillNextRow(1, info, bw, out);
    EXPECT_EQ(out, 1);
}

// ----------------------------------------------------------------- forcing pass

class ForcingPass : public BuilderTest {};

// Each white square of the last row sits under a black square, so it starts a down run with no
// room below it, and the pass returns 1.
TEST_F(ForcingPass, LastRowWhiteUnderBlackCannotGoOn) {
    const TPuzzleInfo info = Info(7, 7);
    TBWGrid bw = Layout(info, {"#######", "#######", "#######", "#######", "#######", "#######", "......."});
    std::int32_t out = -1;
    builder.BWFillFixed(7, info, bw, out);
    EXPECT_EQ(out, 1);
}

// Column 1 holds six white squares, the longest down run these checks allow (seven fails in the
// RunCheck cases), so the pass fixes (7, 1) black.
TEST_F(ForcingPass, CapsAColumnRunOfTheLongestLength) {
    const TPuzzleInfo info = Info(9, 7);
    TBWGrid bw = Layout(info, {".??????", ".??????", ".??????", ".??????", ".??????", ".??????"});
    std::int32_t out = -1;
    builder.BWFillFixed(6, info, bw, out);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(bw[7][1].Colour, 1);
    EXPECT_TRUE(bw[7][1].Fixed);
}

// Five white squares leave room for a sixth, so (6, 1) is not made black.
TEST_F(ForcingPass, ShorterColumnRunForcesNothing) {
    const TPuzzleInfo info = Info(9, 7);
    TBWGrid bw = Layout(info, {".??????", ".??????", ".??????", ".??????", ".??????"});
    std::int32_t out = -1;
    builder.BWFillFixed(5, info, bw, out);
    EXPECT_EQ(out, 0);
    EXPECT_NE(bw[6][1].Colour, 1) << "a run below the limit is not capped";
}

// The pass for row 2 also judges row 3: (3, 2) is white between two black squares and under a
// black one, and the result is 1.
TEST_F(ForcingPass, LoneWhiteInNextRowFails) {
    const TPuzzleInfo info = Info(7, 7);
    TBWGrid bw = Layout(info, {"#######", "#######", "#.#????"});
    std::int32_t out = -1;
    builder.BWFillFixed(2, info, bw, out);
    EXPECT_EQ(out, 1);
}

// (3, 2) is white with black to its left, so the pass makes (3, 3) white to give it an across
// partner.
TEST_F(ForcingPass, WhiteNextToBlackGetsItsPartner) {
    const TPuzzleInfo info = Info(7, 7);
    TBWGrid bw = Layout(info, {"#######", "#######", "#.?????"});
    std::int32_t out = -1;
    builder.BWFillFixed(2, info, bw, out);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(bw[3][3].Colour, 2);
}

// Whites at (2, 3) and (2, 4) under the black row 1 start down runs, so the squares below them are
// made white.
TEST_F(ForcingPass, ColumnRunStartingInRowGoesOn) {
    const TPuzzleInfo info = Info(7, 7);
    TBWGrid bw = Layout(info, {"#######", "##..###"});
    std::int32_t out = -1;
    builder.BWFillFixed(2, info, bw, out);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(bw[3][3].Colour, 2);
    EXPECT_EQ(bw[3][4].Colour, 2);
}

// ----------------------------------------------------------------- whole layout

struct WholeCase {
    const char* name;
    int lastRow, lastCol;
    bool symmetrical;
    // Bounds on the number of black squares in the playing area; the border is not counted, as one
    // black square meets bounds of 1 and 1.
    int minBlack, maxBlack;
    // 0 means the layout passes. 2 comes from a column with no white square and from too many
    // black squares; the column rule reports first, because seven black squares with bounds 20 to
    // 30 still give 2. 1 comes from too few black squares, white squares cut off from the rest, an
    // undecided square, a ten-square run or a one-square run.
    std::vector<std::string_view> rows;  // missing rows are all white
    int expected;
};

class WholeLayout : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeLayout, Judges) {
    const WholeCase& k = GetParam();
    const TPuzzleInfo info = Info(k.lastRow, k.lastCol, k.symmetrical);
    std::vector<std::string_view> rows = k.rows;
    // Static, so the string_views cut from it stay valid for the whole test.
    static const std::string white(30, '.');
    while (static_cast<int>(rows.size()) < k.lastRow) rows.push_back(std::string_view(white).substr(0, static_cast<std::size_t>(k.lastCol)));
    const TBWGrid bw = Layout(info, rows);
    std::int32_t out = -1;
    LayoutBuilder::CheckWholeLayout(k.minBlack, k.maxBlack, info, bw, out);
    EXPECT_EQ(out, k.expected);
}

// The column, ring and corner cases each separate some white squares from the rest. A lone black
// square or short bar inside the white area is accepted.
INSTANTIATE_TEST_SUITE_P(
    Rules, WholeLayout,
    ::testing::Values(
        WholeCase{"AllWhiteWithinBounds", 7, 7, false, 0, 10, {}, 0},
        WholeCase{"NoWhiteInColumnOneBeforeCount", 7, 7, false, 20, 30,
                  {"#......", "#......", "#......", "#......", "#......", "#......", "#......"}, 2},
        WholeCase{"LastColumnNotTestedWhenSymmetrical", 7, 7, true, 0, 10,
                  {"......#", "......#", "......#", "......#", "......#", "......#", "......#"}, 0},
        WholeCase{"LastColumnTestedWhenPlain", 7, 7, false, 0, 10,
                  {"......#", "......#", "......#", "......#", "......#", "......#", "......#"}, 2},
        WholeCase{"CountEqualToLowerBound", 7, 7, false, 1, 1, {".......", ".......", ".......", "...#..."}, 0},
        WholeCase{"CountBelowLowerBound", 7, 7, false, 2, 5, {".......", ".......", ".......", "...#..."}, 1},
        WholeCase{"CountAboveUpperBound", 7, 7, false, 0, 1, {".......", "...#...", ".......", "...#..."}, 2},
        WholeCase{"ZeroCountBelowBound", 7, 7, false, 1, 5, {}, 1},
        WholeCase{"IsolatedBlackWearsAway", 7, 7, false, 0, 10, {".......", ".......", ".......", "...#..."}, 0},
        WholeCase{"StraightBarWearsAway", 7, 7, false, 0, 10, {".......", ".......", ".......", "..###.."}, 0},
        WholeCase{"ColumnAcrossTheAreaStays", 7, 7, false, 0, 10,
                  {"..#....", "..#....", "..#....", "..#....", "..#....", "..#....", "..#...."}, 1},
        WholeCase{"RingAroundTwoByTwo", 9, 9, false, 0, 20,
                  {".........", ".........", "..####...", "..#..#...", "..#..#...", "..####..."}, 1},
        WholeCase{"CornerPocket", 7, 7, false, 0, 10, {"..#....", "..#....", "##....."}, 1},
        WholeCase{"UndecidedSquare", 7, 7, false, 0, 10, {".......", ".......", "...?..."}, 1},
        WholeCase{"RunOfNine", 7, 9, false, 0, 10, {}, 0},
        WholeCase{"RunOfTen", 7, 10, false, 0, 10, {}, 1},
        WholeCase{"LoneWhiteInColumnOne", 7, 7, false, 0, 10, {".......", ".#....."}, 1},
        WholeCase{"LoneWhiteInLastRow", 7, 7, false, 0, 10,
                  {".......", ".......", ".......", ".......", ".......", "...#...", "......."}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// ----------------------------------------------------------------- driver

TEST(Template, ReadsRowsAndMirrorsTheMiddleRow) {
    // The template text is read row by row into a 7 by 7 area.
    TBWGrid bw{};
    const TPuzzleInfo plain = Info(7, 7, false, 0);
    LayoutBuilder::BWInitialize(plain, bw);
    // This text is shorter than 49 characters, yet it reads into full rows; only the results below
    // are checked.
    ASSERT_TRUE(LayoutBuilder::ReadTemplate(std::string("J1G1") + std::string(41, '0'), plain, bw));
    EXPECT_EQ(Picture(plain, bw)[0], "..#....");
    EXPECT_EQ(bw[2][1].Colour, 1);
    EXPECT_EQ(bw[2][2].Colour, 2);

    // Symmetrical text holds three full rows and the middle row, 28 characters in all.
    const TPuzzleInfo sym = Info(7, 7, true, 0);
    for (const auto& [middle, expected] : std::map<std::string, std::string>{{"1100000", "......."},
                                                                             {"0000011", "##...##"}}) {
        LayoutBuilder::BWInitialize(sym, bw);
        ASSERT_TRUE(LayoutBuilder::ReadTemplate(std::string(21, '0') + middle, sym, bw));
        // The middle row's left half is ignored and rebuilt from its right half: "0000011" gives
        // black in columns 6 and 7 and therefore also in 1 and 2, while "1100000" gives all white.
        EXPECT_EQ(Picture(sym, bw)[3], expected) << middle;
    }
}

// A plain 7 by 7 area needs exactly 49 characters of '0' or '1'; 48 characters, or 48 followed by
// '2', are refused.
TEST(Template, ShortOrForeignTextIsRefused) {
    TBWGrid bw{};
    const TPuzzleInfo info = Info(7, 7, false, 0);
    LayoutBuilder::BWInitialize(info, bw);
    EXPECT_FALSE(LayoutBuilder::ReadTemplate("", info, bw));
    EXPECT_FALSE(LayoutBuilder::ReadTemplate(std::string(48, '0'), info, bw));
    EXPECT_FALSE(LayoutBuilder::ReadTemplate(std::string(48, '0') + "2", info, bw));
    EXPECT_TRUE(LayoutBuilder::ReadTemplate(std::string(49, '0'), info, bw));
}

class Driver : public ::testing::Test {
protected:
    // Fixed tables are rebuilt before each test, as the driver needs them.
    void SetUp() override { KakuroCreate::BuildFixedTables(); }
    TRandom rnd;
    TChecks checks{};
    std::int32_t lo = 0, hi = 0;
    LayoutBuilder builder{rnd, checks, lo, hi};
};

TEST_F(Driver, TemplateClassAndNumberRange) {
    struct Case { int difficulty, rows, cols; bool easy; int cls, count; };
    // Sizes are full grid sizes with the border, so 10 by 10 becomes Info(9, 9). The source
    // records its arguments and returns no text, so only the request is checked.
    for (const Case k : {Case{0, 10, 10, true, 5, 201}, Case{0, 8, 12, true, 2, 224}, Case{0, 8, 14, true, 3, 447},
                         Case{0, 8, 8, true, 0, 500}, Case{1, 12, 18, false, 0, 500}, Case{1, 12, 20, false, 1, 500},
                         Case{1, 14, 16, false, 2, 500}, Case{2, 12, 20, false, 6, 500},
                         Case{2, 14, 20, false, 7, 500}, Case{3, 12, 20, false, 9, 500},
                         Case{3, 14, 14, false, 10, 500}}) {
        std::tuple<bool, int, int> asked{};
        builder.SetTemplateSource([&](bool easy, int cls, int n) -> std::string_view {
            asked = {easy, cls, n};
            return {};
        });
        // The huge draw is clamped, so the third argument equals the size of the chosen class,
        // such as 201 for the 10 by 10 easy class.
        rnd.Script({100000});  // clamped to the class's count
        KakuroCreate::TKakuroGrid grid{};
        std::int32_t out = -1;
        builder.BWCreateBlkWht(true, Info(k.rows - 1, k.cols - 1, true, k.difficulty), grid, out);
        EXPECT_EQ(asked, std::make_tuple(k.easy, k.cls, k.count)) << k.rows << "x" << k.cols << " d" << k.difficulty;
    }
}

TEST_F(Driver, MissingOrBrokenTemplateIsAFailedLayout) {
    const TPuzzleInfo info = Info(7, 7, false, 0);
    // 49 zeros read without error in ReadTemplate, but the driver still reports kBrokenTemplate,
    // so it judges the layout beyond reading it.
    for (const std::string& text : {std::string(), std::string(49, '0'), std::string("0100000") + std::string(42, '0')}) {
        builder.SetTemplateSource([&](bool, int, int) -> std::string_view { return text; });
        KakuroCreate::TKakuroGrid grid{};
        std::int32_t out = 0;
        builder.BWCreateBlkWht(true, info, grid, out);
        EXPECT_EQ(out, kBrokenTemplate) << text;
        // The whole grid stays zero; (1, 1) stands for it.
        EXPECT_EQ(grid[1][1].Colour, 0) << "grid untouched";
    }
}

TEST_F(Driver, GoodTemplateIsCopiedIntoTheGrid) {
    const TPuzzleInfo info = Info(7, 7, false, 0);
    // Point-symmetric 7 by 7 text with black squares in column 4 and at both ends of row 4.
    const std::string text = "0001000"
                             "0001000"
                             "0000000"
                             "1100011"
                             "0000000"
                             "0001000"
                             "0001000";
    builder.SetTemplateSource([&](bool, int, int) -> std::string_view { return text; });
    KakuroCreate::TKakuroGrid grid{};
    std::int32_t out = -1;
    builder.BWCreateBlkWht(true, info, grid, out);
    ASSERT_EQ(out, 0);
    for (int r = 0; r <= 7; ++r) {
        for (int c = 0; c <= 7; ++c) {
            // Row 0 and column 0 are black in the grid even though the text has no such squares.
            const bool black = r == 0 || c == 0 || text[static_cast<std::size_t>((r - 1) * 7 + c - 1)] == '1';
            EXPECT_EQ(grid[r][c].Colour, black ? 1 : 2) << r << "," << c;
        }
    }
    // (8, 8) lies outside the 7 by 7 area plus its border and must stay zero.
    EXPECT_EQ(grid[8][8].Colour, 0) << "the sentinel is not copied";
}

TEST_F(Driver, RowPathFailureLeavesTheGrid) {
    checks = Checks("632111000");
    // With lo set to 100, no layout can pass the count check, so every call fails.
    lo = 100;  // no 8 x 8 layout has that many black squares
    hi = 200;
    KakuroCreate::TKakuroGrid grid{};
    for (int i = 0; i < 20; ++i) {
        std::int32_t out = 0;
        builder.BWCreateBlkWht(false, Info(7, 7, false, 1), grid, out);
        EXPECT_NE(out, 0);
    }
    // Even the border square stays zero, so a failed call leaves the grid as it was.
    EXPECT_EQ(grid[0][0].Colour, 0);
}

TEST_F(Driver, RowPathLayoutKeepsTheRules) {
    // Bounds come from BlackBoundsFor, as the generator would set them for difficulty 3.
    checks = Checks("753221100");
    KakuroCreate::BlackBoundsFor(3, 9, 13, lo, hi);
    const TPuzzleInfo info = Info(9, 13, true, 3);
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        rnd.Seed(seed);
        TBWGrid bw{};
        std::int32_t out = 1;
        while (out != 0) builder.CreateLayout(false, info, bw, out);
        std::int32_t check = -1;
        LayoutBuilder::CheckWholeLayout(lo, hi, info, bw, check);
        EXPECT_EQ(check, 0);
        // A non-symmetrical Info is passed so that the run checks cover every row, not only the
        // upper half they test under symmetry.
        LayoutBuilder::BWCheckSquares(checks, Info(9, 13, false, 3), bw, check);
        EXPECT_EQ(check, 0);
        for (int r = 1; r <= 9; ++r) {
            // Each square must match its point mirror (10 - r, 14 - c).
            for (int c = 1; c <= 13; ++c) EXPECT_EQ(bw[r][c].Colour, bw[10 - r][14 - c].Colour);
        }
    }
}

TEST(JobTuning, LimitsAndTemplatePathByRequest) {
    std::int32_t lo = -1, hi = -1;
    EXPECT_TRUE(KakuroCreate::BlackBoundsFor(1, 11, 15, lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(53, 59));
    EXPECT_TRUE(KakuroCreate::BlackBoundsFor(2, 9, 9, lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(20, 25));
    EXPECT_TRUE(KakuroCreate::BlackBoundsFor(4, 13, 13, lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(31, 38));
    // A false result must leave lo and hi as they were, still 31 and 38 from the previous call.
    EXPECT_FALSE(KakuroCreate::BlackBoundsFor(0, 7, 7, lo, hi));
    EXPECT_FALSE(KakuroCreate::BlackBoundsFor(1, 8, 8, lo, hi));
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(31, 38)) << "untouched";

    // The template path depends on difficulty and size: difficulty 1 uses it at 11 by 17 and 13 by
    // 15 but not at 11 by 15, and difficulty -1 never does.
    EXPECT_TRUE(KakuroCreate::UsesTemplate(0, 7, 7));
    EXPECT_FALSE(KakuroCreate::UsesTemplate(1, 11, 15));
    EXPECT_TRUE(KakuroCreate::UsesTemplate(1, 11, 17));
    EXPECT_TRUE(KakuroCreate::UsesTemplate(1, 13, 15));
    EXPECT_FALSE(KakuroCreate::UsesTemplate(2, 13, 17));
    EXPECT_TRUE(KakuroCreate::UsesTemplate(2, 11, 19));
    EXPECT_TRUE(KakuroCreate::UsesTemplate(3, 13, 13));
    EXPECT_TRUE(KakuroCreate::UsesTemplate(4, 13, 13));
    EXPECT_FALSE(KakuroCreate::UsesTemplate(3, 11, 17));
    EXPECT_FALSE(KakuroCreate::UsesTemplate(-1, 7, 7));
}
