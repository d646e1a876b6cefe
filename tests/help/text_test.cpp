// The help pages' texts: the join of their lines, and the shipped pages'
// shape (line counts, paragraph breaks, size).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HintsText.h"

namespace {

struct JoinCase {
    const char* name;
    std::vector<std::string> lines;
    std::string text;
};

class Join : public ::testing::TestWithParam<JoinCase> {};

TEST_P(Join, BuildsThePageText) {
    EXPECT_EQ(Hints::JoinLines(GetParam().lines), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Join,
    ::testing::Values(
        JoinCase{"TwoLinesAndABlank", {"  First line. ", "second\tline", " "}, "First line. second\tline  \r\r"},
        JoinCase{"EmptyLine", {""}, " \r\r"},
        JoinCase{"OnlyBlanks", {"    "}, " \r\r"},
        JoinCase{"BreakWithBlanksAround", {"a", "  >  ", "b"}, "a \rb "},
        JoinCase{"ItemAndWhatFollows", {"++item one ", "next", "++item two"}, "     item one next      item two"},
        JoinCase{"ItemAfterABlank", {" ++not an item"}, "++not an item "},
        JoinCase{"ItemMarkAlone", {"++"}, "     "},
        JoinCase{"NoLines", {}, ""}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

// The shape of each shipped page: its line count and the lines that end a
// paragraph.
struct PageShape {
    int page;
    std::vector<int> blankLines;  // 1-based; the last one is the page's last line
};

class ShippedPage : public ::testing::TestWithParam<PageShape> {};

TEST_P(ShippedPage, HasItsLinesAndParagraphs) {
    const PageShape& shape = GetParam();
    const std::vector<std::string> lines = Hints::PageLines(shape.page);
    ASSERT_EQ(static_cast<int>(lines.size()), shape.blankLines.back());
    EXPECT_LE(static_cast<int>(lines.size()), Hints::kMaxLines);

    std::vector<int> blanks;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (line == Hints::kBlankLine) {
            blanks.push_back(i + 1);
            continue;
        }
        // Text lines carry text and no mark-up other than the blank line.
        EXPECT_NE(line.find_first_not_of(" \t"), std::string::npos) << "line " << i + 1;
        EXPECT_NE(line, ">") << "line " << i + 1;
        EXPECT_FALSE(line.starts_with("++")) << "line " << i + 1;
        EXPECT_EQ(line.find('\r'), std::string::npos) << "line " << i + 1;
    }
    EXPECT_EQ(blanks, shape.blankLines);

    // Ending with a blank line, the page's text ends with an empty line.
    EXPECT_TRUE(Hints::JoinLines(lines).ends_with("  \r\r"));
}

INSTANTIATE_TEST_SUITE_P(Pages, ShippedPage,
                         ::testing::Values(PageShape{0, {2, 5, 7, 11}},                 //
                                           PageShape{1, {2, 6, 10, 14, 17, 20, 22}},    //
                                           PageShape{2, {2, 7, 12, 16, 20, 24, 26}},    //
                                           PageShape{3, {3, 6, 9, 12, 16, 18}},         //
                                           PageShape{4, {2, 5, 7, 9, 11, 13, 16, 18}},  //
                                           PageShape{5, {3, 5, 7, 11, 15, 18, 21}}),
                         [](const ::testing::TestParamInfo<PageShape>& info) {
                             return "Page" + std::to_string(info.param.page);
                         });

TEST(ShippedPages, NameTheProgramCorvane) {
    // The overview and the manual-input page speak of the program by name.
    for (const int page : {0, 5}) {
        const std::string text = Hints::JoinLines(Hints::PageLines(page));
        EXPECT_NE(text.find("Corvane"), std::string::npos) << "page " << page;
    }
}

TEST(ShippedPages, NoneBeyondTheSixth) {
    EXPECT_TRUE(Hints::PageLines(-1).empty());
    EXPECT_TRUE(Hints::PageLines(Hints::kPageCount).empty());
}

}  // namespace
