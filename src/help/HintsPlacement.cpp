/*
 * Computes where the help window docks, as pure arithmetic. PlanDock chooses a case from the
 * available area, the main frame and the main window's minimum height. It also fixes the help
 * height and any move or lowering of the main window. The caller applies that plan and then asks
 * DockedHelpTop for the help window's top.
 */
#include "help/HintsPlacement.h"

namespace Hints {

int DockHeight(int availableHeight) {
    // For example, 800 gives 200, 400 gives 100, raised to 150, and 1200 gives 300, capped at 250.
    int h = availableHeight / kHeightDivisor;
    if (h < kMinDockHeight) h = kMinDockHeight;
    if (h > kMaxDockHeight) h = kMaxDockHeight;
    return h;
}

DockPlan PlanDock(const ScreenArea& area, const WindowFrame& main, int mainMinHeight) {
    const int at = area.top;
    const int ah = area.height;
    DockPlan p;
    p.helpHeight = DockHeight(ah);
    const int h = p.helpHeight;

    // Even the minimum-height main window, the help window and both title rooms exceed the area.
    if (ah < mainMinHeight + kMainTitleRoom + h + kHelpTitleRoom) {
        p.dockCase = DockCase::A;
        p.movesMain = true;
        p.mainTop = at + kMainTitleRoom;
    } else if (main.height + kMainTitleRoom + h + kHelpTitleRoom <= ah) {
        // The help window fits below the main window's current bottom.
        if (main.top + main.height + h + kHelpTitleRoom <= at + ah) {
            p.dockCase = DockCase::B1;
        } else {
            p.dockCase = DockCase::B2;
            p.movesMain = true;
            p.mainTop = at;
        }
    } else {
        // The first test passed with the uncapped height, so the lowered
        // main window never comes out below its minimum height.
        p.dockCase = DockCase::C;
        if (p.helpHeight > kShrinkDockHeight) p.helpHeight = kShrinkDockHeight;
        p.movesMain = true;
        p.mainTop = at;
        p.lowersMain = true;
        // For example, with ah 800 and help 200, the result is 800 - 200 - 17 - 22 = 561.
        p.mainHeight = ah - p.helpHeight - kHelpTitleRoom - kMainTitleRoom;
    }
    return p;
}

int DockedHelpTop(const DockPlan& plan, const ScreenArea& area, int mainTopNow, int mainHeightNow,
                  int helpHeight) {
    switch (plan.dockCase) {
        case DockCase::B1:
        case DockCase::B2: return mainTopNow + mainHeightNow + kHelpTitleRoom;
        case DockCase::A:
        case DockCase::C: break;
    }
    // The help window's bottom meets the area's bottom.
    return area.top + area.height - helpHeight;
}

}  // namespace Hints
