// The stored-puzzle reader: which number it gives out, and what it writes.
#include "generator/StoredPuzzle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/Preferences.h"
#include "model/Puzzle.h"

using namespace KakuroCreate;

namespace {

TPuzzleInfo Request(int rows, int cols, bool zeros) {
    TPuzzleInfo info;
    info.Difficulty = 4;
    info.LastRow = static_cast<std::int8_t>(rows - 1);
    info.LastCol = static_cast<std::int8_t>(cols - 1);
    info.ZerosAllowed = zeros;
    return info;
}

class StoredReader : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& z : Preferences.PuzzleUsed)
            for (auto& row : z) row.fill(false);
        // Puzzle n of 8 x 8 without zeros: "n" spelt into its first squares is
        // enough to tell the puzzles apart.
        for (int n = 1; n <= kStoredPerClass; ++n)
            TPuzzle::KillerPuzz.Set(Tag(n), 0, 1, n);
    }
    void TearDown() override {
        Preferences.RndNum.Script({});
        for (auto& z : Preferences.PuzzleUsed)
            for (auto& row : z) row.fill(false);
    }

    // n in base 9 with the digits 1..9, as white squares after one black square.
    static std::string Tag(int n) {
        std::string s;
        for (; n > 0; n /= 9) s.insert(s.begin(), static_cast<char>('1' + n % 9));
        return "x" + s;
    }

    // Which stored puzzle the 8 x 8 grid holds: read back from its first row.
    static std::string Picked(const TKakuroGrid& g) {
        std::string s = "x";
        for (int c = 2; c <= 7 && g[1][c].Colour == 2; ++c) s.push_back(static_cast<char>('0' + g[1][c].ActualNumber));
        return s;
    }

    static int UsedCount(int zeroIdx, int sizeClass) {
        int n = 0;
        for (int i = 0; i <= kStoredPerClass; ++i) n += Preferences.PuzzleUsed[zeroIdx][sizeClass][i];
        return n;
    }

    TKakuroGrid grid_{};
};

}  // namespace

TEST_F(StoredReader, PicksTheFirstFreeNumberFromTheRandomStart) {
    struct Case {
        const char* name;
        int start;
        std::vector<int> usedBefore;
        int expected;
    };
    std::vector<int> allBut17;
    for (int i = 1; i <= 250; ++i)
        if (i != 17) allBut17.push_back(i);
    const Case cases[] = {
        {"free start", 100, {99, 101}, 100},
        {"next free after the start", 100, {100, 101, 102}, 103},
        {"start 250 used, 1 free", 250, {250}, 1},
        {"wraps past 250 to the first free from 1", 247, {247, 248, 249, 250, 1, 2}, 3},
        {"only one free, far below", 230, allBut17, 17},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int n : c.usedBefore) Preferences.PuzzleUsed[1][0][n] = true;
        Preferences.RndNum.Script({c.start});
        ASSERT_TRUE(GetNewPuzzle(Request(8, 8, false), grid_)) << c.name;
        EXPECT_EQ(Picked(grid_), Tag(c.expected)) << c.name;
        EXPECT_TRUE(Preferences.PuzzleUsed[1][0][c.expected]) << c.name;
        EXPECT_EQ(UsedCount(1, 0), static_cast<int>(c.usedBefore.size()) + 1) << c.name;
        EXPECT_FALSE(Preferences.PuzzleUsed[1][0][0]) << c.name;
    }
}

TEST_F(StoredReader, AFullRowIsClearedAndTheStartTaken) {
    for (int n = 1; n <= 250; ++n) Preferences.PuzzleUsed[1][0][n] = true;
    Preferences.PuzzleUsed[0][0][5] = true;  // other zero index
    Preferences.PuzzleUsed[1][1][6] = true;  // other size class
    Preferences.RndNum.Script({42});
    ASSERT_TRUE(GetNewPuzzle(Request(8, 8, false), grid_));
    EXPECT_EQ(Picked(grid_), Tag(42));
    EXPECT_EQ(UsedCount(1, 0), 1);
    EXPECT_TRUE(Preferences.PuzzleUsed[1][0][42]);
    // Other rows of flags are left alone.
    EXPECT_EQ(UsedCount(0, 0), 1);
    EXPECT_TRUE(Preferences.PuzzleUsed[0][0][5]);
    EXPECT_EQ(UsedCount(1, 1), 1);
    EXPECT_TRUE(Preferences.PuzzleUsed[1][1][6]);
}

TEST_F(StoredReader, EveryNumberIsGivenOutOnceBeforeAnyAgain) {
    std::set<std::string> seen;
    for (int i = 0; i < 250; ++i) {
        Preferences.RndNum.Script({1 + (i * 37) % 250});
        ASSERT_TRUE(GetNewPuzzle(Request(8, 8, false), grid_));
        seen.insert(Picked(grid_));
    }
    EXPECT_EQ(seen.size(), 250u);
    EXPECT_EQ(UsedCount(1, 0), 250);
}

TEST_F(StoredReader, TheRequestChoosesSizeClassAndZeroIndex) {
    struct Case {
        int rows, cols;
        bool zeros;
        int sizeClass;
    };
    const Case cases[] = {{8, 10, false, 1}, {12, 20, true, 14}, {14, 14, false, 15}, {10, 16, true, 8}};
    for (const Case& c : cases) {
        SetUp();
        Preferences.RndNum.Script({7});
        ASSERT_TRUE(GetNewPuzzle(Request(c.rows, c.cols, c.zeros), grid_));
        EXPECT_TRUE(Preferences.PuzzleUsed[c.zeros ? 0 : 1][c.sizeClass][7]) << c.rows << "x" << c.cols;
        int total = 0;
        for (int z = 0; z < 2; ++z)
            for (int k = 0; k < 20; ++k) total += UsedCount(z, k);
        EXPECT_EQ(total, 1);
    }
}

TEST_F(StoredReader, ASizeWithoutStoredPuzzlesIsRefusedUntouched) {
    const TKakuroGrid before = grid_;
    for (auto [rows, cols] : {std::pair{16, 16}, {24, 24}, {14, 22}, {9, 9}}) {
        Preferences.RndNum.Script({5});
        EXPECT_FALSE(GetNewPuzzle(Request(rows, cols, false), grid_));
        EXPECT_TRUE(grid_ == before);
        Preferences.RndNum.Script({});
    }
    for (int z = 0; z < 2; ++z)
        for (int k = 0; k < 20; ++k) EXPECT_EQ(UsedCount(z, k), 0);
}

TEST_F(StoredReader, ConsumesOneCharacterPerInteriorSquare) {
    for (auto [rows, cols] : {std::pair{8, 8}, {14, 20}}) {
        const int lastRow = rows - 1, lastCol = cols - 1;
        const int interior = lastRow * lastCol;
        // A pattern that names each square's position, then characters that
        // must not be read.
        std::string text;
        for (int i = 0; i < interior; ++i) text.push_back(i % 4 == 3 ? 'x' : static_cast<char>('1' + i % 9));
        const std::string squares = text;
        text += "999999";
        const int sizeClass = KillerSizeClass(rows, cols);
        TPuzzle::KillerPuzz.Set(text, sizeClass, 0, 9);
        Preferences.RndNum.Script({9});
        grid_ = {};
        ASSERT_TRUE(GetNewPuzzle(Request(rows, cols, true), grid_));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const TKakuroSquare& sq = grid_[r][c];
                if (r == 0 || c == 0) {
                    EXPECT_EQ(sq.Colour, 1);
                    continue;
                }
                const char ch = squares[(r - 1) * lastCol + (c - 1)];
                EXPECT_EQ(sq.Colour, ch == 'x' ? 1 : 2) << r << "," << c;
                EXPECT_EQ(sq.ActualNumber, ch == 'x' ? -1 : ch - '0') << r << "," << c;
            }
        // Outside the rectangle nothing is written.
        EXPECT_EQ(grid_[rows][0].Colour, 0);
        EXPECT_EQ(grid_[0][cols].Colour, 0);
        EXPECT_EQ(interior, rows == 8 ? 49 : 247);
    }
}

TEST_F(StoredReader, WritesTotalsLengthsAndRunHeads) {
    // 5 x 5 interior of a 6 x 6 grid is no size class, so the writer is checked
    // directly; an 8 x 8 text below covers the reader's own path.
    //   x 1 2 x x
    //   3 4 x 1 0
    //   x 5 x 2 x
    //   x x x 3 1
    //   x x x x x
    const std::string squares = "x12xx34x10x5x2xxxx31xxxxx";
    WriteStoredPuzzle(squares, 5, 5, grid_);
    auto tot = [&](int r, int c, int d) { return grid_[r][c].Total.Get(d); };
    auto len = [&](int r, int c, int d) { return grid_[r][c].SeqNr.Get(d); };
    // Across runs, at their heads.
    EXPECT_EQ(tot(1, 1, 0), 3);
    EXPECT_EQ(len(1, 1, 0), 2);
    EXPECT_EQ(tot(2, 0, 0), 7);
    EXPECT_EQ(len(2, 0, 0), 2);
    EXPECT_EQ(tot(2, 3, 0), 1);  // 1 + 0: a zero adds nothing but counts
    EXPECT_EQ(len(2, 3, 0), 2);
    EXPECT_EQ(tot(3, 1, 0), 5);  // "x 5 x": a run of one square is still a run
    EXPECT_EQ(len(3, 1, 0), 1);
    EXPECT_EQ(tot(3, 0, 0), 0);
    EXPECT_EQ(len(3, 0, 0), 0);  // a black square follows at once
    EXPECT_EQ(tot(4, 3, 0), 4);  // reaches the last column
    EXPECT_EQ(len(4, 3, 0), 2);
    // Down runs.
    EXPECT_EQ(tot(0, 1, 1), 0);
    EXPECT_EQ(len(0, 1, 1), 0);
    EXPECT_EQ(tot(1, 1, 1), 3);
    EXPECT_EQ(len(1, 1, 1), 1);
    EXPECT_EQ(tot(0, 2, 1), 1 + 4 + 5);
    EXPECT_EQ(len(0, 2, 1), 3);
    EXPECT_EQ(tot(1, 4, 1), 1 + 2 + 3);
    EXPECT_EQ(len(1, 4, 1), 3);
    EXPECT_EQ(tot(1, 5, 1), 0);  // the 0 alone
    EXPECT_EQ(len(1, 5, 1), 1);
    EXPECT_EQ(tot(5, 1, 1), 0);  // last row: nothing below
    EXPECT_EQ(len(5, 1, 1), 0);
    // Run heads of white squares; black squares keep 0 and -1.
    EXPECT_EQ(grid_[2][1].StartCol, 0);
    EXPECT_EQ(grid_[2][2].StartCol, 0);
    EXPECT_EQ(grid_[2][5].StartCol, 3);
    EXPECT_EQ(grid_[3][2].StartRow, 0);
    EXPECT_EQ(grid_[4][4].StartRow, 1);
    EXPECT_EQ(grid_[4][5].StartRow, 3);
    EXPECT_EQ(grid_[4][5].StartCol, 3);
    EXPECT_EQ(grid_[1][1].ActualNumber, -1);
    EXPECT_EQ(grid_[1][1].StartRow, 0);
    EXPECT_EQ(grid_[1][1].StartCol, 0);
    // White squares carry no totals or lengths.
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(tot(2, 2, d), 0);
        EXPECT_EQ(len(2, 2, d), 0);
    }
}

TEST_F(StoredReader, ReadsAStoredTextAndLeavesTheDeductionFieldsAlone) {
    // An earlier job left deduction state and a bigger puzzle behind.
    for (auto& row : grid_)
        for (auto& sq : row) {
            sq.NoFilled.Set(0, 3);
            sq.NumberFixed = true;
            sq.Possibilities.Set(4, 1);
            sq.Colour = 2;
            sq.ActualNumber = 7;
            sq.Total.Set(0, 11);
        }
    // "x12" then 5 blacks (D), "34" then 2 blacks (A)..., the rest left off.
    TPuzzle::KillerPuzz.Set("x12D34A", 0, 1, 3);
    Preferences.RndNum.Script({3});
    ASSERT_TRUE(GetNewPuzzle(Request(8, 8, false), grid_));
    EXPECT_EQ(grid_[1][2].ActualNumber, 1);
    EXPECT_EQ(grid_[1][3].ActualNumber, 2);
    EXPECT_EQ(grid_[1][4].Colour, 1);
    EXPECT_EQ(grid_[2][1].Colour, 1);  // the D run goes on into row 2
    EXPECT_EQ(grid_[2][2].ActualNumber, 3);
    EXPECT_EQ(grid_[2][3].ActualNumber, 4);
    EXPECT_EQ(grid_[1][1].Total.Get(0), 3);
    EXPECT_EQ(grid_[1][1].SeqNr.Get(0), 2);
    EXPECT_EQ(grid_[0][2].Total.Get(1), 1 + 3);
    EXPECT_EQ(grid_[0][2].SeqNr.Get(1), 2);
    EXPECT_EQ(grid_[0][4].Total.Get(1), 0);  // a black square follows at once
    EXPECT_EQ(grid_[0][4].SeqNr.Get(1), 0);
    EXPECT_EQ(grid_[7][7].Colour, 1);  // left off at the end: black
    EXPECT_EQ(grid_[7][7].Total.Get(0), 0);
    EXPECT_EQ(grid_[7][7].ActualNumber, -1);
    EXPECT_EQ(grid_[3][3].NoFilled.Get(0), 3);
    EXPECT_TRUE(grid_[1][2].NumberFixed);
    EXPECT_EQ(grid_[1][2].Possibilities.Get(4), 1);
    // Outside the 8 x 8 rectangle the old grid stays.
    EXPECT_EQ(grid_[8][3].ActualNumber, 7);
    EXPECT_EQ(grid_[2][8].Total.Get(0), 11);
}

TEST_F(StoredReader, TextsOutsideTheNotationBecomeBlackSquares) {
    // Far too short, with characters of no meaning: nothing white without a digit.
    TPuzzle::KillerPuzz.Set("x1?2", 0, 1, 4);
    TPuzzle::KillerPuzz.Set("", 0, 1, 5);
    for (int n : {4, 5}) {
        Preferences.RndNum.Script({n});
        ASSERT_TRUE(GetNewPuzzle(Request(8, 8, false), grid_));
        for (int r = 1; r < 8; ++r)
            for (int c = 1; c < 8; ++c)
                if (grid_[r][c].Colour == 2) {
                    EXPECT_GE(grid_[r][c].ActualNumber, 1) << n << ": " << r << "," << c;
                }
    }
    Preferences.RndNum.Script({4});
    Preferences.PuzzleUsed[1][0][4] = false;
    ASSERT_TRUE(GetNewPuzzle(Request(8, 8, false), grid_));
    EXPECT_EQ(grid_[1][2].ActualNumber, 1);
    EXPECT_EQ(grid_[1][3].Colour, 1);
    EXPECT_EQ(grid_[1][4].ActualNumber, 2);
    EXPECT_EQ(grid_[1][5].Colour, 1);
}
