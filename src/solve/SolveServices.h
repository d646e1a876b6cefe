#pragma once
// The windows the Solve tab's buttons open, reached through hooks so that
// the print and help windows can install themselves and tests can script
// them. The creation job has its own interface (solve/CreationJobRunner.h).
#include <functional>

struct SolveWindowServices {
    // Shows the print window for the current puzzle modally and returns once
    // it has closed. Unset: nothing is shown.
    std::function<void()> showPrintModal;
    // Sets the page the help window shows when it next activates (its
    // ShowIdx: 1 "Solve (keyboard)", 2 "Solve (mouse)"). Unset: the help
    // window's own SelectHintsTab.
    std::function<void(int page)> setHelpShowIdx;
    // Turns the open help window's tab panel to a page at once. Unset: the
    // help window's own SelectHintsTab.
    std::function<void(int page)> selectHelpTab;
};

SolveWindowServices& SolveServices();
