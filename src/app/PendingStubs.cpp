// Stand-in bodies of the main window's methods that other subsystems own,
// so that the program builds and runs while those subsystems are written.
// Each block belongs to one subsystem; its owner moves the methods into its
// own folder and deletes them here.
#include <QPainter>

#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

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
void SetHintsShowIdx(int) {}
