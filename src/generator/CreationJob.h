#pragma once
// The creation job without its window: tunes the generator for the request,
// then makes one puzzle for every page and position of the job (layout,
// digits, logic acceptance with hand-over; stored puzzles for Killer), drives
// a progress value and stops at its check points once the cancel flag is set.
//
// It runs on any thread: it touches no widget. The accepted puzzles go where
// the GeneratorJob's hand-over sends them (its Target or Buffer), and every
// random draw comes from the generator passed in.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "generator/Filler.h"
#include "generator/GeneratorJob.h"
#include "generator/GeneratorRecords.h"
#include "generator/Layout.h"
#include "model/Random.h"

namespace KakuroCreate {

struct CreationRequest {
    TPuzzleInfo Info{};
    bool ForPrint = false;
    std::int32_t nPages = 1;
    std::int32_t nPuzzlesPerPage = 1;
};

enum class CreationOutcome {
    Finished,   // every slot has its puzzle
    Cancelled,  // the cancel flag stopped the job
    Refused,    // the request is not one the program offers; nothing was done
    NoLayout,   // the layout templates of the request are missing or broken
    NoStored,   // no stored puzzle of the request's size (Killer)
};

struct CreationResult {
    CreationOutcome Outcome = CreationOutcome::Finished;
    std::string Reason;        // why a job was refused or could not run, for the user
    std::int32_t Layouts = 0;  // layout calls made
    std::int32_t Fills = 0;    // filling calls made
    std::int32_t Checks = 0;   // acceptance checks made
};

// Where the progress of a job is shown. Show may be called often; Tries tells
// how many filling attempts the current puzzle has made.
class CreationProgressSink {
public:
    virtual ~CreationProgressSink() = default;
    virtual void SetMaximum(std::int32_t maximum) = 0;
    virtual void Show(std::int32_t value) = 0;
    virtual void Tries(std::int32_t nTries) { (void)nTries; }
};

// The generator steps that the job calls; tests replace them with scripts.
class CreationSteps {
public:
    virtual ~CreationSteps() = default;
    virtual void Layout(bool templateFlag, TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) = 0;
    virtual void Fill(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) = 0;
    virtual void Accept(std::int32_t page, std::int32_t index, TPuzzleInfo info, TKakuroGrid& grid,
                        std::int32_t& out) = 0;
    // A stored Killer puzzle into the grid; false when there is none.
    virtual bool StoredPuzzle(TPuzzleInfo info, TKakuroGrid& grid) = 0;
};

// The program's steps: layout builder, filling method, the job's acceptance
// check and the stored-puzzle reader.
class GeneratorSteps : public CreationSteps {
public:
    GeneratorSteps(TRandom& rnd, GeneratorJob& job);
    void Layout(bool templateFlag, TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) override;
    void Fill(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) override;
    void Accept(std::int32_t page, std::int32_t index, TPuzzleInfo info, TKakuroGrid& grid,
                std::int32_t& out) override;
    bool StoredPuzzle(TPuzzleInfo info, TKakuroGrid& grid) override;

    LayoutBuilder& Builder() { return layout_; }
    Filler& FillMethod() { return filler_; }

private:
    GeneratorJob& job_;
    LayoutBuilder layout_;
    Filler filler_;
};

// The request record of one puzzle; the size counts the border.
TPuzzleInfo RequestInfo(int difficulty, int lastRow, int lastCol, bool zerosAllowed, bool symmetrical);

// Symmetry as the Create tab and "New puzzle" ask for it: none for 8 x 8 at
// any difficulty and for an Easy 8 x 10, point symmetry otherwise. The print
// tab always asks for symmetry.
bool SymmetricalFor(int difficulty, int lastRow, int lastCol);

// Whether the playing area of the grid holds a white square.
bool HasWhiteSquare(const TPuzzleInfo& info, const TKakuroGrid& grid);

// Whether the program offers this request (a Create-tab size, or a print size,
// with a difficulty from Easy to Killer); when not, `why` says so.
bool RequestOffered(const CreationRequest& request, std::string& why);

// Consecutive broken templates after which a job gives up instead of drawing
// again without end.
inline constexpr int kBrokenTemplateLimit = 200;

// Runs one creation job. `job` holds the working grid, the limits and the
// hand-over target (its Target or Buffer, and ForPrint is set from the
// request). With `steps` null the program's own steps are used.
CreationResult RunCreationJob(const CreationRequest& request, TRandom& rnd, const std::atomic<bool>& cancel,
                              CreationProgressSink& progress, GeneratorJob& job,
                              CreationSteps* steps = nullptr);

}  // namespace KakuroCreate
