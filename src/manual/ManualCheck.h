#pragma once
// The Manual input tab's check of a typed-in puzzle, away from the interface
// thread: a grid with long open runs can take the solver a second, and the
// window must go on answering meanwhile. Each check judges its own copy of
// the grid on a worker of its own; the result comes back through the
// receiver's event loop. A check made void (the grid, the zeros setting or
// the tab changed) stops soon and its result is never delivered; nor is any
// result still queued when the runner goes.
#include <QObject>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "manual/ManualRules.h"

class ManualCheckRunner {
public:
    using Done = std::function<void(const ManualInput::Judgement&)>;
    // What a worker runs; the tab's own is ManualInput::JudgeGrid.
    using Judge = std::function<ManualInput::Judgement(const ManualInput::Grid&, bool zerosAllowed,
                                                       const std::atomic<bool>* cancel)>;

    // `receiver` lives on the interface thread and outlives the runner.
    explicit ManualCheckRunner(QObject* receiver, Judge judge = ManualInput::JudgeGrid);
    // Voids the check and waits for every worker, which stop soon.
    ~ManualCheckRunner();
    ManualCheckRunner(const ManualCheckRunner&) = delete;
    ManualCheckRunner& operator=(const ManualCheckRunner&) = delete;

    // Voids the check under way and starts judging `g`; `done` runs on the
    // receiver's thread once the verdict is in, unless voided first.
    void Start(const ManualInput::Grid& g, bool zerosAllowed, Done done);
    void Void();
    // Some worker, of a void check or not, has not finished yet.
    bool Working() const;
    // Workers not joined yet: finished ones are joined at the next Start.
    std::size_t Workers() const { return jobs_.size(); }

private:
    struct Job {
        std::atomic<bool> cancel{false};
        std::atomic<bool> finished{false};
        std::thread worker;
    };
    void JoinFinished();

    // Results are queued to this object, the runner's own, on the
    // receiver's thread: when the runner goes, so does it, and with it every
    // result still waiting in the event loop.
    std::unique_ptr<QObject> inbox_;
    Judge judge_;
    std::vector<std::unique_ptr<Job>> jobs_;
    Job* current_ = nullptr;        // the check under way, if any
    std::uint64_t generation_ = 0;  // of the one check whose result counts
};
