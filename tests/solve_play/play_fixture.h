#pragma once
// A main window on the Solve tab with a small puzzle, a cell size of 40
// pixels and a scripted user, for the Solve-play tests.
//
// The puzzle (7 x 7 with the border, digits 1 to 9):
//
//        c0   c1   c2   c3   c4   c5   c6
//   r0    #   22v  29v   7v   #    #    #
//   r1  >19    4    9    6    #   24v  17v
//   r2  >16    8    7    1   >3    1    2
//   r3   >9    1    8    #   >8    5    3
//   r4   >9    7    2    #  8v>11  4    7
//   r5   >5    2    3  >15    5    6    4
//   r6    #    #    #  >12    3    8    1
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "MainWindowTest.h"
#include "QueuedUser.h"
#include "SolutionPuzzle.h"
#include "app/MainWindow.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"
#include "solve/SolveServices.h"

namespace playtest {

inline constexpr int kCell = 40;
inline constexpr const char* kSolution = kSevenBySevenSolution;

// Messages are answered from a script (O.K. once it is empty), with their
// Cancel buttons noted.
class ScriptedUser : public QueuedUser {
public:
    std::deque<bool> messageAnswers;
    std::vector<bool> showedCancel;
    std::function<void()> onMessage;
    std::function<void()> onSaveDialog;

    std::optional<std::string> ChooseSaveFile(const std::string& defaultName) override {
        if (onSaveDialog) onSaveDialog();
        return QueuedUser::ChooseSaveFile(defaultName);
    }

    bool ShowMessage(const std::string& message, const std::string& explanation, bool showCancel) override {
        QueuedUser::ShowMessage(message, explanation, showCancel);
        showedCancel.push_back(showCancel);
        if (onMessage) onMessage();
        if (messageAnswers.empty()) return true;
        const bool a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
};

// Makes the fixture puzzle the current puzzle, without entries.
inline void LoadFixturePuzzle(int zeroIdx = 1, bool useTimer = true) {
    UseSolutionPuzzle(kSolution, 7, 7, /*difficulty=*/1, zeroIdx, useTimer, /*timeUsed=*/0);
}

class PlayTest : public FreshMainWindowTest<ScriptedUser> {
public:
    PlayTest() : FreshMainWindowTest("corvane-play") {}

    void SetUp() override {
        FreshMainWindowTest::SetUp();
        // No window of the program opens here: a test scripts those it needs.
        SolveServices() = {};

        w_ = &wndMain();  // no stored puzzle: opens on the Create tab
        KakuroCreate::BuildFixedTables();
        UsePuzzle(/*keyboard=*/false);
    }

    // Puts the fixture puzzle on the Solve tab in the given entry mode, with
    // the base snapshot taken, a 40-pixel cell and fixed typing-box sizes.
    void UsePuzzle(bool keyboard, int zeroIdx = 1, bool useTimer = true) {
        LoadFixturePuzzle(zeroIdx, useTimer);
        Preferences.KeyboardMode = keyboard;
        {
            QSignalBlocker b0(w().RadioButton("SKrbKeyMouse", 0));
            QSignalBlocker b1(w().RadioButton("SKrbKeyMouse", 1));
            w().RadioButton("SKrbKeyMouse", keyboard ? 0 : 1)->setChecked(true);
        }
        w().MainTabs().SetValue(0);
        FixGeometry();
        w().SelectedRow = -1;
        w().CheckMode = false;
        w().PuzzlePaused = false;
        w().PausedByPlayer = false;
        w().InitSave();
        w().SaveIdx = -1;
        w().IncSave();
    }

    // The layout's sizes, pinned so that the tests can name pixels.
    void FixGeometry() {
        CanvasControl* grid = w().Canvas("SKCanvas");
        SetCtlWidth(grid, kCell * Puzzle.nCols);
        SetCtlHeight(grid, kCell * Puzzle.nRows);
        for (int i = 0; i <= 10; ++i) {
            w().NumFont[i] = 30 - i;
            w().EdHeight[i] = 20 + i;
        }
        w().CircleRadius = 8;
    }

    MainWindow& w() { return *w_; }
    EditField* Box() { return w().EditFieldCtl("SKedKey"); }
    bool BoxShown() { return !Box()->isHidden(); }

    // A click on the grid canvas through the mouse event, (dx, dy) inside
    // the square (row, col).
    void Click(int row, int col, int dx, int dy, bool contextual = false) {
        ClickAt(col * kCell + dx, row * kCell + dy, contextual);
    }
    void ClickAt(int x, int y, bool contextual = false) {
        CanvasControl* grid = w().Canvas("SKCanvas");
        const QPointF p(x, y);
        QMouseEvent ev(QEvent::MouseButtonPress, p, grid->mapToGlobal(p),
                       contextual ? Qt::RightButton : Qt::LeftButton,
                       contextual ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &ev);
    }
    // The across half and the down half of a black square.
    void ClickAcrossTotal(int row, int col, bool contextual = false) { Click(row, col, 30, 5, contextual); }
    void ClickDownTotal(int row, int col, bool contextual = false) { Click(row, col, 5, 30, contextual); }

    // Sends a key through the typing box's key handler, as typing does; a
    // passed key is applied to the box as the field would.
    bool Key(const std::string& key) { return w().SKedKey_KeyDown(key); }
    void Type(const std::string& digits) {
        for (char ch : digits) {
            const std::string k(1, ch);
            if (!Key(k)) Box()->insert(QString::fromStdString(k));
        }
    }
    void Backspace() {
        if (!Key("\b")) Box()->backspace();
    }

    MainWindow* w_ = nullptr;
};

}  // namespace playtest
