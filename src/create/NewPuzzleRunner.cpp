// The Solve tab's "New puzzle" runs its job through the creation window.
#include "app/MainWindow.h"
#include "create/CreateWindow.h"
#include "create/CreationRequest.h"
#include "solve/CreationJobRunner.h"

namespace {

// Adapts a Solve-tab job to the creation window: copies it into the pending request, sets up the
// window for one page of one puzzle and runs it modally.
class WindowJobRunner final : public CreationJobRunner {
public:
    bool RunModal(const NewPuzzleJob& job, QWidget* owner) override {
        // Cleared first so that the returned flag speaks only of this job; bnCancel_Action sets it
        // on Cancel, on a job that cannot start and on a failure.
        wndMain().CreateCanceled = false;
        CreationRequest::Request& req = CreationRequest::Current();
        req.difficulty = job.difficulty;
        req.lastRow = job.lastRow;
        req.lastCol = job.lastCol;
        req.zerosAllowed = job.zerosAllowed;
        req.symmetrical = job.symmetrical;
        req.forPrint = false;
        wndCreate::Instance().nPuzzlesPerPage = 1;
        wndCreate::Instance().nPages = 1;
        wndCreate::Instance().ShowModalWithin(owner);
        // True when the job was cancelled, could not start or failed.
        return wndMain().CreateCanceled;
    }
};

WindowJobRunner g_runner;

}  // namespace

void InstallWindowJobRunner() { InstallCreationJobRunner(&g_runner); }
