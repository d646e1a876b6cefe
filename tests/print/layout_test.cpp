// The layouts of the print tab, the darkness swatches, the batch pages, the
// print dialog and the current puzzle's page, with exact text widths.
#include <gtest/gtest.h>

#include <string>

#include "print/PrintPageLayout.h"
#include "print/PrintTabLayout.h"

namespace {

using PrintTab::Box;

// "Create/print puzzles" measures createWidth; other texts 7 a character.
PrintTab::Inputs TabInputs(int width, int height, double createWidth = 125) {
    PrintTab::Inputs in;
    in.tabsWidth = width;
    in.tabsHeight = height;
    // The lambda captures createWidth by value, so the returned Inputs stays usable after this
    // function returns.
    in.widthOf = [createWidth](std::string_view t) -> double {
        if (t == PrintTab::kCreateCaption) return createWidth;
        return 7.0 * static_cast<double>(t.size());
    };
    return in;
}

TEST(PrintTabLayout, WorkedExampleAt1000By700) {
    // Columns are 2 x 125 + 20 = 270 wide. The spare width 996 - 540 = 456 gives a gap of 456 / 7
    // = 65 between the columns, and three such gaps, 195, before the left one. Rows stack 140 + 30
    // + 220 + 30 + 32 = 452 high, so the first top is (696 - 452) / 2 + 20 = 142.
    const PrintTab::Layout L = PrintTab::Compute(TabInputs(996, 696));
    for (const Box& r : {L.rectSize, L.rectOptions, L.rectColor, L.rectDiff}) EXPECT_EQ(r.width, 270);
    EXPECT_EQ((Box{195, 142, 270, 140}), L.rectSize);
    EXPECT_EQ((Box{530, 142, 270, 140}), L.rectColor);
    EXPECT_EQ((Box{195, 312, 270, 220}), L.rectOptions);
    EXPECT_EQ((Box{530, 312, 270, 220}), L.rectDiff);
    EXPECT_EQ((Box{195, 562, 270, 32}), L.bnHelp);
    EXPECT_EQ((Box{530, 562, 270, 32}), L.bnCreate);
    EXPECT_EQ(L.canvas, L.rectColor);
    // The size buttons start 20 below the panel top and are 40 apart.
    const int sizeTops[3] = {162, 202, 242};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(L.rbSize[i].top, sizeTops[i]) << i;
    // In the options panel the two check boxes are 53 apart and the text follows 53 further down.
    // The page entry and its arrows share a top 25 below the text.
    EXPECT_EQ(L.cbAnswers.top, 345);
    EXPECT_EQ(L.cbZeros.top, 398);
    EXPECT_EQ(L.text.top, 451);
    EXPECT_EQ(L.edPages.top, 476);
    EXPECT_EQ(L.spn.top, 476);
    const int diffTops[5] = {332, 372, 412, 452, 492};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(L.rbDiff[i].top, diffTops[i]) << i;
}

TEST(PrintTabLayout, WidthsAndLeftsFromTheCaptions) {
    const PrintTab::Layout L = PrintTab::Compute(TabInputs(996, 696));
    // Caption plus "x", plus 20 for the button's mark.
    EXPECT_EQ(L.rbSize[0].width, static_cast<int>(7 * 23 + 20));
    EXPECT_EQ(L.rbSize[1].width, 7 * 22 + 20);
    EXPECT_EQ(L.cbAnswers.width, 7 * 28 + 20);
    EXPECT_EQ(L.cbZeros.width, 7 * 23 + 20);
    EXPECT_EQ(L.text.width, 7 * 15);
    EXPECT_EQ(L.rbDiff[3].width, 7 * 10 + 20);
    EXPECT_EQ(L.edPages.width, 29);
    EXPECT_EQ(L.spn.width, 13);
    // One left for each group, centring its reference member.
    for (const Box& b : L.rbSize) EXPECT_EQ(b.left, 195 + (270 - (7 * 22 + 20)) / 2);
    for (const Box& b : L.rbDiff) EXPECT_EQ(b.left, 530 + (270 - 90) / 2);
    EXPECT_EQ(L.cbAnswers.left, 195 + (270 - 216) / 2);
    EXPECT_EQ(L.cbZeros.left, L.cbAnswers.left);
    EXPECT_EQ(L.text.left, static_cast<int>(195 + (270 - 105) / 2.0));
    // The entry and its arrows are centred as one 42-wide unit, and the arrows follow the entry
    // directly.
    EXPECT_EQ(L.edPages.left, static_cast<int>(195 + (270 - 29 - 13) / 2.0));
    EXPECT_EQ(L.spn.left, L.edPages.left + 29);
}

TEST(PrintTabLayout, RowsByPanelSizeAndTextSize) {
    struct Case {
        int width, height;
        double createWidth;
        int B, left, right, y1, y2, buttons;
    };
    const Case cases[] = {
        {996, 696, 125, 270, 195, 530, 142, 312, 562},
        // Very tall: the gap stays 30, the block centred in the spare height plus 20.
        {996, 1200, 125, 270, 195, 530, 394, 564, 814},
        {896, 646, 117, 254, 165, 474, 117, 287, 537},
        {776, 576, 110, 240, 126, 408, 82, 252, 502},
        // A larger text widens every column.
        {996, 696, 140, 300, 168, 524, 142, 312, 562},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " / " + std::to_string(c.createWidth));
        // Each row traces the same way. B is 2 x createWidth + 20, and the column gap is a seventh
        // of the leftover width, truncated, with three gaps before the left column. The first top
        // is half the height left after 452, plus 20; at 1200 high that is (1200 - 452) / 2 + 20 =
        // 394.
        const PrintTab::Layout L = PrintTab::Compute(TabInputs(c.width, c.height, c.createWidth));
        EXPECT_EQ(L.bnCreate.width, c.B);
        EXPECT_EQ(L.bnHelp.width, c.B);
        EXPECT_EQ(L.rectSize.width, c.B);
        EXPECT_EQ(L.rectDiff.width, c.B);
        EXPECT_EQ(L.rectSize.left, c.left);
        EXPECT_EQ(L.rectDiff.left, c.right);
        EXPECT_EQ(L.rectSize.top, c.y1);
        EXPECT_EQ(L.rectDiff.top, c.y2);
        EXPECT_EQ(L.bnCreate.top, c.buttons);
    }
}

TEST(PrintTabLayout, ArrowsKeepThePageCountWithinOneToFive) {
    struct Case {
        int pages, up, down;
    };
    // Up and Down step by one within 1 to 5. A count already outside that range, such as 0 or 9,
    // comes back to the nearer end whichever arrow is used.
    const Case cases[] = {{1, 2, 1}, {3, 4, 2}, {5, 5, 4}, {0, 1, 1}, {9, 5, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(PrintTab::PagesAfterUp(c.pages), c.up) << c.pages;
        EXPECT_EQ(PrintTab::PagesAfterDown(c.pages), c.down) << c.pages;
    }
    // Stored choices out of range fall to the nearer button: size 3 to 2 and -1 to 0, difficulty 7
    // to 4, darkness 5 to 2.
    EXPECT_EQ(PrintTab::SizeToSelect(3), 2);
    EXPECT_EQ(PrintTab::SizeToSelect(-1), 0);
    EXPECT_EQ(PrintTab::DifficultyToSelect(7), 4);
    EXPECT_EQ(PrintTab::DarknessToSelect(5), 2);
}

// The swatch panel takes the colour panel's place from the worked tab layout: 140 high, with a
// 201-wide caption.
Swatches::Inputs SwatchInputs(int width, int textHeight) {
    Swatches::Inputs in;
    in.left = 530;
    in.top = 142;
    in.width = width;
    in.height = 140;
    in.textHeight = textHeight;
    in.captionWidth = 201;
    return in;
}

TEST(SwatchLayout, WorkedExample) {
    const Swatches::Layout L = Swatches::Compute(SwatchInputs(270, 16));
    // Three 50-wide swatches and four gaps of 30 fill 270 exactly.
    EXPECT_EQ(L.gap, 30);
    EXPECT_EQ(L.vgap, 18);
    // The caption is centred and truncated: (270 - 201) / 2 = 34.5 gives 34. Its baseline is vgap
    // plus the text height, 18 + 16, and the swatches start one vgap lower, at 34 + 18 = 52.
    EXPECT_EQ(L.captionX, 34);
    EXPECT_EQ(L.captionBaseline, 34);
    EXPECT_EQ(L.swatchY, 52);
    EXPECT_EQ(L.swatchX, (std::array<int, 3>{30, 110, 190}));
    const int lefts[3] = {45, 125, 205};
    // Each 20-wide button is centred under its swatch, 15 in from the swatch's left, and sits 4
    // below its bottom: 52 + 50 + 4 = 106.
    for (int i = 0; i < 3; ++i) EXPECT_EQ((Box{530 + lefts[i], 142 + 106, 20, 20}), L.buttons[i]) << i;
}

TEST(SwatchLayout, WidthRemainderAndTextHeight) {
    // A remainder stays at the right.
    const Swatches::Layout wide = Swatches::Compute(SwatchInputs(273, 16));
    // (273 - 150) / 4 = 30.75 is truncated to 30, so the swatches keep their places.
    EXPECT_EQ(wide.gap, 30);
    EXPECT_EQ(wide.swatchX, (std::array<int, 3>{30, 110, 190}));
    struct Case {
        int th, vgap, baseline;
    };
    // vgap is half of 52 less the text height, for example (52 - 18) / 2 = 17. The caption
    // therefore stays centred above a swatch row fixed at 52.
    for (const Case& c : {Case{16, 18, 34}, Case{18, 17, 35}, Case{20, 16, 36}}) {
        const Swatches::Layout L = Swatches::Compute(SwatchInputs(270, c.th));
        EXPECT_EQ(L.vgap, c.vgap) << c.th;
        EXPECT_EQ(L.captionBaseline, c.baseline) << c.th;
        EXPECT_EQ(L.swatchY, 52) << c.th;
        EXPECT_EQ(L.buttons[0].top, 142 + 52 + 50 + 4) << c.th;
    }
}

TEST(BatchLayout, WorkedExamples) {
    struct Case {
        int W, H, size;
        bool zeros;
        int M, S;
        bool heightDecides;
        int GX, GY;
        std::vector<PrintPage::Corner> corners;
        int footer;
    };
    // In the first row, two grids of ten columns of 28 leave 576 - 560 = 16, which is three gaps
    // of 5. Three grids of eight rows leave 756 - 672 - 19 = 65, which is four gaps of 16, and the
    // footer baseline is 756 - 16 = 740. With the zeros line, 65 becomes 46, giving gaps of 11.
    const Case cases[] = {
        {576, 756, 0, false, 5, 28, false, 5, 16, {{5, 16}, {290, 16}, {5, 256}, {290, 256}, {5, 496}, {290, 496}}, 740},
        {576, 756, 0, true, 5, 28, false, 5, 11, {{5, 11}, {290, 11}, {5, 246}, {290, 246}, {5, 481}, {290, 481}}, 745},
        {576, 756, 1, false, 5, 23, false, 8, 61, {{8, 61}, {292, 61}, {8, 398}, {292, 398}}, 695},
        {576, 756, 2, false, 5, 28, false, 8, 21, {{8, 21}, {8, 378}}, 735},
        {756, 576, 0, false, 7, 21, true, 112, 13,
         {{112, 13}, {434, 13}, {112, 194}, {434, 194}, {112, 375}, {434, 375}}, 563},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " size " + std::to_string(c.size) +
                     (c.zeros ? " zeros" : ""));
        const PrintPage::BatchSize size = PrintPage::BatchSizeFor(c.size);
        // The last argument is the height kept for text below the grids: 19, or 38 when the zeros
        // line is added.
        const PrintPage::BatchLayout L = PrintPage::ComputeBatchLayout(c.W, c.H, size, c.zeros ? 38 : 19);
        EXPECT_EQ(L.margin, c.M);
        EXPECT_EQ(L.side, c.S);
        // On the landscape page the height decides the side, and the spare width goes into the
        // column gaps: 756 - 2 x 210 = 336, which is three gaps of 112.
        EXPECT_EQ(L.heightDecides, c.heightDecides);
        EXPECT_EQ(L.gapX, c.GX);
        EXPECT_EQ(L.gapY, c.GY);
        ASSERT_EQ(size.perPage, static_cast<int>(c.corners.size()));
        for (int p = 0; p < size.perPage; ++p) EXPECT_EQ(L.corners[p], c.corners[p]) << p + 1;
        EXPECT_EQ(L.footerBaseline, c.footer);
    }
}

TEST(BatchLayout, SizesByButton) {
    struct Case {
        int index, lastRow, lastCol, perPage, across, down;
    };
    // Grids are lastRow + 1 by lastCol + 1 squares, so index 0 gives 8 by 10 grids, six a page in
    // two columns of three. Indices outside 0 to 2 fall to the nearer end.
    const Case cases[] = {{0, 7, 9, 6, 2, 3}, {1, 11, 11, 4, 2, 2}, {2, 11, 19, 2, 1, 2},
                          {-3, 7, 9, 6, 2, 3}, {9, 11, 19, 2, 1, 2}};
    for (const Case& c : cases) {
        const PrintPage::BatchSize s = PrintPage::BatchSizeFor(c.index);
        EXPECT_EQ(s.lastRow, c.lastRow) << c.index;
        EXPECT_EQ(s.lastCol, c.lastCol) << c.index;
        EXPECT_EQ(s.perPage, c.perPage) << c.index;
        EXPECT_EQ(s.across, c.across) << c.index;
        EXPECT_EQ(s.down, c.down) << c.index;
    }
}

TEST(PageTexts, HeadingAndFooterByDifficulty) {
    struct Case {
        int difficulty;
        const char* heading;
        const char* footer;
    };
    // Headings are singular and footers plural, and difficulties from 4 up share the wording of 4.
    // Below 0 the heading keeps only the closing credit, while the footer still uses the wording
    // of 4.
    const Case cases[] = {
        {-1, "Corvane - www.corvane.example", "Killer Kakuro puzzles created by Corvane - www.corvane.example"},
        {0, "Easy Kakuro puzzle created by Corvane - www.corvane.example",
         "Easy Kakuro puzzles created by Corvane - www.corvane.example"},
        {1, "Medium Kakuro puzzle created by Corvane - www.corvane.example",
         "Medium Kakuro puzzles created by Corvane - www.corvane.example"},
        {2, "Hard Kakuro puzzle created by Corvane - www.corvane.example",
         "Hard Kakuro puzzles created by Corvane - www.corvane.example"},
        {3, "Advanced Kakuro puzzle created by Corvane - www.corvane.example",
         "Advanced Kakuro puzzles created by Corvane - www.corvane.example"},
        {4, "Killer Kakuro puzzle created by Corvane - www.corvane.example",
         "Killer Kakuro puzzles created by Corvane - www.corvane.example"},
        {9, "Killer Kakuro puzzle created by Corvane - www.corvane.example",
         "Killer Kakuro puzzles created by Corvane - www.corvane.example"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintPage::HeadingText(c.difficulty), c.heading) << c.difficulty;
        EXPECT_EQ(PrintPage::FooterText(c.difficulty), c.footer) << c.difficulty;
    }
}

TEST(SingleLayout, WorkedExamples) {
    struct Case {
        int rows, cols;
        bool zeros;
        int top, s1, x1, y1, s2, x2, y2;
    };
    const Case cases[] = {
        {10, 10, false, 40, 45, 63, 40, 22, 178, 535},
        {8, 14, false, 40, 41, 1, 40, 41, 1, 409},
        {14, 20, false, 40, 28, 8, 40, 21, 78, 460},
        // The zeros line moves everything down one text height.
        {10, 10, true, 60, 45, 63, 60, 20, 188, 555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols) + (c.zeros ? " zeros" : ""));
        // The top is 2 x 20, or 3 x 20 with the zeros line. The solution grid starts one empty
        // square below the puzzle, so y2 = y1 + (rows + 1) x side1; for example 40 + 11 x 45 =
        // 535. Its side is at most what is left above the page's last unit, divided by the rows:
        // (755 - 535) / 10 = 22.
        const PrintPage::SingleLayout L = PrintPage::ComputeSingleLayout(576, 756, c.rows, c.cols, 20, c.zeros);
        EXPECT_EQ(L.top, c.top);
        EXPECT_EQ(L.side1, c.s1);
        EXPECT_EQ(L.x1, c.x1);
        EXPECT_EQ(L.y1, c.y1);
        EXPECT_EQ(L.side2, c.s2);
        EXPECT_EQ(L.x2, c.x2);
        EXPECT_EQ(L.y2, c.y2);
    }
    // The 10 x 10 solution grid ends on the last unit of the page.
    const PrintPage::SingleLayout L = PrintPage::ComputeSingleLayout(576, 756, 10, 10, 20, false);
    EXPECT_EQ(L.y2 + 10 * L.side2, 755);
}

TEST(PrintDialogLayout, PlacesWithAndWithoutEntries) {
    PrintDialogLayout::Inputs in;
    in.widthOf = [](std::string_view t) -> double {
        // Other texts measure 6 a character, so the 37-character check caption is 242 wide with
        // its mark.
        if (t == PrintDialogLayout::kPrintCaption) return 70.5;
        return 6.0 * static_cast<double>(t.size());
    };
    const PrintDialogLayout::Layout none = PrintDialogLayout::Compute(in);
    EXPECT_FALSE(none.checkVisible);
    // The dialog is 512 wide, so the 294-wide panel sits at (512 - 294) / 2 = 109.
    EXPECT_EQ((Box{109, 57, 294, 120}), none.rect);
    EXPECT_EQ(none.canvas, none.rect);
    EXPECT_EQ(none.print.top, 234);
    EXPECT_EQ(none.cancel.top, 234);
    EXPECT_EQ(none.check.width, 307);  // hidden: its width stays, but it is centred
    EXPECT_EQ(none.check.left, 102);
    // Buttons 2 x 70.5 + 20 wide; Cancel on the left, one gap in from the edge.
    EXPECT_EQ(none.print.width, 161);
    EXPECT_EQ(none.cancel.width, 161);
    // (512 - 2 x 161) / 3 = 63.3 gives 63 for each of the three gaps.
    EXPECT_EQ(none.cancel.left, 63);
    EXPECT_EQ(none.print.left, 63 + 161 + 63);

    in.hasEntries = true;
    const PrintDialogLayout::Layout some = PrintDialogLayout::Compute(in);
    EXPECT_TRUE(some.checkVisible);
    // Showing the check box lifts the panel 19 and lowers the buttons 20, which makes room for the
    // box at 196.
    EXPECT_EQ((Box{109, 38, 294, 120}), some.rect);
    EXPECT_EQ(some.check.top, 196);
    EXPECT_EQ(some.check.width, 6 * 37 + 20);
    EXPECT_EQ(some.check.left, (512 - 242) / 2);
    EXPECT_EQ(some.print.top, 254);
    EXPECT_EQ(some.cancel.top, 254);
}

}  // namespace
