#pragma once
// The state of one creation job: the working grid, the request, the layout
// bounds, and the deduction that accepts a candidate only when logic alone
// solves it. One object per job, so a job can run on a worker thread while the
// fixed tables are only read.
//
// Typical use by the creation loop, per attempt:
//   layout into job.KakuroGrid (Colour), filling (Total, SeqNr, StartRow,
//   StartCol), then
//   job.SolveKakuroGrid(page, index, job.PuzzleInfo, job.KakuroGrid, status);
//   status 0 = accepted and handed over to the job's target.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "generator/GeneratorRecords.h"

struct TPuzzle;

namespace KakuroCreate {

// An accepted puzzle kept for the user-interface thread, which writes it into
// its target later with CommitTo.
struct AcceptedPuzzle {
    bool Filled = false;
    TPuzzleInfo Info{};
    bool ForPrint = false;
    std::int32_t Page = 0;
    std::int32_t Index = 0;
    TKakuroGrid Grid{};
    // Writes the puzzle into the current puzzle or the print slot of `puzzle`,
    // exactly as the hand-over does. Nothing happens when it is not Filled.
    void CommitTo(TPuzzle& puzzle) const;
};

// The hand-over's writes: the current puzzle (forPrint false) or the print
// batch slot (page, index). Only the request's rectangle is written.
void HandOver(const TPuzzleInfo& info, const TKakuroGrid& grid, bool forPrint, std::int32_t page,
              std::int32_t index, TPuzzle& puzzle);

class GeneratorJob {
public:
    GeneratorJob();

    // ----- Job state
    TKakuroGrid KakuroGrid{};
    TPuzzleInfo PuzzleInfo{};
    bool ForPrint = false;                 // hand over to the print batch instead of the current puzzle
    std::array<std::int32_t, 10> Checks{};  // Checks(1..9) block limits; Checks(0) unused
    std::int32_t MinBlack = 0;
    std::int32_t MaxBlack = 0;
    std::int32_t MinPoss = 0;              // 0 with zeros, else 1

    // Where an accepted puzzle goes: into *Target (the program's Puzzle by
    // default), or, when Buffer is set, into the buffer for a later commit.
    TPuzzle* Target;
    AcceptedPuzzle* Buffer = nullptr;

    // The cancel flag that the job's long loops look at (may be null).
    const std::atomic<bool>* CancelFlag = nullptr;
    // A cooperative yield point: a cheap read of the cancel flag. Loops that
    // may stop early ask Cancelled().
    void Yield() const {
        if (CancelFlag) (void)CancelFlag->load(std::memory_order_relaxed);
    }
    bool Cancelled() const { return CancelFlag && CancelFlag->load(std::memory_order_relaxed); }

    // ----- Working grid
    // Readies the request's rectangle for the acceptance check: black squares
    // NoFilled 0; every other square undecided with no candidate.
    void SolveInit(TPuzzleInfo info, TKakuroGrid& grid) const;

    // ----- Deduction (status 0 = consistent, 1 = contradiction)
    void SolveFillAcross(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& status) const;
    void SolveFillDown(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& status) const;
    void SolveUpdateMinMax(std::int32_t row, std::int32_t col, TPuzzleInfo info, bool& changed,
                           TKakuroGrid& grid, std::int32_t& status) const;
    void SolveCheckAcrossDown(TPuzzleInfo info, bool& changed, TKakuroGrid& grid,
                              std::int32_t& status) const;
    void SolveCheckWhitePoss(std::int32_t row, std::int32_t col, std::int32_t direction,
                             std::int32_t headRow, std::int32_t headCol, TPuzzleInfo info,
                             bool& changed, TKakuroGrid& grid, std::int32_t& status) const;
    using CandidateTable = std::array<std::array<std::int32_t, 10>, 10>;
    static void SolveFixNextNumber(std::int32_t count, const CandidateTable& table,
                                   std::array<std::int32_t, 10>& used, std::int32_t remaining,
                                   std::int32_t position, bool& found);

    // ----- Acceptance check and hand-over
    // Solves the candidate by deduction alone; status 0 = accepted and handed
    // over, 1 = rejected and nothing outside the grid changed. A Killer
    // request (difficulty 4) is handed over without any check.
    void SolveKakuroGrid(std::int32_t page, std::int32_t index, TPuzzleInfo info, TKakuroGrid& grid,
                         std::int32_t& status);
    // The completion test alone: every across and down run of the rectangle
    // adds up to its total (an undecided square adds -1).
    std::int32_t CompletionTest(TPuzzleInfo info, const TKakuroGrid& grid) const;
};

// The board adapter through which the shared deduction reads the working
// grid: seeding takes every Colour other than 1 as white, the deduction pass
// only Colour 2.
class KakuroGridBoard {
public:
    KakuroGridBoard(const GeneratorJob& job, TPuzzleInfo info, TKakuroGrid& grid)
        : job_(job), info_(info), g_(grid) {}
    int SeedFirst() const { return 0; }
    int LastRow() const { return info_.LastRow; }
    int LastCol() const { return info_.LastCol; }
    bool IsBlack(int r, int c) const { return g_[r][c].Colour == 1; }
    bool IsPassWhite(int r, int c) const { return g_[r][c].Colour == 2; }
    int Total(int dir, int r, int c) const { return g_[r][c].Total.Get(dir); }
    int SeqNr(int dir, int r, int c) const { return g_[r][c].SeqNr.Get(dir); }
    int HeadRow(int r, int c) const { return g_[r][c].StartRow; }
    int HeadCol(int r, int c) const { return g_[r][c].StartCol; }
    int Poss(int r, int c, int d) const { return g_[r][c].Possibilities.Get(d); }
    void SetPoss(int r, int c, int d, int v) { g_[r][c].Possibilities.Set(d, v); }
    bool Fixed(int r, int c) const { return g_[r][c].NumberFixed; }
    int Actual(int r, int c) const { return g_[r][c].ActualNumber; }
    void Decide(int r, int c, int digit) {
        g_[r][c].ActualNumber = static_cast<std::int8_t>(digit);
        g_[r][c].NumberFixed = true;
    }
    bool ZerosAllowed() const { return info_.ZerosAllowed; }
    void Yield() const { job_.Yield(); }

private:
    const GeneratorJob& job_;
    TPuzzleInfo info_;
    TKakuroGrid& g_;
};

}  // namespace KakuroCreate
