// The Create tab's geometry with exact text widths.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "create/CreateTabLayout.h"

namespace {

using CreateTab::Box;

// " # rows " measures 50 as in the worked example; other texts 7 pixels a character.
CreateTab::Inputs MakeInputs(int width, int height, int rowsWidth = 50) {
    // The window sizes go in as plain numbers. The text measure is a stub, so every width the
    // layout takes from text is known exactly.
    CreateTab::Inputs in;
    in.tabsWidth = width;
    in.tabsHeight = height;
    // " # rows " measures rowsWidth whatever its length. Every other text measures 7 per
    // character, so "# columns" measures 63.
    in.widthOf = [rowsWidth](std::string_view t) -> double {
        if (t == " # rows ") return rowsWidth;
        return 7.0 * static_cast<double>(t.size());
    };
    return in;
}

TEST(CreateTabLayout, VerticalPlacementByTabHeight) {
    struct Case {
        int height, frameTop, lowerTop, buttonTop;
    };
    // In each case one gap separates the two rows of frames and also comes before the buttons. The
    // frames start three such gaps from the top. At a height of 696 the gap is 43: 129 = 3 x 43,
    // 392 = 129 + 220 + 43, and 535 = 392 + 100 + 43. At 646 the gap is 36, and at 576 it is 28.
    const Case cases[] = {{696, 129, 392, 535}, {646, 108, 364, 500}, {576, 84, 332, 460}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const auto L = CreateTab::Compute(MakeInputs(996, c.height));
        EXPECT_EQ(L.rectSize.top, c.frameTop);
        EXPECT_EQ(L.rectDiff.top, c.frameTop);
        EXPECT_EQ(L.rectOptions.top, c.lowerTop);
        EXPECT_EQ(L.rectKey.top, c.lowerTop);
        EXPECT_EQ(L.bnCreate.top, c.buttonTop);
        EXPECT_EQ(L.bnHelp.top, c.buttonTop);
        EXPECT_EQ(L.rectSize.height, 220);
        EXPECT_EQ(L.rectDiff.height, 220);
        EXPECT_EQ(L.rectOptions.height, 100);
        EXPECT_EQ(L.rectKey.height, 100);
    }
}

// Every top inside the frames is an offset from the frame top of 129. The column caption sits at
// +8 and the canvas at +32. Difficulty buttons start at +20 and step by 40. The options and key
// rows sit at 392 + 20 and 392 + 60. A circle top is 161 + int((rows - 5.5) x 18); for 8 rows that
// is 161 + 45 = 206.
TEST(CreateTabLayout, InsideTheFramesAt696High) {
    const auto L = CreateTab::Compute(MakeInputs(996, 696));
    EXPECT_EQ(L.txSize[1].top, 137);
    EXPECT_EQ(L.canvas.top, 161);
    EXPECT_EQ(L.txSize[0].top, 241);
    EXPECT_EQ((Box{L.canvas.left, L.canvas.top, 288, 180}), L.canvas);
    const int circleTops[4] = {206, 242, 278, 314};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(L.rbSize[i].top, circleTops[i / 4]) << i;
    const int diffTops[5] = {149, 189, 229, 269, 309};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(L.rbDiff[k].top, diffTops[k]) << k;
    EXPECT_EQ(L.cbTimer.top, 412);
    EXPECT_EQ(L.cbZeros.top, 452);
    EXPECT_EQ(L.rbKeyMouse[0].top, 412);
    EXPECT_EQ(L.rbKeyMouse[1].top, 452);
}

// At 996 wide, both frames in a column share a left edge: 117 for the left column and 515 for the
// right. The row caption sits 6 in from the frame and the canvas 62 in. The 8-column circle sits
// at 179 + int(2.5 x 18) = 224. The 20-column circle sits at 179 + int(14.5 x 18) = 440.
TEST(CreateTabLayout, HorizontalPlacementAt996Wide) {
    const auto L = CreateTab::Compute(MakeInputs(996, 696));
    EXPECT_EQ(L.rectSize.width, 359);
    EXPECT_EQ(L.rectDiff.width, 359);
    EXPECT_EQ(L.rectSize.left, 117);
    EXPECT_EQ(L.rectOptions.left, 117);
    EXPECT_EQ(L.rectDiff.left, 515);
    EXPECT_EQ(L.rectKey.left, 515);
    EXPECT_EQ(L.txSize[0].left, 123);
    EXPECT_EQ(L.canvas.left, 179);
    EXPECT_EQ(L.rbSize[0].left, 224);
    EXPECT_EQ(L.rbSize[15].left, 440);
    // The circle of C columns sits at canvas left + int((C - 5.5) x 18).
    for (int i = 0; i < 16; ++i) {
        // The column count uses both the row band and the offset within it: circle 7 lies in band
        // 1 with offset 3, so 8 + 2 x 4 = 16.
        const int cols = 8 + 2 * ((i / 4) + (i % 4));
        const int rows = 8 + 2 * (i / 4);
        EXPECT_EQ(L.rbSize[i].left, 179 + static_cast<int>((cols - 5.5) * 18)) << i;
        EXPECT_EQ(L.rbSize[i].top, 161 + static_cast<int>((rows - 5.5) * 18)) << i;
        EXPECT_EQ(L.rbSize[i].width, 18);
        EXPECT_EQ(L.rbSize[i].height, 18);
    }
    // "# columns" is 9 characters, 63 wide: centred over the canvas.
    EXPECT_EQ(L.txSize[1].left, 179 + (288 - 63) / 2);
}

// A control's width is its caption measure plus 20. With the stub, a caption of n characters plus
// the "x" measures (n + 1) x 7. The Create and Help buttons measure twice a 17-character text, so
// both are 258 wide.
TEST(CreateTabLayout, WidthsFollowTheCaptions) {
    const auto L = CreateTab::Compute(MakeInputs(996, 696));
    // (caption + "x") x 7 + 20.
    EXPECT_EQ(L.rbDiff[0].width, 6 * 7 + 20);   // " Easy"
    EXPECT_EQ(L.rbDiff[3].width, 10 * 7 + 20);  // " Advanced"
    EXPECT_EQ(L.cbZeros.width, 22 * 7 + 20);
    EXPECT_EQ(L.cbTimer.width, L.cbZeros.width);
    EXPECT_EQ(L.rbKeyMouse[0].width, 14 * 7 + 20);
    EXPECT_EQ(L.rbKeyMouse[1].width, 11 * 7 + 20);
    EXPECT_EQ(L.bnCreate.width, 2 * 17 * 7 + 20);
    EXPECT_EQ(L.bnHelp.width, L.bnCreate.width);
    // Centred blocks: difficulty by " Advanced", buttons under their columns.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(L.rbDiff[k].left, 515 + (359 - 90) / 2);
    EXPECT_EQ(L.cbTimer.left, 117 + (359 - 174) / 2);
    EXPECT_EQ(L.cbZeros.left, L.cbTimer.left);
    EXPECT_EQ(L.rbKeyMouse[1].left, L.rbKeyMouse[0].left);
    EXPECT_EQ(L.bnHelp.left, 117 + (359 - 258) / 2);
    EXPECT_EQ(L.bnCreate.left, 515 + (359 - 258) / 2);
}

// The fraction is dropped after the padding is added, not before. So 10.9 + 20 gives 30, and the
// button's doubled text gives int(21.8 + 20) = 41.
TEST(CreateTabLayout, FractionalWidthsLoseTheirFraction) {
    auto in = MakeInputs(996, 696);
    in.widthOf = [](std::string_view) { return 10.9; };
    const auto L = CreateTab::Compute(in);
    EXPECT_EQ(L.txSize[0].width, 10);
    EXPECT_EQ(L.rbDiff[0].width, 30);      // int(10.9 + 20)
    EXPECT_EQ(L.bnCreate.width, 41);       // int(21.8 + 20)
}

// Tops come from the tab height alone. A wider text measure changes widths only.
TEST(CreateTabLayout, LargerTextChangesNoHeightOrTop) {
    auto small = MakeInputs(996, 646);
    auto large = MakeInputs(996, 646);
    large.widthOf = [](std::string_view t) { return 9.0 * static_cast<double>(t.size()); };
    const auto a = CreateTab::Compute(small);
    const auto b = CreateTab::Compute(large);
    EXPECT_EQ(a.rectSize.top, b.rectSize.top);
    EXPECT_EQ(a.bnCreate.top, b.bnCreate.top);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(a.rbDiff[k].top, b.rbDiff[k].top);
    EXPECT_GT(b.rbDiff[3].width, a.rbDiff[3].width);
    EXPECT_GT(b.bnCreate.width, a.bnCreate.width);
}

// Stored sizes are counts. (10, 16) is band 1 with offset 3, so index 7. A size with no circle,
// such as (11, 13) or (8, 16), selects index 0. So does any difficulty outside 0..4.
TEST(CreateTabLayout, StoredSettingsToSelect) {
    EXPECT_EQ(CreateTab::SizeIndexToSelect(10, 16), 7);
    EXPECT_EQ(CreateTab::SizeIndexToSelect(11, 13), 0);
    EXPECT_EQ(CreateTab::SizeIndexToSelect(8, 16), 0);
    EXPECT_EQ(CreateTab::SizeIndexToSelect(14, 20), 15);
    for (int d = 0; d <= 4; ++d) EXPECT_EQ(CreateTab::DifficultyToSelect(d), d);
    EXPECT_EQ(CreateTab::DifficultyToSelect(-1), 0);
    EXPECT_EQ(CreateTab::DifficultyToSelect(5), 0);
    EXPECT_EQ(CreateTab::DifficultyToSelect(1000), 0);
}

}  // namespace
