#pragma once
// A main window in a fresh home folder with the help window at hand, a small
// puzzle for the Solve tab, and the help window's activation events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>

#include "MainWindowTest.h"
#include "QueuedUser.h"
#include "SolutionPuzzle.h"
#include "app/MainWindow.h"
#include "help/HintsText.h"
#include "help/HintsWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace helptest {

class HelpFixture : public FreshMainWindowTest<QueuedUser> {
protected:
    HelpFixture() : FreshMainWindowTest("corvane-help") {}

    void SetUp() override {
        FreshMainWindowTest::SetUp();
        ForgetPuzzle();
    }
    void TearDown() override {
        wndHints::DestroyInstance();
        QApplication::setActiveWindow(nullptr);
        FreshMainWindowTest::TearDown();
    }

    // The main window, opened on the Create tab (no stored puzzle).
    MainWindow& w() { return wndMain(); }
    wndHints& Help() { return wndHints::Instance(); }
    int Page() { return Help().HintsTab().Value(); }
    std::string FieldText(int page) { return Help().edHints(page)->toPlainText().toStdString(); }
    // What page `page` shows once built.
    static std::string PageText(int page) {
        std::string text = Hints::JoinLines(Hints::PageLines(page));
        for (char& ch : text)
            if (ch == '\r') ch = '\n';
        return text;
    }

    // A 7 x 7 puzzle (6 x 6 to play) on the Solve tab, in the given entry mode.
    void EnterSolveTab(bool keyboard) {
        MainWindow& main = w();
        UseSolutionPuzzle("496xxx871x1218xx5372xx4723x564xxx381", 7, 7, /*difficulty=*/1, /*zeroIdx=*/1,
                          /*useTimer=*/false, /*timeUsed=*/0);
        Preferences.KeyboardMode = keyboard;
        {
            const QSignalBlocker b0(main.RadioButton("SKrbKeyMouse", 0));
            const QSignalBlocker b1(main.RadioButton("SKrbKeyMouse", 1));
            main.RadioButton("SKrbKeyMouse", keyboard ? 0 : 1)->setChecked(true);
        }
        main.MainTabs().SetValue(0);
    }

    // The platform's activation events, sent as the window system would.
    void Send(QEvent::Type type) {
        QEvent e(type);
        QApplication::sendEvent(&Help(), &e);
    }
    // The program loses the focus to another program: no window of it is
    // active any more when the help window hears of its deactivation.
    void ProgramLosesFocus() {
        QApplication::setActiveWindow(nullptr);
        Send(QEvent::WindowDeactivate);
    }
};

}  // namespace helptest
