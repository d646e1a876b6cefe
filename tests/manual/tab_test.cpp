// The Manual input tab on the real main window: entering it, the settings,
// the buttons, clicks and keys on the grid, the verdict with the program's
// own solver, the hand-over to the Solve tab, the largest grids across
// restarts, and a stored size outside the offer.
#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "manual/ManualLayout.h"
#include "manual/ManualRules.h"
#include "manual_fixture.h"

namespace {

using namespace manualtest;
using ManualInput::Selection;

// A zeros-allowed 8 x 8 puzzle that logic alone solves; without zeros it has
// no solution (the down total 1 over two squares needs 0 and 1).
constexpr const char* kZerosSolution = "92x01xx81x20133041x01x38x024xx9015x7654xxx98xxxxx";

class ManualTab : public ManualTabTest {
protected:
    // Types the grid's totals as if on an earlier visit, then goes to step 2.
    void ToStepTwoWith(const Grid& g, bool zeros = false) {
        Install(g);
        Preferences.ManualZeros = zeros;
        Enter();
        Press(0);
    }
    std::vector<QWidget*> StepOneControls() {
        std::vector<QWidget*> v;
        for (int i : {0, 1, 2}) v.push_back(w().PushButton("MNbn", i));
        for (int i : {0, 1}) {
            v.push_back(w().EditFieldCtl("Mned", i));
            v.push_back(w().UpDown("MNspn", i));
        }
        for (int i : {0, 1, 2}) v.push_back(w().RadioButton("MNrb", i));
        v.push_back(w().CheckBox("MNcbZeros"));
        return v;
    }
    bool SolveEnabled() { return w().PushButton("MNbn", 5)->isEnabled(); }

    // After "Solve Kakuro": the current puzzle has the manual size, and every
    // square of it the colour and the digit of `solution` (the hand-over text,
    // 'x' black) and the totals of the manual grid, with no entries.
    void ExpectHandedOver(const std::string& solution, int rows, int cols) {
        ASSERT_EQ(std::tuple(Puzzle.nRows, Puzzle.nCols), std::tuple(rows, cols));
        ASSERT_EQ(solution.size(), static_cast<std::size_t>((rows - 1) * (cols - 1)));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
                const char ch = r == 0 || c == 0 ? 'x' : solution[(r - 1) * (cols - 1) + c - 1];
                EXPECT_EQ(Puzzle.Black[r][c], ch == 'x');
                if (ch == 'x') {
                    EXPECT_EQ(int{Puzzle.Across[r][c]}, std::max<int>(Puzzle.ManualAcross[r][c], 0));
                    EXPECT_EQ(int{Puzzle.Down[r][c]}, std::max<int>(Puzzle.ManualDown[r][c], 0));
                } else {
                    EXPECT_EQ(int{Puzzle.Across[r][c]}, ch - '0');
                    EXPECT_EQ(int{Puzzle.Large[r][c]}, -1);
                }
            }
    }
};

// ---------------------------------------------------------------- entering

TEST_F(ManualTab, EnteringStartsStepOneFromTheSettings) {
    Preferences.ManualnRows = 8;
    Preferences.ManualnCols = 12;
    Preferences.ManualSymmetrical = 2;
    Preferences.ManualZeros = true;
    Puzzle.ManualErr[3][3] = true;
    Enter();
    EXPECT_EQ(w().Title(), "Corvane : Manual input of Kakuro puzzle");
    EXPECT_TRUE(w().ManualStep1);
    EXPECT_EQ(w().ManualState, -1);
    EXPECT_EQ(w().TopOff, 30);
    EXPECT_FALSE(Puzzle.ManualErr[3][3]);
    EXPECT_EQ(w().EditFieldCtl("Mned", 0)->Text(), " 8");
    EXPECT_EQ(w().EditFieldCtl("Mned", 1)->Text(), "12");
    EXPECT_TRUE(w().RadioButton("MNrb", 2)->isChecked());
    EXPECT_FALSE(w().RadioButton("MNrb", 0)->isChecked());
    EXPECT_TRUE(w().CheckBox("MNcbZeros")->isChecked());
    for (QWidget* c : StepOneControls()) EXPECT_TRUE(Shown(c)) << c->objectName().toStdString();
    EXPECT_TRUE(Shown(w().PushButton("MNbn", 3)));
    EXPECT_FALSE(Shown(w().PushButton("MNbn", 4)));
    EXPECT_FALSE(Shown(w().PushButton("MNbn", 5)));
    EXPECT_FALSE(SolveEnabled());
    for (int i = 1; i < 6; ++i) EXPECT_EQ(w().PushButton("MNbn", i)->width(), w().PushButton("MNbn", 0)->width());

    // The grid fills whole squares beside the panel, under the banner.
    CanvasControl* grid = GridCanvas();
    CanvasControl* banner = w().Canvas("MNCanvasZeros");
    const int s = Square();
    EXPECT_GT(s, 20);
    EXPECT_EQ(grid->width(), 12 * s);
    EXPECT_EQ(grid->height(), 8 * s);
    EXPECT_TRUE(Shown(grid));
    EXPECT_TRUE(Shown(banner));
    EXPECT_EQ(CtlTop(grid), CtlTop(banner) + banner->height() - 1);
    EXPECT_EQ(CtlLeft(w().Canvas("MNCanvasLeft")), 10);
    EXPECT_GE(CtlLeft(grid), 10 + w().Canvas("MNCanvasLeft")->width());

    // The panel's paint put the step's controls inside it.
    QWidget* panel = w().Canvas("MNCanvasLeft");
    for (QWidget* c : StepOneControls()) {
        EXPECT_GE(CtlTop(c), CtlTop(panel)) << c->objectName().toStdString();
        EXPECT_LE(CtlTop(c) + c->height(), CtlTop(panel) + panel->height()) << c->objectName().toStdString();
    }

    // Unticking the box takes the banner away and gives its height back.
    w().CheckBox("MNcbZeros")->click();
    EXPECT_FALSE(Preferences.ManualZeros);
    EXPECT_FALSE(Shown(banner));
    EXPECT_GE(Square(), s);
    w().RadioButton("MNrb", 1)->click();
    EXPECT_EQ(Preferences.ManualSymmetrical, 1);
}

TEST_F(ManualTab, SizeArrowsStopAt8And24) {
    Enter();
    UpDownArrows* rows = w().UpDown("MNspn", 0);
    UpDownArrows* cols = w().UpDown("MNspn", 1);
    rows->DownButton()->click();
    EXPECT_EQ(Preferences.ManualnRows, 8);
    EXPECT_EQ(w().EditFieldCtl("Mned", 0)->Text(), " 8");
    for (int i = 0; i < 20; ++i) rows->UpButton()->click();
    EXPECT_EQ(Preferences.ManualnRows, 24);
    EXPECT_EQ(w().EditFieldCtl("Mned", 0)->Text(), "24");
    cols->UpButton()->click();
    EXPECT_EQ(Preferences.ManualnCols, 9);
    EXPECT_EQ(w().EditFieldCtl("Mned", 1)->Text(), " 9");
    EXPECT_EQ(GridCanvas()->height(), 24 * Square());
    EXPECT_EQ(GridCanvas()->width(), 9 * Square());
    cols->DownButton()->click();
    cols->DownButton()->click();
    EXPECT_EQ(Preferences.ManualnCols, 8);
}

TEST_F(ManualTab, ShrinkingAndGrowingKeepsSquaresAndTotals) {
    // The logic puzzle, typed on an earlier visit, in a 10 x 10 grid whose
    // last two rows and columns hold more.
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    g.nRows = g.nCols = 10;
    for (int i = 0; i < 10; ++i) g.Black[8][i] = g.Black[i][8] = g.Black[9][i] = g.Black[i][9] = true;
    g.Black[9][3] = false;
    g.Down[8][3] = 9;
    g.Across[9][8] = 5;
    Install(g);
    Enter();
    for (int i = 0; i < 2; ++i) {
        w().UpDown("MNspn", 0)->DownButton()->click();
        w().UpDown("MNspn", 1)->DownButton()->click();
    }
    Press(0);  // the 8 x 8 puzzle, judged at once: every total is typed
    ASSERT_FALSE(w().ManualStep1);
    EXPECT_EQ(w().ManualState, 0);
    EXPECT_TRUE(SolveEnabled());
    EXPECT_TRUE(user_.messages.empty());
    Press(4);  // "Go to Step 1"
    EXPECT_TRUE(w().ManualStep1);
    EXPECT_EQ(w().ManualState, -1);
    EXPECT_FALSE(SolveEnabled());
    for (int i = 0; i < 2; ++i) {
        w().UpDown("MNspn", 0)->UpButton()->click();
        w().UpDown("MNspn", 1)->UpButton()->click();
    }
    EXPECT_FALSE(Puzzle.ManualBlack[9][3]);
    EXPECT_TRUE(Puzzle.ManualBlack[9][9]);
    EXPECT_EQ(Puzzle.ManualDown[8][3], 9);
    EXPECT_EQ(Puzzle.ManualAcross[9][8], 5);
    EXPECT_EQ(Puzzle.ManualDown[0][2], 31);
}

TEST_F(ManualTab, ResetWhitensTheGridAndClearsEveryTotalOnly) {
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    g.Black[20][20] = true;
    g.Across[20][19] = 12;
    Install(g);
    Preferences.ManualSymmetrical = 1;
    Preferences.ManualZeros = true;
    Enter();
    Puzzle.ManualErr[2][2] = true;
    Press(1);
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 24; ++c) {
            EXPECT_EQ(Puzzle.ManualBlack[r][c], r == 0 || c == 0) << r << "," << c;
            EXPECT_EQ(Puzzle.ManualAcross[r][c], -1) << r << "," << c;
            EXPECT_EQ(Puzzle.ManualDown[r][c], -1) << r << "," << c;
        }
    EXPECT_TRUE(Puzzle.ManualErr[2][2]);
    EXPECT_EQ(Preferences.ManualSymmetrical, 1);
    EXPECT_TRUE(Preferences.ManualZeros);
    EXPECT_EQ(std::tuple(Preferences.ManualnRows, Preferences.ManualnCols), std::tuple(8, 8));
}

// ---------------------------------------------------------------- step 1

TEST_F(ManualTab, ClicksInStepOne) {
    Press(1);
    Enter();
    w().RadioButton("MNrb", 2)->click();
    Click(1, 2);
    for (auto [r, c] : {std::pair{1, 2}, {7, 6}, {7, 2}, {1, 6}}) EXPECT_TRUE(Puzzle.ManualBlack[r][c]) << r << c;
    Click(0, 3);
    Click(4, 0);
    EXPECT_FALSE(Puzzle.ManualBlack[1][3]) << "the border takes no click";
    EXPECT_TRUE(Puzzle.ManualBlack[0][3]);
    EXPECT_TRUE(Puzzle.ManualBlack[4][0]);
    // A canvas taller than the grid: a click below the last row is no square.
    const auto before = Puzzle.ManualBlack;
    SetCtlHeight(GridCanvas(), GridCanvas()->height() + 3 * Square());
    ClickAt(Square() * 3, Square() * 8 + 5);
    EXPECT_EQ(Puzzle.ManualBlack, before);
    // A canvas too small for a pixel a square takes no click.
    SetCtlWidth(GridCanvas(), 7);
    ClickAt(3, 3);
    ClickAt(6, 6);
    EXPECT_EQ(Puzzle.ManualBlack, before);
    EXPECT_FALSE(Key(Qt::Key_5, "5")) << "keys are not used in step 1";
}

TEST_F(ManualTab, GridCheckMessagesAndMarks) {
    // A single white square at (1,1): rule 5 marks it.
    Install(GridOf({"#########", "#.#......", "#.#......", "#........", "#........", "#........",
                    "#........", "#........"}));
    Enter();
    Press(0);
    EXPECT_TRUE(w().ManualStep1) << "an invalid grid stays in step 1";
    EXPECT_TRUE(Shown(w().PushButton("MNbn", 0)));
    ASSERT_EQ(user_.messages.size(), 1u);
    EXPECT_EQ(user_.messages[0], "Error in grid : There is a single white square between 2 black squares.");
    EXPECT_EQ(user_.explanations[0], "Please fix the grid errors before continuing to Step 2");
    EXPECT_TRUE(Puzzle.ManualErr[1][1]);

    Press(2);  // "Check grid": the same mark, no explanation
    ASSERT_EQ(user_.messages.size(), 2u);
    EXPECT_EQ(user_.explanations[1], "");
    EXPECT_TRUE(Puzzle.ManualErr[1][1]);

    w().RadioButton("MNrb", 1)->click();  // free format
    Click(5, 5);  // any click clears the marks
    EXPECT_FALSE(Puzzle.ManualErr[1][1]);
    Click(5, 5);
    Puzzle.ManualErr[1][1] = true;
    Click(1, 2);
    Click(2, 2);
    Press(2);
    ASSERT_EQ(user_.messages.size(), 3u);
    EXPECT_EQ(user_.messages[2], "Error in grid : All squares are white");
    EXPECT_EQ(Puzzle.ManualErr, Solver::Squares<bool>{}) << "cleared before the check";

    Install(PuzzleGrid(kLogicSolution, 8, 8));
    Press(2);
    ASSERT_EQ(user_.messages.size(), 4u);
    EXPECT_EQ(user_.messages[3], "This grid is valid");
    EXPECT_EQ(user_.explanations[3], "");
    Press(0);
    EXPECT_EQ(user_.messages.size(), 4u) << "a valid grid goes on to step 2 without a message";
    EXPECT_FALSE(w().ManualStep1);
}

// ---------------------------------------------------------------- step 2

TEST_F(ManualTab, StepTwoSelectsTheFirstDownTotalAndShowsItsControls) {
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    for (auto& row : g.Across) row.fill(-1);
    for (auto& row : g.Down) row.fill(-1);
    ToStepTwoWith(g);
    ASSERT_FALSE(w().ManualStep1);
    EXPECT_EQ(std::tuple(w().ManualSelRow, w().ManualSelCol, w().ManualSelAcross), std::tuple(0, 2, false));
    EXPECT_EQ(w().ManualState, -1);
    for (QWidget* c : StepOneControls()) EXPECT_FALSE(Shown(c)) << c->objectName().toStdString();
    for (int i : {3, 4, 5}) EXPECT_TRUE(Shown(w().PushButton("MNbn", i)));
    EXPECT_FALSE(SolveEnabled());
    EXPECT_EQ(Puzzle.ManualDown[0][2], 0);
    EXPECT_EQ(Puzzle.ManualSeqDown[0][2], 6);

    // Leaving the tab and coming back starts step 1 with the grid unchanged.
    const auto across = Puzzle.ManualAcross;
    const auto black = Puzzle.ManualBlack;
    w().MainTabs().SetValue(1);
    w().MainTabs().SetValue(3);
    EXPECT_TRUE(w().ManualStep1);
    EXPECT_EQ(Puzzle.ManualAcross, across);
    EXPECT_EQ(Puzzle.ManualBlack, black);
    EXPECT_FALSE(Shown(w().PushButton("MNbn", 5)));
}

TEST_F(ManualTab, TypingTheTotalsAndTheirVerdict) {
    // Every total typed but the across 17 of (7,3) and the down 10 of (3,1).
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    g.Across[7][3] = -1;
    g.Down[3][1] = -1;
    ToStepTwoWith(g);
    EXPECT_EQ(w().ManualState, -1);

    ClickDown(3, 1);
    EXPECT_EQ(std::tuple(w().ManualSelRow, w().ManualSelCol, w().ManualSelAcross), std::tuple(3, 1, false));
    Type("1");
    EXPECT_EQ(Puzzle.ManualDown[3][1], 1);
    EXPECT_EQ(w().ManualSelRow, 3) << "1 waits for a second digit";
    Type("0");
    EXPECT_EQ(Puzzle.ManualDown[3][1], 10);
    EXPECT_EQ(w().ManualState, -1) << "another total is still to type";
    EXPECT_EQ(std::tuple(w().ManualSelRow, w().ManualSelCol, w().ManualSelAcross), std::tuple(7, 3, true))
        << "the next untyped total";

    Type("1");
    EXPECT_EQ(w().ManualState, -1);
    Tab();  // the last total typed: the verdict comes
    EXPECT_EQ(w().ManualSelCol, -1);
    EXPECT_EQ(w().ManualState, 4) << "1 over three squares has no solution";
    EXPECT_FALSE(SolveEnabled());
    EXPECT_FALSE(Key(Qt::Key_7, "7")) << "nothing selected: digits are not used";

    ClickAcross(7, 3);
    EXPECT_EQ(Puzzle.ManualAcross[7][3], 0) << "a clicked total is cleared for retyping";
    EXPECT_EQ(w().ManualState, -1);
    Type("17");
    EXPECT_EQ(w().ManualState, 0);
    EXPECT_TRUE(SolveEnabled());
    EXPECT_TRUE(user_.messages.empty());
}

TEST_F(ManualTab, EveryChangeOfATotalWithdrawsTheVerdict) {
    ToStepTwoWith(PuzzleGrid(kLogicSolution, 8, 8));
    ASSERT_EQ(w().ManualState, 0);
    ASSERT_TRUE(SolveEnabled());
    ASSERT_EQ(std::tuple(w().ManualSelRow, w().ManualSelCol), std::tuple(0, 2)) << "the down 31 stays selected";

    Type("4");  // 314 is too large: the total becomes 4 and waits for a digit
    EXPECT_EQ(Puzzle.ManualDown[0][2], 4);
    EXPECT_EQ(w().ManualSelCol, 2);
    EXPECT_EQ(w().ManualState, -1);
    EXPECT_FALSE(SolveEnabled());
    Press(5);
    EXPECT_EQ(w().MainTabs().Value(), 3) << "no hand-over of the puzzle before the edit";

    ClickDown(0, 2);
    Type("31");
    EXPECT_EQ(Puzzle.ManualDown[0][2], 31);
    EXPECT_EQ(w().ManualState, 0);
    EXPECT_TRUE(SolveEnabled());

    ClickAcross(1, 1);
    EXPECT_EQ(w().ManualState, -1);
    EXPECT_FALSE(SolveEnabled());
    Type("8");
    EXPECT_EQ(w().ManualState, 0);
}

TEST_F(ManualTab, VerdictsOfTheProgramsSolver) {
    struct Case {
        const char* what;
        Grid grid;
        bool zeros;
        int state;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"solved by logic", PuzzleGrid(kLogicSolution, 8, 8), false, 0, {}},
        {"two solutions", PuzzleGrid(kTwoSolutions, 8, 8), false, 2, {}},
        {"no solution", ImpossibleGrid(), false, 4, {}},
        {"zeros allowed, solved by logic", PuzzleGrid(kZerosSolution, 8, 8), true, 0, {}},
        {"a zeros puzzle judged without zeros", PuzzleGrid(kZerosSolution, 8, 8), false, 4,
         {"This puzzle has a unique solution for a 'zeros allowed' puzzle."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        user_.messages.clear();
        ToStepTwoWith(k.grid, k.zeros);
        ASSERT_FALSE(w().ManualStep1);
        EXPECT_EQ(w().ManualState, k.state);
        EXPECT_EQ(SolveEnabled(), k.state <= 1);
        EXPECT_EQ(user_.messages, k.messages);
    }
}

// The solver works away from the interface thread: the handler that asks for
// a verdict returns at once with "Checking puzzle", and the verdict follows
// through the event loop.
TEST_F(ManualTab, TheVerdictFollowsThroughTheEventLoop) {
    Install(PuzzleGrid(kZerosSolution, 8, 8));
    Preferences.ManualZeros = false;
    Enter();
    w().PushButton("MNbn", 0)->click();  // "Go to Step 2", every total typed
    EXPECT_EQ(w().ManualState, ManualInput::kChecking);
    EXPECT_FALSE(SolveEnabled());
    EXPECT_TRUE(user_.messages.empty());
    AwaitVerdict();
    EXPECT_EQ(w().ManualState, 4);
    EXPECT_EQ(user_.messages, std::vector<std::string>{"This puzzle has a unique solution for a 'zeros allowed' puzzle."});
}

// What the window shows, not what a fresh paint would show: the panel keeps
// "Checking puzzle" on its red ground until something repaints it.
TEST_F(ManualTab, TheStatusPanelIsRepaintedWithTheVerdict) {
    Install(PuzzleGrid(kLogicSolution, 8, 8));
    Preferences.ManualZeros = false;
    Enter();
    w().show();
    QApplication::processEvents();
    CanvasControl* panel = w().Canvas("MNCanvasLeft");
    auto redOnScreen = [&] {
        const QImage shown = w().screen()->grabWindow(w().winId()).toImage();
        const QRect area(panel->mapTo(&w(), QPoint(0, 0)), panel->size());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) == ManualLayout::kCheckingRed) return true;
        return false;
    };
    w().PushButton("MNbn", 0)->click();  // "Go to Step 2", every total typed
    ASSERT_EQ(w().ManualState, ManualInput::kChecking);
    w().repaint();  // at once, before the verdict can come through the event loop
    ASSERT_TRUE(redOnScreen()) << "the panel never showed the check under way";
    AwaitVerdict();
    ASSERT_EQ(w().ManualState, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !redOnScreen(); }, 5000)) << "still showing \"Checking puzzle\"";
}

// A change of the grid or of the tab while the solver works makes its check
// void: neither its verdict nor its hint is ever shown.
TEST_F(ManualTab, AChangeDuringACheckVoidsIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool stepTwo;
    };
    const Case cases[] = {
        {"a total clicked", [this] { ClickAcross(1, 0); }, true},
        {"a digit typed", [this] { Type("1"); }, true},
        {"Go to Step 1", [this] { Press(4); }, false},
        {"another tab", [this] { w().MainTabs().SetValue(1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user_.messages.clear();
        // The zeros puzzle judged without zeros: a verdict and a hint to withhold.
        Install(PuzzleGrid(kZerosSolution, 8, 8));
        Preferences.ManualZeros = false;
        Enter();
        w().PushButton("MNbn", 0)->click();
        ASSERT_EQ(w().ManualState, ManualInput::kChecking);
        c.change();
        EXPECT_EQ(w().ManualState, ManualInput::kIncomplete);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !w().ManualCheckWorking(); }, 20000));
        QApplication::processEvents();
        EXPECT_EQ(w().ManualState, ManualInput::kIncomplete) << "the void check's verdict came through";
        EXPECT_EQ(w().ManualStep1, !c.stepTwo);
        EXPECT_FALSE(SolveEnabled());
        EXPECT_TRUE(user_.messages.empty());
    }
}

// A user types the totals and works the tab's controls with the mouse: no
// control may keep the keys from the grid. Each case starts with the grid
// holding the focus, in the step whose controls it clicks.
TEST_F(ManualTab, KeysStayWithTheGridAfterEveryControl) {
    struct Case {
        const char* name;
        bool stepTwo;
        std::function<std::vector<QWidget*>()> clicked;
    };
    auto button = [this](int i) { return static_cast<QWidget*>(w().PushButton("MNbn", i)); };
    const Case cases[] = {
        {"Help, its window closed again", true, [&] { return std::vector{button(3)}; }},
        {"Go to Step 1, then Go to Step 2", true, [&] { return std::vector{button(4), button(0)}; }},
        {"Check grid", false, [&] { return std::vector{button(2)}; }},
        {"Free format", false, [this] { return std::vector<QWidget*>{w().RadioButton("MNrb", 1)}; }},
        {"Allow zeros in solution", false, [this] { return std::vector<QWidget*>{w().CheckBox("MNcbZeros")}; }},
        {"the size arrows and count fields", false,
         [this] {
             return std::vector<QWidget*>{w().UpDown("MNspn", 0)->UpButton(), w().UpDown("MNspn", 0)->DownButton(),
                                          w().UpDown("MNspn", 1)->UpButton(), w().UpDown("MNspn", 1)->DownButton(),
                                          w().EditFieldCtl("Mned", 0), w().EditFieldCtl("Mned", 1)};
         }},
    };
    w().show();
    w().activateWindow();
    QApplication::processEvents();
    // Clicks and keys as the platform delivers them, so the focus rules apply.
    auto click = [](QWidget* c, QPoint at = {}) {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, at.isNull() ? c->rect().center() : at);
    };
    auto key = [this](Qt::Key k) { QTest::keyClick(w().windowHandle(), k); };
    // The down total of (0, 2), over six squares, cleared by the click.
    auto selectTotal = [&] { click(GridCanvas(), QPoint(2 * Square() + 3, Square() - 4)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(PuzzleGrid(kLogicSolution, 8, 8));
        Preferences.ManualZeros = false;
        Enter();
        if (c.stepTwo) {
            click(button(0));
            ASSERT_FALSE(w().ManualStep1);
            selectTotal();
        } else {
            click(GridCanvas(), QPoint(3, 3));  // the border: nothing changes
        }
        ASSERT_EQ(w().focusWidget(), GridCanvas());
        for (QWidget* control : c.clicked()) click(control);
        if (wndHints::IsOpen()) wndHints::Instance().close();
        QApplication::processEvents();
        EXPECT_EQ(w().focusWidget(), GridCanvas());
        key(Qt::Key_Space);  // must not work the control again
        if (w().ManualStep1) {
            click(button(0));
            ASSERT_FALSE(w().ManualStep1);
            selectTotal();
        }
        key(Qt::Key_8);
        EXPECT_EQ(Puzzle.ManualDown[0][2], 8);
    }
}

// ---------------------------------------------------------------- hand-over

TEST_F(ManualTab, SolveKakuroHandsThePuzzleToTheSolveTab) {
    Preferences.nRows = 10;
    Preferences.nCols = 12;
    Preferences.ZerosAllowed = false;
    Preferences.UseTimer = true;
    Preferences.KeyboardMode = false;
    ToStepTwoWith(PuzzleGrid(kZerosSolution, 8, 8), /*zeros=*/true);
    ASSERT_TRUE(SolveEnabled());
    const auto black = Puzzle.ManualBlack;
    const auto across = Puzzle.ManualAcross;
    const auto down = Puzzle.ManualDown;
    Press(3);  // "Help": the help window docks below, on the "Manual Input" page
    ASSERT_TRUE(w().HintsShowing);
    ASSERT_TRUE(wndHints::IsOpen());
    EXPECT_EQ(wndHints::Instance().HintsTab().Value(), 5);
    wndHints::Instance().ShowIdx = 2;
    Press(3);
    EXPECT_EQ(wndHints::Instance().ShowIdx, 2) << "Help does nothing while the window is active";

    Press(5);
    EXPECT_FALSE(wndHints::IsOpen()) << "the hand-over closes the help window";
    EXPECT_FALSE(w().HintsShowing);
    ASSERT_EQ(w().MainTabs().Value(), 0);
    EXPECT_EQ(Puzzle.Difficulty, -1);
    EXPECT_EQ(std::tuple(Puzzle.nRows, Puzzle.nCols), std::tuple(8, 8));
    EXPECT_EQ(Puzzle.ZeroIdx, 0);
    EXPECT_TRUE(Puzzle.UseTimer);
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_FALSE(w().PushButton("SKbnMain", 3)->isEnabled()) << "an empty undo history";
    EXPECT_TRUE(w().RadioButton("SKrbKeyMouse", 1)->isChecked());
    ExpectHandedOver(kZerosSolution, 8, 8);
    EXPECT_EQ(Puzzle.Down[0][4], 3);
    EXPECT_EQ(Puzzle.Across[1][0], 11);
    // The Create tab's size and zeros follow; the manual grid stays as it was.
    EXPECT_EQ(std::tuple(Preferences.nRows, Preferences.nCols), std::tuple(8, 8));
    EXPECT_TRUE(Preferences.ZerosAllowed);
    EXPECT_EQ(Puzzle.ManualBlack, black);
    EXPECT_EQ(Puzzle.ManualAcross, across);
    EXPECT_EQ(Puzzle.ManualDown, down);

    // A later visit finds the same grid in step 1.
    w().MainTabs().SetValue(3);
    EXPECT_TRUE(w().ManualStep1);
    EXPECT_EQ(Puzzle.ManualBlack, black);
}

TEST_F(ManualTab, HandOverOfAGridWiderOrHigherThanSquare) {
    // An easy 8 x 10 puzzle from the generator, and the same puzzle turned
    // over its diagonal: rows and columns swapped anywhere on the way would
    // put most squares in the wrong place.
    const struct {
        const char* what;
        const char* solution;
        int rows, cols;
    } cases[] = {
        {"wider than high", "x89xx97xx362xx53xx24139x96x15x152x98x96x89746xx81xx859xx94xx97x", 8, 10},
        {"higher than wide", "x321xxx86459xx921x689xx31x14xx958xx95x29xx739x789xx69457xxx869x", 10, 8},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ToStepTwoWith(PuzzleGrid(k.solution, k.rows, k.cols));
        ASSERT_EQ(w().ManualState, 0);
        Press(5);
        ASSERT_EQ(w().MainTabs().Value(), 0);
        ExpectHandedOver(k.solution, k.rows, k.cols);
    }
}

TEST_F(ManualTab, HandOverChecksTheVerdictAndTheDigitsAgain) {
    Puzzle.nRows = 0;
    ToStepTwoWith(ImpossibleGrid());
    ASSERT_EQ(w().ManualState, 4);
    w().MNbn_Action(5);  // as if the disabled button had fired
    EXPECT_EQ(w().MainTabs().Value(), 3);
    // A playable state over digits the solver never finished: no text to build.
    w().ManualState = 1;
    w().MNbn_Action(5);
    EXPECT_EQ(w().MainTabs().Value(), 3);
    EXPECT_EQ(Puzzle.nRows, 0) << "the current puzzle is untouched";
}

// ---------------------------------------------------------------- stored sizes

TEST_F(ManualTab, TheLargestGridsSurviveTwoStarts) {
    for (const auto& [rows, cols] : {std::pair{24, 24}, std::pair{24, 8}, std::pair{8, 24}}) {
        SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(cols));
        MainWindow::DestroyInstance();
        std::filesystem::remove(*TPreferences::PreferencesFile(kPreferencesFileName));  // a first run
        Preferences.Init();
        Preferences.ProgramOK = false;
        w_ = &wndMain();
        Enter();
        for (int i = 8; i < rows; ++i) w().UpDown("MNspn", 0)->UpButton()->click();
        for (int i = 8; i < cols; ++i) w().UpDown("MNspn", 1)->UpButton()->click();
        // Colours and totals that differ from square to square, up to the far
        // corner. No total is 0, which would read back as -1.
        auto black = [](int r, int c) { return r == 0 || c == 0 || (r * 5 + c) % 4 == 0; };
        auto total = [](int r, int c, int k) {
            const int v = (r * 31 + c * 7 + k) % 46;
            return static_cast<std::int8_t>(v == 0 ? -1 : v);
        };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                Puzzle.ManualBlack[r][c] = black(r, c);
                Puzzle.ManualAcross[r][c] = total(r, c, 0);
                Puzzle.ManualDown[r][c] = total(r, c, 17);
            }
        w().close();

        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            MainWindow::DestroyInstance();
            Preferences.Init();
            Preferences.ProgramOK = false;
            Puzzle.ManualBlack = {};
            Puzzle.ManualAcross = {};
            Puzzle.ManualDown = {};
            w_ = &wndMain();
            Enter();
            ASSERT_EQ(std::tuple(Preferences.ManualnRows, Preferences.ManualnCols), std::tuple(rows, cols));
            EXPECT_EQ(w().EditFieldCtl("Mned", 0)->Text(), ManualLayout::CountText(rows).toStdString());
            EXPECT_EQ(w().EditFieldCtl("Mned", 1)->Text(), ManualLayout::CountText(cols).toStdString());
            EXPECT_EQ(GridCanvas()->height(), rows * Square());
            EXPECT_EQ(GridCanvas()->width(), cols * Square());
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
                    ASSERT_EQ(Puzzle.ManualBlack[r][c], black(r, c));
                    ASSERT_EQ(Puzzle.ManualAcross[r][c], total(r, c, 0));
                    ASSERT_EQ(Puzzle.ManualDown[r][c], total(r, c, 17));
                }
            w().close();
        }
    }
}

TEST_F(ManualTab, StoredSizeOutsideTheOfferReadsAsTheDefault) {
    // Offset of ManualnRows in the settings block of the preferences file.
    constexpr std::size_t kManualRowsAt = 25;
    for (int stored : {12, 25, 7, -3, 300}) {
        SCOPED_TRACE(stored);
        Preferences.Init();
        Preferences.ManualnRows = 12;
        Preferences.Difficulty = 3;
        Puzzle.ManualAcross[1][1] = 17;
        Preferences.ProgramOK = true;
        ASSERT_TRUE(Preferences.WritePreferences());
        const std::filesystem::path file = *TPreferences::PreferencesFile(kPreferencesFileName);
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        bytes[kManualRowsAt] = static_cast<char>((stored >> 8) & 0xFF);
        bytes[kManualRowsAt + 1] = static_cast<char>(stored & 0xFF);
        // The file stays whole: as many manual records (8 to a row) as the
        // writer lays out for the stored size, which it cuts to the arrays.
        const std::size_t manualAt = bytes.size() - 12 * 8 * 3;
        bytes.resize(manualAt + static_cast<std::size_t>(std::clamp(stored, 0, kMaxGrid)) * 8 * 3, '\0');
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        MainWindow::DestroyInstance();
        Preferences.ProgramOK = false;
        w_ = &wndMain();
        Enter();
        const int expected = stored >= 8 && stored <= 24 ? stored : 8;
        EXPECT_EQ(Preferences.ManualnRows, expected);
        EXPECT_EQ(w().EditFieldCtl("Mned", 0)->Text(), ManualLayout::CountText(expected).toStdString());
        EXPECT_EQ(GridCanvas()->height(), expected * Square());
        // Only the size falls back: the rest of the file still counts.
        EXPECT_EQ(Preferences.Difficulty, 3);
        EXPECT_EQ(Puzzle.ManualAcross[1][1], stored >= 2 ? 17 : -1);
    }
}

}  // namespace
