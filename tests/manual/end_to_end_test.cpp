// A published puzzle typed in on the real main window, from a white grid to
// "Solve Kakuro", with clicks and keys only, and then played to the end on
// the Solve tab. With CORVANE_MANUAL_SHOTS set to a folder, the steps are
// saved there as pictures at the three window sizes.
#include <QImage>
#include <cstdlib>

#include "manual/ManualRules.h"
#include "manual_fixture.h"

namespace {

using namespace manualtest;

class EndToEnd : public ManualTabTest {
protected:
    void Shot(const std::string& name) {
        const char* dir = std::getenv("CORVANE_MANUAL_SHOTS");
        if (!dir) return;
        PlaceControls();
        w().grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
    }

    // The published puzzle's black squares, clicked on a white grid with
    // two-way symmetry: each click also blackens the opposite square.
    void ClickTheBlackSquares() {
        for (auto [r, c] : {std::pair{1, 1}, {1, 5}, {1, 6}, {1, 7}, {2, 1}, {3, 1}, {3, 4}, {4, 3}, {4, 4}})
            Click(r, c);
    }

    // Types every total the solution implies, in the order the tab leads
    // through them, moving on with Tab where a total waits for a second digit.
    void TypeTheTotals() {
        const Grid solution = PuzzleGrid(kLogicSolution, 8, 8);
        for (int guard = 0; guard < 40 && w().ManualSelCol >= 0; ++guard) {
            const int r = w().ManualSelRow, c = w().ManualSelCol;
            const bool across = w().ManualSelAcross;
            const int total = across ? solution.Across[r][c] : solution.Down[r][c];
            Type(std::to_string(total));
            const bool stayed = w().ManualSelCol == c && w().ManualSelRow == r && w().ManualSelAcross == across;
            if (stayed) Tab();
        }
    }
};

TEST_F(EndToEnd, PublishedPuzzleFromAWhiteGridToTheLastDigit) {
    Preferences.KeyboardMode = true;
    Enter();
    Press(1);  // "Reset (to white)"
    ASSERT_TRUE(w().RadioButton("MNrb", 0)->isChecked()) << "two-way symmetry by default";
    ClickTheBlackSquares();
    Shot("step1-1000");
    Press(2);  // "Check grid"
    ASSERT_EQ(user_.messages, std::vector<std::string>{"This grid is valid"});

    Press(0);  // "Go to Step 2"
    ASSERT_FALSE(w().ManualStep1);
    EXPECT_EQ(std::tuple(w().ManualSelRow, w().ManualSelCol, w().ManualSelAcross), std::tuple(0, 2, false));
    Type("3");
    Shot("step2-1000");
    Key(Qt::Key_1, "1");
    TypeTheTotals();
    EXPECT_EQ(w().ManualSelCol, -1);
    ASSERT_EQ(w().ManualState, 0) << "solved by logic alone";
    EXPECT_TRUE(w().PushButton("MNbn", 5)->isEnabled());
    Shot("verdict-1000");

    Press(5);  // "Solve Kakuro"
    ASSERT_EQ(w().MainTabs().Value(), 0);
    EXPECT_EQ(Puzzle.Difficulty, -1);
    EXPECT_EQ(std::tuple(Puzzle.nRows, Puzzle.nCols), std::tuple(8, 8));
    EXPECT_EQ(w().SelectedRow, 1) << "the first run is selected";
    Shot("solve-1000");
    int guard = 0;
    while (w().SelectedRow > 0 && guard++ < 100) {
        const int r = w().SelectedRow, c = w().SelectedCol;
        const std::string digit = std::to_string(Puzzle.Across[r][c]);
        if (!w().SKedKey_KeyDown(digit)) w().EditFieldCtl("SKedKey")->insert(QString::fromStdString(digit));
        if (w().SelectedRow < 0) break;
        w().SKedKey_KeyDown("\t");
    }
    EXPECT_TRUE(w().CheckMode) << "the full grid was checked";
    EXPECT_TRUE(Puzzle.TimerStopped) << "and found right";
    for (int r = 1; r < 8; ++r)
        for (int c = 1; c < 8; ++c)
            if (!Puzzle.Black[r][c]) {
                EXPECT_EQ(Puzzle.Large[r][c], kLogicSolution[(r - 1) * 7 + c - 1] - '0');
            }
}

// Pictures of step 1, step 2 and a verdict at the three window sizes.
TEST_F(EndToEnd, PicturesAtTheThreeWindowSizes) {
    if (!std::getenv("CORVANE_MANUAL_SHOTS")) GTEST_SKIP() << "CORVANE_MANUAL_SHOTS not set";
    const struct {
        int width, height, font;
    } sizes[] = {{1000, 700, 14}, {900, 650, 13}, {780, 580, 12}};
    for (const auto& s : sizes) {
        const std::string tag = std::to_string(s.width);
        UseWindowSize(s.width, s.height, s.font);
        Preferences.ManualZeros = false;
        Install(PuzzleGrid(kLogicSolution, 8, 8));
        Enter();
        Press(2);
        Shot("a-step1-" + tag);
        Press(0);
        Shot("b-verdict-" + tag);
        ClickAcross(5, 0);
        Type("1");
        Shot("c-step2-" + tag);
        Press(4);
        w().CheckBox("MNcbZeros")->click();
        Click(4, 4);
        Press(2);
        Shot("d-error-zeros-" + tag);
        w().CheckBox("MNcbZeros")->click();
        Click(4, 4);
    }
}

}  // namespace
