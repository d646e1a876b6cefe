#pragma once
// The creation progress window: a small modal window with a progress bar and
// "Cancel" that runs one creation job on a worker thread and closes itself
// about 100 ms after the job has ended.
#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>

#include "create/CreationWork.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

class wndCreate : public QDialog {
    Q_OBJECT
public:
    // The open window, created on first use. A closed window is gone, so each
    // job gets a fresh one.
    static wndCreate& Instance();
    static bool IsOpen();

    // How the window gets its work. The program's default runs the generator
    // for the current request; tests may install scripted work. An empty
    // factory restores the default.
    using WorkFactory = std::function<std::unique_ptr<CreationWork>(const wndCreate&)>;
    static void SetWorkFactory(WorkFactory factory);

    // Set by the requester before the show.
    int nPuzzlesPerPage = 0;
    int nPages = 0;
    // Mirrors of the job's progress, brought up to date on the interface thread.
    int iProgress = 0;
    int nTries = 0;

    QPushButton* bnCancel = nullptr;
    QProgressBar* Progress = nullptr;
    QLabel* lblKakuro = nullptr;
    QLabel* lblZeros = nullptr;

    // Shows the window modally within parent and returns once the job has
    // closed it. The requester reads the main window's cancel flag afterwards.
    void ShowModalWithin(QWidget* parent);

    void bnCancel_Action();
    // Labels the job and starts the worker; runs once per window.
    void Event_Activate();

    bool JobRunning() const { return started_ && !ended_; }
    bool CancelRequested() const { return cancel_.load(); }

    // The default work for the current request (the generator); null when
    // the generator cannot serve it.
    static std::unique_ptr<CreationWork> GeneratorWork(const wndCreate& w);

protected:
    void showEvent(QShowEvent* e) override;
    // Escape and the window's close button: the job decides when the window
    // closes, so both are ignored while it runs.
    void reject() override;

private:
    explicit wndCreate(QWidget* parent = nullptr);
    ~wndCreate() override;
    void PollProgress();
    void JobEnded();

    std::unique_ptr<CreationWork> work_;
    CreationProgress progress_;
    std::atomic<bool> cancel_{false};
    QThread* thread_ = nullptr;
    QTimer* poll_ = nullptr;
    bool started_ = false;
    bool ended_ = false;
};

// Makes the Solve tab's "New puzzle" run its jobs through this window.
void InstallWindowJobRunner();
