#pragma once
// Shared pieces of the creation tests: a main window in a temporary home
// folder, scripted creation work, and helpers that act while a modal window
// waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "MainWindowTest.h"
#include "QueuedUser.h"
#include "app/MainWindow.h"
#include "create/CreateWindow.h"
#include "create/CreationWork.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"

namespace createtest {

// Work whose steps the test writes.
class ScriptedWork : public CreationWork {
public:
    std::function<void(const std::atomic<bool>&, CreationProgress&)> run;
    std::function<void()> commit;
    std::atomic<bool> runEnded{false};
    void Run(const std::atomic<bool>& cancel, CreationProgress& progress) override {
        if (run) run(cancel, progress);
        runEnded = true;
    }
    void Commit() override {
        if (commit) commit();
    }
};

// Makes every following job run `work`, counting the jobs in *jobs.
inline void UseScriptedWork(std::shared_ptr<ScriptedWork> work, int* jobs) {
    wndCreate::SetWorkFactory([work, jobs](const wndCreate&) -> std::unique_ptr<CreationWork> {
        ++*jobs;
        struct Forward : CreationWork {
            std::shared_ptr<ScriptedWork> w;
            void Run(const std::atomic<bool>& c, CreationProgress& p) override { w->Run(c, p); }
            void Commit() override { w->Commit(); }
        };
        auto f = std::make_unique<Forward>();
        f->w = work;
        return f;
    });
}

// Waits on the worker until the job is cancelled (or a long while has passed).
inline void UntilCancelled(const std::atomic<bool>& cancel) {
    for (int i = 0; i < 20000 && !cancel.load(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// From the worker: presses the window's Cancel on the interface thread and
// waits until it has been pressed.
inline void PressCancelOnInterfaceThread(bool* pressedWhileOpen) {
    QMetaObject::invokeMethod(
        qApp,
        [pressedWhileOpen] {
            *pressedWhileOpen = wndCreate::IsOpen() && wndCreate::Instance().isVisible();
            if (wndCreate::IsOpen()) wndCreate::Instance().bnCancel->click();
        },
        Qt::BlockingQueuedConnection);
}

// Runs `step` on the interface thread every few milliseconds while a modal
// window waits, until it returns true. The step captures the caller's locals,
// so the timer must not outlive the wait: it ends when the returned handle
// goes out of scope, even if the step never returned true.
[[nodiscard]] inline std::unique_ptr<QTimer> WhileModal(std::function<bool()> step, int everyMs = 5) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(everyMs);
    QTimer* raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, raw, [raw, step] {
        if (step()) raw->stop();
    });
    timer->start();
    return timer;
}

// A main window opened in a fresh temporary home folder; the user cancels
// every file chooser and answers every message with O.K.
class MainWindowFixture : public FreshMainWindowTest<QueuedUser> {
protected:
    MainWindowFixture() : FreshMainWindowTest("corvane-create") {}
    void SetUp() override {
        FreshMainWindowTest::SetUp();
        ForgetPuzzle();
    }
    void TearDown() override {
        wndCreate::SetWorkFactory({});
        FreshMainWindowTest::TearDown();
    }
};

}  // namespace createtest
