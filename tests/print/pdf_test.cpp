// End to end through PDF files on the offscreen platform: a batch made by the
// real creation job from the "Create for print" tab, the current puzzle from
// the print dialog, and a PDF that cannot be written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "HangGuard.h"
#include "InChild.h"
#include "PrintTestSupport.h"
#include "SolutionPuzzle.h"
#include "model/BinaryFile.h"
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
        const auto steps = createtest::WhileModal([entries] {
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

// Targets that cannot take the document: the print fails at once with the
// cause, the program shows its one message, and nothing is left behind.
TEST_F(PrintWindowTest, AFailedPdfWriteIsReportedAndNothingElse) {
    struct Case {
        std::filesystem::path target;
        std::string cause;
    };
    const std::string noReader = "it is a pipe that no program is reading from";
    const Case cases[] = {
        {home_ / "no-such-folder" / "out.pdf", std::strerror(ENOENT)},
        {home_, std::strerror(EISDIR)},
        {"/dev/full", std::strerror(ENOSPC)},  // a device, which takes the bytes in place
        {home_ / "pipe", noReader},
        {home_ / "link-to-pipe", noReader},
    };
    ASSERT_EQ(::mkfifo((home_ / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe", home_ / "link-to-pipe");
    wndMain();
    UseSolutionPuzzle("x12304x56", 4, 4, 2, 1, false, 0);
    const std::vector<std::filesystem::path> before = FolderEntries(home_);
    const HangGuard guard(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        if (c.target == "/dev/full" && ::access("/dev/full", W_OK) != 0) continue;
        PdfPrinterProvider pdf(QString::fromStdString(c.target.string()));
        InstallPrinterProvider(&pdf);
        user_.messages.clear();
        wndMain().PrintKakuro(false);
        ASSERT_EQ(user_.messages.size(), 1u);
        EXPECT_EQ(user_.messages[0], "Printing failed.");

        const PrintOutcome outcome =
            RunPrintJob(pdf, [](PrintSurface& s) { return PrintPages::DrawBatchPages(s, {}, Puzzle); });
        EXPECT_EQ(outcome.status, PrintStatus::Failed);
        EXPECT_NE(outcome.reason.find("could not be written: " + c.cause), std::string::npos) << outcome.reason;
    }
    EXPECT_EQ(FolderEntries(home_), before);
    EXPECT_TRUE(std::filesystem::is_fifo(home_ / "pipe"));
}

// A document that does not fit under the file-size limit (a full disk as far
// as the writes can tell) fails with the cause; the earlier file at the path
// keeps its bytes and no partial or temporary file stays. Without the limit
// the same job replaces that file with the whole document.
TEST_F(PrintWindowTest, AFullDiskLeavesTheEarlierFileAsItWas) {
    UseSolutionPuzzle("x12304x56", 4, 4, 2, 1, false, 0);
    const std::filesystem::path earlier = home_ / "earlier.pdf";
    const std::filesystem::path fresh = home_ / "fresh.pdf";
    std::ofstream(earlier) << "an earlier print";
    const std::vector<std::filesystem::path> before = FolderEntries(home_);
    const auto job = [](const std::filesystem::path& target) {
        PdfPrinterProvider pdf(QString::fromStdString(target.string()));
        return RunPrintJob(pdf, [](PrintSurface& s) {
            PrintPages::DrawCurrentPuzzlePage(s, Puzzle, 0, false);
            return true;
        });
    };

    for (const std::filesystem::path& target : {earlier, fresh}) {
        SCOPED_TRACE(target);
        const std::string outcome = InChildWithFileSizeLimit(2048, [&] {
            const PrintOutcome o = job(target);
            return std::string(o.status == PrintStatus::Failed ? "failed: " : "not failed: ") + o.reason;
        });
        EXPECT_EQ(outcome.rfind("failed: ", 0), 0u) << outcome;
        EXPECT_NE(outcome.find(std::strerror(EFBIG)), std::string::npos) << outcome;
    }
    EXPECT_TRUE(ReadFileBytes(earlier) == std::optional<std::string>("an earlier print")) << "the earlier file changed";
    EXPECT_EQ(FolderEntries(home_), before);

    const PrintOutcome printed = job(earlier);
    EXPECT_EQ(printed.status, PrintStatus::Printed) << printed.reason;
    const std::string pdf = ReadFileBytes(earlier).value_or("");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_EQ(FolderEntries(home_), before);
}

// Printing as a user for whom permissions hold (not root): a file its owner
// made read-only is refused with that reason and keeps its bytes; a folder
// that cannot be written gives the system's words, though the cause (EACCES)
// is the same, whether the file is there or not; a writable file takes the
// document.
TEST_F(PrintWindowTest, AReadOnlyFileIsRefusedWithThatReason) {
    namespace fs = std::filesystem;
    UseSolutionPuzzle("x12304x56", 4, 4, 2, 1, false, 0);
    struct Case {
        fs::path file;
        fs::perms mode;
        std::string outcome;
    };
    const UnprivilegedTargets targets(home_, ".pdf", "an earlier print");
    ASSERT_TRUE(targets.Ready());
    const Case cases[] = {
        {targets.readOnly, UnprivilegedTargets::kReadOnly, "failed: could not be written: it is read-only."},
        {targets.inClosedFolder, UnprivilegedTargets::kWritable,
         std::string("failed: could not be written: ") + std::strerror(EACCES) + "."},
        // No file there: made nowhere, and the cause is still the write's.
        {targets.newInClosedFolder, fs::perms::unknown,
         std::string("failed: could not be written: ") + std::strerror(EACCES) + "."},
        {targets.writable, UnprivilegedTargets::kWritable, "printed"},
    };
    const HangGuard guard(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string outcome = InChild(
            [&] {
                PdfPrinterProvider pdf(QString::fromStdString(c.file.string()));
                const PrintOutcome o = RunPrintJob(pdf, [](PrintSurface& s) {
                    PrintPages::DrawCurrentPuzzlePage(s, Puzzle, 0, false);
                    return true;
                });
                if (o.status == PrintStatus::Printed) return std::string("printed");
                // The reason less the file's name.
                const std::size_t at = o.reason.find("could not be written");
                return "failed: " + (at == std::string::npos ? o.reason : o.reason.substr(at));
            },
            /*unprivileged=*/true);
        EXPECT_EQ(outcome, c.outcome);
        const std::string now = ReadFileBytes(c.file).value_or("");
        EXPECT_EQ(now.rfind("%PDF-", 0) == 0, c.outcome == "printed") << now.substr(0, 16);
        EXPECT_EQ(fs::status(c.file).permissions(), c.mode);
    }
}

// A pipe cannot be replaced by a file: the document goes through it whole,
// and the pipe stays a pipe.
TEST_F(PrintWindowTest, APipeTakesTheDocumentInPlace) {
    UseSolutionPuzzle("x12304x56", 4, 4, 2, 1, false, 0);
    const std::filesystem::path fifo = home_ / "to-printer";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer of our own keeps the reader's open from waiting; once it is
    // closed after the job, the reader sees the end even if the job never
    // reached the pipe.
    const int holder = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_GE(readEnd, 0);
    std::string received;
    std::thread reader([&] {
        char buf[4096];
        ssize_t n;
        while ((n = ::read(readEnd, buf, sizeof buf)) > 0) received.append(buf, static_cast<std::size_t>(n));
    });
    PdfPrinterProvider pdf(QString::fromStdString(fifo.string()));
    const PrintOutcome outcome = RunPrintJob(pdf, [](PrintSurface& s) {
        PrintPages::DrawCurrentPuzzlePage(s, Puzzle, 0, false);
        return true;
    });
    ::close(holder);
    reader.join();
    ::close(readEnd);
    EXPECT_EQ(outcome.status, PrintStatus::Printed) << outcome.reason;
    EXPECT_EQ(received.rfind("%PDF-", 0), 0u);
    EXPECT_NE(received.find("%%EOF"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A link to an earlier, longer print: the link stays, and the file it names
// holds the new document alone, with nothing of the old one after its end.
TEST_F(PrintWindowTest, PrintingThroughALinkReplacesTheFileItNamesWhole) {
    namespace fs = std::filesystem;
    UseSolutionPuzzle("x12304x56", 4, 4, 2, 1, false, 0);
    const fs::path store = home_ / "store";
    const fs::path earlier = store / "earlier.pdf";
    const fs::path link = home_ / "print.pdf";
    fs::create_directories(store);
    fs::create_symlink(fs::path("store") / "earlier.pdf", home_ / "relative.pdf");
    // Relative, absolute, and a link to a link.
    const fs::path cases[] = {fs::path("store") / "earlier.pdf", earlier, "relative.pdf"};

    for (const fs::path& to : cases) {
        SCOPED_TRACE(to);
        std::ofstream(earlier, std::ios::binary | std::ios::trunc)
            << "%PDF-1.4 an earlier print" << std::string(1 << 20, 'x');
        fs::remove(link);
        fs::create_symlink(to, link);
        PdfPrinterProvider pdf(QString::fromStdString(link.string()));
        const PrintOutcome outcome = RunPrintJob(pdf, [](PrintSurface& s) {
            PrintPages::DrawCurrentPuzzlePage(s, Puzzle, 0, false);
            return true;
        });
        EXPECT_EQ(outcome.status, PrintStatus::Printed) << outcome.reason;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), to);
        const std::string printed = ReadFileBytes(earlier).value_or("");
        EXPECT_EQ(printed.rfind("%PDF-", 0), 0u);
        EXPECT_EQ(printed.find("an earlier print"), std::string::npos);
        const std::size_t tail = std::min<std::size_t>(printed.size(), 16);
        EXPECT_TRUE(printed.ends_with("%%EOF\n"))
            << printed.size() << " bytes, ending \"" << printed.substr(printed.size() - tail) << "\"";
        EXPECT_EQ(FolderEntries(store), std::vector<fs::path>{earlier});
    }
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
