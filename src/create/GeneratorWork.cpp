// The program's creation work: the generator's job function on the worker
// thread, with its own random generator and working state, and the hand-over
// of its result on the interface thread.
#include <QMetaObject>
#include <cstdint>
#include <limits>

#include "create/CreateWindow.h"
#include "create/CreationRequest.h"
#include "generator/CreationJob.h"
#include "generator/GeneratorJob.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace {

using namespace KakuroCreate;

class ProgressToWindow final : public CreationProgressSink {
public:
    explicit ProgressToWindow(CreationProgress& p) : p_(p) {}
    void SetMaximum(std::int32_t maximum) override { p_.maximum = maximum; }
    void Show(std::int32_t value) override { p_.value = value; }
    void Tries(std::int32_t n) override { p_.tries = n; }

private:
    CreationProgress& p_;
};

// The generator's own steps, except that a stored Killer puzzle is read on
// the interface thread: the reader draws from the program's random generator
// and marks the puzzle used in the settings, which belong to that thread.
class Steps final : public CreationSteps {
public:
    Steps(TRandom& rnd, GeneratorJob& job, QObject* ui) : inner_(rnd, job), ui_(ui) {}
    void Layout(bool templateFlag, TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) override {
        inner_.Layout(templateFlag, info, grid, out);
    }
    void Fill(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) override {
        inner_.Fill(info, grid, out);
    }
    void Accept(std::int32_t page, std::int32_t index, TPuzzleInfo info, TKakuroGrid& grid,
                std::int32_t& out) override {
        inner_.Accept(page, index, info, grid, out);
    }
    bool StoredPuzzle(TPuzzleInfo info, TKakuroGrid& grid) override {
        bool found = false;
        QMetaObject::invokeMethod(
            ui_, [&] { found = inner_.StoredPuzzle(info, grid); }, Qt::BlockingQueuedConnection);
        return found;
    }

private:
    GeneratorSteps inner_;
    QObject* ui_;
};

class GeneratorCreationWork final : public CreationWork {
public:
    GeneratorCreationWork(const CreationRequest::Request& req, int nPages, int nPerPage, QObject* ui)
        : ui_(ui), job_(std::make_unique<GeneratorJob>()) {
        request_.Info = RequestInfo(req.difficulty, req.lastRow, req.lastCol, req.zerosAllowed, req.symmetrical);
        request_.ForPrint = req.forPrint;
        request_.nPages = nPages;
        request_.nPuzzlesPerPage = nPerPage;
        // The job draws from a generator of its own, seeded from the program's.
        rnd_.Seed(static_cast<std::uint32_t>(
            Preferences.RndNum.InRange(0, std::numeric_limits<std::int32_t>::max())));
        // The hand-over writes into private state; Commit copies it later.
        if (req.forPrint) {
            batch_ = std::make_unique<TPuzzle>();
            job_->Target = batch_.get();
        } else {
            accepted_ = std::make_unique<AcceptedPuzzle>();
            job_->Buffer = accepted_.get();
        }
    }

    void Run(const std::atomic<bool>& cancel, CreationProgress& progress) override {
        ProgressToWindow sink(progress);
        Steps steps(rnd_, *job_, ui_);
        const CreationResult result = RunCreationJob(request_, rnd_, cancel, sink, *job_, &steps);
        switch (result.Outcome) {
            case CreationOutcome::Finished:
                // A store without puzzles of this size reads as a grid without
                // a white square: that is no puzzle to hand to the player.
                if (accepted_ && (!accepted_->Filled || !HasWhiteSquare(accepted_->Info, accepted_->Grid)))
                    failure_ = "No puzzle of this kind could be made.";
                break;
            case CreationOutcome::Cancelled:
                break;
            default:
                failure_ = result.Reason.empty() ? "This puzzle cannot be created." : result.Reason;
                break;
        }
    }

    void Commit() override {
        if (accepted_) {
            accepted_->CommitTo(Puzzle);
            return;
        }
        for (int page = 1; page <= request_.nPages && page < 6; ++page) {
            for (int pos = 1; pos <= request_.nPuzzlesPerPage && pos < 7; ++pos) {
                Puzzle.PrintBlack[page][pos] = batch_->PrintBlack[page][pos];
                Puzzle.PrintAcross[page][pos] = batch_->PrintAcross[page][pos];
                Puzzle.PrintDown[page][pos] = batch_->PrintDown[page][pos];
            }
        }
    }

    std::string Failure() const override { return failure_; }

private:
    KakuroCreate::CreationRequest request_;
    TRandom rnd_;
    QObject* ui_;
    std::unique_ptr<GeneratorJob> job_;
    std::unique_ptr<AcceptedPuzzle> accepted_;
    std::unique_ptr<TPuzzle> batch_;
    std::string failure_;
};

}  // namespace

std::unique_ptr<CreationWork> wndCreate::GeneratorWork(const wndCreate& w) {
    return std::make_unique<GeneratorCreationWork>(CreationRequest::Current(), w.nPages,
                                                   w.nPuzzlesPerPage, const_cast<wndCreate*>(&w));
}
