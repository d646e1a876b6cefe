#pragma once
// How the Solve tab's "New puzzle" button runs a creation job. The creation
// window implements this and installs itself at start-up; tests install a
// scripted runner.
class QWidget;

// One puzzle for the current puzzle (never for the print batch).
struct NewPuzzleJob {
    int difficulty = 0;   // 0 Easy .. 4 Killer
    int lastRow = 0;      // rows less one, border counted
    int lastCol = 0;      // columns less one, border counted
    bool zerosAllowed = false;
    bool symmetrical = false;
};

class CreationJobRunner {
public:
    virtual ~CreationJobRunner() = default;
    // Runs the job modally over `owner` and returns once its window has
    // closed. When the job finished, the new puzzle has become the current
    // puzzle (solution in place, no entries, no pencil marks, clock fields
    // untouched) and the result is false. When it was cancelled the current
    // puzzle is exactly as it was and the result is true.
    virtual bool RunModal(const NewPuzzleJob& job, QWidget* owner) = 0;
};

// The installed runner, or nullptr while none is installed.
CreationJobRunner* InstalledCreationJobRunner();
// Installs `runner` (not owned; nullptr removes it).
void InstallCreationJobRunner(CreationJobRunner* runner);
