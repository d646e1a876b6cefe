/*
 * Holds the print hook in a function-local static and the installed creation job runner as a plain
 * pointer.
 */
#include "solve/SolveServices.h"

#include "solve/CreationJobRunner.h"

namespace {
CreationJobRunner* g_runner = nullptr;
}  // namespace

SolveWindowServices& SolveServices() {
    static SolveWindowServices services;
    return services;
}

CreationJobRunner* InstalledCreationJobRunner() { return g_runner; }

void InstallCreationJobRunner(CreationJobRunner* runner) { g_runner = runner; }
