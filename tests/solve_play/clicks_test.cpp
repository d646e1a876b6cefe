// The grid's click controller in both entry modes, mouse digit entry in its
// ten sectors, and the first selection after a puzzle is shown.
#include <functional>

#include "play_fixture.h"

namespace {

using namespace playtest;

// Lists the digits marked in square (r,c) in ascending order, so marks 1, 2 and 9 read "129"
// whatever order they were set in.
std::string Marks(int r, int c) {
    std::string s;
    for (int d = 0; d <= 9; ++d)
        if (Puzzle.Small[r][c][d]) s += static_cast<char>('0' + d);
    return s;
}
// Clears every mark of the square before setting one per character. Each character indexes the
// mark array by ch - '0', so only digit characters are valid.
void SetMarks(int r, int c, const std::string& digits) {
    Puzzle.Small[r][c] = {};
    for (char ch : digits) Puzzle.Small[r][c][ch - '0'] = true;
}
// Reads the window's PossArr flags the way Marks reads a square, giving the digits still possible
// for the selected run in ascending order.
std::string PossDigits(const MainWindow& w) {
    std::string s;
    for (int d = 0; d <= 9; ++d)
        if (w.PossArr[d]) s += static_cast<char>('0' + d);
    return s;
}
// Writes each white square's Puzzle.Across value as its entry over rows and columns 1 to 6,
// skipping row 0 and column 0. Only (keepRow, keepCol) is left untouched, so a single click can
// complete the grid.
void FillAllBut(int keepRow, int keepCol) {
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 7; ++c)
            if (!Puzzle.Black[r][c] && !(r == keepRow && c == keepCol)) Puzzle.Large[r][c] = Puzzle.Across[r][c];
}

// Points inside a 40-pixel square that lie in each digit's sector.
struct SectorPoint {
    // The digit whose sector holds the point.
    int digit;
    // Pixel offsets inside the square. In digit order the points run clockwise round the edge,
    // starting on the left side at 1 and ending with 0 on the left side below it.
    int dx;
    int dy;
};
const SectorPoint kSectors[] = {{1, 2, 15}, {2, 6, 3},   {3, 18, 3},  {4, 34, 3}, {5, 38, 15},
                                {6, 38, 25}, {7, 34, 37}, {8, 22, 37}, {9, 6, 37}, {0, 2, 25}};

// One row of the click table: the puzzle mode, setup run before the click, the click itself, and a
// check that also receives the SaveIdx read before the click.
struct ClickCase {
    std::string name;
    // Chooses keyboard entry (a text box over the square) or mouse entry (digit sectors).
    bool keyboard;
    // Passed to UsePuzzle. The "zeros" cases use 0 and the "no zeros" cases use 1, as the sector
    // loop does for digit 0.
    int zeroIdx;
    std::function<void(PlayTest&)> arrange;
    // The clicked square and the offset inside it. On total squares, 30,5 lies in the upper right
    // (the across half) and 5,30 in the lower left (the down half).
    int row, col, dx, dy;
    // True for a contextual click, false for a plain one.
    bool contextual;
    std::function<void(PlayTest&, int savedBefore)> check;
};

class Clicks : public PlayTest {
protected:
    void Select(int row, int col, bool across) {
        if (across) {
            ClickAcrossTotal(row, col);
        } else {
            ClickDownTotal(row, col);
        }
    }
};

// Builds the fixed cases, then two cases per sector, plain and contextual.
std::vector<ClickCase> ClickCases() {
    std::vector<ClickCase> cases = {
        {"mouse: across half selects its total and lists its run", false, 1,
         [](PlayTest& t) { t.w().CheckMode = true; }, 1, 0, 30, 5, false,
         [](PlayTest& t, int saved) {
             MainWindow& w = t.w();
             // Selecting a total stores the total's own square and which half was hit.
             EXPECT_EQ(std::tuple(w.SelectedRow, w.SelectedCol, w.SelectedAcross), std::tuple(1, 0, true));
             EXPECT_EQ(w.HeaderA, "Across : 19 in 3");
             EXPECT_EQ(w.HeaderD, "");
             EXPECT_EQ(Puzzle.PossStrsD[0], "");
             // For 19 in 3 the sets are 2,8,9, 3,7,9, 4,6,9, 4,7,8 and 5,6,8. Entry 0 holds the
             // lowest one, while PossArr flags their union 2 to 9. 1 is never possible, since
             // 1+8+9 only reaches 18.
             EXPECT_EQ(Puzzle.PossStrsA[0], "2,8,9");
             EXPECT_EQ(PossDigits(w), "23456789");
             // Selecting a total ends check mode.
             EXPECT_FALSE(w.CheckMode);
             EXPECT_EQ(w.SaveIdx, saved);  // selecting takes no snapshot
         }},
        {"mouse: down half selects the down total; entered digits narrow the sets", false, 1,
         [](PlayTest&) { Puzzle.Large[5][4] = 5; }, 4, 4, 5, 30, false,
         [](PlayTest& t, int) {
             MainWindow& w = t.w();
             EXPECT_EQ(std::tuple(w.SelectedRow, w.SelectedCol, w.SelectedAcross), std::tuple(4, 4, false));
             EXPECT_EQ(w.HeaderD, "Down : 8 in 2");
             EXPECT_EQ(w.HeaderA, "");
             // LArray flags digits already entered in the selected run; (5,4) lies in the down run
             // of (4,4).
             EXPECT_TRUE(w.LArray[5]);
             EXPECT_EQ(PossDigits(w), "35");  // of 1,7 2,6 3,5 only 3,5 holds the 5
         }},
        {"mouse: the other half of the selected square selects its other total", false, 1,
         [](PlayTest& t) { t.ClickAcrossTotal(4, 4); }, 4, 4, 5, 30, false,
         [](PlayTest& t, int) {
             // The click on the down half switches the selection to the down total of the same
             // square.
             EXPECT_EQ(std::tuple(t.w().SelectedRow, t.w().SelectedAcross), std::tuple(4, false));
             EXPECT_EQ(t.w().HeaderD, "Down : 8 in 2");
             // Switching halves applies nothing to the run.
             EXPECT_EQ(Marks(5, 4), "");
         }},
        {"mouse: a second click applies the total and ends the selection", false, 1,
         [](PlayTest& t) {
             // The run of (2,4) covers (2,5) and (2,6), total 3 in 2, whose only set is 1,2. On
             // the second click, an unmarked square gets 1 and 2, and the marks 1,2,9 lose the 9.
             SetMarks(2, 6, "129");
             t.ClickAcrossTotal(2, 4);
         },
         2, 4, 30, 5, false,
         [](PlayTest& t, int saved) {
             EXPECT_EQ(Marks(2, 5), "12");
             EXPECT_EQ(Marks(2, 6), "12");
             EXPECT_EQ(t.w().SelectedRow, -1);
             EXPECT_EQ(t.w().SaveIdx, saved + 1);
         }},
        {"mouse: across half without an across total does nothing", false, 1,
         [](PlayTest& t) {
             t.ClickAcrossTotal(1, 0);
             t.w().CheckMode = true;
         },
         0, 1, 30, 5, false,
         [](PlayTest& t, int saved) {
             // A half with no total keeps the earlier selection and takes no snapshot, but still
             // ends check mode.
             EXPECT_EQ(std::tuple(t.w().SelectedRow, t.w().SelectedCol), std::tuple(1, 0));
             EXPECT_FALSE(t.w().CheckMode);
             EXPECT_EQ(t.w().SaveIdx, saved);
         }},
        {"mouse: down half without a down total does nothing", false, 1, [](PlayTest&) {}, 2, 0, 5, 30,
         false,
         [](PlayTest& t, int saved) {
             // With nothing selected, a click on a missing total selects nothing.
             EXPECT_EQ(t.w().SelectedRow, -1);
             EXPECT_EQ(t.w().SaveIdx, saved);
         }},
        {"mouse: a plain click on a filled square clears its entry only", false, 1,
         [](PlayTest& t) {
             Puzzle.Large[1][1] = 4;
             SetMarks(1, 1, "47");
             Puzzle.NumStr[1][1] = "4";
             t.ClickAcrossTotal(1, 0);
         },
         1, 1, 20, 20, false,
         [](PlayTest& t, int saved) {
             // A plain click at 20,20 on a filled square removes the entry but keeps its marks and
             // text. It also ends the selection and takes one snapshot.
             EXPECT_EQ(Puzzle.Large[1][1], -1);
             EXPECT_EQ(Marks(1, 1), "47");
             EXPECT_EQ(Puzzle.NumStr[1][1], "4");
             EXPECT_EQ(t.w().SelectedRow, -1);
             EXPECT_EQ(t.w().SaveIdx, saved + 1);
         }},
        {"mouse: a digit ends the selected total and keeps the marks", false, 1,
         [](PlayTest& t) {
             SetMarks(2, 2, "27");
             t.ClickDownTotal(0, 2);
         },
         2, 2, 34, 37, false,
         [](PlayTest& t, int saved) {
             // Offset 34,37 is the sector of 7.
             EXPECT_EQ(Puzzle.Large[2][2], 7);
             EXPECT_EQ(Marks(2, 2), "27");
             EXPECT_EQ(t.w().SelectedRow, -1);
             EXPECT_EQ(t.w().SaveIdx, saved + 1);
         }},
        {"mouse: a contextual click toggles a mark, keeps the entry and the selection", false, 1,
         [](PlayTest& t) {
             Puzzle.Large[2][2] = 7;
             SetMarks(2, 2, "4");
             t.ClickDownTotal(0, 2);
         },
         2, 2, 34, 3, true,
         [](PlayTest& t, int saved) {
             // Offset 34,3 is the sector of 4, so the contextual click toggles the existing mark 4
             // off.
             EXPECT_EQ(Marks(2, 2), "");
             EXPECT_EQ(Puzzle.Large[2][2], 7);
             // The down total at (0,2) stays selected.
             EXPECT_EQ(t.w().SelectedRow, 0);
             EXPECT_EQ(t.w().SaveIdx, saved + 1);
         }},
        {"mouse, no zeros: the x sector clears the marks on a plain click", false, 1,
         [](PlayTest&) { SetMarks(3, 5, "159"); }, 3, 5, 2, 25, false,
         [](PlayTest&, int) {
             // Offset 2,25 is the 0 sector. Without zeros it clears the marks and enters nothing.
             EXPECT_EQ(Marks(3, 5), "");
             EXPECT_EQ(Puzzle.Large[3][5], -1);
         }},
        {"mouse, no zeros: the x sector clears the marks on a contextual click", false, 1,
         [](PlayTest&) { SetMarks(3, 5, "159"); }, 3, 5, 2, 25, true,
         [](PlayTest&, int) { EXPECT_EQ(Marks(3, 5), ""); }},
        {"mouse, zeros: the centre circle clears the marks, even over an entry", false, 0,
         [](PlayTest&) {
             // With zeros in use, 18,22 falls in the centre circle, which clears marks but leaves
             // the entry.
             Puzzle.Large[3][5] = 5;
             SetMarks(3, 5, "05");
         },
         3, 5, 18, 22, true,
         [](PlayTest&, int) {
             EXPECT_EQ(Marks(3, 5), "");
             EXPECT_EQ(Puzzle.Large[3][5], 5);
         }},
        {"mouse, zeros: the 0 sector outside the circle enters 0", false, 0, [](PlayTest&) {}, 3, 5, 2, 25,
         false, [](PlayTest&, int) { EXPECT_EQ(Puzzle.Large[3][5], 0); }},
        {"mouse: the last empty square fills the grid and turns check mode on", false, 1,
         [](PlayTest& t) {
             // Offset 2,15 is the sector of 1, which fills (6,6), the last empty square.
             FillAllBut(6, 6);
             t.ClickAcrossTotal(6, 3);
         },
         6, 6, 2, 15, false,
         [](PlayTest& t, int) {
             EXPECT_EQ(Puzzle.Large[6][6], 1);
             EXPECT_TRUE(t.w().CheckMode);
             EXPECT_EQ(t.w().SelectedRow, -1);
             EXPECT_TRUE(Puzzle.TimerStopped);  // and every digit is right
         }},
        {"mouse: a contextual click on a total clears its run; the selection stays", false, 1,
         [](PlayTest& t) {
             // Fills the across run of (2,0) with the Across values and gives each square a mark
             // and text. (3,1) sits in a different run and must survive.
             for (int c = 1; c <= 3; ++c) {
                 Puzzle.Large[2][c] = Puzzle.Across[2][c];
                 SetMarks(2, c, "9");
                 Puzzle.NumStr[2][c] = "x";
             }
             Puzzle.Large[3][1] = 1;
             t.ClickAcrossTotal(2, 0);
         },
         2, 0, 30, 5, true,
         [](PlayTest& t, int saved) {
             for (int c = 1; c <= 3; ++c) {
                 EXPECT_EQ(Puzzle.Large[2][c], -1);
                 EXPECT_EQ(Marks(2, c), "");
                 EXPECT_EQ(Puzzle.NumStr[2][c], "");
             }
             EXPECT_EQ(Puzzle.Large[3][1], 1);  // another run
             // The contextual click clears the run yet keeps the total selected.
             EXPECT_EQ(std::tuple(t.w().SelectedRow, t.w().SelectedCol), std::tuple(2, 0));
             EXPECT_EQ(t.w().HeaderA, "Across : 16 in 3");
             EXPECT_EQ(PossDigits(t.w()), "178");  // the lists still show the entries of 8, 7 and 1
             EXPECT_EQ(t.w().SaveIdx, saved + 1);
         }},
        {"mouse: a contextual click on the corner clears nothing", false, 1, [](PlayTest&) {}, 0, 0, 30, 5,
         true,
         [](PlayTest& t, int saved) {
             // The corner square has no totals, so nothing changes and no snapshot is taken.
             EXPECT_EQ(t.w().SaveIdx, saved);
             EXPECT_EQ(t.w().SelectedRow, -1);
         }},
        {"keyboard: a contextual click on a total clears its run and the selection", true, 1,
         [](PlayTest& t) {
             // The plain click at (1,1) first shows the box. The contextual click on the down half
             // of (4,4) must then clear (5,4) and (6,4) and hide it.
             Puzzle.NumStr[5][4] = "5";
             Puzzle.Large[5][4] = 5;
             Puzzle.NumStr[6][4] = "123";
             t.Click(1, 1, 20, 3);
         },
         4, 4, 5, 30, true,
         [](PlayTest& t, int) {
             EXPECT_EQ(Puzzle.NumStr[5][4], "");
             EXPECT_EQ(Puzzle.Large[5][4], -1);
             EXPECT_EQ(Puzzle.NumStr[6][4], "");
             EXPECT_EQ(t.w().SelectedRow, -1);
             EXPECT_FALSE(t.BoxShown());
         }},
        {"keyboard: a click on a white square puts the box over it with both lists", true, 1,
         [](PlayTest& t) {
             Puzzle.NumStr[2][6] = "2";
             Puzzle.Large[2][6] = 2;
             t.w().CheckMode = true;
         },
         2, 5, 20, 3, false,
         [](PlayTest& t, int) {
             MainWindow& w = t.w();
             EXPECT_EQ(std::tuple(w.SelectedRow, w.SelectedCol), std::tuple(2, 5));
             EXPECT_TRUE(t.BoxShown());
             EXPECT_EQ(t.Box()->Text(), "");
             // The box is kCell - 6 wide and sits 3 pixels in from the square's left edge. Its top
             // centres it vertically: grid top + 2*kCell + (kCell - EdHeight[0]) / 2. For empty
             // text it uses EdHeight[0] and NumFont[1]; the two-digit text of the next case uses
             // index 2 of both.
             EXPECT_EQ(t.Box()->width(), kCell - 6);
             EXPECT_EQ(t.Box()->height(), w.EdHeight[0]);
             EXPECT_EQ(CtlTextSize(t.Box()), w.NumFont[1]);
             CanvasControl* grid = w.Canvas("SKCanvas");
             EXPECT_EQ(CtlLeft(t.Box()), CtlLeft(grid) + 5 * kCell + 3);
             EXPECT_EQ(CtlTop(t.Box()), CtlTop(grid) + 2 * kCell + (kCell - w.EdHeight[0]) / 2);
             // Square (2,5) heads the across run 3 in 2 and lies in a down run of 24 in 5; both
             // headers are filled.
             EXPECT_EQ(w.HeaderA, "Across : 3 in 2");
             EXPECT_EQ(w.HeaderD, "Down : 24 in 5");
             EXPECT_TRUE(Puzzle.UsePossStrsA[0]);  // 1,2 holds the entered 2
             EXPECT_FALSE(w.CheckMode);
         }},
        {"keyboard: the box takes the square's text and its size", true, 1,
         [](PlayTest&) { Puzzle.NumStr[4][2] = "57"; }, 4, 2, 10, 10, false,
         [](PlayTest& t, int) {
             EXPECT_EQ(t.Box()->Text(), "57");
             EXPECT_EQ(CtlTextSize(t.Box()), t.w().NumFont[2]);
             EXPECT_EQ(t.Box()->height(), t.w().EdHeight[2]);
             EXPECT_EQ(Puzzle.NumStr[4][2], "57");  // the box's own write is ignored
             // The cursor is placed after the two characters.
             EXPECT_EQ(t.Box()->cursorPosition(), 2);
         }},
        // The box's length limit follows the puzzle from its first showing,
        // whatever an earlier puzzle left (a switch of entry mode shows it this way).
        {"keyboard, zeros: the box takes ten digits", true, 0,
         [](PlayTest& t) {
             t.Box()->SetLimitText(9);
             Puzzle.NumStr[4][2] = "1234567890";
         },
         4, 2, 10, 10, false,
         [](PlayTest& t, int) {
             // A limit of 9 left from the setup would not fit the ten-digit text.
             EXPECT_EQ(t.Box()->maxLength(), 10);
             EXPECT_EQ(t.Box()->Text(), "1234567890");
         }},
        {"keyboard, no zeros: the box takes nine digits", true, 1,
         [](PlayTest& t) { t.Box()->SetLimitText(10); }, 4, 2, 10, 10, false,
         [](PlayTest& t, int) { EXPECT_EQ(t.Box()->maxLength(), 9); }},
        {"keyboard: a click on a black square leaves the box where it was", true, 1,
         [](PlayTest& t) { t.Click(1, 2, 20, 3); }, 3, 3, 20, 20, false,
         [](PlayTest& t, int) {
             // A click on the black square (3,3) leaves the selection at (1,2) and the box shown.
             EXPECT_EQ(std::tuple(t.w().SelectedRow, t.w().SelectedCol), std::tuple(1, 2));
             EXPECT_TRUE(t.BoxShown());
         }},
        {"keyboard: a contextual click on a white square selects it", true, 1, [](PlayTest&) {}, 6, 5, 20, 20,
         true,
         [](PlayTest& t, int) { EXPECT_EQ(std::tuple(t.w().SelectedRow, t.w().SelectedCol), std::tuple(6, 5)); }},
    };
    // Every sector of a white square enters its digit on a plain click.
    for (const SectorPoint& p : kSectors) {
        // Digit 0 has its own sector only when zeros are in use; the x-sector cases show what it
        // does otherwise.
        const int zeroIdx = p.digit == 0 ? 0 : 1;
        // Square (4,5) starts empty. A plain click enters the digit, while a contextual one only
        // marks it.
        cases.push_back({"mouse: sector of digit " + std::to_string(p.digit), false, zeroIdx, [](PlayTest&) {}, 4,
                         5, p.dx, p.dy, false,
                         [d = p.digit](PlayTest&, int) { EXPECT_EQ(Puzzle.Large[4][5], d); }});
        cases.push_back({"mouse: contextual sector of digit " + std::to_string(p.digit), false, zeroIdx,
                         [](PlayTest&) {}, 4, 5, p.dx, p.dy, true, [d = p.digit](PlayTest&, int) {
                             EXPECT_EQ(Marks(4, 5), std::string(1, static_cast<char>('0' + d)));
                             EXPECT_EQ(Puzzle.Large[4][5], -1);
                         }});
    }
    return cases;
}

TEST_F(Clicks, ClickTable) {
    // Each case reloads the puzzle, so no case sees another's state.
    for (const ClickCase& tc : ClickCases()) {
        SCOPED_TRACE(tc.name);
        UsePuzzle(tc.keyboard, tc.zeroIdx);
        tc.arrange(*this);
        // Read after arrange, so clicks made while arranging do not count as snapshots.
        const int saved = w().SaveIdx;
        Click(tc.row, tc.col, tc.dx, tc.dy, tc.contextual);
        tc.check(*this, saved);
    }
}

TEST_F(Clicks, ThirdClickSelectsTheTotalAgain) {
    // The first click selects the total, and the second applies it and ends the selection.
    ClickAcrossTotal(2, 4);
    ClickAcrossTotal(2, 4);
    EXPECT_EQ(w().SelectedRow, -1);
    ClickAcrossTotal(2, 4);
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol), std::tuple(2, 4));
}

TEST_F(Clicks, CentreOfASquareWithoutZerosIsDigitOne) {
    // Without zeros the centre of a square belongs to digit 1.
    Click(1, 1, kCell / 2, kCell / 2);
    EXPECT_EQ(Puzzle.Large[1][1], 1);
}

TEST_F(Clicks, InitClickSelectsTheFirstRunOfRowOne) {
    UsePuzzle(/*keyboard=*/true);
    // In keyboard mode InitClick selects the first white square and shows the box there. In mouse
    // mode it selects the across total at (1,0).
    w().InitClick();
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol), std::tuple(1, 1));
    EXPECT_TRUE(BoxShown());

    UsePuzzle(/*keyboard=*/false);
    w().InitClick();
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol, w().SelectedAcross), std::tuple(1, 0, true));
    EXPECT_EQ(w().HeaderA, "Across : 19 in 3");

    // Row 1 all black: the corner is clicked and nothing is selected.
    for (bool keyboard : {false, true}) {
        UsePuzzle(keyboard);
        // With row 1 all black, no square in it can head a run.
        for (int c = 1; c < 7; ++c) Puzzle.Black[1][c] = true;
        w().InitClick();
        EXPECT_EQ(w().SelectedRow, -1);
    }
}

TEST_F(Clicks, InitClickTakesTheLeftmostRunStart) {
    // Row 1 gets a second run start further right; the leftmost one wins.
    UsePuzzle(/*keyboard=*/false);
    // Black squares at columns 1 and 5 each head a run to their right; InitClick picks column 1.
    Puzzle.Black[1][5] = true;
    Puzzle.Black[1][6] = false;
    Puzzle.Black[1][1] = true;
    w().InitClick();
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol), std::tuple(1, 1));
}

}  // namespace

namespace {

using namespace playtest;

TEST_F(PlayTest, PointsOffTheSquaresOnlyEndCheckMode) {
    for (bool keyboard : {false, true}) {
        UsePuzzle(keyboard);
        Puzzle.Large[1][1] = 4;
        // Right of the grid, below it, and above its top edge (a move or a
        // resume with nothing selected lands there).
        for (auto [x, y] : {std::pair{7 * kCell + 5, 60}, {60, 7 * kCell + 5}, {60, -kCell + 3}, {-3, 60}}) {
            w().CheckMode = true;
            const int saved = w().SaveIdx;
            w().ClickCanvas(x, y);
            EXPECT_FALSE(w().CheckMode);
            EXPECT_EQ(w().SelectedRow, -1);
            // No snapshot is taken, no selection is made and the entry at (1,1) stays as it was.
            EXPECT_EQ(w().SaveIdx, saved);
            EXPECT_EQ(Puzzle.Large[1][1], 4);
        }
    }
}

}  // namespace
