// End to end through PDF files on the offscreen platform: a batch made by the
// real creation job from the "Create for print" tab, the current puzzle from
// the print dialog, and a PDF that cannot be written.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "PrintTestSupport.h"
#include "SolutionPuzzle.h"
#include "print/PrintDialog.h"
#include "print/PrintPageLayout.h"
#include "print/PrintPages.h"
#include "solve/SolveServices.h"

namespace {

using namespace printtest;

class PrintToPdf : public PrintWindowTest {
protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        if (!HavePoppler()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) are not installed";
    }
};

TEST_F(PrintToPdf, BatchWithSolutionsAndZerosFromTheTab) {
    MainWindow& w = wndMain();
    Preferences.PrintSize = 0;
    Preferences.PrintnPages = 2;
    Preferences.PrintAns = true;
    Preferences.ZerosAllowed = true;
    Preferences.Difficulty = 0;
    Preferences.PrintColor = 1;
    Preferences.RndNum.Seed(11);
    w.MainTabs().SetValue(2);
    w.PushButton("CPbnCreate")->click();

    ASSERT_EQ(provider_->calls, 1);
    EXPECT_TRUE(user_.messages.empty());
    const std::string info = PdfInfo(provider_->last);
    EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PageText(provider_->last, page);
        EXPECT_NE(text.find("Easy Kakuro puzzles created by Corvane - www.corvane.example"), std::string::npos);
        EXPECT_NE(text.find("Zeros are allowed in these puzzles"), std::string::npos);
        // The corner square of every puzzle is plain ink.
        const PrintPage::BatchLayout L =
            PrintPage::ComputeBatchLayout(576, 756, PrintPage::BatchSizeFor(0), 2 * PrintTextHeight(16));
        const QImage image = RenderPage(provider_->last, page);
        ASSERT_FALSE(image.isNull());
        for (const PrintPage::Corner& at : L.corners)
            EXPECT_TRUE(IsInk(ProbeOnPage(image, at.x + L.side / 2, at.y + L.side / 2), 0x666666));
        // Between the puzzles the page stays white.
        EXPECT_TRUE(IsInk(ProbeOnPage(image, L.gapX / 2, 300), 0xFFFFFF));
    }
}

TEST_F(PrintToPdf, CurrentPuzzleFromThePrintButtonWithAndWithoutEntries) {
    wndMain();
    // A 4 x 4 Hard puzzle with zeros and one entry.
    UseSolutionPuzzle("x12304x56", 4, 4, 2, 0, false, 0);
    Puzzle.Large[2][2] = 0;
    Preferences.PrintColor = 2;
    ASSERT_TRUE(SolveServices().showPrintModal);

    for (bool entries : {false, true}) {
        SCOPED_TRACE(entries);
        createtest::WhileModal([entries] {
            if (!wndPrint::IsOpen() || !wndPrint::Instance().isVisible()) return false;
            wndPrint::Instance().WPcbFilled->setChecked(entries);
            wndPrint::Instance().WPbnPrint->click();
            return true;
        });
        SolveServices().showPrintModal();
        EXPECT_FALSE(wndPrint::IsOpen());
        const std::filesystem::path pdf = provider_->last;
        const std::string info = PdfInfo(pdf);
        EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
        EXPECT_NE(info.find("Page size:       612 x 792 pts (letter)"), std::string::npos) << info;
        const std::string text = PageText(pdf, 1);
        EXPECT_NE(text.find("Hard Kakuro puzzle created by Corvane - www.corvane.example"), std::string::npos) << text;
        EXPECT_NE(text.find("Zeros are allowed in this puzzle"), std::string::npos);
        // The 0 of the solution, and with entries the entered 0 as well.
        EXPECT_EQ(std::count(text.begin(), text.end(), '0'), entries ? 2 : 1) << text;

        const PrintPage::SingleLayout L = PrintPage::ComputeSingleLayout(576, 756, 4, 4, PrintTextHeight(16), true);
        const QImage image = RenderPage(pdf, 1);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(IsInk(ProbeOnPage(image, L.x1 + L.side1 / 2, L.y1 + L.side1 / 2), 0xB3B3B3));
        EXPECT_TRUE(IsInk(ProbeOnPage(image, L.x2 + L.side2 / 2, L.y2 + L.side2 / 2), 0xB3B3B3));
        // A white square, (1, 2).
        EXPECT_TRUE(IsInk(ProbeOnPage(image, L.x1 + 2 * L.side1 + 4, L.y1 + L.side1 + 4), 0xFFFFFF));
    }
    EXPECT_EQ(provider_->calls, 2);
}

TEST_F(PrintWindowTest, AFailedPdfWriteIsReportedAndNothingElse) {
    PdfPrinterProvider unwritable(QString::fromStdString((home_ / "no-such-folder" / "out.pdf").string()));
    InstallPrinterProvider(&unwritable);
    wndMain();
    UseSolutionPuzzle("x12304x56", 4, 4, 2, 1, false, 0);
    wndMain().PrintKakuro(false);
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0], "Printing failed.");
    EXPECT_FALSE(std::filesystem::exists(home_ / "no-such-folder"));

    const PrintOutcome outcome =
        RunPrintJob(unwritable, [](PrintSurface& s) { return PrintPages::DrawBatchPages(s, {}, Puzzle); });
    EXPECT_EQ(outcome.status, PrintStatus::Failed);
    EXPECT_NE(outcome.reason.find("could not be written"), std::string::npos) << outcome.reason;
}

TEST_F(PrintWindowTest, APageThatCannotStartFailsTheJob) {
    PdfPrinterProvider pdf(QString::fromStdString((home_ / "out.pdf").string()));
    const PrintOutcome outcome = RunPrintJob(pdf, [](PrintSurface&) { return false; });
    EXPECT_EQ(outcome.status, PrintStatus::Failed);
    EXPECT_NE(outcome.reason.find("new page"), std::string::npos) << outcome.reason;
    ReportPrintFailure(outcome);
    ASSERT_EQ(user_.messages.size(), 1u);
    ReportPrintFailure({PrintStatus::Cancelled, {}});
    ReportPrintFailure({PrintStatus::Printed, {}});
    EXPECT_EQ(user_.messages.size(), 1u);
}

}  // namespace
