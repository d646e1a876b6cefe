// The Manual input tab's check runner on its own: how its workers end and
// how their results reach the interface thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <chrono>
#include <memory>
#include <thread>

#include "manual/ManualCheck.h"
#include "manual_fixture.h"

namespace {

using manualtest::kLogicSolution;
using manualtest::PuzzleGrid;

// Waits, without running the event loop, until no worker of `runner` is
// left; false when one still works after a generous while.
bool AwaitWorkersWithoutEvents(const ManualCheckRunner& runner) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (runner.Working()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The worker has posted its verdict, and the runner goes before the event
// loop delivers it: the delivery must neither reach the gone runner nor
// hand the verdict on.
TEST(ManualCheckRunner, AResultPostedToARunnerDestroyedSinceIsDropped) {
    QObject receiver;
    bool delivered = false;
    auto runner = std::make_unique<ManualCheckRunner>(&receiver);
    runner->Start(PuzzleGrid(kLogicSolution, 8, 8), false,
                  [&delivered](const ManualInput::Judgement&) { delivered = true; });
    ASSERT_TRUE(AwaitWorkersWithoutEvents(*runner));
    runner.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

}  // namespace
