#pragma once
// The work a creation job does, as the progress window runs it: the generator
// on a worker thread, then the hand-over of its result on the user-interface
// thread. Qt-free so that the job can be scripted in tests.
#include <atomic>
#include <string>

// Progress of a running job, written by the worker and read by the window.
struct CreationProgress {
    std::atomic<int> maximum{100};
    std::atomic<int> value{0};
    std::atomic<int> tries{0};  // filling attempts of the current puzzle
};

class CreationWork {
public:
    virtual ~CreationWork() = default;
    // Worker thread: makes the puzzles. Reads `cancel` at its check points,
    // touches no widget and no shared puzzle state.
    virtual void Run(const std::atomic<bool>& cancel, CreationProgress& progress) = 0;
    // User-interface thread, after Run has returned, only when the job was not
    // cancelled: puts what Run made into the current puzzle or the print batch.
    virtual void Commit() = 0;
    // After Run: why the job could not make what was asked (shown to the
    // user; the job then ends as a cancelled one). Empty when it could.
    virtual std::string Failure() const { return {}; }
};
