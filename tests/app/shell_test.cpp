// Start-up, shut-down, tab switching and "Load from file".
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "MainWindowTest.h"
#include "QueuedUser.h"
#include "SolutionPuzzle.h"
#include "app/Graphics.h"
#include "app/MainWindow.h"
#include "help/HintsWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"

namespace {

namespace fs = std::filesystem;

// A user who answers file choosers from a script and notes every message
// together with the tab that was current when it came.
class ScriptedUser : public QueuedUser {
public:
    // One entry per ShowMessage call, holding the index of the tab that was current at that
    // moment, or -1 when no main window existed, so a test can tell whether a message came before
    // or after a tab change.
    std::vector<int> tabAtMessage;
    // Counts the file-chooser requests; the Load tests expect exactly 1 per entry of tab 4.
    int openCalls = 0;
    // The puzzle clock's mode when the chooser was last requested; it stays -1 until a request
    // comes, or when no window exists at that moment.
    int timerModeAtOpen = -1;

    // Records its numbers first and then hands over to the queued answers, so they describe the
    // moment the dialog would open, before the chosen file is read.
    std::optional<std::string> ChooseOpenFile() override {
        ++openCalls;
        // MainWindow::Exists() is checked before wndMain() so that a request made with no window
        // is recorded as -1.
        timerModeAtOpen = MainWindow::Exists() ? wndMain().PuzzleTimer().Mode() : -1;
        return QueuedUser::ChooseOpenFile();
    }
    bool ShowMessage(const std::string& message, const std::string& explanation, bool showCancel) override {
        // Taken before delegating, so the tab index is the one showing while the message is up,
        // not the one after the caller reacts to the answer.
        tabAtMessage.push_back(MainWindow::Exists() ? wndMain().MainTabs().Value() : -1);
        return QueuedUser::ShowMessage(message, explanation, showCancel);
    }
};

// An 8 x 8 puzzle (7 x 7 playable) built from a solution text.
void MakePuzzle(bool useTimer, int timeUsed, int firstDigit = 1) {
    // Seven rows of seven characters give 49, one for each playable square; for firstDigit 1 each
    // row is "12x34x1", for 5 it is "52x34x5". The first character of each row is the one the load
    // tests later read back as Across[1][1].
    std::string text;
    for (int r = 1; r < 8; ++r) {
        text += std::to_string(firstDigit) + "2x34x" + std::to_string(firstDigit);
    }
    // The 8 x 8 size includes the border row and column around the 7 x 7 text.
    UseSolutionPuzzle(text, 8, 8, /*difficulty=*/1, /*zeroIdx=*/1, useTimer, timeUsed);
}

// Puzzle and Preferences are shared globals, so the fixture clears the clock flags each test would
// otherwise inherit from the one before.
class ShellTest : public FreshMainWindowTest<ScriptedUser> {
protected:
    ShellTest() : FreshMainWindowTest("corvane-shell") {}
    void SetUp() override {
        FreshMainWindowTest::SetUp();
        Puzzle.UseTimer = false;
        Puzzle.TimerStopped = false;
    }
    void TearDown() override {
        FreshMainWindowTest::TearDown();
    }

    // The tests look for this file to tell whether closing the window wrote the preferences.
    fs::path PreferencesPath() const {
        return home_ / "library" / "preferences" / kPreferencesFileName;
    }

    // Stores the current puzzle in the preferences file, as a previous run
    // would have left it, and forgets it in memory.
    void StorePuzzleInPreferences(bool keyboardMode) {
        // ProgramOK is raised only for the write and lowered again, as during a start-up that has
        // not finished. The next wndMain() then starts the way a real run would and reads the
        // stored puzzle back.
        Preferences.KeyboardMode = keyboardMode;
        Preferences.ProgramOK = true;
        ASSERT_TRUE(Preferences.WritePreferences());
        Preferences.Init();
        Preferences.ProgramOK = false;
        // Only the in-memory clock flag is cleared here. A running clock after start-up, mode 2
        // for a timed puzzle, therefore has to come from the stored file.
        Puzzle.UseTimer = false;
    }

    std::string WritePuzzleFile(const std::string& name) {
        const std::string path = (home_ / name).string();
        // The path is queued as the answer to the save chooser that WritePuzzle asks. The returned
        // path can later be queued as an open answer.
        user_.saveAnswers.push_back(path);
        Puzzle.WritePuzzle();
        return path;
    }
};

// ------------------------------------------------------------ start-up

TEST_F(ShellTest, FirstRunOpensTheCreateTabAndWritesPreferencesOnClose) {
    MainWindow& w = wndMain();
    // On a first run there is no puzzle, so tab 1 (Create) is current, and OldTab agrees with it.
    EXPECT_EQ(w.MainTabs().Value(), 1);
    EXPECT_EQ(w.OldTab, 1);
    EXPECT_TRUE(user_.messages.empty());
    EXPECT_EQ(w.PuzzleTimer().Mode(), 0);
    EXPECT_TRUE(Preferences.ProgramOK);
    EXPECT_TRUE(w.MainTabs().isVisibleTo(&w));
    EXPECT_GE(Preferences.MainFont, 12);
    EXPECT_LE(Preferences.MainFont, 14);
    // The tab panel sits 2 pixels in from the left and top, and is 4 pixels narrower and shorter,
    // which leaves a 2-pixel margin on every side.
    EXPECT_EQ(CtlLeft(&w.MainTabs()), 2);
    EXPECT_EQ(CtlTop(&w.MainTabs()), 2);
    EXPECT_EQ(w.MainTabs().width(), w.Width() - 4);
    EXPECT_EQ(w.MainTabs().height(), w.Height() - 4);

    // Nothing is written at start-up; only the close creates the file.
    EXPECT_FALSE(fs::exists(PreferencesPath()));
    w.close();
    EXPECT_TRUE(fs::exists(PreferencesPath()));
}

TEST_F(ShellTest, ClosingBeforeStartUpCompletedWritesNothing) {
    MainWindow& w = wndMain();
    Preferences.ProgramOK = false;  // as while the Open work still runs
    // Event_Close is called directly while ProgramOK is false, with no close() in between.
    w.Event_Close();
    EXPECT_FALSE(fs::exists(PreferencesPath()));
}

TEST_F(ShellTest, AccessorReturnsTheSameWindow) {
    MainWindow& first = wndMain();
    EXPECT_EQ(&wndMain(), &first);
    EXPECT_TRUE(MainWindow::Exists());
}

// A timed puzzle with 75 seconds used, stored with keyboard entry. Start-up must restore it on the
// Solve tab (0) with the keyboard radio (index 0) checked, no undo history (SaveIdx 0 and button 3
// disabled) and the clock running.
TEST_F(ShellTest, StoredPuzzleOpensTheSolveTabWithUndoDisabledAndTheClockRunning) {
    MakePuzzle(/*useTimer=*/true, /*timeUsed=*/75);
    StorePuzzleInPreferences(/*keyboardMode=*/true);

    MainWindow& w = wndMain();
    EXPECT_EQ(Puzzle.nRows, 8);
    EXPECT_EQ(Puzzle.TimeUsed, 75);
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_TRUE(user_.messages.empty());
    EXPECT_TRUE(w.RadioButton("SKrbKeyMouse", 0)->isChecked());
    EXPECT_FALSE(w.RadioButton("SKrbKeyMouse", 1)->isChecked());
    EXPECT_EQ(w.SaveIdx, 0);
    EXPECT_FALSE(w.PushButton("SKbnMain", 3)->isEnabled());
    EXPECT_EQ(w.PuzzleTimer().Mode(), 2);
    EXPECT_EQ(w.PuzzleTimer().Period(), 1);
    EXPECT_FALSE(Puzzle.TimerStopped);
    EXPECT_TRUE(Preferences.ProgramOK);
}

TEST_F(ShellTest, StoredPuzzleWithoutTheClockLeavesTheClockOff) {
    MakePuzzle(/*useTimer=*/false, /*timeUsed=*/40);
    StorePuzzleInPreferences(/*keyboardMode=*/false);

    MainWindow& w = wndMain();
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_TRUE(w.RadioButton("SKrbKeyMouse", 1)->isChecked());
    EXPECT_EQ(w.PuzzleTimer().Mode(), 0);
    EXPECT_EQ(Puzzle.TimeUsed, 40);
}

TEST_F(ShellTest, SolvedPuzzleShowsAsSolvedAfterARestartInBothEntryModes) {
    for (bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "keyboard" : "mouse");
        MakePuzzle(/*useTimer=*/true, /*timeUsed=*/75);
        StorePuzzleInPreferences(keyboard);
        MainWindow* w = &wndMain();
        // ASSERT stops the pass here if Fill all did not stop the clock, because every later check
        // relies on a solved puzzle.
        w->SKbnMain_Action(1);  // "Fill all": solved, the clock stopped for good
        ASSERT_TRUE(Puzzle.TimerStopped);
        w->close();  // writes the preferences

        // The next run.
        MainWindow::DestroyInstance();
        // Row count, clock flag and preferences are all reset, so whatever the second start shows
        // can only come from the file written by close().
        Puzzle.nRows = 0;
        Puzzle.TimerStopped = false;
        Preferences.Init();
        Preferences.ProgramOK = false;
        w = &wndMain();
        ASSERT_EQ(w->MainTabs().Value(), 0);
        ASSERT_EQ(Puzzle.TimeUsed, 75);
        EXPECT_TRUE(w->CheckMode);
        EXPECT_EQ(w->SelectedRow, -1);
        EXPECT_TRUE(Puzzle.TimerStopped);
        EXPECT_FALSE(w->PushButton("SKbnMain", 8)->isEnabled());
        EXPECT_EQ(w->EditFieldCtl("SKedTimer")->BackColor(), QColor(0x93, 0x93, 0x93));
        // A 150 ms local event loop lets the clock's first tick fire before the clock is checked.
        QEventLoop loop;
        QTimer::singleShot(150, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(w->PuzzleTimer().Mode(), 0) << "the first tick shows the time and switches the clock off";
        // 75 stored seconds show as 00:01:15, that is 0 hours, 1 minute and 15 seconds.
        EXPECT_EQ(w->EditFieldCtl("SKedTimer")->Text(), "00:01:15");
        // Destroyed so that the next pass's wndMain() runs a full start-up again.
        MainWindow::DestroyInstance();
    }
}

// ------------------------------------------------------------ tab switching

TEST_F(ShellTest, SolveTabWithoutPuzzleShowsOneMessageAndReturnsToCreate) {
    MainWindow& w = wndMain();
    // Both no rows and 6 rows are refused. Tab 2 is entered first so that the move to tab 0 is a
    // real change away from another tab.
    for (int rows : {0, 6}) {
        user_.messages.clear();
        Puzzle.nRows = rows;
        w.MainTabs().SetValue(2);
        w.MainTabs().SetValue(0);
        ASSERT_EQ(user_.messages.size(), 1u) << rows << " rows";
        EXPECT_EQ(user_.messages[0], "There is no puzzle curently available");
        EXPECT_EQ(w.MainTabs().Value(), 1);
        EXPECT_EQ(w.OldTab, 1);
        EXPECT_TRUE(w.MainTabs().isVisibleTo(&w));
    }
}

// Together with the 6-row case above, this marks 7 rows as the smallest count that counts as a
// puzzle.
TEST_F(ShellTest, SevenRowsCountAsAPuzzle) {
    MainWindow& w = wndMain();
    MakePuzzle(false, 0);
    Puzzle.nRows = 7;
    w.MainTabs().SetValue(0);
    EXPECT_TRUE(user_.messages.empty());
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_EQ(w.OldTab, 0);
}

// With the puzzle's clock in use, leaving the Solve tab switches it to mode 0.
TEST_F(ShellTest, LeavingTheSolveTabStopsTheClockOnlyWhenThePuzzleUsesIt) {
    MainWindow& w = wndMain();
    MakePuzzle(/*useTimer=*/true, 0);
    w.MainTabs().SetValue(0);
    EXPECT_EQ(w.PuzzleTimer().Mode(), 2) << "entering the Solve tab restarts the clock";
    w.MainTabs().SetValue(3);
    EXPECT_EQ(w.PuzzleTimer().Mode(), 0);

    Puzzle.UseTimer = false;
    w.MainTabs().SetValue(0);
    // The mode is forced to 2 by hand, so that an unchanged 2 after leaving proves the leave code
    // did not touch the clock.
    w.PuzzleTimer().SetMode(2);  // not touched on leaving when the clock is not in use
    w.MainTabs().SetValue(2);
    EXPECT_EQ(w.PuzzleTimer().Mode(), 2);
}

enum class UserInput { Click, Wheel, ArrowKey };

// Sends synthetic events straight to the tab bar, as the platform would deliver them. Only Click
// uses targetTab; Wheel always scrolls one step over tab 0, and ArrowKey sends a single Right
// press that moves one tab to the right.
void SendTabInput(TabPanel& tabs, UserInput input, int targetTab) {
    QTabBar* bar = tabs.TabBar();
    switch (input) {
        case UserInput::Click: {
            const QPointF p = bar->tabRect(targetTab).center();
            QMouseEvent press(QEvent::MouseButtonPress, p, bar->mapToGlobal(p), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, p, bar->mapToGlobal(p),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &release);
            break;
        }
        case UserInput::Wheel: {
            const QPointF p = bar->tabRect(0).center();
            // An angle delta of -120 is one standard wheel notch away from the user.
            QWheelEvent wheel(p, bar->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
            break;
        }
        case UserInput::ArrowKey: {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(bar, &key);
            break;
        }
    }
}

// Puzzle Solve tab with the clock running, then paused: click, wheel and arrow key must all leave
// both the panel's value and the bar's own index at 0.
TEST_F(ShellTest, WhilePausedNoUserInputChangesTheTabButCodeStillDoes) {
    MakePuzzle(/*useTimer=*/true, 0);
    StorePuzzleInPreferences(true);
    MainWindow& w = wndMain();
    ASSERT_EQ(w.MainTabs().Value(), 0);
    w.PuzzlePaused = true;

    for (UserInput input : {UserInput::Click, UserInput::Wheel, UserInput::ArrowKey}) {
        SendTabInput(w.MainTabs(), input, 2);
        EXPECT_EQ(w.MainTabs().Value(), 0) << "input " << static_cast<int>(input);
        EXPECT_EQ(w.MainTabs().TabBar()->currentIndex(), 0);
    }

    w.PuzzlePaused = false;
    SendTabInput(w.MainTabs(), UserInput::Click, 2);
    EXPECT_EQ(w.MainTabs().Value(), 2) << "an unpaused click changes the tab";
    EXPECT_EQ(w.OldTab, 2);
    // The Right arrow moves from tab 2 to tab 3, so ArrowKey ignores its target argument.
    SendTabInput(w.MainTabs(), UserInput::ArrowKey, 0);
    EXPECT_EQ(w.MainTabs().Value(), 3);

    // Even while paused, SetValue from code still changes the tab, the bar and OldTab.
    w.PuzzlePaused = true;
    w.MainTabs().SetValue(1);
    EXPECT_EQ(w.MainTabs().Value(), 1);
    EXPECT_EQ(w.MainTabs().TabBar()->currentIndex(), 1);
    EXPECT_EQ(w.OldTab, 1);
}

TEST_F(ShellTest, OpenHelpWindowFollowsTheEnteredTab) {
    MakePuzzle(false, 0);
    StorePuzzleInPreferences(/*keyboardMode=*/false);
    MainWindow& w = wndMain();

    w.MainTabs().SetValue(1);
    EXPECT_FALSE(wndHints::IsOpen()) << "the help window is not touched while it is not showing";

    // Entering tab 1 above, before the hints are shown, did not open them. From here on each
    // entered tab moves the open help window.
    SetHintsShowIdx(3);
    w.ShowTheHints();
    ASSERT_TRUE(w.HintsShowing);
    std::vector<int> pages;
    auto enter = [&](int tab) {
        w.MainTabs().SetValue(tab);
        pages.push_back(wndHints::Instance().HintsTab().Value());
    };
    enter(2);
    enter(3);
    enter(1);
    enter(0);
    Preferences.KeyboardMode = true;
    enter(3);
    enter(0);
    // In mouse mode tabs 2, 3, 1 and 0 give pages 4, 5, 3 and 2; after switching to keyboard, tab
    // 3 still gives 5 but tab 0 gives 1. Tabs from 1 up map to tab + 2, and only the Solve tab's
    // page depends on the entry mode.
    EXPECT_EQ(pages, (std::vector<int>{4, 5, 3, 2, 5, 1}));
}

// ------------------------------------------------------------ resizing

// Widths as a fixed number of pixels per character.
class FixedWidthMeasurer : public TextMeasurer {
public:
    // Returns a fixed 7.5 pixels per character, so the expected sizes do not depend on the fonts
    // installed on the machine running the test.
    double StringWidth(const QString& text, int, bool, const QString&) const override {
        return text.size() * 7.5;
    }
    int TextHeight(int size, bool, const QString&) const override { return size + 4; }
    int TextAscent(int size, bool, const QString&) const override { return size; }
};

TEST_F(ShellTest, ResizedShowsTheTabsAndRefitsTheCurrentTabOnly) {
    MainWindow& w = wndMain();
    FixedWidthMeasurer measurer;
    w.SetMeasurer(&measurer);

    // Tab 3 is current, TopOff is 30 and the tabs are hidden before the resize handler runs.
    w.MainTabs().SetValue(3);
    w.TopOff = 30;
    w.ManualState = 2;  // a verdict the resize must keep
    w.MainTabs().setVisible(false);
    w.Event_Resized();

    TabPanel& tabs = w.MainTabs();
    EXPECT_TRUE(tabs.isVisibleTo(&w));
    EXPECT_EQ(tabs.width(), w.Width() - 4);
    EXPECT_EQ(tabs.height(), w.Height() - 4);
    CanvasControl* panel = w.Canvas("MNCanvasLeft");
    // The panel's height is the tabs' height less TopOff (30) and 20, and its top is TopOff plus
    // 10 below the top of the tabs.
    EXPECT_EQ(panel->height(), tabs.height() - 30 - 20);
    EXPECT_EQ(CtlTop(panel), CtlTop(&tabs) + 30 + 10);
    // 29 characters at 7.5 pixels give 217.5, which is stored as 217.
    EXPECT_EQ(panel->width(), 217) << "29 characters at 7.5, fraction dropped";
    EXPECT_EQ(w.ManualState, 2) << "the manual-input step is not restarted";
    EXPECT_EQ(w.MainTabs().Value(), 3);

    // A second pass over the frame it left changes nothing.
    const QRect frame = w.geometry();
    w.Event_Resized();
    EXPECT_EQ(w.geometry(), frame);
    // Cleared because the measurer is a local that ends with this test; the window must not keep a
    // pointer to it.
    w.SetMeasurer(nullptr);
}

// The forced height change asks for one pixel less than the height the
// window has; at the minimum height the platform refuses it, and the resize
// handling must run all the same.
TEST_F(ShellTest, ResizeGridAlwaysBringsTheTabsBack) {
    MakePuzzle(false, 0);
    StorePuzzleInPreferences(true);
    MainWindow& w = wndMain();
    // Two passes, the second starting from whatever frame the first pass left.
    for (int pass = 0; pass < 2; ++pass) {
        w.MainTabs().setVisible(false);
        w.ResizeGrid();
        EXPECT_TRUE(w.MainTabs().isVisibleTo(&w)) << "pass " << pass;
        EXPECT_EQ(w.MainTabs().height(), w.Height() - 4);
    }
}

// ------------------------------------------------------------ Load from file

class LoadFromFileTest : public ShellTest {
protected:
    // A running Solve tab with a played puzzle and some undo history.
    MainWindow& StartWithPuzzle() {
        // A timed puzzle with 30 seconds used whose Across[1][1] is 1. SaveIdx 5, an enabled undo
        // button and clock mode 0 are set by hand, so the helper below can see a load reset each
        // of them.
        MakePuzzle(/*useTimer=*/true, 30, /*firstDigit=*/1);
        StorePuzzleInPreferences(true);
        MainWindow& w = wndMain();
        w.SaveIdx = 5;
        w.PushButton("SKbnMain", 3)->setEnabled(true);
        w.PuzzleTimer().SetMode(0);
        return w;
    }

    void ExpectSolveTabWithFreshHistoryAndClock(MainWindow& w) {
        EXPECT_EQ(w.MainTabs().Value(), 0);
        EXPECT_EQ(w.OldTab, 0);
        EXPECT_TRUE(w.MainTabs().isVisibleTo(&w));
        EXPECT_EQ(w.SaveIdx, 0);
        EXPECT_FALSE(w.PushButton("SKbnMain", 3)->isEnabled());
        EXPECT_EQ(w.PuzzleTimer().Mode(), 2);
        // Period 20 here differs from the 1 that a plain start-up gives.
        EXPECT_EQ(w.PuzzleTimer().Period(), 20);
        EXPECT_FALSE(w.PuzzlePaused);
    }
};

TEST_F(LoadFromFileTest, LoadedPuzzleBecomesCurrent) {
    // The puzzle to be loaded is built and written first, with 5 in Across[1][1] and 500 seconds.
    // StartWithPuzzle then replaces the in-memory puzzle with one holding 1, so a 5 after loading
    // can only come from the file.
    MakePuzzle(/*useTimer=*/true, 500, /*firstDigit=*/5);
    Puzzle.nCols = 8;
    const std::string file = WritePuzzleFile("other.dat");
    MainWindow& w = StartWithPuzzle();
    ASSERT_EQ(Puzzle.Across[1][1], 1);

    user_.openAnswers.push_back(file);
    // Entering tab 4 starts Load from file, which asks the scripted chooser for the queued path.
    w.MainTabs().SetValue(4);

    EXPECT_EQ(user_.openCalls, 1);
    EXPECT_EQ(user_.timerModeAtOpen, 0) << "no time is counted while the dialog is open";
    EXPECT_TRUE(user_.messages.empty());
    EXPECT_EQ(Puzzle.Across[1][1], 5);
    EXPECT_EQ(Puzzle.TimeUsed, 500);
    EXPECT_EQ(w.SelectedRow, -1);
    EXPECT_FALSE(w.EditFieldCtl("SKedKey")->isVisibleTo(&w));
    EXPECT_TRUE(w.RadioButton("SKrbKeyMouse", 0)->isChecked());
    ExpectSolveTabWithFreshHistoryAndClock(w);
}

TEST_F(LoadFromFileTest, SolvedPuzzleShowsInCheckModeWithTheClockStopped) {
    MakePuzzle(/*useTimer=*/true, 90, /*firstDigit=*/3);
    // Copies each white square's solution digit into its entry, so the written file holds a puzzle
    // that is already solved.
    for (int r = 1; r < 8; ++r) {
        for (int c = 1; c < 8; ++c) {
            if (!Puzzle.Black[r][c]) Puzzle.Large[r][c] = Puzzle.Across[r][c];
        }
    }
    const std::string file = WritePuzzleFile("solved.dat");
    MainWindow& w = StartWithPuzzle();

    user_.openAnswers.push_back(file);
    w.MainTabs().SetValue(4);
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_TRUE(w.CheckMode);
    EXPECT_TRUE(Puzzle.TimerStopped);

    QEventLoop loop;
    QTimer::singleShot(150, &loop, &QEventLoop::quit);
    // As at start-up, the first clock tick, given 150 ms here, stops the clock without adding to
    // the 90 seconds.
    loop.exec();
    EXPECT_EQ(w.PuzzleTimer().Mode(), 0) << "the first tick switches the clock off";
    EXPECT_EQ(Puzzle.TimeUsed, 90);
}

TEST_F(LoadFromFileTest, CancelledLoadKeepsThePuzzle) {
    MainWindow& w = StartWithPuzzle();
    // nullopt answers the chooser as a cancel.
    user_.openAnswers.push_back(std::nullopt);
    w.MainTabs().SetValue(4);

    EXPECT_EQ(user_.openCalls, 1);
    EXPECT_TRUE(user_.messages.empty());
    EXPECT_EQ(Puzzle.Across[1][1], 1);
    EXPECT_EQ(Puzzle.TimeUsed, 30);
    // Even a cancelled load ends with an emptied undo history and a restarted clock, not with the
    // values StartWithPuzzle set.
    ExpectSolveTabWithFreshHistoryAndClock(w);
}

TEST_F(LoadFromFileTest, ClickOnTheLoadTabEndsOnTheSolveTab) {
    MainWindow& w = StartWithPuzzle();
    user_.openAnswers.push_back(std::nullopt);
    // A real click on tab 4, not SetValue, so the tab bar's own index and the shown page are
    // checked too: both must end on page 0.
    SendTabInput(w.MainTabs(), UserInput::Click, 4);
    EXPECT_EQ(user_.openCalls, 1);
    EXPECT_EQ(w.MainTabs().TabBar()->currentIndex(), 0);
    EXPECT_TRUE(w.MainTabs().Page(0)->isVisibleTo(&w.MainTabs()));
    EXPECT_FALSE(w.MainTabs().Page(4)->isVisibleTo(&w.MainTabs()));
    ExpectSolveTabWithFreshHistoryAndClock(w);
}

TEST_F(LoadFromFileTest, FailedLoadShowsItsMessageFirstAndKeepsThePuzzle) {
    const fs::path bad = home_ / "bad.dat";
    // A file with text that is not a puzzle, so reading it fails.
    std::ofstream(bad) << "this is not a puzzle";
    MainWindow& w = StartWithPuzzle();
    user_.openAnswers.push_back(bad.string());
    w.MainTabs().SetValue(4);

    ASSERT_EQ(user_.messages.size(), 1u);
    // 4 is the Load tab, so the error message was shown before the switch back to the Solve tab.
    EXPECT_EQ(user_.tabAtMessage[0], 4) << "the message comes before the Solve tab";
    EXPECT_EQ(Puzzle.Across[1][1], 1);
    ExpectSolveTabWithFreshHistoryAndClock(w);
}

TEST_F(LoadFromFileTest, CancelledLoadWithoutPuzzleEndsOnTheCreateTab) {
    // With no puzzle, a cancelled load has nothing to go back to, so it gives the same "no puzzle"
    // message as entering the Solve tab does.
    MainWindow& w = wndMain();  // first run: Create tab, no puzzle
    user_.openAnswers.push_back(std::nullopt);
    w.MainTabs().SetValue(4);
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0], "There is no puzzle curently available");
    EXPECT_EQ(w.MainTabs().Value(), 1);
    EXPECT_EQ(w.OldTab, 1);
}

}  // namespace
