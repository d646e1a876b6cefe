// The undo history: the ring itself, and Undo through the Solve tab's
// button after loading, after changes, after a mode switch and across the
// wrap of the ring.
#include "play_fixture.h"
#include "solve/UndoHistory.h"

namespace {

using namespace playtest;
using SolvePlay::UndoHistory;

class History : public ::testing::Test {
protected:
    void SetUp() override { LoadFixturePuzzle(); }
    UndoHistory h;
    int idx = 0;
};

TEST_F(History, PushesOnlyChangesInTheModeInUse) {
    h.Reset();
    idx = -1;
    EXPECT_TRUE(h.Push(idx, false));  // the base always
    EXPECT_EQ(idx, 0);
    EXPECT_FALSE(h.Push(idx, false));
    EXPECT_FALSE(h.CanUndo(idx));

    Puzzle.NumStr[1][1] = "5";  // a text is nothing to mouse entry
    EXPECT_FALSE(h.Push(idx, false));
    Puzzle.Small[1][1][5] = true;
    EXPECT_TRUE(h.Push(idx, false));
    EXPECT_EQ(idx, 1);
    EXPECT_TRUE(h.CanUndo(idx));

    Puzzle.Large[2][2] = 7;  // an entry is nothing to keyboard entry...
    Puzzle.NumStr[1][1].clear();
    // ...but the newest snapshot is a mouse one, whose texts are blank.
    EXPECT_FALSE(h.Push(idx, true));
    Puzzle.NumStr[1][1] = "5";
    EXPECT_TRUE(h.Push(idx, true));
    EXPECT_EQ(idx, 2);
    EXPECT_TRUE(h.SlotKeyboard(2));
    EXPECT_FALSE(h.SlotKeyboard(1));
}

TEST_F(History, SnapshotsKeepOnlyTheirModeAndRestoreConsistently) {
    h.Reset();
    idx = -1;
    Puzzle.Large[1][1] = 4;
    Puzzle.Small[1][2][3] = true;
    Puzzle.NumStr[1][3] = "stale";
    h.Push(idx, false);  // mouse snapshot 0

    Puzzle.NumStr[1][1] = "4";
    Puzzle.NumStr[1][2] = "37";
    Puzzle.NumStr[1][3] = "6";
    Puzzle.Large[1][3] = -1;  // not yet taken over by a check
    h.Push(idx, true);  // keyboard snapshot 1

    Puzzle = {};
    h.Restore(1);
    EXPECT_EQ(Puzzle.NumStr[1][2], "37");
    EXPECT_EQ(Puzzle.Large[1][3], 6);   // derived from its one-digit text
    EXPECT_EQ(Puzzle.Large[1][2], -1);  // candidates are no entry
    EXPECT_FALSE(Puzzle.Small[1][2][3]);

    LoadFixturePuzzle();
    h.Restore(0);
    EXPECT_EQ(Puzzle.Large[1][1], 4);
    EXPECT_TRUE(Puzzle.Small[1][2][3]);
    EXPECT_EQ(Puzzle.NumStr[1][3], "");  // no stale text comes back
}

TEST_F(History, SlotsAreAllocatedOnFirstUse) {
    h.Reset();
    EXPECT_FALSE(h.SlotAllocated(0));
    idx = 0;  // the blank base of a new puzzle
    EXPECT_FALSE(h.Push(idx, false));
    EXPECT_FALSE(h.SlotAllocated(0));
    Puzzle.Large[1][1] = 4;
    h.Push(idx, false);
    EXPECT_TRUE(h.SlotAllocated(1));
    EXPECT_FALSE(h.SlotAllocated(2));
    h.Restore(0);
    EXPECT_EQ(Puzzle.Large[1][1], -1);
}

TEST_F(History, WrapOfTheRingAndTheOldestKeptSnapshot) {
    h.Reset();
    idx = -1;
    for (int n = 0; n <= 1500; ++n) {
        Puzzle.Large[1][1] = static_cast<std::int8_t>(n % 2 ? 3 : 4);
        Puzzle.Large[1][2] = static_cast<std::int8_t>((n / 2) % 10);
        ASSERT_TRUE(h.Push(idx, false));
    }
    EXPECT_EQ(idx, 1500);
    EXPECT_EQ(h.Oldest(), 501);
    h.Restore(1000);  // slot 0: snapshot 1000 replaced the base
    EXPECT_EQ(Puzzle.Large[1][1], 4);
    EXPECT_EQ(Puzzle.Large[1][2], 0);
    h.Restore(999);
    EXPECT_EQ(Puzzle.Large[1][2], 9);

    idx = 502;
    EXPECT_TRUE(h.CanUndo(idx));
    idx = 501;
    EXPECT_FALSE(h.CanUndo(idx));

    // Stepping back and pushing again: the older snapshots stay reachable.
    idx = 600;
    Puzzle.Large[3][1] = 1;
    h.Push(idx, false);
    EXPECT_EQ(idx, 601);
    EXPECT_EQ(h.Oldest(), 501);
    idx = 502;
    EXPECT_TRUE(h.CanUndo(idx));
}

// ------------------------------------------------------------ the button

class UndoButton : public PlayTest {
protected:
    QPushButton* Undo() { return w().PushButton("SKbnMain", 3); }
    void PressUndo() { w().SKbnMain_Action(3); }
};

TEST_F(UndoButton, AfterLoadingUndoReturnsToTheLoadedEntries) {
    // A loaded puzzle with entries: the base holds them and Undo is off.
    Puzzle.Large[1][1] = 4;
    Puzzle.Small[1][2][9] = true;
    w().InitSave();
    w().SaveIdx = -1;
    w().IncSave();
    EXPECT_FALSE(Undo()->isEnabled());
    EXPECT_EQ(w().SaveIdx, 0);

    Click(1, 3, 18, 3);  // enters 3
    EXPECT_EQ(Puzzle.Large[1][3], 3);
    EXPECT_TRUE(Undo()->isEnabled());

    w().CheckMode = true;
    ClickAcrossTotal(1, 0);
    PressUndo();
    EXPECT_EQ(Puzzle.Large[1][3], -1);
    EXPECT_EQ(Puzzle.Large[1][1], 4);  // the loaded entries, not a blank grid
    EXPECT_TRUE(Puzzle.Small[1][2][9]);
    EXPECT_FALSE(w().CheckMode);
    EXPECT_EQ(w().SelectedRow, -1);
    EXPECT_FALSE(Undo()->isEnabled());
    PressUndo();  // nothing left: nothing happens
    EXPECT_EQ(Puzzle.Large[1][1], 4);
}

TEST_F(UndoButton, AClickThatChangesNothingPushesNothing) {
    ClickAcrossTotal(1, 0);
    ClickDownTotal(0, 1);
    EXPECT_EQ(w().SaveIdx, 0);
    EXPECT_FALSE(Undo()->isEnabled());
    Click(3, 5, 2, 25);  // clears marks that are not there
    EXPECT_EQ(w().SaveIdx, 0);
    EXPECT_FALSE(Undo()->isEnabled());
}

TEST_F(UndoButton, StepsBackThroughChangesOneAtATime) {
    Click(1, 1, 2, 15);         // 1
    Click(1, 2, 34, 3, true);   // mark 4
    Click(1, 1, 20, 20);        // clears the 1
    EXPECT_EQ(w().SaveIdx, 3);
    PressUndo();
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    PressUndo();
    EXPECT_FALSE(Puzzle.Small[1][2][4]);
    EXPECT_TRUE(Undo()->isEnabled());
    // A change after stepping back replaces the later snapshots.
    Click(2, 2, 38, 25);        // 6
    EXPECT_EQ(w().SaveIdx, 2);
    PressUndo();
    PressUndo();
    EXPECT_EQ(Puzzle.Large[1][1], -1);
    EXPECT_FALSE(Undo()->isEnabled());
}

TEST_F(UndoButton, UndoAcrossAModeSwitchSwitchesBackAndRestoresThatMode) {
    Click(1, 1, 2, 15);           // mouse: 1 in (1,1)
    Click(1, 2, 34, 3, true);     // mouse: mark 4 in (1,2)
    const int mouseIdx = w().SaveIdx;
    w().RadioButton("SKrbKeyMouse", 0)->setChecked(true);  // to keyboard
    ASSERT_TRUE(Preferences.KeyboardMode);
    EXPECT_EQ(w().SaveIdx, mouseIdx + 1);  // texts differ from the mouse slot's blank texts
    Click(1, 2, 20, 3);
    EXPECT_EQ(Box()->Text(), "4");  // the mark became the square's text
    Type("7");
    Key("\t");                    // the typed text reaches the history
    EXPECT_EQ(Puzzle.NumStr[1][2], "47");
    const int keyboardIdx = w().SaveIdx;

    PressUndo();                  // to the snapshot of the switch: keyboard, "4"
    EXPECT_TRUE(Preferences.KeyboardMode);
    EXPECT_EQ(Puzzle.NumStr[1][2], "4");
    EXPECT_EQ(Puzzle.Large[1][2], 4);  // one digit: an entry, derived from the text
    EXPECT_EQ(w().SaveIdx, keyboardIdx - 1);

    PressUndo();                  // to the mouse snapshot: switches back to mouse
    EXPECT_FALSE(Preferences.KeyboardMode);
    EXPECT_TRUE(w().RadioButton("SKrbKeyMouse", 1)->isChecked());
    EXPECT_EQ(w().SaveIdx, mouseIdx);  // the switch's own first selection pushed nothing
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_EQ(Puzzle.Large[1][2], -1);
    EXPECT_TRUE(Puzzle.Small[1][2][4]);
    EXPECT_EQ(Puzzle.NumStr[1][2], "");  // no stale text
    EXPECT_EQ(w().SelectedRow, -1);
    EXPECT_FALSE(BoxShown());
}

TEST_F(UndoButton, UndoToTheBlankBaseKeepsTheModeInUse) {
    UsePuzzle(/*keyboard=*/true);
    w().InitSave();  // a new puzzle: the base is blank
    Click(1, 1, 20, 3);
    Type("4");
    Key("\t");
    PressUndo();
    EXPECT_TRUE(Preferences.KeyboardMode);
    EXPECT_EQ(Puzzle.NumStr[1][1], "");
    EXPECT_FALSE(Undo()->isEnabled());
}

TEST_F(UndoButton, UndoStopsAtTheOldestKeptSnapshot) {
    for (int n = 1; n <= 1005; ++n) {
        Puzzle.Large[1][1] = static_cast<std::int8_t>(n % 9 + 1);
        Puzzle.Large[1][2] = static_cast<std::int8_t>((n / 9) % 9 + 1);
        w().IncSave();
    }
    EXPECT_EQ(w().SaveIdx, 1005);
    int steps = 0;
    while (Undo()->isEnabled() && steps < 2000) {
        PressUndo();
        ++steps;
    }
    EXPECT_EQ(steps, 999);
    EXPECT_EQ(w().SaveIdx, 6);  // the oldest snapshot still kept
    EXPECT_EQ(Puzzle.Large[1][1], 6 % 9 + 1);
    EXPECT_EQ(Puzzle.Large[1][2], (6 / 9) % 9 + 1);
    PressUndo();
    EXPECT_EQ(w().SaveIdx, 6);
}

TEST_F(UndoButton, InitSaveEmptiesTheHistory) {
    Click(1, 1, 2, 15);
    EXPECT_TRUE(Undo()->isEnabled());
    w().InitSave();
    EXPECT_EQ(w().SaveIdx, 0);
    EXPECT_FALSE(Undo()->isEnabled());
}

}  // namespace
