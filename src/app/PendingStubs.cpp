// Stand-in bodies of the main window's methods that other subsystems own,
// so that the program builds and runs while those subsystems are written.
// Each block belongs to one subsystem; its owner moves the methods into its
// own folder and deletes them here.
#include <QPainter>

#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

// ======================================================================
// Solve play (src/solve)
// ======================================================================

void MainWindow::SKrbKeyMouse_Action(int index) {
    if (!Preferences.ProgramOK) {
        InitClick();
        return;
    }
    Preferences.KeyboardMode = index == 0;
    CheckMode = false;
    InitClick();
}

void MainWindow::SKbnMain_Action(int) {}

bool MainWindow::SKCanvas_MouseDown(int x, int y) {
    ClickCanvas(x, y);
    return false;
}

void MainWindow::SKedKey_TextChange() {}
bool MainWindow::SKedKey_KeyDown(const std::string&) { return false; }

void MainWindow::PuzzleTimer_Action() {
    ClockTimer& timer = PuzzleTimer();
    if (timer.Period() < 200) {
        timer.SetPeriod(1000);
    } else {
        ++Puzzle.TimeUsed;
    }
    const int t = Puzzle.TimeUsed;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t / 3600, (t / 60) % 60, t % 60);
    EditFieldCtl("SKedTimer")->SetText(text);
    if (Puzzle.TimerStopped) timer.SetMode(0);
}

void MainWindow::ApplyTotal() {}
void MainWindow::ClickCanvas(int, int) {}
void MainWindow::InitClick() {}

int MainWindow::CheckFilled() {
    int empty = 0;
    for (int r = 1; r < std::min(Puzzle.nRows, 24) && empty < 3; ++r) {
        for (int c = 1; c < std::min(Puzzle.nCols, 24) && empty < 3; ++c) {
            if (!Puzzle.Black[r][c] && Puzzle.Large[r][c] < 0) ++empty;
        }
    }
    return empty;
}

void MainWindow::TimerPause() {
    if (Puzzle.UseTimer && !Puzzle.TimerStopped) {
        PuzzlePaused = true;
        Canvas("SKCanvas")->Refresh();
        PuzzleTimer().SetMode(0);
    }
}

void MainWindow::TimerRestart() {
    if (Puzzle.UseTimer) {
        PuzzlePaused = false;
        Canvas("SKCanvas")->Refresh();
        PuzzleTimer().SetPeriod(20);
        PuzzleTimer().SetMode(2);
    } else {
        PuzzleTimer().SetMode(0);
    }
}

void MainWindow::TimerStop() {
    if (!Puzzle.UseTimer) return;
    Puzzle.TimerStopped = true;
    if (!(PuzzleTimer().Period() == 1 && PuzzleTimer().Mode() == 2)) PuzzleTimer().SetMode(0);
    EditFieldCtl("SKedTimer")->SetBackColor(QColor(0x93, 0x93, 0x93));
    PushButton("SKbnMain", 8)->setEnabled(false);
}

void MainWindow::TimerReset() {
    Puzzle.TimeUsed = 0;
    if (Puzzle.UseTimer) {
        Puzzle.TimerStopped = false;
        PuzzleTimer().SetPeriod(20);
        PuzzleTimer().SetMode(2);
        EditFieldCtl("SKedTimer")->SetBackColor(QColor(0xFF, 0xFF, 0xFF));
        PushButton("SKbnMain", 8)->setEnabled(true);
    } else {
        PuzzleTimer().SetMode(0);
    }
}

void MainWindow::InitSave() {
    SaveIdx = 0;
    PushButton("SKbnMain", 3)->setEnabled(false);
}

void MainWindow::IncSave() {
    ++SaveIdx;
    PushButton("SKbnMain", 3)->setEnabled(SaveIdx != 0);
}

// ======================================================================
// Manual input (src/manual)
// ======================================================================

void MainWindow::UpdateManualInput() {
    SetTitle("Corvane : Manual input of Kakuro puzzle");
    TopOff = 30;
    ManualState = -1;
}

void MainWindow::ResizeManual() {}
void MainWindow::MNCanvasLeft_Paint(QPainter&) {}
void MainWindow::MNCanvas_Paint(QPainter&) {}
void MainWindow::MNCanvasZeros_Paint(QPainter&) {}
bool MainWindow::MNCanvas_MouseDown(int, int) { return false; }
bool MainWindow::MNCanvas_KeyDown(const std::string&) { return false; }
void MainWindow::MNbn_Action(int) {}
void MainWindow::MNspn_Down(int) {}
void MainWindow::MNspn_Up(int) {}
void MainWindow::MNrb_Action(int index) { Preferences.ManualSymmetrical = index; }
void MainWindow::MNcbZeros_Action() { Preferences.ManualZeros = CheckBox("MNcbZeros")->isChecked(); }
bool MainWindow::CheckManualStep1(bool) { return true; }
void MainWindow::CheckManualStep2() {}
void MainWindow::ManualNext() {}

// ======================================================================
// Printing (src/print)
// ======================================================================

void MainWindow::UpdateCreatePrint() {
    SetTitle("Corvane : Create and Print Kakuro puzzles");
    EditFieldCtl("CPednPages")->SetText(std::to_string(Preferences.PrintnPages));
}

void MainWindow::CPCanvas_Paint(QPainter&) {}
void MainWindow::CPrbDiff_Action(int index) { Preferences.Difficulty = index; }
void MainWindow::CPrbSize_Action(int index) { Preferences.PrintSize = index; }
void MainWindow::CPrbColor_Action(int index) { Preferences.PrintColor = index; }
void MainWindow::CPcbZeros_Action() { Preferences.ZerosAllowed = CheckBox("CPcbZeros")->isChecked(); }
void MainWindow::CPcbAnswers_Action() { Preferences.PrintAns = CheckBox("CPcbAnswers")->isChecked(); }
void MainWindow::CPspn_Down() {}
void MainWindow::CPspn_Up() {}
void MainWindow::CPbnCreate_Action() {}
void MainWindow::CPbnHelp_Action() {}
void MainWindow::PrintMult() {}
void MainWindow::PrintKakuro() {}

// ======================================================================
// Help window (src/help)
// ======================================================================

void MainWindow::ShowTheHints() {}
void SelectHintsTab(int) {}
