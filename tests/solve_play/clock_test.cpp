// The solve clock, its ticks called directly: no real time passes.
#include "play_fixture.h"

namespace {

using namespace playtest;

// Fixture helpers read the clock's text and background, and whether button 8 of SKbnMain (the
// pause button) is enabled. Tick() calls the timer action directly.
class Clock : public PlayTest {
protected:
    ClockTimer& Timer() { return w().PuzzleTimer(); }
    std::string Shown() { return w().EditFieldCtl("SKedTimer")->Text(); }
    QColor Back() { return w().EditFieldCtl("SKedTimer")->BackColor(); }
    bool PauseEnabled() { return w().PushButton("SKbnMain", 8)->isEnabled(); }
    void Tick() { w().PuzzleTimer_Action(); }
};

TEST_F(Clock, FirstTickOnlyShowsThenEachTickCounts) {
    Puzzle.TimeUsed = 5;
    w().TimerRestart();
    // Restart sets mode 2 with a 20 ms start-up period. The first tick then only displays the time
    // and switches to 1000.
    EXPECT_EQ(Timer().Mode(), 2);
    EXPECT_EQ(Timer().Period(), 20);
    EXPECT_FALSE(w().PuzzlePaused);
    Tick();
    EXPECT_EQ(Timer().Period(), 1000);
    EXPECT_EQ(Puzzle.TimeUsed, 5);
    EXPECT_EQ(Shown(), "00:00:05");
    Tick();
    EXPECT_EQ(Shown(), "00:00:06");
}

TEST_F(Clock, HoursPastOneHundred) {
    // A 1000 ms tick adds one second before display, so 359999 becomes 360000, shown as 100:00:00.
    // Then 3724 becomes 3725: 1 h 2 min 5 s.
    Puzzle.TimeUsed = 100 * 3600 - 1;
    Timer().SetPeriod(1000);
    Tick();
    EXPECT_EQ(Shown(), "100:00:00");
    Puzzle.TimeUsed = 3724;
    Tick();
    EXPECT_EQ(Shown(), "01:02:05");
}

TEST_F(Clock, PauseAndRestart) {
    w().TimerPause();
    EXPECT_TRUE(w().PuzzlePaused);
    // Pausing sets the timer's mode to 0.
    EXPECT_EQ(Timer().Mode(), 0);
    w().TimerRestart();
    EXPECT_FALSE(w().PuzzlePaused);
    EXPECT_EQ(Timer().Mode(), 2);
    EXPECT_EQ(Timer().Period(), 20);
}

TEST_F(Clock, WithoutTheClockInUse) {
    UsePuzzle(/*keyboard=*/false, 1, /*useTimer=*/false);
    Puzzle.TimeUsed = 40;
    Timer().SetPeriod(1000);
    Timer().SetMode(2);
    // With the clock out of use, pause and stop change nothing, and restart sets mode 0. Reset
    // still zeroes TimeUsed.
    w().TimerPause();
    EXPECT_FALSE(w().PuzzlePaused);
    EXPECT_EQ(Timer().Mode(), 2);
    w().TimerStop();
    EXPECT_FALSE(Puzzle.TimerStopped);
    EXPECT_EQ(Timer().Mode(), 2);
    w().TimerRestart();
    EXPECT_EQ(Timer().Mode(), 0);
    Puzzle.TimerStopped = true;
    w().TimerReset();
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_EQ(Timer().Mode(), 0);
    EXPECT_TRUE(Puzzle.TimerStopped);  // left as it was
}

TEST_F(Clock, StopForGoodAndWhatCannotLeaveIt) {
    Puzzle.TimeUsed = 77;
    Timer().SetPeriod(1000);
    w().TimerStop();
    EXPECT_TRUE(Puzzle.TimerStopped);
    EXPECT_EQ(Timer().Mode(), 0);
    EXPECT_EQ(Back(), QColor(0x93, 0x93, 0x93));
    EXPECT_FALSE(PauseEnabled());

    w().TimerPause();  // does nothing on a stopped clock
    EXPECT_FALSE(w().PuzzlePaused);
    // After a stop, the start-up tick shows 77 s as 00:01:17 without counting, then sets mode 0
    // again.
    w().TimerRestart();  // one tick, same time, off again
    EXPECT_EQ(Timer().Mode(), 2);
    Tick();
    EXPECT_EQ(Shown(), "00:01:17");
    EXPECT_EQ(Puzzle.TimeUsed, 77);
    EXPECT_EQ(Timer().Mode(), 0);
    EXPECT_EQ(Back(), QColor(0x93, 0x93, 0x93));
}

TEST_F(Clock, StopBeforeTheStartUpTickKeepsThatTick) {
    Puzzle.TimeUsed = 12;
    // Any period other than 1000 counts as the start-up tick. Stop then leaves mode 2 so that tick
    // can still display 12 s before turning the timer off.
    Timer().SetPeriod(1);
    Timer().SetMode(2);
    w().TimerStop();
    EXPECT_EQ(Timer().Mode(), 2);
    Tick();
    EXPECT_EQ(Shown(), "00:00:12");
    EXPECT_EQ(Timer().Period(), 1000);
    EXPECT_EQ(Timer().Mode(), 0);
}

TEST_F(Clock, ResetStartsAgainFromZero) {
    Puzzle.TimeUsed = 500;
    w().TimerStop();
    w().TimerReset();
    EXPECT_EQ(Puzzle.TimeUsed, 0);
    EXPECT_FALSE(Puzzle.TimerStopped);
    EXPECT_EQ(Timer().Mode(), 2);
    EXPECT_EQ(Timer().Period(), 20);
    EXPECT_EQ(Back(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_TRUE(PauseEnabled());
    // The first tick after reset only displays 0; the second counts to 1.
    Tick();
    Tick();
    EXPECT_EQ(Shown(), "00:00:01");
}

}  // namespace
