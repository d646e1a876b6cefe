// Whole printed pages on a recording surface: the order of a batch's pages,
// the footer and zeros line on each, and the page of the current puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RecordingSurface.h"
#include "SolutionPuzzle.h"
#include "print/PrintPageLayout.h"
#include "print/PrintPages.h"

namespace {

const std::string kFooter = "Medium Kakuro puzzles created by Corvane - www.corvane.example";

bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// Every slot of the batch is black but for one white square at (1, 1); the
// black square left of it carries the across total 10 x page + place, the
// white square the solution digit of the place.
std::unique_ptr<TPuzzle> MarkedBatch() {
    auto batch = std::make_unique<TPuzzle>();
    for (int page = 1; page <= 5; ++page) {
        for (int p = 1; p <= 6; ++p) {
            for (auto& row : batch->PrintBlack[page][p]) row.fill(true);
            batch->PrintBlack[page][p][1][1] = false;
            batch->PrintAcross[page][p][1][0] = static_cast<std::int8_t>(10 * page + p);
            batch->PrintAcross[page][p][1][1] = static_cast<std::int8_t>(p);
        }
    }
    return batch;
}

struct PageCase {
    const char* what;
    int pages;
    bool answers;
    // For each printed page: the page of the batch it shows and whether it is a solution page.
    std::vector<std::pair<int, bool>> order;
};

TEST(BatchPages, PageOrderFooterAndZerosLine) {
    const PageCase cases[] = {
        {"3 pages without solutions", 3, false, {{1, false}, {2, false}, {3, false}}},
        {"1 page with solutions", 1, true, {{1, false}, {1, true}}},
        {"2 pages with solutions", 2, true, {{1, false}, {1, true}, {2, false}, {2, true}}},
    };
    const auto batch = MarkedBatch();
    for (bool zeros : {false, true}) {
        for (const PageCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (zeros ? ", zeros" : ""));
            RecordingSurface s(576, 756);
            PrintPages::BatchSettings settings;
            settings.size = 0;
            settings.pages = c.pages;
            settings.answers = c.answers;
            settings.zeros = zeros;
            settings.difficulty = 1;
            ASSERT_TRUE(PrintPages::DrawBatchPages(s, settings, *batch));
            const auto pages = s.TextsByPage();
            ASSERT_EQ(pages.size(), c.order.size());
            for (std::size_t i = 0; i < pages.size(); ++i) {
                const auto& texts = pages[i];
                const auto [page, solution] = c.order[i];
                EXPECT_TRUE(Has(texts, kFooter)) << i;
                EXPECT_EQ(Has(texts, PrintPage::kBatchZerosLine), zeros) << i;
                for (int p = 1; p <= 6; ++p) {
                    EXPECT_TRUE(Has(texts, std::to_string(10 * page + p))) << i << " place " << p;
                    EXPECT_EQ(Has(texts, std::to_string(p)), solution) << i << " place " << p;
                }
                EXPECT_FALSE(Has(texts, std::to_string(10 * (page + 1) + 1))) << i;
            }
        }
    }
}

TEST(BatchPages, FooterAndZerosLinePlaces) {
    const auto batch = MarkedBatch();
    PrintPages::BatchSettings settings;
    settings.size = 0;
    settings.zeros = true;
    settings.difficulty = 1;
    // The footer and ten letters, 0.4 x size a letter, must be narrower than the page.
    struct Case {
        int width, fitted, gapY;
    };
    // Size 16 gives a text height of 18, so the band is 36.
    for (const Case& c : {Case{576, 16, 12}, Case{300, 10, 96}}) {
        SCOPED_TRACE(c.width);
        RecordingSurface s(c.width, 756);
        ASSERT_TRUE(PrintPages::DrawBatchPages(s, settings, *batch));
        const DrawOp* footer = s.FindText(kFooter);
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->size, c.fitted);
        EXPECT_EQ(footer->y, 756 - c.gapY);
        EXPECT_EQ(footer->x, static_cast<int>((c.width - 0.4 * c.fitted * kFooter.size()) / 2));
        EXPECT_EQ(footer->color, 0x000000u);
        const DrawOp* zeros = s.FindText(PrintPage::kBatchZerosLine);
        ASSERT_NE(zeros, nullptr);
        EXPECT_EQ(zeros->size, c.fitted);
        EXPECT_EQ(zeros->y, 756 - c.gapY - (c.fitted + 2));
    }
}

TEST(BatchPages, ValuesOutOfRangeAndAFailedPageBreak) {
    const auto batch = MarkedBatch();
    PrintPages::BatchSettings settings;
    settings.size = 7;    // taken as 12 x 20, two to a page
    settings.pages = 40;  // taken as 5
    RecordingSurface s(576, 756);
    ASSERT_TRUE(PrintPages::DrawBatchPages(s, settings, *batch));
    const auto pages = s.TextsByPage();
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_TRUE(Has(pages[4], "52"));
    EXPECT_FALSE(Has(pages[4], "53"));

    RecordingSurface failing(576, 756);
    failing.pageBreaksFail = true;
    settings.pages = 2;
    EXPECT_FALSE(PrintPages::DrawBatchPages(failing, settings, *batch));
}

TEST(BatchPages, ATinyPageEndsWithoutFooter) {
    const auto batch = MarkedBatch();
    RecordingSurface s(20, 20);
    PrintPages::BatchSettings settings;
    settings.zeros = true;
    ASSERT_TRUE(PrintPages::DrawBatchPages(s, settings, *batch));
    EXPECT_TRUE(s.TextsByPage()[0].empty());
}

class CurrentPage : public ::testing::Test {
protected:
    void SetUp() override {
        // 4 x 4 with a 3 x 3 interior; the solution holds a 0.
        UseSolutionPuzzle("x12304x56", 4, 4, 2, 0, false, 0);
        Puzzle.Large[1][2] = 1;
        Puzzle.Large[1][3] = 2;
        Puzzle.Large[0][0] = 5;  // black: never counts, never printed
    }
    void TearDown() override { Puzzle = TPuzzle{}; }
};

TEST_F(CurrentPage, HeadingZerosLineAndBothGrids) {
    RecordingSurface s(576, 756);
    PrintPages::DrawCurrentPuzzlePage(s, Puzzle, 1, /*withEntries=*/false);
    const std::string heading = PrintPage::HeadingText(2);
    const DrawOp* h = s.FindText(heading);
    ASSERT_NE(h, nullptr);
    const int th = h->size + 2;
    EXPECT_EQ(h->y, th);
    EXPECT_EQ(h->x, static_cast<int>((576 - 0.4 * h->size * heading.size()) / 2));
    const DrawOp* z = s.FindText(PrintPage::kSingleZerosLine);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->y, static_cast<int>(2.5 * th));
    // Without entries only the solution grid has digits, the 0 included.
    const auto texts = s.TextsByPage()[0];
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "5"), 1);
    EXPECT_EQ(s.TextsByPage().size(), 1u);
    // The puzzle grid starts three text heights down; its first fill is the corner.
    const PrintPage::SingleLayout L = PrintPage::ComputeSingleLayout(576, 756, 4, 4, th, true);
    const auto firstFill = std::find_if(s.ops.begin(), s.ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Fill; });
    ASSERT_NE(firstFill, s.ops.end());
    EXPECT_EQ(std::tuple(firstFill->x, firstFill->y, firstFill->w, firstFill->color),
              std::tuple(L.x1, 3 * th, L.side1, 0x666666u));
}

TEST_F(CurrentPage, EntriesOnlyWhenAskedAndOnlyWhereEntered) {
    RecordingSurface s(576, 756);
    PrintPages::DrawCurrentPuzzlePage(s, Puzzle, 0, /*withEntries=*/true);
    const auto texts = s.TextsByPage()[0];
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 2);  // entry and solution
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "5"), 1);  // the black square's value is not printed
    // The entries' size is fitted from 40, the solution's from 20.
    int entrySize = 0, solutionSize = 0;
    for (const DrawOp& op : s.ops) {
        if (op.kind != DrawOp::Text || op.text != "1") continue;
        (entrySize == 0 ? entrySize : solutionSize) = op.size;
    }
    EXPECT_GT(entrySize, 20);
    EXPECT_LE(solutionSize, 20);
}

TEST_F(CurrentPage, HeadingWithoutDifficultyAndOnATinyPage) {
    Puzzle.Difficulty = -1;
    Puzzle.ZeroIdx = 1;
    RecordingSurface s(576, 756);
    PrintPages::DrawCurrentPuzzlePage(s, Puzzle, 2, false);
    EXPECT_NE(s.FindText("Corvane - www.corvane.example"), nullptr);
    EXPECT_EQ(s.FindText(PrintPage::kSingleZerosLine), nullptr);

    RecordingSurface tiny(8, 8);
    PrintPages::DrawCurrentPuzzlePage(tiny, Puzzle, 2, true);
    EXPECT_TRUE(tiny.TextsByPage()[0].empty());
}

}  // namespace
