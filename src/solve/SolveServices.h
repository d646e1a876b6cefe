#pragma once
// The print window the Solve tab's "Print" button opens, reached through a
// hook so that the print window can install itself and tests can script it.
// The creation job has its own interface (solve/CreationJobRunner.h).
#include <functional>

struct SolveWindowServices {
    // Shows the print window for the current puzzle modally and returns once
    // it has closed. Unset: nothing is shown.
    std::function<void()> showPrintModal;
};

SolveWindowServices& SolveServices();
