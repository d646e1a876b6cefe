// The solve clock: its tick and the pause, restart, stop and reset that the
// Solve tab and the other tabs use.
#include "app/MainWindow.h"
#include "model/Puzzle.h"
#include "solve/ClockText.h"

void MainWindow::PuzzleTimer_Action() {
    ClockTimer& timer = PuzzleTimer();
    // The first tick after a start only shows the time.
    if (timer.Period() < 200) {
        timer.SetPeriod(1000);
    } else {
        ++Puzzle.TimeUsed;
    }
    EditFieldCtl("SKedTimer")->SetText(SolvePlay::ClockText(Puzzle.TimeUsed));
    if (Puzzle.TimerStopped) timer.SetMode(0);
}

void MainWindow::TimerPause() {
    if (!Puzzle.UseTimer || Puzzle.TimerStopped) return;
    PuzzlePaused = true;
    Canvas("SKCanvas")->Refresh();
    PuzzleTimer().SetMode(0);
}

void MainWindow::TimerRestart() {
    ClockTimer& timer = PuzzleTimer();
    if (Puzzle.UseTimer) {
        PuzzlePaused = false;
        Canvas("SKCanvas")->Refresh();
        timer.SetPeriod(20);
        timer.SetMode(2);
    } else {
        timer.SetMode(0);
    }
}

void MainWindow::TimerStop() {
    if (!Puzzle.UseTimer) return;
    ClockTimer& timer = PuzzleTimer();
    Puzzle.TimerStopped = true;
    // A start-up clock that has not ticked yet keeps its one pending tick,
    // which shows the stored time and then switches the timer off.
    if (!(timer.Period() == 1 && timer.Mode() == 2)) timer.SetMode(0);
    EditFieldCtl("SKedTimer")->SetBackColor(QColor(0x93, 0x93, 0x93));
    PushButton("SKbnMain", 8)->setEnabled(false);
}

void MainWindow::TimerReset() {
    ClockTimer& timer = PuzzleTimer();
    Puzzle.TimeUsed = 0;
    if (Puzzle.UseTimer) {
        Puzzle.TimerStopped = false;
        timer.SetPeriod(20);
        timer.SetMode(2);
        EditFieldCtl("SKedTimer")->SetBackColor(QColor(0xFF, 0xFF, 0xFF));
        PushButton("SKbnMain", 8)->setEnabled(true);
    } else {
        timer.SetMode(0);
    }
}
