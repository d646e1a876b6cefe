#pragma once
// The common ground of the tests that drive the main window: no window open
// at the start or the end, HOME at a fresh folder, default preferences not
// yet confirmed by a clean shut-down, and a scripted `User` answering the
// program's questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "TempHome.h"
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"

template <class User>
class FreshMainWindowTest : public ::testing::Test {
protected:
    // `homePrefix` names the test area's HOME folders.
    explicit FreshMainWindowTest(std::string homePrefix) : homePrefix_(std::move(homePrefix)) {}

    void SetUp() override {
        MainWindow::DestroyInstance();
        home_ = UseFreshHome(homePrefix_);
        Preferences.Init();
        Preferences.ProgramOK = false;
        InstallUserInterface(&user_);
    }
    void TearDown() override {
        MainWindow::DestroyInstance();
        InstallUserInterface(nullptr);
        std::filesystem::remove_all(home_);
    }

    // No current puzzle, and a clock neither in use nor stopped.
    static void ForgetPuzzle() {
        Puzzle.nRows = 0;
        Puzzle.UseTimer = false;
        Puzzle.TimerStopped = false;
    }

    User user_;
    std::filesystem::path home_;

private:
    std::string homePrefix_;
};
