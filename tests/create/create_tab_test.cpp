// The Create tab on the real main window, and both roads to a new puzzle
// ("Create new Kakuro" and the Solve tab's "New puzzle") with the real
// generator, finished and cancelled.
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "CreateTestSupport.h"
#include "SolutionPuzzle.h"
#include "create/CreateTabLayout.h"
#include "create/CreationRequest.h"
#include "generator/StoredPuzzle.h"
#include "help/HintsWindow.h"

namespace {

using namespace createtest;

// Every run of the current puzzle holds distinct digits adding up to its total,
// and no square carries an entry or a pencil mark.
::testing::AssertionResult FreshValidPuzzle(int rows, int cols) {
    // A size mismatch fails at once, before any square is read.
    if (Puzzle.nRows != rows || Puzzle.nCols != cols)
        return ::testing::AssertionFailure() << "size " << Puzzle.nRows << " x " << Puzzle.nCols;
    int whites = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!Puzzle.Black[r][c]) {
                ++whites;
                // Row 0 and column 0 form the border, so a white square there fails.
                if (r == 0 || c == 0) return ::testing::AssertionFailure() << "white border square";
                if (Puzzle.Large[r][c] != -1 || !Puzzle.NumStr[r][c].empty())
                    return ::testing::AssertionFailure() << "entry at " << r << "," << c;
                for (bool mark : Puzzle.Small[r][c])
                    if (mark) return ::testing::AssertionFailure() << "pencil mark at " << r << "," << c;
                continue;
            }
            // Runs start at black squares. dir 0 walks right using the Across total and SeqAcross
            // length, and dir 1 walks down using Down and SeqDown. A total of 0 means there is no
            // run in that direction.
            for (int dir = 0; dir < 2; ++dir) {
                const int total = dir == 0 ? Puzzle.Across[r][c] : Puzzle.Down[r][c];
                const int len = dir == 0 ? Puzzle.SeqAcross[r][c] : Puzzle.SeqDown[r][c];
                if (total == 0) continue;
                std::set<int> digits;
                int sum = 0;
                for (int k = 1; k <= len; ++k) {
                    const int rr = dir == 0 ? r : r + k;
                    const int cc = dir == 0 ? c + k : c;
                    if (rr >= rows || cc >= cols || Puzzle.Black[rr][cc])
                        return ::testing::AssertionFailure() << "run leaves the grid at " << r << "," << c;
                    // The solution digits of white squares are kept in Across, for runs in both
                    // directions.
                    digits.insert(Puzzle.Across[rr][cc]);
                    sum += Puzzle.Across[rr][cc];
                }
                // The run must be distinct and add up to its total: a total of 4 over 2 squares
                // passes with 1 and 3 but fails with 2 and 2, because the set would hold only one
                // digit.
                if (static_cast<int>(digits.size()) != len || sum != total)
                    return ::testing::AssertionFailure() << "bad run at " << r << "," << c;
            }
        }
    }
    if (whites == 0) return ::testing::AssertionFailure() << "no white squares";
    return ::testing::AssertionSuccess();
}

// An 8 x 8 puzzle with an entry, a played history and time on the clock.
void MakeOldPuzzle() {
    std::string text;
    // Seven 8-character copies make 56 characters. The resize keeps the first 49, one for each of
    // the 7 x 7 playable squares.
    for (int r = 1; r < 8; ++r) text += "12x34x15";
    text.resize(49);
    UseSolutionPuzzle(text, 8, 8, /*difficulty=*/2, /*zeroIdx=*/1, /*useTimer=*/true, /*timeUsed=*/500);
}

class CreateTabTest : public MainWindowFixture {
protected:
    MainWindow& OpenWithOldPuzzle() {
        MakeOldPuzzle();
        // Stored with ProgramOK raised and then lowered, so wndMain() starts as on a real run and
        // opens the puzzle on the Solve tab.
        Preferences.ProgramOK = true;
        EXPECT_TRUE(Preferences.WritePreferences());
        Preferences.ProgramOK = false;
        MainWindow& w = wndMain();
        EXPECT_EQ(w.MainTabs().Value(), 0);
        // An entry plus IncSave gives one undo step; the cancel tests expect the undo button
        // (SKbnMain 3) to stay enabled because of it. TimeUsed is set back to 500 after start-up,
        // and the tests compare against it with at least 500.
        Puzzle.Large[1][1] = 1;
        w.IncSave();
        Puzzle.TimeUsed = 500;
        return w;
    }
    [[nodiscard]] std::unique_ptr<QTimer> PressCancelAtOnce() {
        // The step returns false and polls again until the create window exists, then clicks its
        // Cancel once.
        return WhileModal([] {
            if (!wndCreate::IsOpen()) return false;
            wndCreate::Instance().bnCancel->click();
            return true;
        });
    }
    void EnterCreateTab(MainWindow& w) {
        w.MainTabs().SetValue(1);
        ASSERT_EQ(w.MainTabs().Value(), 1);
    }
};

TEST_F(CreateTabTest, FirstStartShowsTheLaidOutCreateTab) {
    MainWindow& w = wndMain();
    ASSERT_EQ(w.MainTabs().Value(), 1);
    EXPECT_EQ(w.Title(), "Corvane : Create new Kakuro puzzle");
    CanvasControl* canvas = w.Canvas("CKCanvas");
    // The size circles sit on a canvas of 288 x 180.
    EXPECT_EQ(canvas->width(), 288);
    EXPECT_EQ(canvas->height(), 180);
    for (int i = 0; i < 16; ++i) {
        // i / 4 picks 8, 10, 12 or 14 rows, and i % 4 adds 0, 2, 4 or 6 columns. For i = 5 that is
        // 10 x 12, and the circle sits at (12 - 5.5) * 18 = 117 across and (10 - 5.5) * 18 = 81
        // down on the canvas.
        const int rows = 8 + 2 * (i / 4);
        const int cols = rows + 2 * (i % 4);
        QRadioButton* rb = w.RadioButton("CKrbSize", i);
        EXPECT_EQ(CtlLeft(rb), CtlLeft(canvas) + static_cast<int>((cols - 5.5) * 18)) << i;
        EXPECT_EQ(CtlTop(rb), CtlTop(canvas) + static_cast<int>((rows - 5.5) * 18)) << i;
        EXPECT_TRUE(rb->isVisibleTo(&w));
    }
    // The default size's circle is on.
    const int circle = 4 * ((Preferences.nRows - 8) / 2) + (Preferences.nCols - Preferences.nRows) / 2;
    ASSERT_GE(circle, 0);
    ASSERT_LT(circle, 16);
    EXPECT_TRUE(w.RadioButton("CKrbSize", circle)->isChecked());
    // The four frames keep their columns and rows.
    EXPECT_EQ(CtlLeft(w.Rectangle("CKRectSize")), CtlLeft(w.Rectangle("CKRectOptions")));
    EXPECT_EQ(CtlLeft(w.Rectangle("CKRectDiff")), CtlLeft(w.Rectangle("CKRectKey")));
    EXPECT_EQ(CtlTop(w.Rectangle("CKRectSize")), CtlTop(w.Rectangle("CKRectDiff")));
    EXPECT_EQ(w.Rectangle("CKRectSize")->height(), 220);
    EXPECT_EQ(w.Rectangle("CKRectOptions")->height(), 100);
}

TEST_F(CreateTabTest, StoredSettingsOutsideTheOfferSelectDefaults) {
    struct Case {
        int rows, cols, difficulty;
        bool keyboard;
        int circle, rowsAfter, colsAfter, diffAfter;
    };
    // 10 x 16 and 14 x 20 are offered and kept. 11 x 13 (odd) and 8 x 16 (eight more columns than
    // rows) are not, and fall back to 8 x 8. A difficulty of -1 or 9 becomes 0, while 4 is kept.
    const Case cases[] = {
        {10, 16, 3, true, 7, 10, 16, 3},
        {11, 13, 1, false, 0, 8, 8, 1},   // left by manual input
        {8, 16, 4, false, 0, 8, 8, 4},
        {14, 20, -1, true, 15, 14, 20, 0},  // damaged difficulty: Easy
        {8, 8, 9, false, 0, 8, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.cols) + " d" +
                     std::to_string(c.difficulty));
        // A fresh window per case, so each start-up reads the preferences anew.
        MainWindow::DestroyInstance();
        Preferences.nRows = c.rows;
        Preferences.nCols = c.cols;
        Preferences.Difficulty = c.difficulty;
        Preferences.KeyboardMode = c.keyboard;
        // Timer, zeros and entry mode all follow c.keyboard, so both states of each control get
        // checked across the cases.
        Preferences.UseTimer = c.keyboard;
        Preferences.ZerosAllowed = !c.keyboard;
        MainWindow& w = wndMain();
        // Reading the preferences at start-up gave defaults; lay out again with ours.
        Preferences.nRows = c.rows;
        Preferences.nCols = c.cols;
        Preferences.Difficulty = c.difficulty;
        Preferences.KeyboardMode = c.keyboard;
        Preferences.UseTimer = c.keyboard;
        Preferences.ZerosAllowed = !c.keyboard;
        w.UpdateCreateNew();
        EXPECT_TRUE(w.RadioButton("CKrbSize", c.circle)->isChecked());
        EXPECT_EQ(Preferences.nRows, c.rowsAfter);
        EXPECT_EQ(Preferences.nCols, c.colsAfter);
        EXPECT_TRUE(w.RadioButton("CKrbDiff", c.diffAfter)->isChecked());
        EXPECT_EQ(Preferences.Difficulty, c.diffAfter);
        EXPECT_TRUE(w.RadioButton("CKrbKeyMouse", c.keyboard ? 0 : 1)->isChecked());
        EXPECT_EQ(w.CheckBox("CKcbTimer")->isChecked(), c.keyboard);
        EXPECT_EQ(w.CheckBox("CKcbZeros")->isChecked(), !c.keyboard);
        // A second run changes nothing.
        w.UpdateCreateNew();
        EXPECT_EQ(Preferences.nRows, c.rowsAfter);
        EXPECT_EQ(Preferences.Difficulty, c.diffAfter);
    }
}

TEST_F(CreateTabTest, SettingControlsWriteTheirSettingsAndNothingElse) {
    MainWindow& w = wndMain();
    const struct {
        int index, rows, cols;
    } circles[] = {{0, 8, 8}, {3, 8, 14}, {4, 10, 10}, {7, 10, 16}, {11, 12, 18}, {12, 14, 14}, {15, 14, 20}};
    for (const auto& c : circles) {
        const int difficulty = Preferences.Difficulty;
        const bool keyboard = Preferences.KeyboardMode;
        w.RadioButton("CKrbSize", c.index)->click();
        EXPECT_EQ(Preferences.nRows, c.rows) << c.index;
        EXPECT_EQ(Preferences.nCols, c.cols) << c.index;
        EXPECT_EQ(Preferences.Difficulty, difficulty);
        EXPECT_EQ(Preferences.KeyboardMode, keyboard);
    }
    // Clicked from 4 down to 0, so every click changes the stored difficulty whatever value it
    // started with.
    for (int d = 4; d >= 0; --d) {
        w.RadioButton("CKrbDiff", d)->click();
        EXPECT_EQ(Preferences.Difficulty, d);
    }
    w.RadioButton("CKrbKeyMouse", 0)->click();
    EXPECT_TRUE(Preferences.KeyboardMode);
    w.RadioButton("CKrbKeyMouse", 1)->click();
    EXPECT_FALSE(Preferences.KeyboardMode);
    const bool timer = Preferences.UseTimer;
    w.CheckBox("CKcbTimer")->click();
    EXPECT_EQ(Preferences.UseTimer, !timer);
    const bool zeros = Preferences.ZerosAllowed;
    w.CheckBox("CKcbZeros")->click();
    EXPECT_EQ(Preferences.ZerosAllowed, !zeros);
}

// The entry mode is one setting for the Create tab and the current puzzle's
// entries: choosing it on the Create tab must carry the entries across, or
// they would show (and be saved) in the wrong form.
TEST_F(CreateTabTest, EntryModeChosenOnTheCreateTabCarriesTheCurrentEntries) {
    MainWindow& w = OpenWithOldPuzzle();
    ASSERT_FALSE(Preferences.KeyboardMode);
    // Pencil marks 3 and 5 on square (1, 2); square (1, 1) already holds the entry 1.
    Puzzle.Small[1][2][3] = true;
    Puzzle.Small[1][2][5] = true;
    EnterCreateTab(w);

    w.RadioButton("CKrbKeyMouse", 0)->click();
    EXPECT_TRUE(Preferences.KeyboardMode);
    EXPECT_EQ(Puzzle.NumStr[1][1], "1");
    // In keyboard form the entry becomes the text "1", and the pencil marks become their digits in
    // ascending order, "35".
    EXPECT_EQ(Puzzle.NumStr[1][2], "35");
    EXPECT_TRUE(w.RadioButton("SKrbKeyMouse", 0)->isChecked());

    // The mouse-form values are cleared before switching back, so restored values can only have
    // been rebuilt from the texts.
    Puzzle.Large[1][1] = -1;  // keyboard entry keeps its entries as texts
    Puzzle.Small[1][2] = {};
    w.RadioButton("CKrbKeyMouse", 1)->click();
    EXPECT_FALSE(Preferences.KeyboardMode);
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_TRUE(Puzzle.Small[1][2][3]);
    EXPECT_TRUE(Puzzle.Small[1][2][5]);
    EXPECT_TRUE(w.RadioButton("SKrbKeyMouse", 1)->isChecked());

    w.MainTabs().SetValue(0);
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_EQ(Puzzle.Large[1][1], 1);
}

TEST_F(CreateTabTest, CreateClosesAnOpenHelpWindowAndPutsTheWindowBack) {
    MainWindow& w = wndMain();
    w.PushButton("CKbnHelp")->click();
    ASSERT_TRUE(w.HintsShowing);
    ASSERT_EQ(wndHints::Instance().HintsTab().Value(), 3);
    // As if the docking had moved the window from a place of another height.
    w.OldHeight = w.Height() - 40;
    w.OldTop = w.Top();
    const int expectedHeight = w.OldHeight;
    int heightAtShow = -1;
    bool helpOpenAtShow = true;
    // The step runs once the create window is modal: it records the height and whether help is
    // open at that moment, then cancels. The handle lives until the test ends, across the click.
    const auto steps = WhileModal([&] {
        heightAtShow = w.Height();
        helpOpenAtShow = wndHints::IsOpen();
        wndCreate::Instance().bnCancel->click();
        return true;
    });
    w.PushButton("CKbnCreate")->click();
    EXPECT_FALSE(helpOpenAtShow);
    EXPECT_FALSE(w.HintsShowing);
    EXPECT_EQ(heightAtShow, expectedHeight);
}

TEST_F(CreateTabTest, CreateMakesAPlayableMediumPuzzle) {
    MainWindow& w = OpenWithOldPuzzle();
    EnterCreateTab(w);
    Preferences.nRows = 8;
    Preferences.nCols = 10;
    Preferences.Difficulty = 1;
    Preferences.UseTimer = true;
    Preferences.ZerosAllowed = true;
    Preferences.KeyboardMode = true;
    w.UpdateCreateNew();
    bool tabsHidden = false;
    // The visibility of the tabs is sampled while the modal create window waits.
    const auto steps = WhileModal([&] {
        tabsHidden = !w.MainTabs().isVisibleTo(&w);
        return true;
    });
    w.PushButton("CKbnCreate")->click();

    EXPECT_TRUE(tabsHidden) << "the tabs are hidden while the job runs";
    EXPECT_FALSE(w.CreateCanceled);
    EXPECT_TRUE(FreshValidPuzzle(8, 10));
    EXPECT_EQ(Puzzle.Difficulty, 1);
    // With zeros allowed the new puzzle has ZeroIdx 0; the next test shows ZeroIdx 1 without them.
    EXPECT_EQ(Puzzle.ZeroIdx, 0);
    EXPECT_TRUE(Puzzle.UseTimer);
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_FALSE(Puzzle.TimerStopped);
    EXPECT_EQ(w.PuzzleTimer().Mode(), 2);
    EXPECT_FALSE(w.PushButton("SKbnMain", 3)->isEnabled()) << "no undo history";
    EXPECT_TRUE(w.RadioButton("SKrbKeyMouse", 0)->isChecked());
    EXPECT_TRUE(Preferences.KeyboardMode);
    // In keyboard mode, creation ends with a run selected.
    EXPECT_GE(w.SelectedRow, 0) << "the first run is selected";
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_TRUE(w.MainTabs().isVisibleTo(&w));
}

TEST_F(CreateTabTest, CreateWithoutTimerOrZerosInMouseMode) {
    MainWindow& w = OpenWithOldPuzzle();
    EnterCreateTab(w);
    Preferences.nRows = 8;
    Preferences.nCols = 8;
    Preferences.Difficulty = 2;
    Preferences.UseTimer = false;
    Preferences.ZerosAllowed = false;
    Preferences.KeyboardMode = false;
    w.UpdateCreateNew();
    w.PushButton("CKbnCreate")->click();
    ASSERT_FALSE(w.CreateCanceled);
    EXPECT_TRUE(FreshValidPuzzle(8, 8));
    EXPECT_EQ(Puzzle.Difficulty, 2);
    EXPECT_EQ(Puzzle.ZeroIdx, 1);
    EXPECT_FALSE(Puzzle.UseTimer);
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_EQ(w.PuzzleTimer().Mode(), 0);
    EXPECT_TRUE(w.RadioButton("SKrbKeyMouse", 1)->isChecked());
    EXPECT_FALSE(Preferences.KeyboardMode);
    EXPECT_EQ(w.MainTabs().Value(), 0);
}

TEST_F(CreateTabTest, CancelledCreateKeepsThePreviousPuzzle) {
    MainWindow& w = OpenWithOldPuzzle();
    EnterCreateTab(w);
    Preferences.nRows = 14;
    Preferences.nCols = 20;
    Preferences.Difficulty = 3;
    w.UpdateCreateNew();
    // Copies taken before the request, so the kept grid can be compared whole.
    const auto black = Puzzle.Black;
    const auto across = Puzzle.Across;
    const int saveIdx = w.SaveIdx;
    const int selectedRow = w.SelectedRow;
    const auto steps = PressCancelAtOnce();
    w.PushButton("CKbnCreate")->click();
    EXPECT_TRUE(w.CreateCanceled);
    EXPECT_EQ(Puzzle.nRows, 8);
    EXPECT_EQ(Puzzle.nCols, 8);
    EXPECT_EQ(Puzzle.Black, black);
    EXPECT_EQ(Puzzle.Across, across);
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_EQ(Puzzle.Difficulty, 2);
    EXPECT_TRUE(Puzzle.UseTimer);
    EXPECT_EQ(Puzzle.ZeroIdx, 1);
    // At least 500, because the clock may have counted while the create window was up.
    EXPECT_GE(Puzzle.TimeUsed, 500);
    EXPECT_EQ(w.SaveIdx, saveIdx);
    EXPECT_EQ(w.SelectedRow, selectedRow);
    EXPECT_TRUE(w.PushButton("SKbnMain", 3)->isEnabled());
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_TRUE(w.MainTabs().isVisibleTo(&w));
}

TEST_F(CreateTabTest, CancellingTheFirstPuzzleStaysOnTheCreateTab) {
    MainWindow& w = wndMain();
    // Fewer than 7 rows means there is no puzzle yet.
    ASSERT_LT(Puzzle.nRows, 7);
    const auto steps = PressCancelAtOnce();
    w.PushButton("CKbnCreate")->click();
    EXPECT_TRUE(w.CreateCanceled);
    EXPECT_LT(Puzzle.nRows, 7);
    EXPECT_EQ(w.MainTabs().Value(), 1);
    EXPECT_TRUE(w.MainTabs().isVisibleTo(&w));
    EXPECT_TRUE(user_.messages.empty()) << "no 'no puzzle' message";
}

TEST_F(CreateTabTest, CancelAfterTheLastHandOverKeepsTheOldPuzzleWhole) {
    MainWindow& w = OpenWithOldPuzzle();
    EnterCreateTab(w);
    Preferences.nRows = 8;
    Preferences.nCols = 10;
    Preferences.Difficulty = 1;
    w.UpdateCreateNew();
    // The real generator; Cancel comes after its last step, in the pause.
    bool pressedWhileOpen = false;
    // Wraps the real generator. After its Run has finished on the worker, Cancel is pressed on the
    // interface thread; the blocking call returns only after the click.
    wndCreate::SetWorkFactory([&](const wndCreate& win) -> std::unique_ptr<CreationWork> {
        struct Watched : CreationWork {
            std::unique_ptr<CreationWork> inner;
            bool* pressed = nullptr;
            void Run(const std::atomic<bool>& c, CreationProgress& p) override {
                inner->Run(c, p);
                PressCancelOnInterfaceThread(pressed);
            }
            void Commit() override { inner->Commit(); }
            std::string Failure() const override { return inner->Failure(); }
        };
        auto x = std::make_unique<Watched>();
        x->inner = wndCreate::GeneratorWork(win);
        x->pressed = &pressedWhileOpen;
        return x;
    });
    w.PushButton("CKbnCreate")->click();
    // Checks that the window was still showing when Cancel was pressed, that is, after the
    // generator finished but before its result was taken over.
    ASSERT_TRUE(pressedWhileOpen);
    EXPECT_TRUE(w.CreateCanceled);
    // 8 columns here, where 10 were requested, shows the generated puzzle was not taken over.
    EXPECT_EQ(Puzzle.nCols, 8) << "the old puzzle stays";
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_GE(Puzzle.TimeUsed, 500);
    EXPECT_TRUE(w.PushButton("SKbnMain", 3)->isEnabled()) << "its undo history stays";
}

TEST_F(CreateTabTest, ProgressBarEndsFullForASinglePuzzle) {
    MainWindow& w = OpenWithOldPuzzle();
    EnterCreateTab(w);
    Preferences.nRows = 8;
    Preferences.nCols = 8;
    Preferences.Difficulty = 2;  // span 4: maximum 400
    w.UpdateCreateNew();
    int maximum = -1, value = -1;
    wndCreate::SetWorkFactory([&](const wndCreate& win) -> std::unique_ptr<CreationWork> {
        struct Watched : CreationWork {
            std::unique_ptr<CreationWork> inner;
            int *maximum, *value;
            CreationProgress* progress = nullptr;
            // The progress object is remembered in Run, so Commit can read its final maximum and
            // value after the work has finished.
            void Run(const std::atomic<bool>& c, CreationProgress& p) override {
                progress = &p;
                inner->Run(c, p);
            }
            void Commit() override {
                *maximum = progress->maximum;
                *value = progress->value;
                inner->Commit();
            }
        };
        auto x = std::make_unique<Watched>();
        x->inner = wndCreate::GeneratorWork(win);
        x->maximum = &maximum;
        x->value = &value;
        return x;
    });
    w.PushButton("CKbnCreate")->click();
    ASSERT_FALSE(w.CreateCanceled);
    EXPECT_EQ(maximum, 400);
    EXPECT_EQ(value, 400);
}

// ------------------------------------------------------------ "New puzzle" on the Solve tab

TEST_F(CreateTabTest, NewPuzzleFromTheSolveTabMakesOneOfTheSameKind) {
    MainWindow& w = OpenWithOldPuzzle();
    // Changed from the 1 that MakeOldPuzzle gave, so the expected ZeroIdx of 0 below differs from
    // that starting value.
    Puzzle.ZeroIdx = 0;
    // SKbnMain 6 is "New puzzle"; the queued user answers its question with O.K.
    w.PushButton("SKbnMain", 6)->click();
    ASSERT_FALSE(w.CreateCanceled);
    ASSERT_FALSE(user_.messages.empty()) << "the question was asked";
    EXPECT_TRUE(FreshValidPuzzle(8, 8));
    EXPECT_EQ(Puzzle.Difficulty, 2);
    EXPECT_EQ(Puzzle.ZeroIdx, 0);
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_FALSE(w.PushButton("SKbnMain", 3)->isEnabled());
    EXPECT_EQ(w.MainTabs().Value(), 0);
    EXPECT_FALSE(wndCreate::IsOpen());
}

TEST_F(CreateTabTest, CancelledNewPuzzleKeepsTheOldOne) {
    MainWindow& w = OpenWithOldPuzzle();
    const auto across = Puzzle.Across;
    const auto steps = PressCancelAtOnce();
    w.PushButton("SKbnMain", 6)->click();
    EXPECT_TRUE(w.CreateCanceled);
    EXPECT_EQ(Puzzle.Across, across);
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_GE(Puzzle.TimeUsed, 500);
    EXPECT_TRUE(w.PushButton("SKbnMain", 3)->isEnabled());
    EXPECT_EQ(w.MainTabs().Value(), 0);

    // The next request runs normally although the last one was cancelled.
    w.PushButton("SKbnMain", 6)->click();
    EXPECT_FALSE(w.CreateCanceled);
    EXPECT_TRUE(FreshValidPuzzle(8, 8));
}

}  // namespace

namespace {

using namespace createtest;

// From the Create tab, every offered size at every difficulty, with and
// without zeros, gives a puzzle ready to play.
class EverySizeAndDifficulty : public CreateTabTest {};

TEST_F(EverySizeAndDifficulty, CreateGivesAValidPuzzle) {
    MainWindow& w = wndMain();
    // A fixed seed makes the 80 creations (5 difficulties x 16 sizes) repeat the same way on each
    // run.
    Preferences.RndNum.Seed(20261214);
    for (int d = 0; d <= 4; ++d) {
        for (int i = 0; i < 16; ++i) {
            const int rows = 8 + 2 * (i / 4);
            const int cols = rows + 2 * (i % 4);
            // Zeros alternate with (i + d) % 2, so each size is made both with and without them
            // across neighbouring difficulties.
            const bool zeros = (i + d) % 2 == 1;
            SCOPED_TRACE("difficulty " + std::to_string(d) + ", " + std::to_string(rows) + " x " +
                         std::to_string(cols) + (zeros ? ", zeros" : ""));
            // A finished creation moves to the Solve tab, so the Create tab is entered again
            // before each request.
            if (w.MainTabs().Value() != 1) w.MainTabs().SetValue(1);
            w.RadioButton("CKrbSize", i)->click();
            w.RadioButton("CKrbDiff", d)->click();
            if (w.CheckBox("CKcbZeros")->isChecked() != zeros) w.CheckBox("CKcbZeros")->click();
            // Cleared so that the count checked below covers this request only.
            user_.messages.clear();
            w.PushButton("CKbnCreate")->click();
            // At difficulty 4 the puzzle comes from the stored killer puzzles of the size class.
            // The zeros argument of 0 or 1 mirrors the ZeroIdx the new puzzle would get. An empty
            // result means creation must be cancelled with exactly one message.
            if (d == 4 && Puzzle.KillerPuzz(KakuroCreate::KillerSizeClass(rows, cols), zeros ? 0 : 1, 1).empty()) {
                // No stored puzzles of this size: said so, and nothing changes.
                EXPECT_TRUE(w.CreateCanceled);
                EXPECT_EQ(user_.messages.size(), 1u);
                continue;
            }
            // On a failed creation the first message, if any, is printed as the reason.
            ASSERT_FALSE(w.CreateCanceled) << (user_.messages.empty() ? "" : user_.messages.front());
            EXPECT_TRUE(FreshValidPuzzle(rows, cols));
            EXPECT_EQ(Puzzle.Difficulty, d);
            EXPECT_EQ(Puzzle.ZeroIdx, zeros ? 0 : 1);
            EXPECT_EQ(w.MainTabs().Value(), 0);
        }
    }
}

}  // namespace
