#pragma once
// The common ground of the tests that drive the main window: no window open
// at the start or the end, HOME at a fresh folder, no current puzzle, an
// empty undo history, default preferences not yet confirmed by a clean
// shut-down, and a scripted `User` answering the program's questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "TempHome.h"
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"
#include "solve/SolvePlayInternal.h"
#include "solve/SolveServices.h"

// A blank current puzzle, as a new run starts with.
inline void ForgetPuzzle() {
    static const TPuzzle blank{};
    Puzzle = blank;
}

// The Solve tab's window hooks as the program installs them, taken before
// the first main-window test scripts any.
inline const SolveWindowServices& ProgramServices() {
    static const SolveWindowServices program = SolveServices();
    return program;
}

template <class User>
class FreshMainWindowTest : public ::testing::Test {
protected:
    // `homePrefix` names the test area's HOME folders.
    explicit FreshMainWindowTest(std::string homePrefix) : homePrefix_(std::move(homePrefix)) {}

    void SetUp() override {
        MainWindow::DestroyInstance();
        home_ = UseFreshHome(homePrefix_);
        // Nothing an earlier test played reaches this one: a blank puzzle
        // (none current), an empty undo history and the program's own
        // windows behind the Solve tab's hooks, none a test scripted.
        ForgetPuzzle();
        SolvePlay::History().Reset();
        SolveServices() = ProgramServices();
        Preferences.Init();
        Preferences.ProgramOK = false;
        InstallUserInterface(&user_);
    }
    void TearDown() override {
        MainWindow::DestroyInstance();
        InstallUserInterface(nullptr);
        SolveServices() = ProgramServices();
        std::filesystem::remove_all(home_);
    }

    User user_;
    std::filesystem::path home_;

private:
    std::string homePrefix_;
};
