// The tab's layout arithmetic with exact text widths: every character is
// 0.625 x the text size wide (7.5 pixels at 12) and a line is the size + 4
// pixels high.
#include <gtest/gtest.h>

#include "manual/ManualLayout.h"

namespace {

using namespace ManualLayout;

// Widths grow with the character count alone and ignore the bold flag and font name, so each
// expected width below is characters × 0.625 × size, 7.5 pixels a character at size 12.
class FakeMeasurer : public TextMeasurer {
public:
    double StringWidth(const QString& text, int size, bool, const QString&) const override {
        return text.size() * 0.625 * size;
    }
    // The line height is size + 4, which makes the panel's text height 16 at size 12; the ascent
    // equals the size.
    int TextHeight(int size, bool, const QString&) const override { return size + 4; }
    int TextAscent(int size, bool, const QString&) const override { return size; }
};

// The expected widths drop the fraction rather than round it: "000" measures 22.5 and is expected
// as 22. Captions that get 20 pixels of room are cut after the addition, so 172.5 + 20 becomes
// 192.
TEST(EnteringTheTab, WidthsFromTheCaptions) {
    const EntryWidths w = ComputeEntryWidths(FakeMeasurer(), 12);
    EXPECT_EQ(w.countField, 22);  // "000": 22.5
    EXPECT_EQ(w.button, 140);     // "Reset (to white)" + 20
    EXPECT_EQ(w.radio, 162);      // "Symmetrical (2 way)": 142.5 + 20
    EXPECT_EQ(w.zerosBox, 192);   // "Allow zeros in solution": 172.5 + 20
    // The panel is as wide as its caption padded with "xx" on both ends: 29 characters × 7.5 =
    // 217.5, expected as 217.
    EXPECT_EQ(w.panel, 217);      // "xxFill the black squares inxx": 217.5

    // One-digit counts gain a leading space, so every count from 1 to 24 is two characters long;
    // two-digit counts pass through unchanged.
    EXPECT_EQ(CountText(8), " 8");
    EXPECT_EQ(CountText(9), " 9");
    EXPECT_EQ(CountText(10), "10");
    EXPECT_EQ(CountText(24), "24");

    // The frame's top is the tabs' top plus the offset plus 10 (2 + 30 + 10 = 42). It spans the
    // panel's width and starts at x 0.
    EXPECT_EQ(PanelFrame(2, 516, 30, 217), (Rect{0, 42, 217, 466})) << "10 below the margin";
}

// A 10 × 12 grid in tabs 776 × 516 with a 200-pixel panel. The tests below change single fields of
// it and keep the rest.
GridInput WorkedExample(bool zeros) {
    GridInput in;
    in.tabsTop = 2;
    in.tabsWidth = 776;
    in.tabsHeight = 516;
    in.topOff = 30;
    in.panelWidth = 200;
    in.nRows = 10;
    in.nCols = 12;
    in.zeros = zeros;
    in.mainFont = 12;  // banner text height 16
    return in;
}

TEST(GridLayout, WorkedExamples) {
    const FakeMeasurer m;
    const GridLayout plain = ComputeGrid(WorkedExample(false), m);
    // Every expected square in this file fits the smaller of (tabsWidth − panelWidth − 20) div
    // cols and (tabsHeight − 50) div rows: 556 div 12 and 466 div 10 both give 46 here.
    EXPECT_EQ(plain.square, 46) << "466 div 10 and 556 div 12 are equal";
    // The canvas is exactly 12 × 46 by 10 × 46. Its top leaves 3 of the 6 spare pixels of the 466
    // that start at 42, which fits centring.
    EXPECT_EQ(plain.canvas, (Rect{217, 45, 552, 460}));
    EXPECT_FALSE(plain.bannerVisible);
    EXPECT_EQ(plain.banner.height, 0);
    EXPECT_EQ(plain.panelLeft, 10);
    // Size 19 would make "33" 23.75 wide, which is over the 23 limit.
    EXPECT_EQ(plain.halfFont, 18) << "\"33\" at 18 is 22.5 wide, under half of 46";

    const GridLayout zeros = ComputeGrid(WorkedExample(true), m);
    EXPECT_TRUE(zeros.bannerVisible);
    // 466 − 24 = 442, and 442 div 10 = 44, which is now below the width limit of 46.
    EXPECT_EQ(zeros.square, 44) << "the banner's 24 pixels come from the height";
    // The canvas loses 24 pixels of width and moves 12 to the right (217 → 229), which keeps it
    // centred as before. The banner takes the same left edge and width.
    EXPECT_EQ(zeros.canvas, (Rect{229, 66, 528, 440}));
    EXPECT_EQ(zeros.banner, (Rect{229, 43, 528, 24}));
    EXPECT_EQ(zeros.canvas.top, zeros.banner.top + zeros.banner.height - 1) << "they share a pixel row";
    // At size 17, "33" is 21.25 wide, under half of 44; at size 18 it would be 22.5.
    EXPECT_EQ(zeros.halfFont, 17);
}

TEST(GridLayout, SquareAndTotalsSize) {
    const FakeMeasurer m;
    struct Case {
        int tabsWidth, tabsHeight, panelWidth, rows, cols, square, halfFont;
    };
    // 1776 div 8 = 222 against 1446 div 8 = 180, so the height decides. A 180-pixel square would
    // fit "33" at size 71, yet 30 is expected as the largest size. At 3 pixels and at 0 the font
    // stays at 3, the smallest size.
    const Case cases[] = {
        {776, 516, 300, 10, 12, 38, 15},    // a wider panel leaves less width
        {1996, 1496, 200, 8, 8, 180, 30},   // large squares: the largest size
        {776, 516, 200, 24, 24, 19, 7},
        {296, 516, 200, 24, 24, 3, 3},      // too small for "33" at any size
        {230, 516, 200, 24, 24, 0, 3},      // no pixel a square
    };
    // Each case starts again from the worked example, so the offsets, the banner setting and the
    // font stay as they are there.
    for (const Case& k : cases) {
        GridInput in = WorkedExample(false);
        in.tabsWidth = k.tabsWidth;
        in.tabsHeight = k.tabsHeight;
        in.panelWidth = k.panelWidth;
        in.nRows = k.rows;
        in.nCols = k.cols;
        const GridLayout L = ComputeGrid(in, m);
        EXPECT_EQ(L.square, k.square) << k.tabsWidth << " x " << k.tabsHeight;
        EXPECT_EQ(L.halfFont, k.halfFont) << k.tabsWidth << " x " << k.tabsHeight;
        // The canvas has no slack in either direction: it is the square times the count, which is
        // 0 when no pixel fits a square.
        EXPECT_EQ(L.canvas.width, k.square * k.cols);
        EXPECT_EQ(L.canvas.height, k.square * k.rows);
    }
}

// ---------------------------------------------------------------- panel

// The panel of a 780 x 580 window at text size 12 (T = 16), with the widths
// the tab gives on entry and the controls' design heights.
PanelInput Panel(bool step1, int state = -1, int height = 466) {
    PanelInput in;
    in.width = 217;
    in.height = height;
    in.left = 10;
    in.top = 42;
    in.step1 = step1;
    in.state = state;
    in.mainFont = 12;
    in.buttons.fill({140, 20});
    in.radios.fill({162, 20});
    in.zerosBox = {192, 20};
    // Fields are 22 wide, so each arrow pair starts 22 to the right of its field (37 + 22 = 59).
    in.fields.fill({22, 22});
    in.arrows.fill({13, 23});
    return in;
}

// Searches with PanelItem's operator==. Only membership is checked, never the position within
// items, except for the first item tested on its own.
bool Has(const PanelLayout& L, const PanelItem& item) {
    return std::find(L.items.begin(), L.items.end(), item) != L.items.end();
}

// Frames are expected at x 0 with Panel's width of 217, so this helper matches frames only for
// that input. The colour defaults to black.
PanelItem Frame(int y, int h, unsigned colour = kPanelBlack) { return {PanelItem::Frame, colour, 0, y, 217, h, {}}; }
// Text items are expected with width and height 0, so only their kind, colour, position and string
// tell them apart.
PanelItem Text(const char* t, int x, int y, unsigned colour = kPanelBlack) {
    return {PanelItem::Text, colour, x, y, 0, 0, QString::fromUtf8(t)};
}

TEST(InstructionPanel, StepOneWorkedNumbers) {
    const PanelLayout L = ComputePanel(Panel(true), FakeMeasurer());
    EXPECT_EQ(L.textHeight, 16);
    // The fixed heights add up to 391, leaving 75 for seven gaps: 10 each. The 5 pixels left over
    // are halved onto the margin, giving 10 + 2 = 12.
    EXPECT_EQ(L.spacing, 10) << "(466 - 208 - 80 - 60 - 20 - 23) div 7";
    EXPECT_EQ(L.margin, 12);
    ASSERT_FALSE(L.items.empty());
    EXPECT_EQ(L.items.front(), (PanelItem{PanelItem::Fill, kPanelGrey, 0, 0, 217, 466, {}}));

    EXPECT_TRUE(Has(L, Frame(12, 104)));
    // Lines are centred: "Step 1 :" is 60 wide, and (217 − 60) / 2 = 78.5 becomes 78. The lines of
    // one paragraph share the left edge of their widest line; 25 characters give 14.
    EXPECT_TRUE(Has(L, Text("Step 1 :", 78, 36)));
    EXPECT_TRUE(Has(L, Text("Fill the black squares in", 14, 56)));
    EXPECT_TRUE(Has(L, Text("the grid.  Click a square", 14, 72)));
    EXPECT_TRUE(Has(L, Text("and white.", 14, 104)));
    // The second frame starts one gap below the first: 12 + 104 + 10 = 126.
    EXPECT_TRUE(Has(L, Frame(126, 100)));
    EXPECT_TRUE(Has(L, Text("Step 2 :", 78, 150)));
    EXPECT_TRUE(Has(L, Text("Fill the totals in the", 26, 170)));
    EXPECT_TRUE(Has(L, Text("black squares", 26, 186)));
    EXPECT_TRUE(Has(L, Text("# Rows", 22, 278)));
    EXPECT_TRUE(Has(L, Text("# Cols", 150, 278)));

    // Control points are absolute, panel top included. Button 0 sits 72 below the second frame's
    // top: 42 + 126 + 72 = 240.
    EXPECT_EQ(L.buttons[0], (Point{48, 240}));
    EXPECT_EQ(L.zerosBox, (Point{22, 278}));
    EXPECT_EQ(L.fields[0], (Point{37, 324}));
    EXPECT_EQ(L.arrows[0], (Point{59, 324}));
    EXPECT_EQ(L.fields[1], (Point{165, 324}));
    // 187 + 13 = 200.
    EXPECT_EQ(L.arrows[1], (Point{187, 324})) << "ends at the radio column's right edge";
    // The radios stack at their own height, 20 pixels, with no gap; the buttons below are 26
    // apart.
    EXPECT_EQ(L.radios[0], (Point{37, 356}));
    EXPECT_EQ(L.radios[1], (Point{37, 376}));
    EXPECT_EQ(L.radios[2], (Point{37, 396}));
    EXPECT_EQ(L.buttons[1], (Point{48, 426}));
    EXPECT_EQ(L.buttons[2], (Point{48, 452}));
    EXPECT_EQ(L.buttons[3], (Point{48, 478}));
    // Buttons 4 and 5 appear only in step two, where buttons 0 to 2, the zeros box, the radios and
    // the fields are all absent.
    EXPECT_FALSE(L.buttons[4]);
    EXPECT_FALSE(L.buttons[5]);
}

TEST(InstructionPanel, StepTwoWorkedNumbersAndStatusBox) {
    const PanelLayout L = ComputePanel(Panel(false, -1), FakeMeasurer());
    // 54 pixels over five gaps gives 10 each, and the 4 left over add 2 to the margin.
    EXPECT_EQ(L.spacing, 10) << "(466 - 352 - 60) div 5";
    EXPECT_EQ(L.margin, 12);
    EXPECT_TRUE(Has(L, Frame(12, 100)));
    EXPECT_TRUE(Has(L, Text("Fill the black squares", 26, 56)));
    // The middle frame starts at 12 + 100 + 10 = 122, and the status frame at 122 + 192 + 10 =
    // 324.
    EXPECT_TRUE(Has(L, Frame(122, 192)));
    EXPECT_TRUE(Has(L, Text("Type the numbers in the", 22, 166)));
    EXPECT_TRUE(Has(L, Text("grid position.", 22, 294)));
    EXPECT_TRUE(Has(L, Frame(324, 100)));
    // A one-line status is centred: 17 characters are 127.5 wide, and (217 − 127.5) / 2 becomes
    // 44.
    EXPECT_TRUE(Has(L, Text("Puzzle incomplete", 44, 368)));
    EXPECT_EQ(L.buttons[4], (Point{48, 126}));
    EXPECT_EQ(L.buttons[5], (Point{48, 438}));
    EXPECT_EQ(L.buttons[3], (Point{48, 476}));
    for (int i : {0, 1, 2}) EXPECT_FALSE(L.buttons[i]);
    EXPECT_FALSE(L.zerosBox);
    EXPECT_FALSE(L.radios[0]);
    EXPECT_FALSE(L.fields[0]);

    // State −2 paints the status box red and draws its frame and text in grey instead of black.
    const PanelLayout checking = ComputePanel(Panel(false, -2), FakeMeasurer());
    EXPECT_TRUE(Has(checking, (PanelItem{PanelItem::Fill, kCheckingRed, 0, 324, 217, 100, {}})));
    EXPECT_TRUE(Has(checking, Frame(324, 100, kPanelGrey)));
    EXPECT_TRUE(Has(checking, Text("Checking puzzle", 52, 368, kPanelGrey)));
    EXPECT_FALSE(Has(checking, Frame(324, 100)));

    // A verdict takes three lines: the first sits 20 above the middle one, the last 16 below it.
    const PanelLayout verdict = ComputePanel(Panel(false, 1), FakeMeasurer());
    EXPECT_TRUE(Has(verdict, Text("Puzzle complete", 52, 348)));
    EXPECT_TRUE(Has(verdict, Text("This puzzle has", 52, 368)));
    EXPECT_TRUE(Has(verdict, Text("a unique solution", 44, 384)));
    for (const PanelItem& item : verdict.items)
        EXPECT_NE(item.colour, kCheckingRed) << item.text.toStdString();
}

TEST(InstructionPanel, SpacingStopsAt50AndHasNoLowerLimit) {
    const FakeMeasurer m;
    // 1000 − 391 = 609 would give 87 a gap, capped at 50; the 259 left over is halved onto the
    // margin, so 50 + 129 = 179.
    const PanelLayout tall1 = ComputePanel(Panel(true, -1, 1000), m);
    EXPECT_EQ(tall1.spacing, 50);
    EXPECT_EQ(tall1.margin, 179) << "the rest is shared above and below";
    // 1000 − 412 = 588 gives 117 a gap, capped at 50; 588 − 250 = 338, so the margin is 50 + 169 =
    // 219.
    const PanelLayout tall2 = ComputePanel(Panel(false, -1, 1000), m);
    EXPECT_EQ(tall2.spacing, 50);
    EXPECT_EQ(tall2.margin, 219);
    // 300 − 391 = −91, and −91 div 7 = −13 with nothing left over, so the margin is −13 as well
    // and the controls move up.
    const PanelLayout short1 = ComputePanel(Panel(true, -1, 300), m);
    EXPECT_EQ(short1.spacing, -13);
    EXPECT_EQ(short1.margin, -13);
    // This traces the margin, the first frame, one gap and the 72 pixels below the second frame:
    // 42 + 150 = 192.
    EXPECT_EQ(short1.buttons[0]->top, 42 + static_cast<int>(-13 + 104 - 13 + 72));
}

}  // namespace
