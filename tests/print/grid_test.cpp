// One printed grid on a recording surface: inks, text fitting and the places
// of totals and digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RecordingSurface.h"
#include "print/PrintGrid.h"

namespace {

using PrintGrid::DownPlacement;
using PrintGrid::Point;

// Each darkness index picks an ink, and the mark colour is derived from that ink alone. Indices 0
// and 1 keep their own inks with white marks; 2 and every other value tried here, 7 and -1
// included, give 0xB3B3B3 with black marks.
TEST(PrintInk, TableAndMarkColour) {
    struct Case {
        int darkness;
        unsigned ink, mark;
    };
    const Case cases[] = {{0, 0x333333, 0xFFFFFF}, {1, 0x666666, 0xFFFFFF}, {2, 0xB3B3B3, 0x000000},
                          {7, 0xB3B3B3, 0x000000}, {-1, 0xB3B3B3, 0x000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(PrintGrid::InkFor(c.darkness), c.ink) << c.darkness;
        EXPECT_EQ(PrintGrid::MarkColorFor(PrintGrid::InkFor(c.darkness)), c.mark) << c.darkness;
    }
}

TEST(PrintGridPlaces, TotalsAndDigitsInTheirSquare) {
    struct Case {
        const char* what;
        Point got, want;
    };
    // The offset case shows that the first two arguments only translate the point: (100, 200) plus
    // (14, 12) gives (114, 212). Batch and Single placement agree at height 12 but part at 11,
    // where Batch puts the down total one higher, at 25.
    const Case cases[] = {
        {"across 17", PrintGrid::AcrossTotalAt(0, 0, 14, 12, 13), {14, 12}},
        {"down 4, batch", PrintGrid::DownTotalAt(0, 0, 14, 12, 7, DownPlacement::Batch), {4, 26}},
        {"down 4, single", PrintGrid::DownTotalAt(0, 0, 14, 12, 7, DownPlacement::Single), {4, 26}},
        {"down, height 11, batch", PrintGrid::DownTotalAt(0, 0, 14, 11, 7, DownPlacement::Batch), {4, 25}},
        {"down, height 11, single", PrintGrid::DownTotalAt(0, 0, 14, 11, 7, DownPlacement::Single), {4, 26}},
        {"digit 7", PrintGrid::DigitAt(0, 0, 28, 22, 18, 12), {8, 21}},
        {"offset square", PrintGrid::AcrossTotalAt(100, 200, 14, 12, 13), {114, 212}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// A 2 x 2 grid: a plain corner, a white square with 7, a down total 4 and a
// black square with across 17 and down 4.
struct SmallGrid {
    // The arrays are indexed [row][column]: the drawing test finds the digit of [0][1] in the
    // right-hand square of the top row.
    TSquares25<bool> black{};
    TSquares<std::int8_t> across{};
    TSquares<std::int8_t> down{};
    TSquares<std::int8_t> digits{};
    SmallGrid() {
        // Squares without a digit hold -1, and only [0][1] is then given one.
        for (auto& row : digits) row.fill(-1);
        black[0][0] = true;
        black[1][0] = true;
        down[1][0] = 4;
        black[1][1] = true;
        across[1][1] = 17;
        down[1][1] = 4;
        // A white square's across value is not printed as a total: with no digit layer, the
        // drawing test finds no "7" at all.
        across[0][1] = 7;
        digits[0][1] = 7;
    }
    PrintGrid::Squares Squares() const { return {black, across, down}; }
};

class PrintGridDrawing : public ::testing::Test {
protected:
    RecordingSurface s{576, 756};
    SmallGrid g;
    void SetUp() override {
        // The widths are exact, so each place can be checked to the unit. For example, the 12-wide
        // "7" is centred at (28 - 12) / 2 = 8 across its square.
        s.widths["17"] = 13;
        s.widths["4"] = 7;
        s.widths["7"] = 12;
    }
    // Filtering keeps the surface's drawing order, so indices such as fills[3] or lines[2] follow
    // the order in which DrawPrintGrid issued the ops.
    std::vector<DrawOp> Of(DrawOp::Kind kind) const {
        std::vector<DrawOp> out;
        std::copy_if(s.ops.begin(), s.ops.end(), std::back_inserter(out),
                     [kind](const DrawOp& op) { return op.kind == kind; });
        return out;
    }
};

TEST_F(PrintGridDrawing, WorkedExampleOnSquaresOf28) {
    const PrintGrid::DigitLayer layer{g.digits, 20};
    PrintGrid::DrawPrintGrid(s, {100, 200, 28, 2, 2}, g.Squares(), 0x333333, &layer, DownPlacement::Batch);
    // Totals fitted to text height 12 (size 10), digits to 22 (size 20).
    const DrawOp* a = s.FindText("17");
    ASSERT_NE(a, nullptr);
    // Square [1][1] starts at (100 + 28, 200 + 28), and the across offset (14, 12) is added to
    // that. The mark is white because the ink is 0x333333.
    EXPECT_EQ(std::tuple(a->x, a->y, a->size, a->color), std::tuple(128 + 14, 228 + 12, 10, 0xFFFFFFu));
    std::vector<DrawOp> fours;
    for (const DrawOp& op : Of(DrawOp::Text))
        if (op.text == "4") fours.push_back(op);
    ASSERT_EQ(fours.size(), 2u);
    // Totals come in row-major order: the down total of [1][0] at x 100 comes before that of
    // [1][1] at x 128.
    EXPECT_EQ(std::tuple(fours[0].x, fours[0].y), std::tuple(100 + 4, 228 + 26));
    EXPECT_EQ(std::tuple(fours[1].x, fours[1].y), std::tuple(128 + 4, 228 + 26));
    const DrawOp* d = s.FindText("7");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(std::tuple(d->x, d->y, d->size, d->color), std::tuple(128 + 8, 200 + 21, 20, 0x000000u));
    // The corner square has no total and so no diagonal: two diagonals only.
    int diagonals = 0;
    // A Line keeps its end point in w and h. A diagonal is therefore the only line whose two spans
    // both equal the side, because an edge spans zero one way.
    for (const DrawOp& op : Of(DrawOp::Line))
        if (op.w - op.x == 28 && op.h - op.y == 28) ++diagonals;
    EXPECT_EQ(diagonals, 2);
}

TEST_F(PrintGridDrawing, DigitsFitTheWidthOfAnEightWithABlankEachSide) {
    // Squares of 20: at size 17 the text height 19 would fit, but " 8 " is
    // 20.4 wide; at 16 it is 19.2, so the digits are printed at 16.
    const PrintGrid::DigitLayer layer{g.digits, 20};
    PrintGrid::DrawPrintGrid(s, {0, 0, 20, 2, 2}, g.Squares(), 0x333333, &layer, DownPlacement::Batch);
    const DrawOp* d = s.FindText("7");
    ASSERT_NE(d, nullptr);
    // Column 1 starts at 20, and the 12-wide "7" is centred inside it at (20 - 12) / 2 = 4.
    EXPECT_EQ(std::tuple(d->x, d->y, d->size), std::tuple(20 + 4, 0 + 15, 16));
}

TEST_F(PrintGridDrawing, SquaresThenMarksThenLinesAndTheFrame) {
    PrintGrid::DrawPrintGrid(s, {10, 20, 28, 2, 2}, g.Squares(), 0xB3B3B3, nullptr, DownPlacement::Single);
    const std::vector<DrawOp> fills = Of(DrawOp::Fill);
    // There is one fill per square of the 2 x 2 grid, in row-major order.
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].color, 0xB3B3B3u);
    EXPECT_EQ(fills[1].color, 0xFFFFFFu);  // the white square
    // fills[3] is square [1][1], at (10 + 28, 20 + 28) with side 28.
    EXPECT_EQ(std::tuple(fills[3].x, fills[3].y, fills[3].w, fills[3].h), std::tuple(38, 48, 28, 28));
    // Black marks on the light ink; no digit layer, so no digit.
    for (const DrawOp& op : Of(DrawOp::Text)) EXPECT_EQ(op.color, 0x000000u) << op.text;
    EXPECT_EQ(s.FindText("7"), nullptr);
    // Four edges a square, drawn last in black, and the frame one unit larger.
    const std::vector<DrawOp> lines = Of(DrawOp::Line);
    // The two diagonals come first, so only the lines from index 2 on are edges.
    ASSERT_EQ(lines.size(), 2u + 16u);
    for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].color, 0x000000u);
    // The frame is the very last op: it sits at the grid's corner and is 2 x 28 + 1 = 57 wide and
    // high.
    ASSERT_EQ(s.ops.back().kind, DrawOp::Rect);
    EXPECT_EQ(std::tuple(s.ops.back().x, s.ops.back().y, s.ops.back().w, s.ops.back().h),
              std::tuple(10, 20, 57, 57));
    EXPECT_EQ(s.ops.back().color, 0x000000u);
}

TEST_F(PrintGridDrawing, TinySquaresEndTheFittingAndDrawNoText) {
    const PrintGrid::DigitLayer layer{g.digits, 40};
    for (int side : {2, 1}) {
        s.ops.clear();
        PrintGrid::DrawPrintGrid(s, {0, 0, side, 2, 2}, g.Squares(), 0x333333, &layer, DownPlacement::Batch);
        EXPECT_TRUE(Of(DrawOp::Text).empty()) << side;
        // With squares of 2 or 1 no size fits, so the surface's text size is left at 1, while the
        // four fills and the frame are still drawn.
        EXPECT_EQ(s.TextSize(), 1) << side;
        EXPECT_EQ(Of(DrawOp::Fill).size(), 4u) << side;
        EXPECT_EQ(s.ops.back().kind, DrawOp::Rect) << side;
    }
}

TEST_F(PrintGridDrawing, SizesOutsideTheArraysAreKeptInside) {
    // A 40 by 30 grid is cut to kMaxGrid squares each way, one fill each. A side of 0 makes
    // DrawPrintGrid record nothing, not even the frame.
    PrintGrid::DrawPrintGrid(s, {0, 0, 10, 40, 30}, g.Squares(), 0x333333, nullptr, DownPlacement::Batch);
    EXPECT_EQ(Of(DrawOp::Fill).size(), static_cast<std::size_t>(kMaxGrid * kMaxGrid));
    s.ops.clear();
    PrintGrid::DrawPrintGrid(s, {0, 0, 0, 2, 2}, g.Squares(), 0x333333, nullptr, DownPlacement::Batch);
    EXPECT_TRUE(s.ops.empty());
}

}  // namespace
