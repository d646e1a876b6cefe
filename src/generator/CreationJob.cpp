/*
 * Drives the generator for one creation request. RequestOffered refuses difficulties, sizes and
 * batch shapes outside the offered ones. For each page and position, RunCreationJob then lays out,
 * fills and accepts a grid through a CreationSteps object, GeneratorSteps by default, until a step
 * reports 0 or the cancel flag is set. Progress reaches a sink through ProgressState in bands of
 * 100 * span per puzzle. A Killer request first lays out and fills one Advanced grid to tune the
 * layout stage, then takes its puzzles from the store. The result holds the outcome, a reason and
 * counts of layouts, fills and checks.
 */
#include "generator/CreationJob.h"

#include <algorithm>

#include "generator/StoredPuzzle.h"

namespace KakuroCreate {

GeneratorSteps::GeneratorSteps(TRandom& rnd, GeneratorJob& job)
    : job_(job), layout_(rnd, job.Checks, job.MinBlack, job.MaxBlack), filler_(rnd) {}

void GeneratorSteps::Layout(bool templateFlag, TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) {
    layout_.BWCreateBlkWht(templateFlag, info, grid, out);
}

void GeneratorSteps::Fill(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) {
    filler_.FillGrid(info, grid, out);
}

void GeneratorSteps::Accept(std::int32_t page, std::int32_t index, TPuzzleInfo info, TKakuroGrid& grid,
                            std::int32_t& out) {
    job_.SolveKakuroGrid(page, index, info, grid, out);
}

bool GeneratorSteps::StoredPuzzle(TPuzzleInfo info, TKakuroGrid& grid) { return GetNewPuzzle(info, grid); }

// Each value is narrowed to int8; every field not set here stays zero from value-initialisation.
TPuzzleInfo RequestInfo(int difficulty, int lastRow, int lastCol, bool zerosAllowed, bool symmetrical) {
    TPuzzleInfo info{};
    info.Difficulty = static_cast<std::int8_t>(difficulty);
    info.LastRow = static_cast<std::int8_t>(lastRow);
    info.LastCol = static_cast<std::int8_t>(lastCol);
    info.ZerosAllowed = zerosAllowed;
    info.Symmetrical = symmetrical;
    return info;
}

// Any 8 x 8 grid, and an Easy 8 x 10 one, is not symmetrical; every other request is.
bool SymmetricalFor(int difficulty, int lastRow, int lastCol) {
    if (lastRow == 7 && lastCol == 7) return false;
    if (difficulty == 0 && lastRow == 7 && lastCol == 9) return false;
    return true;
}

// Scans inner squares 1..LastRow by 1..LastCol, capped below kGridSize, for Colour 2; LastRow 0
// scans nothing and gives false.
bool HasWhiteSquare(const TPuzzleInfo& info, const TKakuroGrid& grid) {
    for (int r = 1; r <= info.LastRow && r < kGridSize; ++r) {
        for (int c = 1; c <= info.LastCol && c < kGridSize; ++c) {
            if (grid[r][c].Colour == 2) return true;
        }
    }
    return false;
}

// Checks difficulty, then size, then batch shape, and writes only the first failure into why; on
// success why is left untouched.
bool RequestOffered(const CreationRequest& request, std::string& why) {
    const TPuzzleInfo& info = request.Info;
    const int rows = info.LastRow + 1;
    const int cols = info.LastCol + 1;
    if (info.Difficulty < 0 || info.Difficulty > 4) {
        why = "A new puzzle can only be made as Easy, Medium, Hard, Advanced or Killer.";
        return false;
    }
    // 10 x 13 fails on the odd difference and 8 x 16 on the range; 12 x 20 passes only through
    // printSize.
    const bool createSize = (rows == 8 || rows == 10 || rows == 12 || rows == 14) && cols >= rows &&
                            cols <= rows + 6 && (cols - rows) % 2 == 0;
    const bool printSize = rows == 12 && cols == 20;
    if (!createSize && !printSize) {
        why = "A new puzzle cannot be made in the size " + std::to_string(rows) + " x " + std::to_string(cols) +
              "; please choose a size on the 'Create Kakuro' screen.";
        return false;
    }
    if (request.nPages < 1 || request.nPages > 5 || request.nPuzzlesPerPage < 1 || request.nPuzzlesPerPage > 6) {
        why = "A job makes 1 to 5 pages of 1 to 6 puzzles.";
        return false;
    }
    return true;
}

namespace {

// The progress value of the job and the filling attempts of its puzzle.
class ProgressState {
public:
    explicit ProgressState(CreationProgressSink& sink) : sink_(sink) {}
    void Set(std::int32_t value) {
        value_ = value;
        sink_.Show(value_);
    }
    void Add(std::int32_t delta) { Set(value_ + delta); }
    std::int32_t Value() const { return value_; }
    // One unit while the puzzle's filling attempts allow it.
    void AddTick() {
        // Ticks stop once value reaches 100 * (tries + 1); the sink is told the value even when it
        // did not change.
        if (value_ < 100 * (tries_ + 1)) ++value_;
        sink_.Show(value_);
    }
    void SetTries(std::int32_t n) {
        tries_ = n;
        sink_.Tries(n);
    }
    std::int32_t TriesMade() const { return tries_; }

private:
    CreationProgressSink& sink_;
    std::int32_t value_ = 0;
    std::int32_t tries_ = 0;
};

}  // namespace

CreationResult RunCreationJob(const CreationRequest& request, TRandom& rnd, const std::atomic<bool>& cancel,
                              CreationProgressSink& progress, GeneratorJob& job, CreationSteps* steps) {
    CreationResult result;
    if (!RequestOffered(request, result.Reason)) {
        result.Outcome = CreationOutcome::Refused;
        return result;
    }
    // Read afresh at each check point, so a Cancel takes effect at the next step boundary.
    auto cancelled = [&] { return cancel.load(std::memory_order_relaxed); };

    // With no steps given, a local GeneratorSteps lives for the length of this call.
    std::unique_ptr<GeneratorSteps> own;
    if (steps == nullptr) {
        own = std::make_unique<GeneratorSteps>(rnd, job);
        steps = own.get();
    }
    job.PuzzleInfo = request.Info;
    job.ForPrint = request.ForPrint;
    job.CancelFlag = &cancel;
    // info is a reference, so the difficulty switches below also change job.PuzzleInfo.
    TPuzzleInfo& info = job.PuzzleInfo;

    // Set-up: limits, template path and the progress span of the request.
    std::string first, second;
    std::int32_t span = 4;
    bool templateFlag = false;
    const int s = info.LastRow + info.LastCol;
    const int difficulty = info.Difficulty;
    // Easy or Medium with LastRow + LastCol >= 26, such as 14 x 14 (13 + 13), use span 2; every
    // other request uses 4.
    if (difficulty <= 1 && s >= 26) span = 2;
    // For Easy, first and second stay empty and the black bounds are not set here.
    if (difficulty >= 1) {
        CheckStringsFor(difficulty, first, second);
        BlackBoundsFor(difficulty, info.LastRow, info.LastCol, job.MinBlack, job.MaxBlack);
    }
    templateFlag = UsesTemplate(difficulty, info.LastRow, info.LastCol);
    job.MinPoss = info.ZerosAllowed ? 0 : 1;
    bool pendingKiller = false;
    // Killer runs its first pass as Advanced; pendingKiller restores difficulty 4 once that pass
    // has a filled grid.
    if (difficulty == 4) {
        info.Difficulty = 3;
        pendingKiller = true;
    }
    const std::int32_t perPuzzle = 100 * span;
    // With span 4 and 2 pages of 3 puzzles, the maximum is 400 * 6 = 2400.
    progress.SetMaximum(perPuzzle * request.nPages * request.nPuzzlesPerPage);
    ProgressState bar(progress);
    bar.Set(0);
    constexpr int kFillLimit = 3;
    std::int32_t counter = 0;

    for (std::int32_t page = 1; page <= request.nPages; ++page) {
        for (std::int32_t position = 1; position <= request.nPuzzlesPerPage; ++position) {
            const std::string& chosen = rnd.InRange(0, 3) <= 2 ? first : second;
            ChecksFromString(chosen, job.Checks);
            // Puzzle n, counting from 0, starts at n * perPuzzle; counter then counts the puzzles
            // begun.
            bar.Set(counter * perPuzzle);
            ++counter;
            bar.SetTries(0);

            std::int32_t out = 0;
            do {
                out = 0;
                // Reached only after pendingKiller has switched back; the outer loop has repeated,
                // and the store then supplies this position's puzzle.
                if (info.Difficulty == 4) {
                    bar.Add(10);
                    // A store without a puzzle of this size gives an all-black
                    // grid; handing that over would report a failure as a puzzle.
                    if (!steps->StoredPuzzle(info, job.KakuroGrid) || !HasWhiteSquare(info, job.KakuroGrid)) {
                        result.Outcome = CreationOutcome::NoStored;
                        result.Reason = "There are no stored Killer puzzles of this size.";
                        return result;
                    }
                    bar.Add(10);
                } else {
                    int broken = 0;
                    do {
                        out = 0;
                        bar.AddTick();
                        if (!cancelled()) {
                            steps->Layout(templateFlag, info, job.KakuroGrid, out);
                            ++result.Layouts;
                            // Counts consecutive kBrokenTemplate results; any other result resets
                            // the count to 0.
                            broken = out == kBrokenTemplate ? broken + 1 : 0;
                            if (broken >= kBrokenTemplateLimit) {
                                result.Outcome = CreationOutcome::NoLayout;
                                result.Reason = "The layout templates for this puzzle size are missing or damaged.";
                                return result;
                            }
                        }
                        bar.AddTick();
                    } while (out != 0 && !cancelled());
                    if (out == 0) {
                        bool fillPending = true;
                        // At most three fill attempts; once one returns 0 the rest do nothing. If
                        // all three fail, out stays nonzero and the outer loop starts a fresh
                        // layout.
                        for (int i = 1; i <= kFillLimit; ++i) {
                            if (!fillPending) continue;
                            if (!cancelled()) {
                                steps->Fill(info, job.KakuroGrid, out);
                                ++result.Fills;
                            }
                            if (out == 0) fillPending = false;
                            bar.SetTries(bar.TriesMade() + 1);
                            // With perPuzzle 400, the second puzzle (counter 2) and two tries,
                            // this gives min(400 + 200, 800) = 600; tries carry across layout
                            // retries, and the cap keeps them inside the band.
                            bar.Set(std::min((counter - 1) * perPuzzle + 100 * bar.TriesMade(), counter * perPuzzle));
                        }
                    }
                }
                if (out == 0) {
                    if (pendingKiller) {
                        // The first layout of a Killer job only tunes the layout
                        // stage; its puzzles come from the store.
                        info.Difficulty = 4;
                        pendingKiller = false;
                        // A nonzero out makes the outer loop run again, so the tuning grid is
                        // never accepted.
                        out = 3;
                    } else if (!cancelled()) {
                        // A nonzero out from Accept sends this position back to a fresh layout, or
                        // to the store for Killer.
                        steps->Accept(page, position, info, job.KakuroGrid, out);
                        ++result.Checks;
                    }
                }
            } while (out != 0 && !cancelled());
            // Snaps the bar to the end of this puzzle's band, also after a cancel.
            bar.Set(counter * perPuzzle);
        }
    }
    // A cancel that arrives after the last acceptance still reports Cancelled.
    result.Outcome = cancelled() ? CreationOutcome::Cancelled : CreationOutcome::Finished;
    return result;
}

}  // namespace KakuroCreate
