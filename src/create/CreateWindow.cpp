#include "create/CreateWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QThread>
#include <QTimer>

#include "create/CreationLabels.h"
#include "app/MainWindow.h"
#include "create/CreationRequest.h"
#include "model/Preferences.h"

namespace {
wndCreate* g_instance = nullptr;
wndCreate::WorkFactory g_factory;

// How often the window copies the worker's progress to the bar.
constexpr int kPollMs = 25;
// The pause between the end of the job and the closing of the window.
constexpr unsigned long kClosePauseMs = 100;
}  // namespace

wndCreate& wndCreate::Instance() {
    if (!g_instance) g_instance = new wndCreate();
    return *g_instance;
}

bool wndCreate::IsOpen() { return g_instance != nullptr; }

void wndCreate::SetWorkFactory(WorkFactory factory) { g_factory = std::move(factory); }

wndCreate::wndCreate(QWidget* parent) : QDialog(parent) {
    setWindowTitle(CreationLabels::kWindowTitle);
    setFixedSize(400, 250);
    setModal(true);

    // Creation order gives the tab order: the bar first, then Cancel.
    Progress = new QProgressBar(this);
    Progress->setObjectName("Progress");
    Progress->setGeometry(100, 131, 200, 20);
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);

    bnCancel = new QPushButton(CreationLabels::kCancel, this);
    bnCancel->setObjectName("bnCancel");
    bnCancel->setGeometry(150, 175, 100, 20);
    // Neither the default button nor the Escape button.
    bnCancel->setAutoDefault(false);
    bnCancel->setDefault(false);
    connect(bnCancel, &QPushButton::clicked, this, [this] { bnCancel_Action(); });

    lblKakuro = new QLabel("Creating Easy 10x10 Kakuro puzzle", this);
    lblKakuro->setObjectName("lblKakuro");
    lblKakuro->setGeometry(5, 46, 390, 20);
    lblKakuro->setAlignment(Qt::AlignCenter);

    lblZeros = new QLabel(CreationLabels::kZeros, this);
    lblZeros->setObjectName("lblZeros");
    lblZeros->setGeometry(5, 71, 390, 20);
    lblZeros->setAlignment(Qt::AlignCenter);

    QPalette pal = lblKakuro->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    lblKakuro->setPalette(pal);
    lblZeros->setPalette(pal);

    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, [this] { PollProgress(); });
}

wndCreate::~wndCreate() {
    if (thread_ && thread_->isRunning()) {
        cancel_ = true;
        thread_->wait();
    }
    if (g_instance == this) g_instance = nullptr;
}

void wndCreate::ShowModalWithin(QWidget* parent) {
    if (parent) {
        setParent(parent, windowFlags() | Qt::Dialog | Qt::Sheet);
        setWindowModality(Qt::WindowModal);
        const QRect pr = parent->geometry();
        move(pr.center() - QPoint(width() / 2, height() / 2));
    } else {
        setWindowModality(Qt::ApplicationModal);
    }
    exec();
    // The job has closed the window; a closed window is gone.
    delete this;
}

void wndCreate::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window becomes active again and again; the job runs once per show.
    if (!started_) Event_Activate();
}

void wndCreate::Event_Activate() {
    if (started_) return;
    started_ = true;

    const CreationRequest::Request req = CreationRequest::Current();
    lblKakuro->setText(
        QString::fromStdString(CreationLabels::JobCaption(req.difficulty, req.lastRow, req.lastCol)));
    lblZeros->setVisible(req.zerosAllowed);

    work_ = g_factory ? g_factory(*this) : GeneratorWork(*this);
    if (!work_) {
        // No generator can serve this request: end as a cancelled job, so
        // that the requester keeps what it had.
        bnCancel_Action();
        QTimer::singleShot(kClosePauseMs, this, [this] { JobEnded(); });
        return;
    }
    CreationWork* work = work_.get();
    thread_ = QThread::create([this, work] {
        work->Run(cancel_, progress_);
        QThread::msleep(kClosePauseMs);
    });
    thread_->setParent(this);
    connect(thread_, &QThread::finished, this, [this] { JobEnded(); }, Qt::QueuedConnection);
    poll_->start();
    thread_->start(QThread::NormalPriority);
}

void wndCreate::bnCancel_Action() {
    cancel_ = true;
    wndMain().CreateCanceled = true;
}

void wndCreate::reject() {
    // Only the job closes this window.
}

void wndCreate::PollProgress() {
    const int maximum = progress_.maximum.load();
    iProgress = progress_.value.load();
    nTries = progress_.tries.load();
    if (Progress->maximum() != maximum) Progress->setRange(0, maximum);
    Progress->setValue(std::min(iProgress, maximum));
}

void wndCreate::JobEnded() {
    if (ended_) return;
    ended_ = true;
    poll_->stop();
    PollProgress();
    // The worker has ended: the hand-over happens here, on the interface
    // thread, and only for a job that was not cancelled, so a late Cancel
    // never leaves a new puzzle behind a requester that keeps the old one.
    if (work_ && !cancel_.load()) {
        const std::string failure = work_->Failure();
        if (failure.empty()) {
            work_->Commit();
        } else {
            Preferences.OKCancelMessage(failure, "", false);
            bnCancel_Action();
        }
    }
    if (g_instance == this) g_instance = nullptr;
    QDialog::done(QDialog::Accepted);
}
