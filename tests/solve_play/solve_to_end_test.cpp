// A loaded puzzle solved to the end on the real layout, once with the
// keyboard and once with the mouse, with marks, candidates, a check and an
// undo on the way.
#include <QImage>
#include <QPixmap>
#include <cstdlib>

#include "play_fixture.h"
#include "solve/SectorGeometry.h"

namespace {

using namespace playtest;

class SolveToEnd : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        w().resize(1000, 700);
    }
    // The layout of the tab for the puzzle, as loading a file leaves it.
    void LayOut(bool keyboard) {
        UsePuzzle(keyboard);
        w().ResizeGrid();
        s_ = w().Canvas("SKCanvas")->width() / Puzzle.nCols;
        ASSERT_GT(s_, 10);
        w().InitClick();
    }
    // A point of square (r, c) in the sector of digit d.
    std::pair<int, int> SectorPoint(int r, int c, int d) {
        for (int y = 1; y < s_ - 1; ++y)
            for (int x = 1; x < s_ - 1; ++x) {
                const int px = c * s_ + x;
                const int py = r * s_ + y;
                if (SectorGeometry::DigitAt(px, py, r, c, s_) != d) continue;
                if (SectorGeometry::InsideCircle(x, y, s_, w().CircleRadius)) continue;
                return {px, py};
            }
        ADD_FAILURE() << "no point for digit " << d;
        return {0, 0};
    }
    void Shot(const char* name) {
        if (const char* dir = std::getenv("CORVANE_PLAY_SHOTS")) {
            w().grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
        }
    }
    int s_ = 0;
};

TEST_F(SolveToEnd, WithTheKeyboard) {
    LayOut(/*keyboard=*/true);
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol), std::tuple(1, 1));
    Type("47");  // two candidates first
    Shot("keyboard-candidates");
    Backspace();
    Backspace();
    int guard = 0;
    while (w().SelectedRow > 0 && guard++ < 100) {
        const int r = w().SelectedRow;
        const int c = w().SelectedCol;
        Type(std::to_string(Puzzle.Across[r][c]));
        if (w().SelectedRow < 0) break;  // the grid is full
        Key("\t");
    }
    EXPECT_TRUE(w().CheckMode);
    EXPECT_TRUE(Puzzle.TimerStopped);
    EXPECT_FALSE(w().PushButton("SKbnMain", 8)->isEnabled());
    Shot("keyboard-solved");
}

TEST_F(SolveToEnd, WithTheMouse) {
    LayOut(/*keyboard=*/false);
    // Candidates of the first total as pencil marks, then a check, an undo.
    ClickAt(s_ * 0 + s_ - 3, s_ * 1 + 3);  // across total of (1,0): already selected, so applied
    EXPECT_TRUE(Puzzle.Small[1][1][9]);
    auto [x, y] = SectorPoint(1, 1, 5);
    ClickAt(x, y, /*contextual=*/true);
    EXPECT_FALSE(Puzzle.Small[1][1][5]);
    w().SKbnMain_Action(3);
    EXPECT_TRUE(Puzzle.Small[1][1][5]);
    Shot("mouse-marks");

    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 7; ++c) {
            if (Puzzle.Black[r][c]) continue;
            auto [px, py] = SectorPoint(r, c, Puzzle.Across[r][c]);
            ClickAt(px, py);
            EXPECT_EQ(Puzzle.Large[r][c], Puzzle.Across[r][c]) << r << "," << c;
        }
    EXPECT_TRUE(w().CheckMode);
    EXPECT_TRUE(Puzzle.TimerStopped);
    Shot("mouse-solved");
}

}  // namespace
