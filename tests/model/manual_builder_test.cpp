// Building the current puzzle from a hand-entered puzzle's solution text.
#include "model_test_support.h"

namespace {

class ManualBuilder : public ModelTest {};

}  // namespace

// GetManual fills the playable squares row by row from (1, 1), skipping the border row and column;
// 'x' makes a black square and a digit makes a white square with that solution digit.
TEST_F(ManualBuilder, RowWithTwoRunsGetsTotalsLengthsAndHeads) {
    // 8 rows x 6 columns; row 1 reads black, 1, 2, black, 3; the other rows are black.
    std::string text = "x12x3";
    // Rows 2 to 7 of five playable columns give 6 x 5 = 30 black squares, so the text covers all
    // 35 playable squares of the 8 x 6 grid.
    text += std::string(5 * 6, 'x');
    Puzzle.GetManual(text, 8, 6);

    // The border square (1, 0) heads nothing across because (1, 1) next to it is black: total and
    // length 0.
    EXPECT_TRUE(Puzzle.Black[1][0]);
    EXPECT_EQ(Puzzle.Across[1][0], 0);
    EXPECT_EQ(Puzzle.SeqAcross[1][0], 0);
    EXPECT_TRUE(Puzzle.Black[1][1]);
    // (1, 1) heads the run of the digits 1 and 2: total 1 + 2 = 3 over 2 squares.
    EXPECT_EQ(Puzzle.Across[1][1], 3);
    EXPECT_EQ(Puzzle.SeqAcross[1][1], 2);
    EXPECT_TRUE(Puzzle.Black[1][4]);
    // (1, 4) heads the one-square run of the digit 3.
    EXPECT_EQ(Puzzle.Across[1][4], 3);
    EXPECT_EQ(Puzzle.SeqAcross[1][4], 1);
    // A white square's Across holds its own solution digit rather than a run total.
    EXPECT_FALSE(Puzzle.Black[1][2]);
    EXPECT_EQ(Puzzle.Across[1][2], 1);
    // Each white square records the column of the black square heading its across run: 1 for (1,
    // 2) and (1, 3), 4 for (1, 5).
    EXPECT_EQ(Puzzle.StartCol[1][2], 1);
    EXPECT_EQ(Puzzle.StartCol[1][3], 1);
    EXPECT_EQ(Puzzle.StartCol[1][5], 4);
    // Down runs of one square each, headed by the border row.
    EXPECT_EQ(Puzzle.Down[0][2], 1);
    EXPECT_EQ(Puzzle.SeqDown[0][2], 1);
    // Column 5 runs through row 1 only, so (0, 5) heads a run of the single digit 3, and StartRow
    // of (1, 5) names that border row.
    EXPECT_EQ(Puzzle.Down[0][5], 3);
    EXPECT_EQ(Puzzle.StartRow[1][5], 0);
    // Column 1 is black in row 1, so the border square above it heads no run.
    EXPECT_EQ(Puzzle.Down[0][1], 0);
    EXPECT_EQ(Puzzle.SeqDown[0][1], 0);
}

TEST_F(ManualBuilder, FirstCharactersDescribeRowOneOfAnEightByEightGrid) {
    // 49 characters: row 1 white with digits 1..7, rows 2..7 black.
    Puzzle.GetManual("1234567" + std::string(42, 'x'), 8, 8);
    for (int c = 1; c <= 7; ++c) {
        EXPECT_FALSE(Puzzle.Black[1][c]);
        EXPECT_EQ(Puzzle.Across[1][c], c);
        EXPECT_EQ(Puzzle.StartCol[1][c], 0);
        EXPECT_EQ(Puzzle.StartRow[1][c], 0);
        EXPECT_TRUE(Puzzle.Black[2][c]);
    }
    // The border square (1, 0) heads the whole row: 1 + 2 + ... + 7 = 28 over 7 squares.
    EXPECT_EQ(Puzzle.Across[1][0], 28);
    EXPECT_EQ(Puzzle.SeqAcross[1][0], 7);
}

TEST_F(ManualBuilder, ShortTextEndsInTwentyBlackSquaresThenWhiteZeros) {
    // 8 x 8: 49 playable squares, text of 9 -> squares 10..29 black, 30..49 white 0.
    Puzzle.GetManual("123456789", 8, 8);
    // index counts playable squares from 0, so indexes 9 to 28 are the 20 black squares and 29 to
    // 48 the white squares with solution 0.
    int index = 0;
    for (int r = 1; r < 8; ++r) {
        for (int c = 1; c < 8; ++c, ++index) {
            if (index < 9) {
                EXPECT_FALSE(Puzzle.Black[r][c]);
            } else if (index < 29) {
                EXPECT_TRUE(Puzzle.Black[r][c]) << r << "," << c;
            } else {
                EXPECT_FALSE(Puzzle.Black[r][c]) << r << "," << c;
                // A white square past the text holds solution digit 0.
                EXPECT_EQ(Puzzle.Across[r][c], 0);
            }
        }
    }
}

TEST_F(ManualBuilder, RunSummingToZeroHasNoTotalButKeepsItsLength) {
    // 8 x 3: row 1 is black, 0; everything else black.
    Puzzle.GetManual("x0" + std::string(12, 'x'), 8, 3);
    // Row 1 reads black, 0: (1, 1) heads a one-square run whose digits sum to 0, so its total is 0
    // while its length stays 1.
    EXPECT_EQ(Puzzle.Across[1][1], 0);
    EXPECT_EQ(Puzzle.SeqAcross[1][1], 1);
    EXPECT_EQ(Puzzle.Down[0][2], 0);
    EXPECT_EQ(Puzzle.SeqDown[0][2], 1);
}

TEST_F(ManualBuilder, ClearsEntriesOfTheNewGridOnlyAndLeavesScalarsAlone) {
    // Every square of the arrays, inside the new 8 x 8 grid and outside it, gets entries, so the
    // test can see which ones are cleared.
    for (int r = 0; r < kMaxGrid; ++r) {
        for (int c = 0; c < kMaxGrid; ++c) {
            Puzzle.Large[r][c] = 5;
            Puzzle.NumStr[r][c] = "57";
            Puzzle.Small[r][c].fill(true);
        }
    }
    Puzzle.nRows = 20;
    Puzzle.Difficulty = 3;
    Puzzle.TimeUsed = 99;
    Puzzle.GetManual(std::string(49, '1'), 8, 8);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(Puzzle.Large[r][c], -1);
            EXPECT_EQ(Puzzle.NumStr[r][c], "");
            EXPECT_EQ(std::count(Puzzle.Small[r][c].begin(), Puzzle.Small[r][c].end(), true), 0);
        }
    }
    // (8, 8) and (3, 9) lie outside the 8 x 8 grid and keep the entries set above.
    EXPECT_EQ(Puzzle.Large[8][8], 5);
    EXPECT_EQ(Puzzle.NumStr[3][9], "57");
    // GetManual takes its size as arguments and does not write nRows, Difficulty or TimeUsed.
    EXPECT_EQ(Puzzle.nRows, 20);
    EXPECT_EQ(Puzzle.Difficulty, 3);
    EXPECT_EQ(Puzzle.TimeUsed, 99);
}
