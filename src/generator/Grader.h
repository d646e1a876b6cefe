#pragma once
// The grader: how hard a puzzle is to solve by hand, told by the techniques
// its deduction steps need and how many of each it takes.
//
// It solves the puzzle from its totals step by step, always with the simplest
// technique that still makes progress:
//   - simple techniques, to a standstill: for each run, the digit sets of its
//     total and length that hold every digit placed in it and whose other
//     digits some open square of the run can still take; a square keeps the
//     digits that its across and its down sets allow; a square with one
//     candidate is decided; a digit that every remaining set of a run needs,
//     with only one square of the run able to hold it, is placed there; a run
//     with two open squares keeps only the pairs that make its remaining sum;
//   - then one completion step: the completion test of the acceptance check
//     (can this digit still complete the whole run?) on the run with the
//     fewest open squares where it removes a candidate; and back to the
//     simple techniques.
// The seeding, the single-candidate propagation and the completion test are
// the deduction core's own (solver/DeductionCore.h), run on the grader's
// board; only the choice of the next step is the grader's.
#include <array>
#include <cstdint>
#include <vector>

#include "generator/GeneratorRecords.h"

namespace KakuroCreate {

// The technique a deduction step needs, simplest first.
enum class Technique : int {
    Simple = 0,           // the simple techniques above
    ShortCompletion = 1,  // the completion test on a run with 3 open squares
    MidCompletion = 2,    // on a run with 4 or 5 open squares
    WideCompletion = 3,   // on a run with 6 or more
};
inline constexpr int kTechniques = 4;

// The technique of a completion step on a run with `open` open squares.
Technique CompletionTechnique(int open);

struct Grade {
    bool solved = false;  // the steps decide every white square
    // Per technique: squares decided by the simple techniques (Simple), and
    // completion steps taken (the others).
    std::array<int, kTechniques> steps{};
    // Graded work: a completion step on a run of k open squares weighs
    // 2^(k-3): each further open square doubles the completions to weigh.
    int work = 0;
    int widest = 0;  // most open squares of a completion step; 0 when none was needed
    // Solved by the simple techniques alone.
    bool SimpleOnly() const { return solved && work == 0; }
    Technique Hardest() const;
};

// The band of graded work a difficulty aims at: Easy needs no completion
// step; Medium only steps on short runs and little work; Hard steps on runs
// of up to five open squares and more work than any Medium puzzle of the
// size; Advanced more work than any Hard one. The bounds grow with the
// playing area, since a larger puzzle holds more of the same steps.
struct Band {
    int minWork = 0;
    int maxWork = 0;
    int widest = 0;  // widest completion step allowed (open squares)
    bool Holds(const Grade& grade) const {
        return grade.solved && grade.work >= minWork && grade.work <= maxWork && grade.widest <= widest;
    }
};
// The band of difficulty 0..3 for a grid of LastRow x LastCol playing squares.
Band BandOf(int difficulty, int lastRow, int lastCol);

class Grader {
public:
    // Reads a puzzle's layout and clues from the request's rectangle of
    // `grid`: Colour, Total and SeqNr of black squares, StartRow and StartCol
    // of white ones (ActualNumber is not read). False when a run's length
    // does not match its squares or a white square lies outside an across and
    // a down run; such a puzzle grades as unsolved.
    bool Load(TPuzzleInfo info, const TKakuroGrid& grid);
    // Changes the total of the run that (headRow, headCol) heads in direction
    // `dir` (0 across, 1 down) of the loaded puzzle.
    void SetTotal(int headRow, int headCol, int dir, int total);

    // Grades the loaded puzzle.
    Grade GradeLoaded();
    // The simple techniques, and completion steps on runs of at most
    // `widest` open squares, to a standstill: the candidates beyond one per
    // white square that they leave (0 = solved by them), or -1 when they meet
    // a contradiction. `widest` below 3 leaves the simple techniques alone.
    int OpenAfter(int widest);
    // After OpenAfter: whether the square is still open.
    bool IsOpen(int r, int c) const { return colour_[r][c] == 2 && !fixed_[r][c]; }

    // Load and GradeLoaded in one.
    Grade GradeGrid(TPuzzleInfo info, const TKakuroGrid& grid);

private:
    friend class GraderBoard;
    struct Run {
        int headRow = 0, headCol = 0, dir = 0, len = 0;
        std::array<std::array<int, 2>, 10> cells{};  // (row, col) of the run's squares
    };

    bool Start();                // seeds the candidates; false on a contradiction
    bool SimpleFixpoint();       // false on a contradiction
    bool SimpleRun(int k);       // the simple techniques on one run
    bool Narrow(int r, int c, unsigned mask);
    // One completion step on a run of at most `widest` open squares: 0 none
    // possible, -1 contradiction, else the open squares of its run.
    int CompletionStep(int widest);
    void Touch(int r, int c);    // a square's candidates changed
    int OpenCandidates() const;
    bool AllDecided() const;

    TPuzzleInfo info_{};
    bool loaded_ = false;
    std::vector<Run> runs_;
    std::array<std::array<std::int8_t, kGridSize>, kGridSize> colour_{};
    std::array<std::array<std::array<std::int8_t, kGridSize>, kGridSize>, 2> total_{}, seq_{};
    std::array<std::array<std::int8_t, kGridSize>, kGridSize> headRow_{}, headCol_{};
    std::array<std::array<std::array<int, 2>, kGridSize>, kGridSize> runOf_{};
    std::array<std::array<std::uint16_t, kGridSize>, kGridSize> mask_{};
    std::array<std::array<bool, kGridSize>, kGridSize> fixed_{};
    std::array<std::array<std::int8_t, kGridSize>, kGridSize> actual_{};
    std::vector<char> simpleDirty_, completionDirty_;
    long long changes_ = 0;
    int decided_ = 0;
};

}  // namespace KakuroCreate
