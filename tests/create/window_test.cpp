// The creation progress window with scripted work: its labels, the progress
// it shows, Cancel, the pause before closing, and what ends the modal wait.
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "CreateTestSupport.h"
#include "create/CreationRequest.h"

namespace {

using namespace createtest;

// Each test starts with the cancel flag cleared and an empty current request. Tests that cancel a
// job, or that expect it to finish, therefore start from the same state.
class CreateWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        wndMain();
        wndMain().CreateCanceled = false;
        CreationRequest::Current() = {};
    }

    // Installs `work` for the next job and counts how often a job asks for work.
    void UseWork(std::shared_ptr<ScriptedWork> work) {
        work_ = work;
        UseScriptedWork(work, &factoryCalls_);
    }

    // ShowModalWithin is called only after the page and per-page counts are set. The tests read
    // the outcome once it returns.
    void RunJob(int pages = 1, int perPage = 1) {
        wndCreate::Instance().nPuzzlesPerPage = perPage;
        wndCreate::Instance().nPages = pages;
        wndCreate::Instance().ShowModalWithin(&wndMain());
    }

    std::shared_ptr<ScriptedWork> work_;
    int factoryCalls_ = 0;
};

// A window read before any job shows its design values. These are zero counters, a progress range
// of 100, and a Cancel button that is not a default button, so Enter does not press it.
TEST_F(CreateWindowTest, DesignOfAFreshWindow) {
    wndCreate& w = wndCreate::Instance();
    EXPECT_EQ(w.windowTitle(), "Untitled");
    EXPECT_EQ(w.size(), QSize(400, 250));
    EXPECT_EQ(w.bnCancel->text(), "Cancel");
    EXPECT_EQ(w.bnCancel->geometry(), QRect(150, 175, 100, 20));
    EXPECT_FALSE(w.bnCancel->isDefault());
    EXPECT_FALSE(w.bnCancel->autoDefault());
    EXPECT_EQ(w.Progress->geometry(), QRect(100, 131, 200, 20));
    EXPECT_EQ(w.Progress->maximum(), 100);
    EXPECT_EQ(w.Progress->value(), 0);
    EXPECT_EQ(w.lblKakuro->geometry(), QRect(5, 46, 390, 20));
    EXPECT_EQ(w.lblZeros->geometry(), QRect(5, 71, 390, 20));
    EXPECT_EQ(w.lblZeros->text(), "Zeros Allowed");
    EXPECT_EQ(w.nPages, 0);
    EXPECT_EQ(w.nPuzzlesPerPage, 0);
    EXPECT_EQ(w.iProgress, 0);
    EXPECT_EQ(w.nTries, 0);
    EXPECT_EQ(&wndCreate::Instance(), &w) << "one window while it is open";
}

TEST_F(CreateWindowTest, LabelsFollowTheRequest) {
    struct Case {
        CreationRequest::Request request;
        const char* caption;
    };
    const Case cases[] = {
        {{1, 9, 13, false, true}, "Creating medium 10 x 14 Kakuro puzzle"},
        {{4, 7, 7, true, false}, "Creating killer 8 x 8 Kakuro puzzle"},
        {{-1, 10, 12, true, true}, "Creating 11 x 13 Kakuro puzzle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        auto work = std::make_shared<ScriptedWork>();
        // The worker stays busy until cancelled. The window therefore stays open while the
        // callback reads the labels, and its click ends the job.
        work->run = [](const std::atomic<bool>& cancel, CreationProgress&) { UntilCancelled(cancel); };
        UseWork(work);
        CreationRequest::Current() = c.request;
        // The preference is set opposite to the request, so a label that followed the preference
        // would fail.
        Preferences.ZerosAllowed = !c.request.zerosAllowed;  // the label follows the request
        QString caption;
        bool zerosShown = !c.request.zerosAllowed;
        // WhileModal's callback runs while the window is modal. It returns true once it has done
        // its part and false to be polled again.
        const auto steps = WhileModal([&] {
            wndCreate& w = wndCreate::Instance();
            caption = w.lblKakuro->text();
            zerosShown = w.lblZeros->isVisibleTo(&w);
            w.bnCancel->click();
            return true;
        });
        RunJob();
        EXPECT_EQ(caption.toStdString(), c.caption);
        EXPECT_EQ(zerosShown, c.request.zerosAllowed);
    }
}

TEST_F(CreateWindowTest, ProgressOfTheWorkerReachesTheBar) {
    auto work = std::make_shared<ScriptedWork>();
    // The worker writes progress and then waits. The callback keeps polling until the bar shows
    // 250 of 400, then checks that the window's own counters match.
    work->run = [](const std::atomic<bool>& cancel, CreationProgress& p) {
        p.maximum = 400;
        p.tries = 2;
        p.value = 250;
        UntilCancelled(cancel);
    };
    UseWork(work);
    bool seen = false;
    const auto steps = WhileModal([&] {
        wndCreate& w = wndCreate::Instance();
        if (w.Progress->maximum() == 400 && w.Progress->value() == 250) {
            seen = w.iProgress == 250 && w.nTries == 2;
            w.bnCancel->click();
            return true;
        }
        return false;
    });
    RunJob();
    EXPECT_TRUE(seen);
}

// The worker returns at once. At least 100 ms separate its end from the return of the modal wait.
// The result is committed once, and the window is gone afterwards.
TEST_F(CreateWindowTest, FinishedJobCommitsOnceAndClosesAfterAPause) {
    auto work = std::make_shared<ScriptedWork>();
    int commits = 0;
    QElapsedTimer clock;
    qint64 runEndedAt = -1;
    work->run = [&](const std::atomic<bool>&, CreationProgress&) { runEndedAt = clock.elapsed(); };
    work->commit = [&] { ++commits; };
    UseWork(work);
    clock.start();
    RunJob();
    const qint64 closedAt = clock.elapsed();
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(wndMain().CreateCanceled);
    EXPECT_GE(closedAt - runEndedAt, 100);
    EXPECT_FALSE(wndCreate::IsOpen()) << "a closed window is gone";
    EXPECT_EQ(factoryCalls_, 1);
}

// Two presses cancel once. The window must still be open and enabled straight after them; it
// closes only when the job stops. polls reaches 1 because the worker's wait ends a single time.
TEST_F(CreateWindowTest, CancelTwiceActsOnceAndNeverClosesAtThePress) {
    auto work = std::make_shared<ScriptedWork>();
    int commits = 0;
    std::atomic<int> polls{0};
    work->run = [&](const std::atomic<bool>& cancel, CreationProgress&) {
        UntilCancelled(cancel);
        ++polls;
    };
    work->commit = [&] { ++commits; };
    UseWork(work);
    bool openAfterPress = false;
    const auto steps = WhileModal([&] {
        wndCreate& w = wndCreate::Instance();
        w.bnCancel->click();
        w.bnCancel->click();
        openAfterPress = wndCreate::IsOpen() && w.isVisible() && w.bnCancel->isEnabled();
        return true;
    });
    RunJob();
    EXPECT_TRUE(openAfterPress);
    EXPECT_TRUE(wndMain().CreateCanceled);
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(polls.load(), 1);
    EXPECT_FALSE(wndCreate::IsOpen());
}

// Cancel is pressed from the worker after its work is done, while the window is still open. The
// cancel flag must be set and the result kept out.
TEST_F(CreateWindowTest, CancelDuringThePauseKeepsTheResultOut) {
    auto work = std::make_shared<ScriptedWork>();
    int commits = 0;
    bool pressedWhileOpen = false;
    // The job's last step is done; Cancel comes before the pause ends.
    work->run = [&](const std::atomic<bool>&, CreationProgress&) { PressCancelOnInterfaceThread(&pressedWhileOpen); };
    work->commit = [&] { ++commits; };
    UseWork(work);
    RunJob();
    ASSERT_TRUE(pressedWhileOpen);
    EXPECT_TRUE(wndMain().CreateCanceled);
    EXPECT_EQ(commits, 0) << "a job cancelled after its last hand-over commits nothing";
}

// On the first tick, Escape and close are sent while the worker waits. On the second tick the
// window must still be open. Then release lets the worker finish normally, so it commits once and
// is not marked cancelled.
TEST_F(CreateWindowTest, EscapeAndCloseDoNotEndTheWaitWhileTheJobRuns) {
    auto work = std::make_shared<ScriptedWork>();
    std::atomic<bool> release{false};
    int commits = 0;
    work->run = [&](const std::atomic<bool>& cancel, CreationProgress&) {
        while (!release && !cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    work->commit = [&] { ++commits; };
    UseWork(work);
    bool stillOpen = false;
    int ticks = 0;
    const auto steps = WhileModal([&] {
        wndCreate& w = wndCreate::Instance();
        if (ticks++ == 0) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &press);
            w.close();
            return false;
        }
        stillOpen = wndCreate::IsOpen() && w.isVisible();
        release = true;
        return true;
    });
    RunJob();
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(wndMain().CreateCanceled);
    EXPECT_EQ(commits, 1);
}

// Activating, hiding and showing the window again must not start a second worker or fetch work
// twice.
TEST_F(CreateWindowTest, RepeatedActivationRunsTheJobOnce) {
    auto work = std::make_shared<ScriptedWork>();
    std::atomic<int> runs{0};
    work->run = [&](const std::atomic<bool>& cancel, CreationProgress&) {
        ++runs;
        UntilCancelled(cancel);
    };
    UseWork(work);
    const auto steps = WhileModal([&] {
        wndCreate& w = wndCreate::Instance();
        w.Event_Activate();
        w.hide();
        w.show();
        w.bnCancel->click();
        return true;
    });
    RunJob();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(factoryCalls_, 1);
}

// After a cancelled job, the next window starts with zero progress. The next job sets only commit,
// and it must commit once without the cancel flag.
TEST_F(CreateWindowTest, AJobAfterACancelledOneRunsNormally) {
    auto cancelled = std::make_shared<ScriptedWork>();
    cancelled->run = [](const std::atomic<bool>& cancel, CreationProgress&) { UntilCancelled(cancel); };
    UseWork(cancelled);
    const auto steps = WhileModal([] {
        wndCreate::Instance().bnCancel->click();
        return true;
    });
    RunJob();
    ASSERT_TRUE(wndMain().CreateCanceled);

    // The requester clears the flag; the next window is a fresh one.
    wndMain().CreateCanceled = false;
    EXPECT_EQ(wndCreate::Instance().iProgress, 0);
    EXPECT_EQ(wndCreate::Instance().Progress->value(), 0);
    auto next = std::make_shared<ScriptedWork>();
    int commits = 0;
    next->commit = [&] { ++commits; };
    UseWork(next);
    RunJob();
    EXPECT_FALSE(wndMain().CreateCanceled);
    EXPECT_EQ(commits, 1);
}

}  // namespace

namespace {

using namespace createtest;

// A print batch slot holds a puzzle whose runs add up to their totals.
::testing::AssertionResult ValidPrintSlot(int page, int pos, int rows, int cols) {
    // Scans every black cell. For each direction with a nonzero total, it walks the white cells to
    // the right or below and adds their digits. The run must hold at least one white cell and sum
    // to the total. A slot with no white cell fails.
    const auto& black = Puzzle.PrintBlack[page][pos];
    const auto& across = Puzzle.PrintAcross[page][pos];
    const auto& down = Puzzle.PrintDown[page][pos];
    int whites = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!black[r][c]) {
                ++whites;
                continue;
            }
            for (int dir = 0; dir < 2; ++dir) {
                const int total = dir == 0 ? across[r][c] : down[r][c];
                if (total == 0) continue;
                int sum = 0, k = 1;
                for (;; ++k) {
                    const int rr = dir == 0 ? r : r + k;
                    const int cc = dir == 0 ? c + k : c;
                    if (rr >= rows || cc >= cols || black[rr][cc]) break;
                    // The digit of a white cell is read from the across table in both directions,
                    // so down runs also sum across values.
                    sum += across[rr][cc];
                }
                if (k < 2 || sum != total)
                    return ::testing::AssertionFailure() << "bad run at " << r << "," << c;
            }
        }
    }
    if (whites == 0) return ::testing::AssertionFailure() << "empty slot";
    return ::testing::AssertionSuccess();
}

// The print tables are cleared and the random source is seeded with 7, so each run builds the same
// batch. The request asks for 8 rows by 10 columns: last row 7, last column 9.
class PrintBatchJob : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        wndMain();
        wndMain().CreateCanceled = false;
        Puzzle.PrintBlack = {};
        Puzzle.PrintAcross = {};
        Puzzle.PrintDown = {};
        // A print batch: Medium 8 x 10, symmetrical, six to a page.
        CreationRequest::Current() = {1, 7, 9, false, true, true};
        Preferences.RndNum.Seed(7);
    }
    // Records the largest progress maximum seen while the window is open. It keeps returning false
    // so that it samples until the window closes.
    int RunBatch(int pages, int perPage) {
        int maximum = -1;
        const auto steps = WhileModal([&] {
            if (!wndCreate::IsOpen()) return true;
            maximum = std::max(maximum, wndCreate::Instance().Progress->maximum());
            return false;
        }, 2);
        wndCreate::Instance().nPuzzlesPerPage = perPage;
        wndCreate::Instance().nPages = pages;
        wndCreate::Instance().ShowModalWithin(&wndMain());
        return maximum;
    }
};

TEST_F(PrintBatchJob, FillsEverySlotOfTheBatchAndLeavesTheCurrentPuzzle) {
    const int rows = Puzzle.nRows;
    const int maximum = RunBatch(2, 6);
    ASSERT_FALSE(wndMain().CreateCanceled);
    // The progress maximum counts 400 per puzzle: 100 x 4 x 12 = 4800 for two pages of six.
    EXPECT_EQ(maximum, 100 * 4 * 2 * 6);
    for (int page = 1; page <= 2; ++page)
        for (int pos = 1; pos <= 6; ++pos)
            EXPECT_TRUE(ValidPrintSlot(page, pos, 8, 10)) << page << "/" << pos;
    // Pages and positions are numbered from 1. Page 3 lies outside a two-page job and must stay
    // clear.
    EXPECT_TRUE(Puzzle.PrintBlack[3][1][1][1] == false) << "slots beyond the job untouched";
    EXPECT_EQ(Puzzle.nRows, rows);
}

// The cancel is pressed once progress reaches 3 x 400, that is, three accepted puzzles. All 30
// slots must stay empty afterwards, so the accepted puzzles are not committed.
TEST_F(PrintBatchJob, CancelledBatchCommitsNothing) {
    // Cancel once three puzzles of the batch have been accepted.
    bool pressed = false;
    const auto steps = WhileModal([&] {
        if (!wndCreate::IsOpen() || wndCreate::Instance().Progress->value() < 3 * 400) return false;
        wndCreate::Instance().bnCancel->click();
        pressed = true;
        return true;
    }, 1);
    wndCreate::Instance().nPuzzlesPerPage = 6;
    wndCreate::Instance().nPages = 5;
    wndCreate::Instance().ShowModalWithin(&wndMain());
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(wndMain().CreateCanceled);
    for (int page = 1; page <= 5; ++page)
        for (int pos = 1; pos <= 6; ++pos)
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 10; ++c) ASSERT_FALSE(Puzzle.PrintBlack[page][pos][r][c]);
}

}  // namespace
