// The Solve tab's layout with exact text widths: width = 0.6 x size per
// character, line height = size + 4, ascent = size.
#include "solve/SolveLayout.h"

#include <gtest/gtest.h>

namespace {

// Gives exact text metrics so that layout numbers can be worked by hand. Digits may be given their
// own width per size unit, while every other character stays at 0.6.
class FakeMeasurer : public TextMeasurer {
public:
    explicit FakeMeasurer(double digitWidth = 0.6) : digitWidth_(digitWidth) {}
    double StringWidth(const QString& text, int size, bool, const QString&) const override
    {
        double w = 0;
        for (QChar ch : text)
            w += (ch.isDigit() ? digitWidth_ : 0.6) * size;
        return w;
    }
    int TextHeight(int size, bool, const QString&) const override { return size + 4; }
    int TextAscent(int size, bool, const QString&) const override { return size; }

private:
    double digitWidth_;
};

// A window of 1000 x 700 (tab panel at 2, 2, less 4), UI text size 14,
// a puzzle of 10 rows by 13 columns without zeros.
SolveLayout::Input Standard()
{
    SolveLayout::Input in;
    in.tabs = {2, 2, 996, 696};
    in.windowHeight = 700;
    in.mainFont = 14;
    in.nRows = 10;
    in.nCols = 13;
    in.difficulty = 1;
    // zeroIdx 1 is the no-zeros case named above, and difficulty 1 titles the puzzle Medium.
    in.zeroIdx = 1;
    return in;
}

TEST(SolveLayout, PlacesTheControlsOfAStandardWindow)
{
    FakeMeasurer m;
    const auto r = SolveLayout::Compute(Standard(), m);
    EXPECT_EQ(r.buttonWidth, 100);  // "New puzzlexx": 12 x 0.6 x 14 = 100.8
    // 207 is two button widths plus the gap of 7 between them.
    EXPECT_EQ(r.panel.width, 207);
    EXPECT_EQ(r.gap, 7);
    // 42 is the tab top 2 plus 33 plus the gap, as GapIsFiveBelowAWindowHeightOf650 checks for the
    // other gap.
    EXPECT_EQ(r.radios[0].top, 42);
    EXPECT_EQ(r.radios[1].top, 69);
    EXPECT_EQ(r.buttons[0].top, 103);
    EXPECT_EQ(r.buttons[1].top, 103);
    EXPECT_EQ(r.buttons[6].top, 184);
    // 671 = 2 + 696 - 20 - 7, so the bottom button sits one gap above the tab panel's bottom edge.
    EXPECT_EQ(r.buttons[8].top, 671);
    EXPECT_EQ(r.timer.top, 671);
    // The panel runs from 211 to 664, ending one gap above the bottom button at 671.
    EXPECT_EQ(r.panel.top, 211);
    EXPECT_EQ(r.panel.height, 453);
    // A = 696 - 0 - 42 - 7 = 647: 64 per row; (996 - 207 - 20) / 13 = 59 per column.
    EXPECT_EQ(r.cell, 59);
    // Left 223 = panel left 9 + 207 + 7. Width is 13 x 59 and height is 10 x 59. Top 70 = 42 +
    // (647 - 590) / 2, which centres the grid in A.
    EXPECT_EQ(r.grid, (SolveLayout::Rect{223, 70, 767, 590}));
    EXPECT_EQ(r.buttons[0].left, 9);
    // 116 = 9 + 100 + 7, so the second column of buttons starts one gap after the first.
    EXPECT_EQ(r.buttons[1].left, 116);
    EXPECT_EQ(r.buttons[7].left, 116);
    EXPECT_EQ(r.panel.left, 9);
    EXPECT_EQ(r.radios[0].width, 137);  // 20 + "Use keyboardxx"
    EXPECT_EQ(r.radios[1].width, 137);
    // 44 = 9 + (207 - 137) / 2, so the radios are centred in the panel width.
    EXPECT_EQ(r.radios[0].left, 44);
    EXPECT_FALSE(r.zerosVisible);
    EXPECT_EQ(r.zeros.height, 0);
}

TEST(SolveLayout, GapIsFiveBelowAWindowHeightOf650)
{
    FakeMeasurer m;
    // 649 and 650 bracket the threshold, and 580 shows that heights well below it also get 5.
    for (const auto& [height, gap] : {std::pair{649, 5}, std::pair{650, 7}, std::pair{580, 5}}) {
        auto in = Standard();
        in.windowHeight = height;
        const auto r = SolveLayout::Compute(in, m);
        EXPECT_EQ(r.gap, gap) << height;
        EXPECT_EQ(r.radios[0].top, 2 + 33 + gap) << height;
        EXPECT_EQ(r.buttons[8].top, 2 + 696 - 20 - gap) << height;
    }
}

TEST(SolveLayout, ZerosBannerPushesTheGridDown)
{
    FakeMeasurer m;
    auto in = Standard();
    const auto without = SolveLayout::Compute(in, m);
    in.zeroIdx = 0;
    const auto with = SolveLayout::Compute(in, m);
    EXPECT_TRUE(with.zerosVisible);
    EXPECT_EQ(with.zeros.height, 27);  // 1.5 x (14 + 4)
    EXPECT_EQ(with.zeros.top, 57);     // 42 + (620 - 590) / 2
    EXPECT_EQ(with.grid.top, with.zeros.top + 27);
    EXPECT_EQ(with.zeros.left, with.grid.left);
    EXPECT_EQ(with.zeros.width, with.grid.width);
    EXPECT_GT(with.grid.top, without.grid.top);
    // The typing box takes one more character when zeros are in the puzzle.
    EXPECT_EQ(with.typingBoxLimit, 10);
    EXPECT_EQ(without.typingBoxLimit, 9);
}

TEST(SolveLayout, FittedSizesCountDownFromTheirStarts)
{
    FakeMeasurer m;
    const auto r = SolveLayout::Compute(Standard(), m);
    // Each size counts down from its start until the text fits strictly. halfFont 25 would need
    // 30, which is above 29.5.
    EXPECT_EQ(r.fullFont, 40);   // "33" fits at 40 in 59
    EXPECT_EQ(r.halfFont, 24);   // 1.2 x 24 = 28.8 < 29.5
    EXPECT_EQ(r.thirdFont, 12);  // 14.4 < 14.75
    EXPECT_EQ(r.leftFont, 14);   // starts at the UI size: 16.8 < 207 / 12
    EXPECT_EQ(r.possFont, 14);
    const std::array<int, 11> numFont{40, 40, 24, 19, 16, 14, 12, 10, 9, 8, 8};
    EXPECT_EQ(r.numFont, numFont);
    // Each typing box height is the matching numFont plus the fake text height's extra 4.
    const std::array<int, 11> edHeight{44, 44, 28, 23, 20, 18, 16, 14, 13, 12, 12};
    EXPECT_EQ(r.edHeight, edHeight);
}

TEST(SolveLayout, TypingBoxHeightsAreCappedExceptForTenCharacters)
{
    FakeMeasurer m;
    auto in = Standard();
    in.tabs = {2, 2, 996, 149};  // A = 100: 10 per row
    const auto r = SolveLayout::Compute(in, m);
    ASSERT_EQ(r.cell, 10);
    EXPECT_EQ(r.fullFont, 8);  // 1.2 x 8 = 9.6 < 10
    // Here s - 6 = 4 is below every numFont + 4, so each height for up to nine characters is
    // capped at 4. Ten characters keep 3 + 4 = 7.
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(r.edHeight[static_cast<std::size_t>(i)], 4) << i;  // s - 6
    EXPECT_EQ(r.numFont[10], 3);
    EXPECT_EQ(r.edHeight[10], 7);
}

TEST(SolveLayout, TinyCellsStopAtThree)
{
    FakeMeasurer m;
    auto in = Standard();
    in.tabs = {2, 2, 996, 90};  // A = 41: 4 per row
    const auto r = SolveLayout::Compute(in, m);
    ASSERT_EQ(r.cell, 4);
    EXPECT_EQ(r.fullFont, 3);
    EXPECT_EQ(r.halfFont, 3);
    EXPECT_EQ(r.thirdFont, 3);
    for (int size : r.numFont)
        EXPECT_EQ(size, 3);
}

TEST(SolveLayout, FittingStopsBelowFourWhateverTheLimit)
{
    FakeMeasurer m;
    // A limit of 0 or below fits nothing, yet the result never drops under 3.
    EXPECT_EQ(SolveLayout::FitTextSize(m, "33", 40, 0.0), 3);
    EXPECT_EQ(SolveLayout::FitTextSize(m, "33", 40, -5.0), 3);
    EXPECT_EQ(SolveLayout::FitTextSize(m, "33", 12, 1000.0), 12);  // never above the start
    // At size 10 the width is exactly 12, which does not count as fitting.
    EXPECT_EQ(SolveLayout::FitTextSize(m, "33", 20, 12.0), 9);     // 10.8 < 12
    // A start of 0 still yields the floor of 3.
    EXPECT_EQ(SolveLayout::FitTextSize(m, "33", 0, 1000.0), 3);
}

TEST(SolveLayout, EmptyPuzzleGivesAnEmptyGridInsteadOfDividingByZero)
{
    FakeMeasurer m;
    auto in = Standard();
    in.nRows = 0;
    in.nCols = 0;
    const auto r = SolveLayout::Compute(in, m);
    // With no rows or columns the cell is 0, and the full size falls to the floor of 3.
    EXPECT_EQ(r.cell, 0);
    EXPECT_EQ(r.grid.width, 0);
    EXPECT_EQ(r.grid.height, 0);
    EXPECT_EQ(r.fullFont, 3);
}

TEST(SolveLayout, PanelSizesFollowTheUiTextSize)
{
    FakeMeasurer m;
    auto in = Standard();
    in.mainFont = 12;
    const auto r = SolveLayout::Compute(in, m);
    EXPECT_EQ(r.buttonWidth, 86);  // 12 x 0.6 x 12 = 86.4
    // 179 = 2 x 86 + 7, so the panel follows the button width.
    EXPECT_EQ(r.panel.width, 179);
    EXPECT_EQ(r.possFont, 12);     // already fits at the start size
    EXPECT_EQ(r.leftFont, 12);

    // Wide digits make both panel sizes count down from the UI size.
    FakeMeasurer wide(1.5);
    const auto w = SolveLayout::Compute(Standard(), wide);
    ASSERT_EQ(w.panel.width, 207);
    EXPECT_EQ(w.leftFont, 5);  // "33": 3 x 5 = 15 < 207 / 12 = 17.25
    EXPECT_EQ(w.possFont, 9);  // 9 digits x 1.5 + 12 others x 0.6 = 20.7 per size: 186.3 < 207
}

TEST(SolveLayout, TitleNamesTheDifficulty)
{
    struct Case {
        int difficulty;
        const char* title;
    };
    const Case cases[] = {
        {0, "Corvane : Easy Kakuro puzzle    # rows = 10,  # cols = 12"},
        {1, "Corvane : Medium Kakuro puzzle    # rows = 10,  # cols = 12"},
        {2, "Corvane : Hard Kakuro puzzle    # rows = 10,  # cols = 12"},
        {3, "Corvane : Advanced Kakuro puzzle    # rows = 10,  # cols = 12"},
        {4, "Corvane : Killer Kakuro puzzle    # rows = 10,  # cols = 12"},
        {-1, "Corvane :   # rows = 10,  # cols = 12"},
    };
    // Difficulties 0 to 4 name the level. -1 leaves the level and "Kakuro puzzle" out, and only
    // spaces remain between the colon and the sizes.
    for (const Case& c : cases)
        EXPECT_EQ(SolveLayout::Title(c.difficulty, 10, 12), c.title) << c.difficulty;
    FakeMeasurer m;
    auto in = Standard();
    in.difficulty = -1;
    // Compute builds its title from the input's own sizes, so 13 columns appear here.
    EXPECT_EQ(SolveLayout::Compute(in, m).title, "Corvane :   # rows = 10,  # cols = 13");
}

TEST(SolveLayout, PauseControlsStandCentred)
{
    FakeMeasurer m;
    auto in = Standard();
    in.pausedByPlayer = true;
    in.useTimer = true;
    const auto r = SolveLayout::Compute(in, m);
    // "Puzzle pausedxxxxxx" at 18: 19 x 0.6 x 18 = 205.2; "Resumexx" x 2 = 172.8.
    EXPECT_EQ(r.paused, (SolveLayout::Rect{2 + (996 - 205) / 2, 2 + (696 - 20) / 2, 205, 20}));
    // Resume is centred across the tab panel and placed 40 below the label's top.
    EXPECT_EQ(r.buttons[9].width, 172);
    EXPECT_EQ(r.buttons[9].left, 2 + (996 - 172) / 2);
    EXPECT_EQ(r.buttons[9].top, r.paused.top + 40);
}

// The pause screen is the label and "Resume" alone: the clock field and
// "Pause" go with the rest of the puzzle.
TEST(SolveLayout, VisibilityFollowsThePauseAndTheClock)
{
    struct Case {
        const char* name;
        bool pausedByPlayer;
        bool useTimer;
        bool pauseScreen;  // the label and "Resume"
        bool clock;        // the clock field and "Pause"
    };
    const Case cases[] = {
        {"playing with the clock", false, true, false, true},
        {"playing without the clock", false, false, false, false},
        {"paused", true, true, true, false},
    };
    FakeMeasurer m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto in = Standard();
        in.pausedByPlayer = c.pausedByPlayer;
        in.useTimer = c.useTimer;
        const auto r = SolveLayout::Compute(in, m);
        EXPECT_EQ(r.pausedVisible, c.pauseScreen);
        EXPECT_EQ(r.buttonVisible[9], c.pauseScreen);
        EXPECT_EQ(r.buttonVisible[8], c.clock);
        EXPECT_EQ(r.timerVisible, c.clock);
    }
}

TEST(SolveLayout, TypingBoxStandsOverTheSelectedSquare)
{
    FakeMeasurer m;
    auto in = Standard();
    in.keyboardMode = true;
    in.selectedRow = 2;
    in.selectedCol = 3;
    in.selectedTextLength = 0;
    const auto r = SolveLayout::Compute(in, m);
    ASSERT_TRUE(r.typingBoxWanted);
    // The box is inset 3 from the square's left edge and is 6 narrower than the square (53 = 59 -
    // 6). It is centred vertically using edHeight[0] = 44 for an empty text.
    EXPECT_EQ(r.typingBox, (SolveLayout::Rect{223 + 3 * 59 + 3, 70 + 2 * 59 + (59 - 44) / 2, 53, 44}));
    // TypingBox picks its height from edHeight by the text's length.
    const auto three = SolveLayout::TypingBox(r, 2, 3, 3);
    EXPECT_EQ(three.height, r.edHeight[3]);
    // Lengths over 10 fall back to the ten-character height.
    EXPECT_EQ(SolveLayout::TypingBox(r, 2, 3, 25).height, r.edHeight[10]);  // a damaged text

    in.keyboardMode = false;
    // There is no box without keyboard mode, nor without a selected square (row -1).
    EXPECT_FALSE(SolveLayout::Compute(in, m).typingBoxWanted);
    in.keyboardMode = true;
    in.selectedRow = -1;
    EXPECT_FALSE(SolveLayout::Compute(in, m).typingBoxWanted);
}

}  // namespace
