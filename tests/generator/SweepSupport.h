#pragma once
// Runs the creation job for every request the tabs can make and checks what it
// hands over: valid runs and totals, the acceptance check, the grader's band
// of its difficulty, the same puzzle again from the same seed.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generator/CreationJob.h"
#include "generator/Grader.h"
#include "model/KakuroTables.h"
#include "model/Puzzle.h"

namespace Sweep {

using namespace KakuroCreate;

struct Request {
    int rows, cols, difficulty;
    bool zeros, symmetrical;
    std::string Name() const {
        return std::to_string(rows) + "x" + std::to_string(cols) + "_d" + std::to_string(difficulty) +
               (zeros ? "_zeros" : "") + (symmetrical ? "_sym" : "");
    }
};

// Every request of the Create tab (its symmetry rule) and of the print tab
// (always symmetrical), Easy to Advanced, zeros off and on.
inline std::vector<Request> OfferedRequests() {
    std::vector<Request> v;
    for (int zeros = 0; zeros <= 1; ++zeros) {
        for (int d = 0; d <= 3; ++d) {
            for (int rows = 8; rows <= 14; rows += 2) {
                for (int cols = rows; cols <= rows + 6; cols += 2) {
                    v.push_back({rows, cols, d, zeros == 1, SymmetricalFor(d, rows - 1, cols - 1)});
                }
            }
            if (d == 0) v.push_back({8, 10, d, zeros == 1, true});
            v.push_back({12, 20, d, zeros == 1, true});
        }
    }
    return v;
}

struct Made {
    CreationResult result;
    std::unique_ptr<TPuzzle> puzzle;
};

inline Made Make(const Request& q, std::uint32_t seed) {
    BuildFixedTables();
    class Quiet : public CreationProgressSink {
    public:
        void SetMaximum(std::int32_t) override {}
        void Show(std::int32_t) override {}
    } progress;
    Made m;
    m.puzzle = std::make_unique<TPuzzle>();
    auto job = std::make_unique<GeneratorJob>();
    job->Target = m.puzzle.get();
    CreationRequest request;
    request.Info = RequestInfo(q.difficulty, q.rows - 1, q.cols - 1, q.zeros, q.symmetrical);
    TRandom rnd;
    rnd.Seed(seed);
    std::atomic<bool> cancel{false};
    m.result = RunCreationJob(request, rnd, cancel, progress, *job);
    return m;
}

// Every run of the handed-over puzzle: 2..9 distinct digits of the allowed
// range adding up to its total, with its length and run heads in place.
inline void ExpectValidPuzzle(const Request& q, const TPuzzle& p) {
    ASSERT_EQ(p.nRows, q.rows);
    ASSERT_EQ(p.nCols, q.cols);
    EXPECT_EQ(p.Difficulty, q.difficulty);
    EXPECT_EQ(p.ZeroIdx, q.zeros ? 0 : 1);
    const int lo = q.zeros ? 0 : 1;
    for (int r = 0; r < q.rows; ++r) {
        for (int c = 0; c < q.cols; ++c) {
            if (r == 0 || c == 0) {
                ASSERT_TRUE(p.Black[r][c]);
            }
            if (q.symmetrical && r > 0 && c > 0) {
                EXPECT_EQ(p.Black[r][c], p.Black[q.rows - r][q.cols - c]);
            }
            if (!p.Black[r][c]) {
                EXPECT_GE(p.Across[r][c], lo);
                EXPECT_LE(p.Across[r][c], 9);
                EXPECT_TRUE(p.Black[r][p.StartCol[r][c]]);
                EXPECT_TRUE(p.Black[p.StartRow[r][c]][c]);
                continue;
            }
            for (int dir = 0; dir <= 1; ++dir) {
                int len = 0, sum = 0;
                std::set<int> digits;
                for (int k = 1;; ++k) {
                    const int rr = dir == 1 ? r + k : r, cc = dir == 0 ? c + k : c;
                    if (rr >= q.rows || cc >= q.cols || p.Black[rr][cc]) break;
                    ++len;
                    sum += p.Across[rr][cc];
                    digits.insert(p.Across[rr][cc]);
                    EXPECT_EQ(dir == 0 ? p.StartCol[rr][cc] : p.StartRow[rr][cc], dir == 0 ? c : r);
                }
                const int total = dir == 0 ? p.Across[r][c] : p.Down[r][c];
                const int seq = dir == 0 ? p.SeqAcross[r][c] : p.SeqDown[r][c];
                EXPECT_EQ(seq, len) << r << "," << c << " dir " << dir;
                EXPECT_EQ(total, sum) << r << "," << c << " dir " << dir;
                if (len > 0) {
                    EXPECT_GE(len, 2);
                    EXPECT_LE(len, 9);
                    EXPECT_EQ(static_cast<int>(digits.size()), len) << "digits of a run are distinct";
                }
            }
        }
    }
}

// The working grid of the puzzle's clues alone (no digits).
inline void CluesIntoGrid(const Request& q, const TPuzzle& p, TKakuroGrid& grid) {
    for (int r = 0; r < q.rows; ++r) {
        for (int c = 0; c < q.cols; ++c) {
            TKakuroSquare& sq = grid[r][c];
            sq.Colour = p.Black[r][c] ? 1 : 2;
            if (p.Black[r][c]) {
                sq.Total.Set(0, p.Across[r][c]);
                sq.Total.Set(1, p.Down[r][c]);
                sq.SeqNr.Set(0, p.SeqAcross[r][c]);
                sq.SeqNr.Set(1, p.SeqDown[r][c]);
            } else {
                sq.StartRow = static_cast<std::int8_t>(p.StartRow[r][c]);
                sq.StartCol = static_cast<std::int8_t>(p.StartCol[r][c]);
            }
        }
    }
}

inline TPuzzleInfo InfoOf(const Request& q) {
    return RequestInfo(q.difficulty, q.rows - 1, q.cols - 1, q.zeros, q.symmetrical);
}

// The acceptance check again, on a fresh grid built from the puzzle's clues
// alone: logic must find every digit.
inline void ExpectAcceptedAgain(const Request& q, const TPuzzle& p) {
    auto job = std::make_unique<GeneratorJob>();
    auto scratch = std::make_unique<TPuzzle>();
    job->Target = scratch.get();
    const TPuzzleInfo info = InfoOf(q);
    CluesIntoGrid(q, p, job->KakuroGrid);
    std::int32_t status = -1;
    job->SolveKakuroGrid(1, 1, info, job->KakuroGrid, status);
    ASSERT_EQ(status, 0);
    for (int r = 0; r < q.rows; ++r) {
        for (int c = 0; c < q.cols; ++c) {
            if (!p.Black[r][c]) {
                EXPECT_EQ(scratch->Across[r][c], p.Across[r][c]);
            }
        }
    }
}

// The grader puts the puzzle in its difficulty's band: an Easy puzzle is
// solved by the simple techniques alone, a Medium one needs completion
// steps on short runs only, and the graded work of each level lies above the
// band of the level below.
inline void ExpectInBand(const Request& q, const TPuzzle& p) {
    auto grid = std::make_unique<TKakuroGrid>();
    CluesIntoGrid(q, p, *grid);
    Grader grader;
    const Grade grade = grader.GradeGrid(InfoOf(q), *grid);
    const Band band = BandOf(q.difficulty, q.rows - 1, q.cols - 1);
    EXPECT_TRUE(band.Holds(grade)) << "graded work " << grade.work << ", widest step " << grade.widest
                                   << "; band " << band.minWork << ".." << band.maxWork << ", widest " << band.widest;
    if (q.difficulty == 0) {
        EXPECT_TRUE(grade.SimpleOnly());
    }
}

inline bool SamePuzzle(const TPuzzle& a, const TPuzzle& b) {
    for (int r = 0; r < a.nRows; ++r) {
        for (int c = 0; c < a.nCols; ++c) {
            if (a.Black[r][c] != b.Black[r][c] || a.Across[r][c] != b.Across[r][c] || a.Down[r][c] != b.Down[r][c])
                return false;
        }
    }
    return a.nRows == b.nRows && a.nCols == b.nCols;
}

inline void CheckRequest(const Request& q, std::uint32_t seed, bool repeat) {
    SCOPED_TRACE(q.Name() + " seed " + std::to_string(seed));
    const Made m = Make(q, seed);
    ASSERT_EQ(m.result.Outcome, CreationOutcome::Finished) << m.result.Reason;
    ExpectValidPuzzle(q, *m.puzzle);
    ExpectAcceptedAgain(q, *m.puzzle);
    ExpectInBand(q, *m.puzzle);
    if (repeat) {
        const Made again = Make(q, seed);
        EXPECT_TRUE(SamePuzzle(*m.puzzle, *again.puzzle)) << "the same seed gives the same puzzle";
    }
}

}  // namespace Sweep
