// Keyboard entry: the key filter and the box's moves, typing and deleting,
// what reaches the box other than keys, and the entry-mode switch.
#include "help/HintsWindow.h"
#include "play_fixture.h"

namespace {

using namespace playtest;

// Runs each test on the fixture puzzle in keyboard entry, reloaded over the mouse-entry puzzle
// that the base fixture's SetUp leaves.
class Keyboard : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        UsePuzzle(/*keyboard=*/true);
    }
    // Gives the selection as a (row, column) pair so that a test can compare it with a single
    // EXPECT_EQ.
    std::pair<int, int> Selection() { return {w().SelectedRow, w().SelectedCol}; }
    // Selects a square with a left click 20 pixels right of and 3 pixels below its top-left
    // corner.
    void SelectSquare(int r, int c) { Click(r, c, 20, 3); }
};

// Each case selects a square with a given text and caret, sends one key, and checks two things:
// whether the handler took the key (true) or left it to the box (false), and where the selection
// went. The fixture grid has no entries, so every white square counts as empty and a move goes to
// the next white square. For example, tab from (1,3) passes the black (1,4) and the totals at
// (1,5) and (1,6), then lands on (2,1).
TEST_F(Keyboard, KeyTableThroughTheBox) {
    struct Case {
        std::string name;
        std::pair<int, int> from;
        std::string text;  // the square's text before the key
        int caret;
        std::string key;
        bool taken;
        std::pair<int, int> to;
    };
    const std::vector<Case> cases = {
        {"tab moves in reading order", {1, 3}, "", 0, "\t", true, {2, 1}},
        {"up moves up the column", {3, 5}, "", 0, "\x1e", true, {2, 5}},
        {"down jumps over black squares", {2, 1}, "", 0, "\x1f", true, {3, 1}},
        {"up from the top square keeps it", {1, 2}, "", 0, "\x1e", true, {1, 2}},
        {"down reaches the last row", {5, 5}, "", 0, "\x1f", true, {6, 5}},
        {"right reaches the last column", {6, 5}, "", 0, "\x1d", true, {6, 6}},
        {"up reaches the first row", {2, 2}, "", 0, "\x1e", true, {1, 2}},
        {"left reaches the first column", {2, 2}, "", 0, "\x1c", true, {2, 1}},
        {"left at the start of the text moves", {2, 5}, "12", 0, "\x1c", true, {2, 3}},
        {"left inside the text moves the caret", {2, 5}, "12", 1, "\x1c", false, {2, 5}},
        {"right at the end of the text moves", {2, 3}, "12", 2, "\x1d", true, {2, 5}},
        {"right inside the text moves the caret", {2, 3}, "12", 1, "\x1d", false, {2, 3}},
        {"a digit is typed", {2, 3}, "", 0, "4", false, {2, 3}},
        {"backspace is the box's", {2, 3}, "4", 1, "\b", false, {2, 3}},
        {"delete is the box's", {2, 3}, "4", 0, "\x7f", false, {2, 3}},
        {"0 without zeros is swallowed", {2, 3}, "", 0, "0", true, {2, 3}},
        {"a letter is swallowed", {2, 3}, "", 0, "q", true, {2, 3}},
        {"return is swallowed", {2, 3}, "", 0, "\r", true, {2, 3}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Reloads the puzzle for each case so that one case's text or move cannot carry into the
        // next.
        UsePuzzle(/*keyboard=*/true);
        Puzzle.NumStr[tc.from.first][tc.from.second] = tc.text;
        SelectSquare(tc.from.first, tc.from.second);
        // The caret is set after the click, because the click is what brings the square's text
        // into the box.
        Box()->setCursorPosition(tc.caret);
        EXPECT_EQ(Key(tc.key), tc.taken);
        EXPECT_EQ(Selection(), tc.to);
    }
}

// With zeroIdx 0 the puzzle allows zeros, so "0" is left to the box (false) instead of being
// swallowed as in the table above.
TEST_F(Keyboard, ZeroIsTypedInAPuzzleWithZeros) {
    UsePuzzle(/*keyboard=*/true, /*zeroIdx=*/0);
    SelectSquare(2, 3);
    EXPECT_FALSE(Key("0"));
}

// Fills every white square with its solution digit, which the fixture keeps in Across, then
// empties three of them. With two or more squares empty, a move only lands on empty ones.
TEST_F(Keyboard, MovesSkipFilledSquaresWhileTwoOrMoreAreEmpty) {
    // Empty: (1,3), (2,2) and (5,5); everything else holds its digit.
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 7; ++c)
            if (!Puzzle.Black[r][c]) {
                Puzzle.NumStr[r][c] = std::to_string(Puzzle.Across[r][c]);
                Puzzle.Large[r][c] = Puzzle.Across[r][c];  // as typing leaves it
            }
    for (auto [r, c] : {std::pair{1, 3}, {2, 2}, {5, 5}}) {
        Puzzle.NumStr[r][c].clear();
        Puzzle.Large[r][c] = -1;
    }
    SelectSquare(1, 3);
    EXPECT_TRUE(Key("\t"));
    EXPECT_EQ(Selection(), (std::pair{2, 2}));
    EXPECT_TRUE(Key("\t"));
    EXPECT_EQ(Selection(), (std::pair{5, 5}));
    EXPECT_TRUE(Key("\t"));  // wraps past the last row
    EXPECT_EQ(Selection(), (std::pair{1, 3}));
    EXPECT_TRUE(Key("\x1f"));  // nothing empty below: stays
    EXPECT_EQ(Selection(), (std::pair{1, 3}));

    // With one square empty every white square is visited in turn.
    Puzzle.NumStr[2][2] = "7";
    Puzzle.NumStr[5][5] = "6";
    Puzzle.Large[2][2] = 7;
    Puzzle.Large[5][5] = 6;
    // Filling (2,2) and (5,5) leaves only (1,3) empty, so filled squares qualify again. From
    // (6,6), the last white square, tab wraps to (1,1) and then goes on to (1,2).
    SelectSquare(6, 6);
    EXPECT_TRUE(Key("\t"));
    EXPECT_EQ(Selection(), (std::pair{1, 1}));
    EXPECT_TRUE(Key("\t"));
    EXPECT_EQ(Selection(), (std::pair{1, 2}));
}

// Tab from (2,3) lands on (2,5), past the black (2,4), and takes one snapshot. The up key from
// (2,5) finds only the black (1,5) and (0,5) above, so the selection stays and no snapshot is
// taken.
TEST_F(Keyboard, MoveTakesASnapshotOfWhatWasTyped) {
    SelectSquare(2, 3);
    const int before = w().SaveIdx;
    Type("1");
    EXPECT_EQ(w().SaveIdx, before);  // typing takes none
    Key("\t");
    EXPECT_EQ(w().SaveIdx, before + 1);
    Key("\x1e");  // a move that changes nothing takes none
    EXPECT_EQ(w().SaveIdx, before + 1);
}

// SelectedRow -1 means nothing is selected. Each move key is still taken (true), so it never
// reaches the box, and the selection stays at -1.
TEST_F(Keyboard, KeysWithNoSquareSelectedDoNothing) {
    w().SelectedRow = -1;
    for (const char* k : {"\t", "\x1e", "\x1f", "\x1c", "\x1d"}) {
        EXPECT_TRUE(Key(k));
        EXPECT_EQ(w().SelectedRow, -1);
    }
}

// The box's font and height follow the text's length through the fixture's tables: one digit uses
// NumFont[1] (29), two digits use NumFont[2] (28) and EdHeight[2] (22), and an empty box uses
// EdHeight[0] (20). A single digit is an entry in Large; two digits are candidates, so Large goes
// back to -1.
TEST_F(Keyboard, TypingAndDeleting) {
    SelectSquare(4, 5);
    Type("5");
    EXPECT_EQ(Puzzle.NumStr[4][5], "5");
    EXPECT_EQ(Puzzle.Large[4][5], 5);
    EXPECT_EQ(CtlTextSize(Box()), w().NumFont[1]);
    Type("7");
    EXPECT_EQ(Puzzle.NumStr[4][5], "57");
    EXPECT_EQ(Puzzle.Large[4][5], -1);
    EXPECT_EQ(CtlTextSize(Box()), w().NumFont[2]);
    EXPECT_EQ(Box()->height(), w().EdHeight[2]);
    CanvasControl* grid = w().Canvas("SKCanvas");
    // The box is centred in row 4: 4 * 40 = 160 pixels down the grid, plus (40 - 22) / 2 = 9.
    EXPECT_EQ(CtlTop(Box()), CtlTop(grid) + 4 * kCell + (kCell - w().EdHeight[2]) / 2);
    Backspace();
    EXPECT_EQ(Puzzle.NumStr[4][5], "5");
    EXPECT_EQ(Puzzle.Large[4][5], 5);
    Backspace();
    EXPECT_EQ(Puzzle.NumStr[4][5], "");
    EXPECT_EQ(Puzzle.Large[4][5], -1);
    EXPECT_EQ(Box()->height(), w().EdHeight[0]);
}

// Text inserted straight into the box, bypassing the key handler, is judged as a whole. An
// insertion whose resulting text is not allowed is refused, and the square keeps its earlier text.
TEST_F(Keyboard, OnlyDigitsOfThePuzzleReachTheBoxAnotherWay) {
    SelectSquare(4, 5);
    Box()->insert("3a");   // a paste with a letter
    EXPECT_EQ(Box()->Text(), "");
    Box()->insert("30");   // 0 in a puzzle without zeros
    EXPECT_EQ(Box()->Text(), "");
    Box()->insert("39");
    EXPECT_EQ(Puzzle.NumStr[4][5], "39");
    // With the box's maximum length raised, "39" followed by nine more digits is still refused by
    // the filter.
    Box()->setMaxLength(32767);  // even without the box's own limit
    Box()->insert("123456789");
    EXPECT_EQ(Puzzle.NumStr[4][5], "39");
}

// Fills every white square except (6,6) with its solution digit. Typing the right 1 at (6,6)
// completes the grid, so play switches to check mode, the selection is cleared, the box is hidden
// with zero height and the clock stops.
TEST_F(Keyboard, TheLastSquareTypedEndsInCheckModeAndStopsTheClock) {
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 7; ++c)
            if (!Puzzle.Black[r][c] && !(r == 6 && c == 6)) Puzzle.NumStr[r][c] = std::to_string(Puzzle.Across[r][c]);
    SelectSquare(6, 6);
    Type("1");
    EXPECT_TRUE(w().CheckMode);
    EXPECT_EQ(w().SelectedRow, -1);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Box()->height(), 0);
    EXPECT_TRUE(Puzzle.TimerStopped);
    EXPECT_EQ(Puzzle.Large[6][6], 1);
}

// The same grid with a wrong 9 at (6,6) still switches to check mode, but the clock keeps running
// and the timer reports mode 2.
TEST_F(Keyboard, AWrongLastSquareLeavesTheClockRunning) {
    for (int r = 1; r < 7; ++r)
        for (int c = 1; c < 7; ++c)
            if (!Puzzle.Black[r][c] && !(r == 6 && c == 6)) Puzzle.NumStr[r][c] = std::to_string(Puzzle.Across[r][c]);
    SelectSquare(6, 6);
    Type("9");
    EXPECT_TRUE(w().CheckMode);
    EXPECT_FALSE(Puzzle.TimerStopped);
    EXPECT_EQ(w().PuzzleTimer().Mode(), 2);
}

// The row-1 texts cover three cases: "149" is a set of candidates, "33" repeats one digit, and "6"
// is an entry whose Large is already set.
TEST_F(Keyboard, SwitchingToMouseAndBack) {
    Puzzle.NumStr[1][1] = "149";
    Puzzle.NumStr[1][2] = "33";
    Puzzle.NumStr[1][3] = "6";
    Puzzle.Large[1][3] = 6;
    w().CheckMode = true;
    // A help window showing its first page, in place without docking.
    SetHintsShowIdx(1);
    wndHints::Instance().show();
    ASSERT_TRUE(w().HintsShowing);

    // Checking the mouse button converts to mouse entry: "149" becomes the marks 1, 4 and 9 with
    // no entry, and "33" becomes the entry 3.
    w().RadioButton("SKrbKeyMouse", 1)->setChecked(true);
    EXPECT_FALSE(Preferences.KeyboardMode);
    EXPECT_FALSE(w().CheckMode);
    EXPECT_EQ(Puzzle.Large[1][1], -1);
    EXPECT_TRUE(Puzzle.Small[1][1][1] && Puzzle.Small[1][1][4] && Puzzle.Small[1][1][9]);
    EXPECT_EQ(Puzzle.Large[1][2], 3);
    EXPECT_EQ(Puzzle.Large[1][3], 6);
    // The first run of row 1 is selected; the help window follows the mode.
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol, w().SelectedAcross), std::tuple(1, 0, true));
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(w().Canvas("SKCanvas")->isVisibleTo(&w().MainTabs()));
    EXPECT_EQ(wndHints::Instance().HintsTab().Value(), 2);

    // Removing mark 4 shows that switching back rebuilds each text from the square's state: (1,1)
    // becomes "19" from its marks, and (1,2) takes the text of its entry 3.
    Puzzle.Small[1][1][4] = false;  // a mark taken away in mouse entry
    w().RadioButton("SKrbKeyMouse", 0)->setChecked(true);
    EXPECT_TRUE(Preferences.KeyboardMode);
    EXPECT_EQ(Puzzle.NumStr[1][1], "19");
    EXPECT_EQ(Puzzle.NumStr[1][2], "3");
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol), std::tuple(1, 1));
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Box()->Text(), "19");
    EXPECT_EQ(wndHints::Instance().HintsTab().Value(), 1);
}

// Preferences already say keyboard, so action 0 converts nothing. Otherwise (1,1), which has no
// entry, would have its text rebuilt from its marks.
TEST_F(Keyboard, SelectingTheModeInUseConvertsNothing) {
    Puzzle.NumStr[1][1] = "149";
    Puzzle.Small[1][1][7] = true;  // stale marks of an earlier mouse session
    w().SKrbKeyMouse_Action(0);
    EXPECT_EQ(Puzzle.NumStr[1][1], "149");
    EXPECT_TRUE(Preferences.KeyboardMode);
}

// While ProgramOK is false, action 1 leaves KeyboardMode true and does not convert "149" into
// marks, but it still selects (1,1).
TEST_F(Keyboard, BeforeStartUpHasCompletedTheSwitchOnlySelects) {
    Preferences.ProgramOK = false;
    Puzzle.NumStr[1][1] = "149";
    w().SKrbKeyMouse_Action(1);
    EXPECT_TRUE(Preferences.KeyboardMode);
    EXPECT_EQ(Puzzle.Large[1][1], -1);
    EXPECT_EQ(std::tuple(w().SelectedRow, w().SelectedCol), std::tuple(1, 1));
    // Sets the flag back so that it does not stay false for the code that runs afterwards.
    Preferences.ProgramOK = true;
}

}  // namespace
