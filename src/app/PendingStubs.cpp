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
