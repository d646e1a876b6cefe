// The "Create for print" tab on the real main window: loading and writing
// the settings, the page arrows, and "Create/print puzzles" with scripted
// creation work.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "PrintTestSupport.h"
#include "create/CreationRequest.h"
#include "help/HintsWindow.h"
#include "print/PrintTabLayout.h"

namespace {

using namespace printtest;
using createtest::ScriptedWork;

// Fixture for the "Create for print" tab. Tests install scripted creation work with UseWork, open
// the tab with Tab(), and compare jobs_ against the printer provider's call count.
class PrintTabTest : public PrintWindowTest {
protected:
    // Switching to tab index 2 is also what makes the tab load the stored settings, so tests
    // change Preferences before calling this.
    MainWindow& Tab() {
        MainWindow& w = wndMain();
        w.MainTabs().SetValue(2);
        return w;
    }
    // Every job runs `work`; counts the jobs.
    void UseWork(std::shared_ptr<ScriptedWork> work) { createtest::UseScriptedWork(work, &jobs_); }
    // Incremented by UseScriptedWork once per creation job that runs; starts at zero for each
    // test.
    int jobs_ = 0;
};

// The window exists before the settings change, so the controls can only show these values if they
// are read when the tab is switched to, not when the window is built.
TEST_F(PrintTabTest, LoadsTheSettingsAndTheControlsWriteThem) {
    wndMain();
    Preferences.PrintSize = 2;
    Preferences.Difficulty = 3;
    Preferences.PrintColor = 1;
    Preferences.PrintnPages = 4;
    Preferences.PrintAns = true;
    Preferences.ZerosAllowed = true;
    MainWindow& w = Tab();
    EXPECT_EQ(w.Title(), PrintTab::kTitle);
    EXPECT_TRUE(w.RadioButton("CPrbSize", 2)->isChecked());
    EXPECT_TRUE(w.RadioButton("CPrbDiff", 3)->isChecked());
    EXPECT_TRUE(w.RadioButton("CPrbColor", 1)->isChecked());
    EXPECT_TRUE(w.CheckBox("CPcbAnswers")->isChecked());
    EXPECT_TRUE(w.CheckBox("CPcbZeros")->isChecked());
    EXPECT_EQ(w.EditFieldCtl("CPednPages")->Text(), "4");

    // Each click must write its setting at once; the checks follow with no other step between.
    w.RadioButton("CPrbSize", 0)->click();
    w.RadioButton("CPrbDiff", 4)->click();
    w.RadioButton("CPrbColor", 2)->click();
    w.CheckBox("CPcbAnswers")->click();
    w.CheckBox("CPcbZeros")->click();
    EXPECT_EQ(Preferences.PrintSize, 0);
    EXPECT_EQ(Preferences.Difficulty, 4);
    EXPECT_EQ(Preferences.PrintColor, 2);
    EXPECT_FALSE(Preferences.PrintAns);
    EXPECT_FALSE(Preferences.ZerosAllowed);
    // The three groups are independent.
    EXPECT_TRUE(w.RadioButton("CPrbSize", 0)->isChecked());
    EXPECT_TRUE(w.RadioButton("CPrbDiff", 4)->isChecked());

    // Difficulty and zeros are the Create tab's settings too.
    w.MainTabs().SetValue(1);
    // The Create tab (index 1) shares Difficulty and ZerosAllowed. Its zeros click turns
    // ZerosAllowed from false back to true, so CPcbZeros must show ticked on return.
    EXPECT_TRUE(w.RadioButton("CKrbDiff", 4)->isChecked());
    w.RadioButton("CKrbDiff", 1)->click();
    w.CheckBox("CKcbZeros")->click();
    w.MainTabs().SetValue(2);
    EXPECT_TRUE(w.RadioButton("CPrbDiff", 1)->isChecked());
    EXPECT_TRUE(w.CheckBox("CPcbZeros")->isChecked());
}

// Pages are clamped: Down from 1 stays at 1, and six Ups from 1 give 2, 3, 4, 5, 5, 5. The field
// is read-only, so only the arrows change it.
TEST_F(PrintTabTest, ArrowsStepThePagesWithinOneToFive) {
    MainWindow& w = Tab();
    UpDownArrows* arrows = w.UpDown("CPspn");
    EXPECT_EQ(w.EditFieldCtl("CPednPages")->Text(), "1");
    arrows->Down();
    EXPECT_EQ(Preferences.PrintnPages, 1);
    EXPECT_EQ(w.EditFieldCtl("CPednPages")->Text(), "1");
    for (int i = 0; i < 6; ++i) arrows->Up();
    EXPECT_EQ(Preferences.PrintnPages, 5);
    EXPECT_EQ(w.EditFieldCtl("CPednPages")->Text(), "5");
    arrows->Down();
    EXPECT_EQ(w.EditFieldCtl("CPednPages")->Text(), "4");
    EXPECT_TRUE(w.EditFieldCtl("CPednPages")->isReadOnly());
}

// Each stored value is clamped to its nearest valid one: size 7 shows button 2, difficulty -4
// shows 0, and darkness 9 shows 2. A page count of 0 becomes 1 and is written back to Preferences.
TEST_F(PrintTabTest, StoredValuesOutsideTheirRangesShowTheNearest) {
    wndMain();
    Preferences.PrintSize = 7;
    Preferences.Difficulty = -4;
    Preferences.PrintColor = 9;
    Preferences.PrintnPages = 0;
    MainWindow& w = Tab();
    EXPECT_TRUE(w.RadioButton("CPrbSize", 2)->isChecked());
    EXPECT_TRUE(w.RadioButton("CPrbDiff", 0)->isChecked());
    EXPECT_TRUE(w.RadioButton("CPrbColor", 2)->isChecked());
    EXPECT_EQ(w.EditFieldCtl("CPednPages")->Text(), "1");
    EXPECT_EQ(Preferences.PrintnPages, 1);
}

TEST_F(PrintTabTest, LayoutFollowsTheWindowAndPlacesTheDarknessButtons) {
    MainWindow& w = Tab();
    for (int width : {1000, 900, 780}) {
        SCOPED_TRACE(width);
        w.SetWidth(width);
        // Built with the same CtlLeft/CtlTop helpers as the radio-button rectangles below, so the
        // contains check compares positions in one frame.
        const QRect color(CtlLeft(w.Rectangle("CPRectColor")), CtlTop(w.Rectangle("CPRectColor")),
                          w.Rectangle("CPRectColor")->width(), w.Rectangle("CPRectColor")->height());
        EXPECT_EQ(w.Canvas("CPCanvas")->size(), color.size());
        EXPECT_EQ(w.Rectangle("CPRectSize")->width(), w.PushButton("CPbnCreate")->width());
        // Two columns: the right one starts one gap after the left one.
        EXPECT_GT(CtlLeft(w.Rectangle("CPRectDiff")), CtlLeft(w.Rectangle("CPRectOptions")) +
                                                          w.Rectangle("CPRectOptions")->width());
        for (int i = 0; i < 3; ++i) {
            QRadioButton* rb = w.RadioButton("CPrbColor", i);
            EXPECT_TRUE(color.contains(QRect(CtlLeft(rb), CtlTop(rb), rb->width(), rb->height()))) << i;
        }
        // The Create button must end above the bottom of the tab control at every width, including
        // the narrowest, 780.
        EXPECT_LT(CtlTop(w.PushButton("CPbnCreate")) + w.PushButton("CPbnCreate")->height(), w.MainTabs().height());
    }
}

// A batch whose every slot is a small filled grid.
std::shared_ptr<ScriptedWork> FillingWork() {
    auto work = std::make_shared<ScriptedWork>();
    // commit fills pages 1 to 5 and slots 1 to 6, the most that five pages and six puzzles per
    // page can use. Every cell is black except (1,1), and across entries [1][0] and [1][1] both
    // hold 5.
    work->commit = [] {
        for (int page = 1; page <= 5; ++page) {
            for (int p = 1; p <= 6; ++p) {
                for (auto& row : Puzzle.PrintBlack[page][p]) row.fill(true);
                Puzzle.PrintBlack[page][p][1][1] = false;
                Puzzle.PrintAcross[page][p][1][1] = 5;
                Puzzle.PrintAcross[page][p][1][0] = 5;
            }
        }
    };
    return work;
}

// Each size button sets the grid's last row and column and the puzzles per page. Button 0 gives 7
// by 9 with six per page, button 1 gives 11 by 11 with four, and button 2 gives 11 by 19 with two.
TEST_F(PrintTabTest, CreatePrintAsksTheJobForTheSizeOfTheButtons) {
    UseWork(FillingWork());
    MainWindow& w = Tab();
    struct Case {
        int button, lastRow, lastCol, perPage;
    };
    for (const Case& c : {Case{0, 7, 9, 6}, Case{1, 11, 11, 4}, Case{2, 11, 19, 2}}) {
        SCOPED_TRACE(c.button);
        w.RadioButton("CPrbSize", c.button)->click();
        // The click has already written PrintSize. Overwriting it with (button + 1) % 3 (0→1, 1→2,
        // 2→0) means a job that read the stored value would get the wrong size.
        Preferences.PrintSize = (c.button + 1) % 3;  // the buttons decide, not the stored value
        Preferences.PrintnPages = 3;
        int perPage = 0, pages = 0;
        // Reads the creation window's per-page and page counts while it is open, since they cannot
        // be read after it closes.
        const auto steps = createtest::WhileModal([&] {
            if (!wndCreate::IsOpen()) return false;
            perPage = wndCreate::Instance().nPuzzlesPerPage;
            pages = wndCreate::Instance().nPages;
            return true;
        }, 1);
        // The check after the press shows the press clears this flag.
        w.CreateCanceled = true;  // a job cancelled earlier does not matter
        w.PushButton("CPbnCreate")->click();
        const CreationRequest::Request& req = CreationRequest::Current();
        EXPECT_EQ(req.lastRow, c.lastRow);
        EXPECT_EQ(req.lastCol, c.lastCol);
        EXPECT_TRUE(req.symmetrical);
        EXPECT_TRUE(req.forPrint);
        EXPECT_EQ(perPage, c.perPage);
        EXPECT_EQ(pages, 3);
        EXPECT_FALSE(w.CreateCanceled);
        EXPECT_EQ(w.MainTabs().Value(), 2);
    }
    EXPECT_EQ(jobs_, 3);
    EXPECT_EQ(provider_->calls, 3);
    EXPECT_TRUE(user_.messages.empty());
}

// In the first run, the job is still running when Cancel is clicked, so nothing reaches the
// provider. In the second, the job finishes but the provider's dialog is cancelled: one call, no
// message. Both runs count as jobs.
TEST_F(PrintTabTest, CancelledJobOrPrinterDialogPrintsNothing) {
    auto work = FillingWork();
    work->run = [](const std::atomic<bool>& cancel, CreationProgress&) { createtest::UntilCancelled(cancel); };
    UseWork(work);
    MainWindow& w = Tab();
    const auto steps = createtest::WhileModal([] {
        if (!wndCreate::IsOpen() || !wndCreate::Instance().JobRunning()) return false;
        wndCreate::Instance().bnCancel->click();
        return true;
    });
    w.PushButton("CPbnCreate")->click();
    EXPECT_TRUE(w.CreateCanceled);
    EXPECT_EQ(provider_->calls, 0);

    // Clearing run lets the second job finish, so only the printer dialog is left to cancel.
    work->run = nullptr;
    provider_->cancel = true;
    w.PushButton("CPbnCreate")->click();
    EXPECT_EQ(provider_->calls, 1);
    EXPECT_TRUE(user_.messages.empty());
    EXPECT_EQ(jobs_, 2);
}

TEST_F(PrintTabTest, ASecondPressWhileABatchIsMadeStartsNothing) {
    auto work = FillingWork();
    std::atomic<bool> release{false};
    // The job waits in 1 ms steps until released, capped at 20000 steps (about 20 s), so a missing
    // release cannot hang the test.
    work->run = [&release](const std::atomic<bool>&, CreationProgress&) {
        for (int i = 0; i < 20000 && !release.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    UseWork(work);
    MainWindow& w = Tab();
    bool pressed = false;
    const auto steps = createtest::WhileModal([&] {
        if (!wndCreate::IsOpen() || !wndCreate::Instance().JobRunning()) return false;
        // Calls the handler directly, as a second press would, while the first job is still
        // running. release is set only afterwards, so the job stays busy during the call.
        w.PrintMult();
        pressed = true;
        release = true;
        return true;
    });
    w.PushButton("CPbnCreate")->click();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(jobs_, 1);
    EXPECT_EQ(provider_->calls, 1);
    // Once it is over, the button works again.
    w.PushButton("CPbnCreate")->click();
    EXPECT_EQ(jobs_, 2);
    EXPECT_EQ(provider_->calls, 2);
}

// The tab takes no keys of its own, and its controls must not keep them
// after a click: a Space or an arrow typed next works no control again (a
// second batch, a box ticked back, another size).
TEST_F(PrintTabTest, ClickedControlsKeepNoKeys) {
    UseWork(FillingWork());
    MainWindow& w = Tab();
    struct Case {
        const char* name;
        std::function<QWidget*()> control;
    };
    const Case cases[] = {
        {"a size", [&] { return w.RadioButton("CPrbSize", 0); }},
        {"a difficulty", [&] { return w.RadioButton("CPrbDiff", 2); }},
        {"a darkness", [&] { return w.RadioButton("CPrbColor", 1); }},
        {"Print solutions to puzzles", [&] { return w.CheckBox("CPcbAnswers"); }},
        {"Allow zeros in puzzle", [&] { return w.CheckBox("CPcbZeros"); }},
        {"the pages' up arrow", [&] { return w.UpDown("CPspn")->UpButton(); }},
        {"the pages' count field", [&] { return w.EditFieldCtl("CPednPages"); }},
        {"Help", [&] { return w.PushButton("CPbnHelp"); }},
        {"Create/print puzzles", [&] { return w.PushButton("CPbnCreate"); }},
    };
    // Snapshot of everything a stray Space or Down could change: each setting, the job count, and
    // whether Help's window is open.
    auto state = [&] {
        return std::tuple(Preferences.PrintSize, Preferences.Difficulty, Preferences.PrintColor, Preferences.PrintAns,
                          Preferences.ZerosAllowed, Preferences.PrintnPages, jobs_, wndHints::IsOpen());
    };
    // The window must be shown and active, otherwise QTest's clicks and keys would bypass the
    // platform's focus handling.
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A click as the platform delivers it, so the focus rules apply.
        QTest::mouseClick(c.control(), Qt::LeftButton);
        // Help opens the hints window. Closing it before the snapshot keeps the keys on the main
        // window and leaves IsOpen false in both snapshots.
        if (wndHints::IsOpen()) wndHints::Instance().close();
        QApplication::processEvents();
        EXPECT_NE(w.focusWidget(), c.control());
        const auto clicked = state();
        // On a focused control, Space would press a button or toggle a box, and Down would move a
        // radio choice or step the arrows; the state must not change.
        QTest::keyClick(w.windowHandle(), Qt::Key_Space);
        QTest::keyClick(w.windowHandle(), Qt::Key_Down);
        EXPECT_EQ(state(), clicked);
    }
    // Destroyed so the hints window does not carry over into later tests.
    wndHints::DestroyInstance();
}

TEST_F(PrintTabTest, AFailedPrintIsOneMessage) {
    UseWork(FillingWork());
    // The test never creates the "missing" folder, so writing the PDF fails. The test expects
    // exactly one message, the generic failure.
    PdfPrinterProvider unwritable(QString::fromStdString((home_ / "missing" / "batch.pdf").string()));
    InstallPrinterProvider(&unwritable);
    MainWindow& w = Tab();
    w.PushButton("CPbnCreate")->click();
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0], "Printing failed.");
}

}  // namespace
