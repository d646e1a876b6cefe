/*
 * Runs each check on a thread of its own and keeps every thread in jobs_ until it is joined. A
 * generation counter, raised by Void, decides whether a result still counts. Start captures its
 * value, and the delivery, run on the inbox's thread, drops any result whose number has since
 * moved on.
 */
#include "manual/ManualCheck.h"

#include <algorithm>
#include <utility>

ManualCheckRunner::ManualCheckRunner(QObject* receiver, Judge judge)
    : inbox_(std::make_unique<QObject>()), judge_(std::move(judge)) {
    inbox_->moveToThread(receiver->thread());
}

ManualCheckRunner::~ManualCheckRunner() {
    // Every job is told to stop before any is joined, so the workers wind down together rather
    // than one after another.
    for (const auto& job : jobs_) job->cancel = true;
    for (const auto& job : jobs_) job->worker.join();
}

void ManualCheckRunner::Void() {
    if (current_) current_->cancel = true;
    current_ = nullptr;
    ++generation_;
}

bool ManualCheckRunner::Working() const {
    return std::any_of(jobs_.begin(), jobs_.end(), [](const std::unique_ptr<Job>& job) { return !job->finished; });
}

// finished is set as a worker's last step, so joining a finished job waits at most for its thread
// to return.
void ManualCheckRunner::JoinFinished() {
    std::erase_if(jobs_, [](const std::unique_ptr<Job>& job) {
        if (!job->finished) return false;
        job->worker.join();
        return true;
    });
}

void ManualCheckRunner::Start(const ManualInput::Grid& g, bool zerosAllowed, Done done) {
    Void();
    JoinFinished();
    auto job = std::make_unique<Job>();
    Job* j = job.get();
    const std::uint64_t generation = generation_;
    // The worker touches nothing but its copies and its own job; the result
    // is handed to the interface thread by value.
    j->worker = std::thread([this, j, g, zerosAllowed, generation, judge = judge_, inbox = inbox_.get(),
                             done = std::move(done)] {
        ManualInput::Judgement result = judge(g, zerosAllowed, &j->cancel);
        QMetaObject::invokeMethod(
            inbox,
            [this, generation, done, result = std::move(result)] {
                if (generation != generation_) return;
                current_ = nullptr;
                done(result);
            },
            Qt::QueuedConnection);
        j->finished = true;
    });
    jobs_.push_back(std::move(job));
    current_ = j;
}
