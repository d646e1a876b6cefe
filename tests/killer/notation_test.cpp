// The stored-puzzle notation: expansion as the reader sees it, and compression.
#include "generator/StoredPuzzle.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace KakuroCreate;

TEST(StoredNotation, LettersStandForRunsOfBlackSquares) {
    const std::string letters = "xABCDEFGHJKLMNP";
    for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(StoredBlackRun(letters[i]), static_cast<int>(i) + 1);
    // Any other character, including I, O, Q, Z, lower case, digits, space and dash, gives 0,
    // meaning it is not a black-run letter.
    for (char ch : std::string("IOQZa0 9-")) EXPECT_EQ(StoredBlackRun(ch), 0) << ch;
}

TEST(StoredNotation, ExpandsToOneCharacterPerInteriorSquare) {
    struct Case {
        const char* name;
        std::string text;
        int lastRow, lastCol;
        std::string expected;
    };
    const Case cases[] = {
        {"letters", "A12B3", 2, 4, "xx12xxx3"},
        {"letter run crosses rows", "12C34", 2, 4, "12xxxx34"},
        {"P then x makes sixteen", "Px1", 3, 6, std::string(16, 'x') + "1x"},
        {"short text ends black", "x12", 3, 3, "x12xxxxxx"},
        {"surplus dropped", "1234567", 2, 2, "1234"},
        {"unknown character is black", "1?2", 1, 3, "1x2"},
        {"lower-case letter is black", "1a", 1, 2, "1x"},
        {"empty text is all black", "", 2, 3, "xxxxxx"},
        // More than 20 squares uncovered: still black, never a white square.
        {"far too short", "5", 5, 5, "5" + std::string(24, 'x')},
    };
    // The result always has lastRow * lastCol characters: short text is padded with x and extra
    // text is cut off.
    for (const Case& c : cases) EXPECT_EQ(ExpandStoredPuzzle(c.text, c.lastRow, c.lastCol), c.expected) << c.name;
}

TEST(StoredNotation, CompressionRoundTripsAndDropsTheBlackTail) {
    EXPECT_EQ(CompressStoredPuzzle("xx12xxx3"), "A12B3");
    EXPECT_EQ(CompressStoredPuzzle("1" + std::string(16, 'x') + "2"), "1Px2");
    EXPECT_EQ(CompressStoredPuzzle("12" + std::string(20, 'x')), "12");
    // At most 20 trailing black squares are dropped; of 23, three remain and are written as B.
    EXPECT_EQ(CompressStoredPuzzle("12" + std::string(23, 'x')), "12B");

    std::mt19937 rng(3);
    for (int trial = 0; trial < 300; ++trial) {
        // The rows and cols values are passed to Expand as lastRow and lastCol, so rows * cols
        // squares match its output length.
        const int rows = 7 + trial % 7, cols = 7 + trial % 13;
        std::string squares;
        for (int i = 0; i < rows * cols; ++i)
            squares.push_back(rng() % 3 == 0 ? 'x' : static_cast<char>('0' + rng() % 10));
        // Every fifth grid ends in 30 black squares, which is longer than the 20 that may be
        // dropped.
        if (trial % 5 == 0) squares.replace(squares.size() - 30, 30, std::string(30, 'x'));
        const std::string text = CompressStoredPuzzle(squares);
        EXPECT_EQ(ExpandStoredPuzzle(text, rows, cols), squares);
        EXPECT_EQ(text.find_first_not_of("xABCDEFGHJKLMNP0123456789"), std::string::npos);
    }
}

TEST(StoredNotation, SizeClassesOfTheStore) {
    struct Case {
        int rows, cols, sizeClass;
    };
    const Case cases[] = {
        {8, 8, 0},    {8, 10, 1},   {8, 12, 2},   {8, 14, 3},   {10, 10, 5},  {10, 16, 8},
        {12, 12, 10}, {12, 18, 13}, {12, 20, 14}, {14, 14, 15}, {14, 20, 18},
        // Sizes without stored puzzles.
        {8, 16, -1},  {10, 18, -1}, {14, 22, -1}, {9, 9, -1},   {8, 9, -1},   {16, 16, -1},
        {12, 10, -1}, {24, 24, -1}, {0, 0, -1},
    };
    // Sizes that are not listed return -1, including the reversed 12 x 10.
    for (const Case& c : cases) EXPECT_EQ(KillerSizeClass(c.rows, c.cols), c.sizeClass) << c.rows << "x" << c.cols;
}
