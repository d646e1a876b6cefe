// The Manual input tab's check runner on its own: how its workers end and
// how their results reach the interface thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "manual/ManualCheck.h"
#include "manual_fixture.h"

namespace {

using manualtest::kLogicSolution;
using manualtest::PuzzleGrid;
using ManualInput::Grid;
using ManualInput::Judgement;

// Waits, without running the event loop, until `done` holds; false when it
// still does not after a generous while.
bool AwaitWithoutEvents(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
bool AwaitWorkersWithoutEvents(const ManualCheckRunner& runner) {
    return AwaitWithoutEvents([&runner] { return !runner.Working(); });
}

void Ignore(const Judgement&) {}

// The worker has posted its verdict, and the runner goes before the event
// loop delivers it: the delivery must neither reach the gone runner nor
// hand the verdict on.
TEST(ManualCheckRunner, AResultPostedToARunnerDestroyedSinceIsDropped) {
    QObject receiver;
    bool delivered = false;
    auto runner = std::make_unique<ManualCheckRunner>(&receiver);
    runner->Start(PuzzleGrid(kLogicSolution, 8, 8), false,
                  [&delivered](const Judgement&) { delivered = true; });
    ASSERT_TRUE(AwaitWorkersWithoutEvents(*runner));
    runner.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

// A void check's worker is told to stop, not left to judge a grid nobody
// waits for: here each judge works until its check is made void, as a
// search through a large open grid would for a second.
TEST(ManualCheckRunner, AVoidedCheckIsToldToStop) {
    struct Case {
        const char* what;
        std::function<void(ManualCheckRunner&)> voidIt;
    };
    const Case cases[] = {
        {"Void", [](ManualCheckRunner& r) { r.Void(); }},
        {"a new check started", [](ManualCheckRunner& r) { r.Start(Grid{}, false, Ignore); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QObject receiver;
        std::atomic<int> stopped{0};
        ManualCheckRunner runner(&receiver, [&stopped](const Grid&, bool, const std::atomic<bool>* cancel) {
            while (!cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++stopped;
            return Judgement{};
        });
        runner.Start(Grid{}, false, Ignore);
        c.voidIt(runner);
        EXPECT_TRUE(AwaitWithoutEvents([&stopped] { return stopped >= 1; })) << "the void check goes on";
    }
}

// Each check has a worker of its own; once finished it is joined, not kept
// for the life of the window.
TEST(ManualCheckRunner, FinishedWorkersAreJoined) {
    QObject receiver;
    int verdicts = 0;
    ManualCheckRunner runner(&receiver);
    for (int check = 0; check < 5; ++check) {
        runner.Start(PuzzleGrid(kLogicSolution, 8, 8), false, [&verdicts](const Judgement&) { ++verdicts; });
        ASSERT_TRUE(AwaitWorkersWithoutEvents(runner));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(verdicts, 5);
    EXPECT_EQ(runner.Workers(), 1u) << "only the last check's worker is left to join";
}

}  // namespace
