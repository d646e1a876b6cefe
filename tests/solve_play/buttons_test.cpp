// Each Solve-tab button, with the print window, the save dialog and the
// creation job scripted (the help window is the real one).
#include <QTest>
#include <fstream>

#include "help/HintsWindow.h"
#include "play_fixture.h"
#include "solve/CreationJobRunner.h"

namespace {

using namespace playtest;

// A creation job that either makes the given puzzle current or is cancelled.
class ScriptedJob : public CreationJobRunner {
public:
    bool cancel = false;
    std::vector<NewPuzzleJob> jobs;
    bool pausedDuring = true;
    int timerModeDuring = -1;
    bool RunModal(const NewPuzzleJob& job, QWidget*) override {
        jobs.push_back(job);
        pausedDuring = wndMain().PuzzlePaused;
        timerModeDuring = wndMain().PuzzleTimer().Mode();
        if (cancel) {
            wndMain().CreateCanceled = true;
            return true;
        }
        // The hand-over: a new layout of the same size, no entries.
        std::string text;
        for (int r = 1; r < 8; ++r) text += "x12x345";
        Puzzle.GetManual(text, 8, 8);
        Puzzle.Difficulty = job.difficulty;
        return false;
    }
};

class Buttons : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        program_ = InstalledCreationJobRunner();
        InstallCreationJobRunner(&job_);
    }
    void TearDown() override {
        // The program's own runner serves the tests that follow.
        InstallCreationJobRunner(program_);
        PlayTest::TearDown();
    }

protected:
    // The fixture is smaller than any size the generator makes; "New
    // puzzle" needs an 8 x 8 puzzle.
    void UseEightByEight() {
        std::string text;
        for (int r = 1; r < 8; ++r) text += "12x34x5";
        Puzzle.GetManual(text, 8, 8);
        Puzzle.nRows = 8;
        Puzzle.nCols = 8;
        FixGeometry();
        w().InitSave();
        w().SaveIdx = -1;
        w().IncSave();
    }
    void Press(int index) { w().SKbnMain_Action(index); }
    // A new window height, taken as a drag's would be; the window is already
    // as narrow as it goes.
    void ResizeWindow() {
        const int before = w().Canvas("SKCanvas")->height();
        w().SetHeight(w().Height() > 550 ? w().Height() - 40 : w().Height() + 40);
        QApplication::processEvents();
        EXPECT_NE(w().Canvas("SKCanvas")->height(), before) << "the window was not laid out again";
    }
    ClockTimer& Timer() { return w().PuzzleTimer(); }
    bool Hidden(const char* name, int index = kNoIndex) { return w().Control(name, index)->isHidden(); }
    ScriptedJob job_;
    CreationJobRunner* program_ = nullptr;
};

TEST_F(Buttons, CheckShowsTheEntriesWithoutCounting) {
    UsePuzzle(/*keyboard=*/true);
    Click(1, 1, 20, 3);
    Press(0);
    EXPECT_TRUE(w().CheckMode);
    EXPECT_EQ(w().SelectedRow, -1);
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(Puzzle.TimerStopped);
    EXPECT_EQ(Timer().Mode(), 2);
    Click(2, 2, 2, 15);  // any click ends check mode
    EXPECT_FALSE(w().CheckMode);
}

TEST_F(Buttons, FillAllSolvesAndStopsTheClockUndoKeepsItStopped) {
    Puzzle.Small[1][1][3] = true;
    Click(2, 2, 2, 15);  // a wrong 1
    const int before = w().SaveIdx;
    Press(1);
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 7; ++c)
            if (!Puzzle.Black[r][c]) {
                EXPECT_EQ(Puzzle.Large[r][c], Puzzle.Across[r][c]);
                EXPECT_EQ(Puzzle.NumStr[r][c], std::to_string(Puzzle.Across[r][c]));
            }
    EXPECT_TRUE(Puzzle.Small[1][1][3]);  // marks stay
    EXPECT_TRUE(w().CheckMode);
    EXPECT_TRUE(Puzzle.TimerStopped);
    EXPECT_FALSE(w().PushButton("SKbnMain", 8)->isEnabled());
    EXPECT_EQ(w().SaveIdx, before + 1);

    Press(3);
    EXPECT_EQ(Puzzle.Large[2][2], 1);
    EXPECT_EQ(Puzzle.Large[1][1], -1);
    EXPECT_FALSE(w().CheckMode);
    EXPECT_TRUE(Puzzle.TimerStopped);
}

TEST_F(Buttons, ClearAllEmptiesTheGridAndRestartsTheClockFromZero) {
    Press(1);  // solved: clock stopped for good
    Puzzle.TimeUsed = 300;
    Press(2);
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 7; ++c)
            if (!Puzzle.Black[r][c]) {
                EXPECT_EQ(Puzzle.Large[r][c], -1);
                EXPECT_EQ(Puzzle.NumStr[r][c], "");
                EXPECT_EQ(Puzzle.Small[r][c], (std::array<bool, 10>{}));
            }
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_FALSE(Puzzle.TimerStopped);
    EXPECT_EQ(Timer().Mode(), 2);
    EXPECT_TRUE(w().PushButton("SKbnMain", 8)->isEnabled());
    EXPECT_EQ(w().EditFieldCtl("SKedTimer")->BackColor(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_FALSE(w().CheckMode);
    // The first run is selected again, and the cleared grid is a snapshot.
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol, w().SelectedAcross), std::tuple(1, 0, true));
    EXPECT_TRUE(w().PushButton("SKbnMain", 3)->isEnabled());
    Press(3);
    EXPECT_EQ(Puzzle.Large[1][1], 4);
}

TEST_F(Buttons, PrintPausesTheClockForTheDialog) {
    bool called = false;
    SolveServices().showPrintModal = [&] {
        called = true;
        EXPECT_TRUE(w().PuzzlePaused);
        EXPECT_EQ(Timer().Mode(), 0);
    };
    Press(4);
    EXPECT_TRUE(called);
    EXPECT_FALSE(w().PuzzlePaused);
    EXPECT_EQ(Timer().Mode(), 2);
    EXPECT_EQ(Timer().Period(), 20);
}

TEST_F(Buttons, PrintOrSaveLeaveAStoppedClockStopped) {
    Press(1);
    Press(4);
    w().PuzzleTimer_Action();
    EXPECT_EQ(Timer().Mode(), 0);
    EXPECT_TRUE(Puzzle.TimerStopped);
    EXPECT_FALSE(w().PuzzlePaused);
}

TEST_F(Buttons, SaveWritesThePuzzleWithTheClockPaused) {
    const std::string path = (home_ / "saved.dat").string();
    user_.saveAnswers.push_back(path);
    Click(1, 1, 2, 15);
    Press(5);
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good());
    EXPECT_FALSE(w().PuzzlePaused);
    EXPECT_EQ(Timer().Mode(), 2);

    Press(5);  // a cancelled dialog writes nothing and shows nothing
    EXPECT_TRUE(user_.messages.empty());
    EXPECT_EQ(Timer().Mode(), 2);
}

TEST_F(Buttons, NewPuzzleAnsweredWithCancelOnlyPausesAndRestarts) {
    UseEightByEight();
    Click(1, 1, 2, 15);
    user_.messageAnswers.push_back(false);
    Press(6);
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0],
              "This function creates a new kakuro puzzle with the same parameters as the existing puzzle.");
    EXPECT_EQ(user_.explanations[0],
              "Press O.K. to create a new puzzle\rPress Cancel to return to the existing puzzle");
    EXPECT_TRUE(user_.showedCancel[0]);
    EXPECT_TRUE(job_.jobs.empty());
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_FALSE(w().PuzzlePaused);
    EXPECT_EQ(Timer().Mode(), 2);
}

TEST_F(Buttons, NewPuzzleMakesANewCurrentPuzzle) {
    UseEightByEight();
    Click(1, 1, 2, 15);
    Puzzle.TimeUsed = 99;
    w().CreateCanceled = true;  // an earlier cancelled job
    Press(6);
    ASSERT_EQ(job_.jobs.size(), 1u);
    const NewPuzzleJob& job = job_.jobs[0];
    EXPECT_EQ(job.difficulty, 1);
    EXPECT_EQ(std::tuple(job.lastRow, job.lastCol), std::tuple(7, 7));
    EXPECT_FALSE(job.zerosAllowed);
    EXPECT_FALSE(job.symmetrical);  // 8 x 8
    EXPECT_FALSE(job_.pausedDuring);
    EXPECT_EQ(job_.timerModeDuring, 0);

    EXPECT_TRUE(Puzzle.Black[1][1]);  // the new puzzle
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_EQ(Timer().Mode(), 2);
    EXPECT_EQ(w().SaveIdx, 0);
    EXPECT_FALSE(w().PushButton("SKbnMain", 3)->isEnabled());
    EXPECT_FALSE(Hidden("SKCanvas"));
    // The first run of row 1 now starts at column 2.
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol, w().SelectedAcross), std::tuple(1, 1, true));
    EXPECT_EQ(w().HeaderA, "Across : 3 in 2");
}

TEST_F(Buttons, NewPuzzleCancelledKeepsEverythingAndRunsTheClockAgain) {
    UseEightByEight();
    Click(1, 1, 2, 15);
    const int saved = w().SaveIdx;
    job_.cancel = true;
    Press(6);
    EXPECT_EQ(job_.jobs.size(), 1u);
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_FALSE(Puzzle.Black[1][1]);
    EXPECT_EQ(w().SaveIdx, saved);
    EXPECT_EQ(w().MainTabs().Value(), 0);
    EXPECT_TRUE(w().CreateCanceled);
    EXPECT_FALSE(w().PuzzlePaused);
    EXPECT_EQ(Timer().Mode(), 2);
}

TEST_F(Buttons, NewPuzzleForAHandEnteredPuzzleTakesTheCreateTabDifficulty) {
    UseEightByEight();
    Puzzle.Difficulty = -1;
    Preferences.Difficulty = 2;
    Press(6);
    ASSERT_EQ(job_.jobs.size(), 1u);
    EXPECT_EQ(job_.jobs[0].difficulty, 2);
    // The title names the new puzzle's difficulty at once.
    EXPECT_EQ(w().Title(), "Corvane : Hard Kakuro puzzle    # rows = 8,  # cols = 8");
}

TEST_F(Buttons, NewPuzzleOfASizeNoTabOffersOpensTheCreateTab) {
    Puzzle.Difficulty = -1;  // the 7 x 7 fixture: no tab offers that size
    Press(6);
    EXPECT_TRUE(job_.jobs.empty());
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_FALSE(user_.showedCancel[0]);
    EXPECT_EQ(w().MainTabs().Value(), 1);
    EXPECT_FALSE(w().PuzzlePaused);  // the tabs can be used again
    EXPECT_EQ(Timer().Mode(), 0);
}

TEST_F(Buttons, HelpOpensThePageOfTheEntryMode) {
    Press(7);
    ASSERT_TRUE(w().HintsShowing);
    EXPECT_EQ(wndHints::Instance().ShowIdx, 2);
    EXPECT_EQ(wndHints::Instance().HintsTab().Value(), 2);
    wndHints::Instance().close();

    UsePuzzle(/*keyboard=*/true);
    Press(7);
    EXPECT_EQ(wndHints::Instance().ShowIdx, 1);
    EXPECT_EQ(wndHints::Instance().HintsTab().Value(), 1);

    // While the help window is showing the button does nothing.
    wndHints::Instance().HintsTab().SetValue(0);
    Press(7);
    EXPECT_EQ(wndHints::Instance().HintsTab().Value(), 0);
}

// The pause screen is "Puzzle paused" and "Resume" alone, and a window resized
// while paused or after the resume lays the tab out without changing that.
TEST_F(Buttons, PauseHidesThePuzzleAndResumeBringsItBack) {
    // Paused, the pause screen stands alone; playing, the puzzle is back.
    auto expectPauseScreen = [this](bool paused) {
        EXPECT_EQ(w().PuzzlePaused, paused);
        EXPECT_EQ(Timer().Mode(), paused ? 0 : 2);
        EXPECT_EQ(Hidden("SKbnMain", 9), !paused);
        EXPECT_EQ(Hidden("SKPaused"), !paused);
        for (int i = 0; i <= 8; ++i) EXPECT_EQ(Hidden("SKbnMain", i), paused) << i;
        for (const char* name : {"SKCanvas", "SKCanvasLeft", "SKedTimer"}) EXPECT_EQ(Hidden(name), paused) << name;
        EXPECT_EQ(Hidden("SKrbKeyMouse", 0), paused);
        EXPECT_EQ(Hidden("SKrbKeyMouse", 1), paused);
        if (paused) {
            EXPECT_TRUE(Hidden("SKedKey"));
        } else {
            EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol), std::tuple(4, 5));
            EXPECT_TRUE(BoxShown());
        }
    };
    UsePuzzle(/*keyboard=*/true);
    Click(4, 5, 20, 3);
    Press(8);
    {
        SCOPED_TRACE("paused");
        expectPauseScreen(true);
    }
    ResizeWindow();
    {
        SCOPED_TRACE("paused, then resized");
        expectPauseScreen(true);
    }

    Press(9);
    {
        SCOPED_TRACE("resumed");
        expectPauseScreen(false);
    }
    ResizeWindow();
    {
        SCOPED_TRACE("resumed, then resized");
        expectPauseScreen(false);
    }
}

TEST_F(Buttons, ResumeWithNoSquareSelectedSelectsNothing) {
    UsePuzzle(/*keyboard=*/true);
    w().SelectedRow = -1;
    Press(8);
    Press(9);
    EXPECT_EQ(w().SelectedRow, -1);
    EXPECT_FALSE(BoxShown());
}

// While a dialog holds the clock the grid shows its pause screen and nothing
// else of a pause: the typing box (a child of the grid) and the combination
// panel must not show the selected run over it, and the paused label and
// "Resume", which belong to "Pause", stay away also when the window is resized
// meanwhile. Once the dialog is over the tab is as it was before it.
TEST_F(Buttons, DialogsHideTheTypingBoxAndThePanelWithTheGrid) {
    struct Seen {
        bool paused = false;
        bool panelShown = false;
        bool pauseControlsShown = false;  // the paused label or "Resume"
        int boxPixels = -1;  // of the typing box's colour, on the grid as drawn
    };
    Seen seen;
    bool resizeMeanwhile = false;
    auto look = [&] {
        if (resizeMeanwhile) ResizeWindow();
        seen.paused = w().PuzzlePaused;
        seen.panelShown = !Hidden("SKCanvasLeft");
        seen.pauseControlsShown = !Hidden("SKPaused") || !Hidden("SKbnMain", 9);
        const QImage grid = w().Canvas("SKCanvas")->grab().toImage();
        const QRgb yellow = Box()->BackColor().rgb();
        seen.boxPixels = 0;
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x) seen.boxPixels += grid.pixel(x, y) == yellow;
    };
    struct Case {
        const char* name;
        int button;
        std::function<void()> arrange;
        bool clock = true;
        std::pair<int, int> selectedAfter = {1, 1};  // the square under the box
        bool resized = false;                        // the window, while the dialog is up
        bool checkedFirst = false;  // "Check" before: no square selected, no typing box
    };
    const auto printing = [&] { SolveServices().showPrintModal = look; };
    const auto saving = [&] {
        user_.onSaveDialog = look;
        user_.saveAnswers.push_back((home_ / "kept.dat").string());
    };
    const auto declining = [&] {
        user_.onMessage = look;
        user_.messageAnswers.push_back(false);
    };
    const Case cases[] = {
        {.name = "Print", .button = 4, .arrange = printing},
        {.name = "Print, the window resized meanwhile", .button = 4, .arrange = printing, .resized = true},
        {.name = "Save", .button = 5, .arrange = saving},
        {.name = "Save, the window resized meanwhile", .button = 5, .arrange = saving, .resized = true},
        {.name = "Save, cancelled", .button = 5, .arrange = [&] { user_.onSaveDialog = look; }},
        {.name = "New puzzle, answered with Cancel", .button = 6, .arrange = declining},
        {.name = "New puzzle, answered with Cancel, the window resized meanwhile",
         .button = 6,
         .arrange = declining,
         .resized = true},
        {.name = "New puzzle, job cancelled (the window is laid out again)",
         .button = 6,
         .arrange =
             [&] {
                 user_.onMessage = look;
                 job_.cancel = true;
             }},
        {.name = "New puzzle, made: the box on its first square",
         .button = 6,
         .arrange = [&] { user_.onMessage = look; },
         .selectedAfter = {1, 2}},
        {.name = "Save without the clock: no pause screen, nothing hidden",
         .button = 5,
         .arrange = [&] { user_.onSaveDialog = look; },
         .clock = false},
        {.name = "Save after Check", .button = 5, .arrange = saving, .selectedAfter = {-1, 1}, .checkedFirst = true},
        {.name = "Print after Check, the window resized meanwhile",
         .button = 4,
         .arrange = printing,
         .selectedAfter = {-1, 1},
         .resized = true,
         .checkedFirst = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePuzzle(/*keyboard=*/true, /*zeroIdx=*/1, c.clock);
        UseEightByEight();
        SolveServices() = {};
        user_.onSaveDialog = nullptr;
        user_.onMessage = nullptr;
        job_.cancel = false;
        Click(1, 1, 20, 3);
        ASSERT_TRUE(BoxShown());
        if (c.checkedFirst) {
            Press(0);
            ASSERT_FALSE(BoxShown());
        }
        seen = {};
        resizeMeanwhile = c.resized;
        c.arrange();
        Press(c.button);

        EXPECT_EQ(seen.paused, c.clock);
        EXPECT_EQ(seen.panelShown, !c.clock);
        EXPECT_FALSE(seen.pauseControlsShown);
        if (c.clock) {
            EXPECT_EQ(seen.boxPixels, 0);
        } else {
            EXPECT_GT(seen.boxPixels, 0);
        }
        EXPECT_FALSE(w().PuzzlePaused);
        EXPECT_FALSE(Hidden("SKCanvasLeft"));
        EXPECT_TRUE(Hidden("SKPaused"));
        EXPECT_TRUE(Hidden("SKbnMain", 9));
        for (int i = 0; i <= 7; ++i) EXPECT_FALSE(Hidden("SKbnMain", i)) << i;
        if (c.clock) {
            EXPECT_FALSE(Hidden("SKbnMain", 8));
            EXPECT_FALSE(Hidden("SKedTimer"));
        }
        EXPECT_EQ(BoxShown(), !c.checkedFirst);
        EXPECT_EQ(std::pair(w().SelectedRow, w().SelectedCol), c.selectedAfter);
    }
}

// A keyboard player works each button, and the clock field, with the mouse
// and types on: the digit must reach the square under the typing box,
// whatever the control opened and wherever that moved the focus.
TEST_F(Buttons, KeysGoToTheTypingBoxAfterEveryControl) {
    using Control = std::pair<const char*, int>;
    struct Case {
        const char* name;
        std::vector<Control> clicked;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"Print, whose window takes the focus", {{"SKbnMain", 4}},
         [this] { SolveServices().showPrintModal = [this] { w().EditFieldCtl("SKedTimer")->setFocus(); }; }},
        {"Save", {{"SKbnMain", 5}}, [this] { user_.saveAnswers.push_back((home_ / "kept.dat").string()); }},
        {"Save, cancelled", {{"SKbnMain", 5}}, [] {}},
        {"Help, whose window opens in front", {{"SKbnMain", 7}}, [] {}},
        {"New puzzle, answered with Cancel", {{"SKbnMain", 6}}, [this] { user_.messageAnswers.push_back(false); }},
        {"New puzzle, job cancelled", {{"SKbnMain", 6}}, [this] { job_.cancel = true; }},
        {"Pause and Resume", {{"SKbnMain", 8}, {"SKbnMain", 9}}, [] {}},
        {"Clear all", {{"SKbnMain", 2}}, [] {}},
        {"Use keyboard, already chosen", {{"SKrbKeyMouse", 0}}, [] {}},
        {"the clock field, which only shows the time", {{"SKedTimer", kNoIndex}}, [] {}},
    };
    w().show();
    w().activateWindow();
    QApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePuzzle(/*keyboard=*/true);
        UseEightByEight();
        SolveServices() = {};
        job_.cancel = false;
        Click(1, 1, 20, 3);
        ASSERT_TRUE(BoxShown());
        c.arrange();
        // Clicks and keys as the platform delivers them, so the focus rules apply.
        for (const auto& [name, index] : c.clicked) QTest::mouseClick(w().Control(name, index), Qt::LeftButton);
        ASSERT_TRUE(BoxShown());
        const int r = w().SelectedRow, col = w().SelectedCol;
        EXPECT_EQ(w().focusWidget(), Box());
        // A digit is typed; Space must not press the button again.
        QTest::keyClick(w().windowHandle(), Qt::Key_3);
        QTest::keyClick(w().windowHandle(), Qt::Key_Space);
        EXPECT_EQ(Puzzle.NumStr[r][col], "3");
        if (wndHints::IsOpen()) wndHints::Instance().close();
    }
}

TEST_F(Buttons, AnIndexOutsideTheButtonsDoesNothing) {
    Press(10);
    Press(-1);
    EXPECT_FALSE(w().CheckMode);
}

}  // namespace
