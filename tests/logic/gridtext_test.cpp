// The tools' grid text: reading, errors that skip one puzzle, writing back.
#include <gtest/gtest.h>

#include <sstream>

#include "common/GridText.h"

namespace {

const char* kTwo = R"(# a comment before the first puzzle

puzzle tiny-1
size 4 4
zeros 0
#     4\    7\    #
\3    .     .     7\
\9    .     .     .
#     \6    .     .
solution
# # # #
# 1 2 #
# 3 1 5
# # 4 2
end
# between puzzles
puzzle z.2
size 3 3
zeros 1
#  10\ 9\
\10 . .
\9 . .
end
)";

TEST(GridText, ReadsPuzzlesWithTotalsAndSolutions) {
    std::istringstream in(kTwo);
    const auto all = GridText::ReadAll(in);
    ASSERT_EQ(all.size(), 2u);
    ASSERT_TRUE(all[0].puzzle) << all[0].error;
    const GridText::GridPuzzle& p = *all[0].puzzle;
    EXPECT_EQ(p.name, "tiny-1");
    EXPECT_EQ(p.rows, 4);
    EXPECT_EQ(p.cols, 4);
    EXPECT_FALSE(p.zeros);
    EXPECT_EQ(p.At(0, 1).down, 4);
    EXPECT_EQ(p.At(0, 1).across, 0);
    EXPECT_EQ(p.At(1, 3).down, 7);
    EXPECT_EQ(p.At(3, 1).across, 6);
    EXPECT_FALSE(p.At(2, 2).black);
    ASSERT_TRUE(p.HasSolution());
    EXPECT_EQ(p.Digit(2, 3), 5);
    EXPECT_EQ(p.Digit(0, 0), -1);
    ASSERT_TRUE(all[1].puzzle);
    EXPECT_TRUE(all[1].puzzle->zeros);
    EXPECT_FALSE(all[1].puzzle->HasSolution());
}

TEST(GridText, ABadPuzzleGivesItsReasonAndReadingGoesOn) {
    struct Case {
        const char* name;
        const char* body;
        const char* reason;
    };
    const Case cases[] = {
        {"short row", "size 3 3\n# # #\n# .\n# . .\nend\n", "row 1 has 2 cells"},
        {"bad cell", "size 3 3\n# # #\n# . x\n# . .\nend\n", "bad cell 'x'"},
        {"total above 45", "size 3 3\n# 46\\ #\n# . .\n# . .\nend\n", "bad cell"},
        {"white border", "size 3 3\n# # #\n. . .\n# . .\nend\n", "white square in row 0 or column 0"},
        {"too big", "size 25 8\nend\n", "size outside 2..24"},
        {"no size", "zeros 1\nend\n", "missing size line"},
        {"bad zeros", "size 2 2\nzeros 2\n# #\n# .\nend\n", "bad zeros line"},
        {"solution off the grid", "size 2 2\n# #\n# .\nsolution\n# #\n# #\nend\n",
         "solution does not match"},
        {"missing end", "size 2 2\n# #\n# .\n", "missing end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = std::string("puzzle broken\n") + c.body + "puzzle ok\nsize 2 2\n# #\n# .\nend\n";
        std::istringstream in(text);
        const auto all = GridText::ReadAll(in);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].name, "broken");
        EXPECT_FALSE(all[0].puzzle);
        EXPECT_NE(all[0].error.find(c.reason), std::string::npos) << all[0].error;
        EXPECT_TRUE(all[1].puzzle) << all[1].error;
        EXPECT_EQ(all[1].name, "ok");
    }
}

TEST(GridText, StrayTextOutsideAPuzzleIsReported) {
    std::istringstream in("hello\npuzzle ok\nsize 2 2\n# #\n# .\nend\n");
    const auto all = GridText::ReadAll(in);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, "line-1");
    EXPECT_TRUE(all[1].puzzle);
}

TEST(GridText, WritingAndReadingBackKeepsThePuzzle) {
    std::istringstream in(kTwo);
    for (const auto& e : GridText::ReadAll(in)) {
        ASSERT_TRUE(e.puzzle);
        std::ostringstream out;
        GridText::Write(out, *e.puzzle);
        const GridText::Entry back = GridText::ReadOne(out.str());
        ASSERT_TRUE(back.puzzle) << back.error << "\n" << out.str();
        EXPECT_EQ(back.puzzle->name, e.puzzle->name);
        EXPECT_EQ(back.puzzle->zeros, e.puzzle->zeros);
        EXPECT_EQ(back.puzzle->solution, e.puzzle->solution);
        for (int r = 0; r < e.puzzle->rows; ++r)
            for (int c = 0; c < e.puzzle->cols; ++c) {
                EXPECT_EQ(back.puzzle->At(r, c).black, e.puzzle->At(r, c).black);
                EXPECT_EQ(back.puzzle->At(r, c).down, e.puzzle->At(r, c).down);
                EXPECT_EQ(back.puzzle->At(r, c).across, e.puzzle->At(r, c).across);
            }
    }
}

}  // namespace
