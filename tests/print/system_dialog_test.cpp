// The platform's own print dialog, accepted with "Print to File" aimed at a
// named pipe, from the Solve tab and from "Create for print".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <thread>

#include "HangGuard.h"
#include "PrintTestSupport.h"
#include "SolutionPuzzle.h"
#include "print/PrintDialog.h"

namespace {

using namespace printtest;

// The open print dialog, told to print to `output` and accepted as the user
// would with its Print button. False while no print dialog is up.
bool AcceptPrintDialogWithOutput(const std::filesystem::path& output) {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return false;
    // "Print to File" is the last choice in the list of printers, and the
    // only one where no print system is installed.
    if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
        printers->setCurrentIndex(printers->count() - 1);
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(file && file->isEnabled()) << "the dialog offers no output file";
    EXPECT_TRUE(buttons) << "the dialog has no Print button";
    if (!file || !buttons) {
        dialog->reject();
        return true;
    }
    file->setText(QString::fromStdString(output.string()));
    buttons->button(QDialogButtonBox::Ok)->click();
    return true;
}

class SystemPrintDialog : public PrintWindowTest {
protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        InstallPrinterProvider(nullptr);
        pipe_ = home_ / "pipe";
        link_ = home_ / "link-to-pipe";
        ASSERT_EQ(::mkfifo(pipe_.c_str(), 0600), 0);
        std::filesystem::create_symlink("pipe", link_);
        wndMain();
        UseSolutionPuzzle(kSevenBySevenSolution, 7, 7, 1, 1, /*useTimer=*/true, 0);
    }

    // Prints from the Solve tab (its Print button, then "Print Kakuro") or
    // from "Create for print", accepting the print dialog with `output`.
    void PrintFrom(int tab, const std::filesystem::path& output) {
        MainWindow& w = wndMain();
        w.MainTabs().SetValue(tab);
        // Two timers: the platform's dialog runs inside the click on "Print
        // Kakuro", where the timer that clicked it cannot fire again.
        const auto printKakuro = createtest::WhileModal([] {
            if (!wndPrint::IsOpen() || QApplication::activeModalWidget() != &wndPrint::Instance()) return false;
            wndPrint::Instance().WPbnPrint->click();
            return true;
        });
        const auto accept = createtest::WhileModal([&output] { return AcceptPrintDialogWithOutput(output); });
        if (tab == kSolveTab) {
            w.PushButton("SKbnMain", 4)->click();
        } else {
            Preferences.PrintnPages = 1;
            Preferences.PrintAns = false;
            Preferences.Difficulty = 0;
            w.PushButton("CPbnCreate")->click();
        }
    }

    static constexpr int kSolveTab = 0;
    static constexpr int kCreateForPrintTab = 2;
    std::filesystem::path pipe_;
    std::filesystem::path link_;
};

// A pipe that nothing reads: the print fails at once with the program's one
// message, which names the pipe, instead of the dialog waiting for a reader
// for ever. The deadline turns a wait into a failure.
TEST_F(SystemPrintDialog, APipeThatNothingReadsFailsThePrintAtOnce) {
    const std::vector<std::filesystem::path> before = FolderEntries(home_);
    const HangGuard guard(60);
    for (const int tab : {kSolveTab, kCreateForPrintTab}) {
        for (const std::filesystem::path& output : {pipe_, link_}) {
            SCOPED_TRACE(::testing::Message() << "tab " << tab << ", " << output);
            user_.messages.clear();
            user_.explanations.clear();
            PrintFrom(tab, output);
            ASSERT_EQ(user_.messages.size(), 1u) << ::testing::PrintToString(user_.messages) << ::testing::PrintToString(user_.explanations);
            EXPECT_EQ(user_.messages[0], "Printing failed.");
            EXPECT_EQ(user_.explanations[0], "The file \"" + output.string() +
                                                 "\" could not be written: it is a pipe that no program is "
                                                 "reading from.");
            // Back where the print started, the clock going again.
            EXPECT_EQ(wndMain().MainTabs().Value(), tab);
            EXPECT_FALSE(wndMain().PuzzlePaused);
        }
    }
    EXPECT_EQ(FolderEntries(home_), before);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe_));
}

// A pipe that a program reads, and reads once: it gets the whole document,
// nothing opened and closed on it before.
TEST_F(SystemPrintDialog, APipeThatIsReadGetsTheWholeDocument) {
    const HangGuard guard(60);
    for (const int tab : {kSolveTab, kCreateForPrintTab}) {
        SCOPED_TRACE(tab);
        std::string received;
        std::thread reader([&] {
            const int fd = ::open(pipe_.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) return;
            char buf[4096];
            ssize_t n;
            while ((n = ::read(fd, buf, sizeof buf)) > 0) received.append(buf, static_cast<std::size_t>(n));
            ::close(fd);
        });
        user_.messages.clear();
        PrintFrom(tab, pipe_);
        // Should the job never have opened the pipe, the reader still ends.
        if (const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) ::close(fd);
        reader.join();
        EXPECT_TRUE(user_.messages.empty());
        EXPECT_EQ(received.rfind("%PDF-", 0), 0u);
        EXPECT_NE(received.find("%%EOF"), std::string::npos);
    }
}

}  // namespace
