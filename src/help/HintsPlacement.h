#pragma once
// Where the help window docks below the main window, and how the main window
// makes room for it on a short screen. Qt-free: the window code applies the
// plan (src/help/HintsDocking.cpp).
#include "app/WindowPlacement.h"

namespace Hints {

// The help window's height: a quarter of the available height, kept
// within these bounds (and capped lower when the main window must shrink).
inline constexpr int kHeightDivisor = 4;
inline constexpr int kMinDockHeight = 150;
inline constexpr int kMaxDockHeight = 250;
inline constexpr int kShrinkDockHeight = 200;
// Room kept for the main window's title bar above it, and for the help
// window's title bar between the two windows.
inline constexpr int kMainTitleRoom = 22;
inline constexpr int kHelpTitleRoom = 17;

int DockHeight(int availableHeight);

enum class DockCase {
    A,   // too short for both: the main window goes to the top, the help
         // window to the bottom, floating over the main window's lower part
    B1,  // both fit where the main window stands
    B2,  // both fit once the main window goes to the top
    C,   // both fit once the main window is made lower
};

struct DockPlan {
    DockCase dockCase = DockCase::A;
    int helpHeight = 0;
    // What happens to the main window, top first, then height.
    bool movesMain = false;
    int mainTop = 0;
    bool lowersMain = false;
    int mainHeight = 0;
};

// `area` is the first screen's available area, `main` the main window's
// frame (client area) before docking.
DockPlan PlanDock(const ScreenArea& area, const WindowFrame& main, int mainMinHeight);

// The help window's top once the main window stands where the plan put it:
// below the main window as it is now (its top read back after the move) in
// cases B1 and B2, at the bottom of the area in cases A and C, where
// `helpHeight` is the height the help window actually took.
int DockedHelpTop(const DockPlan& plan, const ScreenArea& area, int mainTopNow, int mainHeightNow,
                  int helpHeight);

}  // namespace Hints
