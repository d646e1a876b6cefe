// The filling method: what it leaves in the working grid, and that its own
// deduction judges a grid exactly as the acceptance check does.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "GeneratorTestSupport.h"
#include "generator/Filler.h"
#include "generator/GeneratorJob.h"
#include "model/KakuroTables.h"
#include "model/Puzzle.h"

using namespace KakuroCreate;
using GenTest::Info;

namespace {

// A layout from a shipped template into the grid's colours.
void LayoutFromTemplate(bool easy, int cls, int n, TPuzzleInfo info, TKakuroGrid& grid) {
    // Black template squares become 1, and every other square, white or undecided, becomes 2. Only
    // rows 0..LastRow and columns 0..LastCol are written; squares beyond them keep what they had.
    TBWGrid bw{};
    LayoutBuilder::BWInitialize(info, bw);
    ASSERT_TRUE(LayoutBuilder::ReadTemplate(easy ? EasyGrid(cls, n) : OtherGrid(cls, n), info, bw));
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) grid[r][c].Colour = bw[r][c].Colour == 1 ? 1 : 2;
    }
}

// Totals, lengths and run heads from the digits in ActualNumber.
void CluesFromDigits(TPuzzleInfo info, TKakuroGrid& grid) {
    // From each black square, walks right (dir 0) and down (dir 1) to the edge or the next black
    // square. It writes the run's length and digit sum into the head, and the head's column or row
    // into each white square. A head with no white after it gets 0 and 0. Example: a black (4,3)
    // followed by 1, 2 and 4 gives Total 7, SeqNr 3, and StartCol 3 on all three squares.
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            if (grid[r][c].Colour != 1) continue;
            for (int dir = 0; dir <= 1; ++dir) {
                int len = 0, sum = 0;
                for (int k = 1;; ++k) {
                    const int rr = dir == 1 ? r + k : r, cc = dir == 0 ? c + k : c;
                    if (rr > info.LastRow || cc > info.LastCol || grid[rr][cc].Colour == 1) break;
                    ++len;
                    sum += grid[rr][cc].ActualNumber;
                    (dir == 0 ? grid[rr][cc].StartCol : grid[rr][cc].StartRow) =
                        static_cast<std::int8_t>(dir == 0 ? c : r);
                }
                grid[r][c].Total.Set(dir, sum);
                grid[r][c].SeqNr.Set(dir, len);
            }
        }
    }
}

// Checks the clues against the digits the filler left; returns the number of faults.
int Faults(TPuzzleInfo info, const TKakuroGrid& grid) {
    // Counts every fault rather than stopping at the first. A white square needs black recorded
    // heads and a digit in lo..9. Each direction of a black square needs a length and sum matching
    // SeqNr and Total, distinct digits, and heads pointing back to it, and must not be one square
    // long. An empty run of length 0 passes.
    int faults = 0;
    const int lo = info.ZerosAllowed ? 0 : 1;
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            const TKakuroSquare& sq = grid[r][c];
            if (sq.Colour != 1) {
                if (grid[r][sq.StartCol].Colour != 1 || grid[sq.StartRow][c].Colour != 1) ++faults;
                if (sq.ActualNumber < lo || sq.ActualNumber > 9) ++faults;
                continue;
            }
            for (int dir = 0; dir <= 1; ++dir) {
                int len = 0, sum = 0;
                std::set<int> digits;
                for (int k = 1;; ++k) {
                    const int rr = dir == 1 ? r + k : r, cc = dir == 0 ? c + k : c;
                    if (rr > info.LastRow || cc > info.LastCol || grid[rr][cc].Colour == 1) break;
                    ++len;
                    sum += grid[rr][cc].ActualNumber;
                    digits.insert(grid[rr][cc].ActualNumber);
                    if ((dir == 0 ? grid[rr][cc].StartCol : grid[rr][cc].StartRow) != (dir == 0 ? c : r)) ++faults;
                }
                if (sq.SeqNr.Get(dir) != len || sq.Total.Get(dir) != sum) ++faults;
                if (static_cast<int>(digits.size()) != len) ++faults;
                if (len == 1) ++faults;
            }
        }
    }
    return faults;
}

class FillerTest : public ::testing::Test {
protected:
    // rnd is not seeded here; each test that depends on the digits seeds it itself.
    void SetUp() override {
        BuildFixedTables();
        job.Target = target.get();
    }
    std::unique_ptr<TPuzzle> target = std::make_unique<TPuzzle>();
    GeneratorJob job;
    TRandom rnd;
};

}  // namespace

// Symmetry is off only for Easy class 0; Easy cases use difficulty 0 and the others difficulty 2.
TEST_F(FillerTest, LeavesCluesTheAcceptanceCheckSolves) {
    struct Case { bool easy; int cls, rows, cols; bool zeros; };
    for (const Case k : {Case{true, 0, 8, 8, false}, Case{true, 7, 10, 14, true}, Case{false, 4, 14, 20, false},
                         Case{false, 10, 14, 14, true}, Case{false, 7, 14, 20, true}}) {
        const TPuzzleInfo info = Info(k.rows - 1, k.cols - 1, !(k.easy && k.cls == 0), k.easy ? 0 : 2, k.zeros);
        rnd.Seed(static_cast<std::uint32_t>(k.cls + 1));
        Filler filler(rnd);
        TKakuroGrid& grid = job.KakuroGrid;
        // Stale clues of an earlier, larger puzzle must not survive.
        for (auto& row : grid) {
            // Every square of the array, including those outside the playing area, starts black
            // with totals 44 and lengths 9.
            for (auto& sq : row) {
                sq.Total.Set(0, 44);
                sq.Total.Set(1, 44);
                sq.SeqNr.Set(0, 9);
                sq.SeqNr.Set(1, 9);
                sq.Colour = 1;
            }
        }
        LayoutFromTemplate(k.easy, k.cls, 3, info, grid);
        // Copy of the colours, kept to prove the filler changes none of them.
        const TKakuroGrid layout = grid;
        std::int32_t out = -1;
        // Up to three FillGrid calls, stopping at the first that reports 0.
        for (int tries = 0; tries < 3 && out != 0; ++tries) filler.FillGrid(info, grid, out);
        ASSERT_EQ(out, 0) << k.rows << "x" << k.cols;
        EXPECT_EQ(Faults(info, grid), 0);
        for (int r = 0; r <= info.LastRow; ++r) {
            for (int c = 0; c <= info.LastCol; ++c) ASSERT_EQ(grid[r][c].Colour, layout[r][c].Colour);
        }
        // Zero open candidates plus status 0 means both deductions solve the filled grid.
        EXPECT_EQ(filler.OpenCandidates(info, grid), 0);
        std::int32_t status = -1;
        job.SolveKakuroGrid(1, 1, info, grid, status);
        EXPECT_EQ(status, 0) << "accepted by logic alone";
    }
}

// The fields the filler writes besides the digits, read directly on a small
// layout whatever digits it chose: each white square's run heads, each
// head's run length and total.
TEST_F(FillerTest, WritesTheRunHeadsOfASmallLayout) {
    // Rows 6 and 7 and column 7 are all black. The expected sums below are taken from the grid's
    // own digits, so the test holds whatever digits the filler picks.
    const TPuzzleInfo info = Info(7, 7, false, 0);
    const std::vector<std::string_view> picture = {"..##..#", "..##..#", "#######", "..#...#",
                                                   "..#...#", "#######", "#######"};
    // Rows 1 .. 5; '#' black, else the expected head's row or column.
    const std::vector<std::string_view> startRow = {"00##00#", "00##00#", "#######", "33#333#", "33#333#"};
    const std::vector<std::string_view> startCol = {"00##44#", "00##44#", "#######", "00#333#", "00#333#"};
    // Black squares heading runs: (row, col, across length, down length).
    const std::vector<std::array<int, 4>> heads = {{1, 0, 2, 0}, {2, 0, 2, 0}, {1, 4, 2, 0}, {2, 4, 2, 0},
                                                   {0, 1, 0, 2}, {0, 2, 0, 2}, {0, 5, 0, 2}, {0, 6, 0, 2},
                                                   {4, 0, 2, 0}, {5, 0, 2, 0}, {4, 3, 3, 0}, {5, 3, 3, 0},
                                                   {3, 1, 0, 2}, {3, 2, 0, 2}, {3, 4, 0, 2}, {3, 5, 0, 2},
                                                   {3, 6, 0, 2}};
    TKakuroGrid grid{};
    const TBWGrid bw = GenTest::Layout(info, picture);
    for (int r = 0; r <= 7; ++r) {
        for (int c = 0; c <= 7; ++c) grid[r][c].Colour = bw[r][c].Colour == 1 ? 1 : 2;
    }
    rnd.Seed(7);
    Filler filler(rnd);
    // out starts nonzero so the loop makes at least one call.
    std::int32_t out = 1;
    for (int tries = 0; tries < 3 && out != 0; ++tries) filler.FillGrid(info, grid, out);
    ASSERT_EQ(out, 0);

    // Only rows 1..5 hold white squares.
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 7; ++c) {
            const char row = startRow[r - 1][c - 1], col = startCol[r - 1][c - 1];
            if (row == '#') continue;
            EXPECT_EQ(grid[r][c].StartRow, row - '0') << r << "," << c;
            EXPECT_EQ(grid[r][c].StartCol, col - '0') << r << "," << c;
        }
    }
    for (int r = 0; r <= 7; ++r) {
        for (int c = 0; c <= 7; ++c) {
            if (grid[r][c].Colour != 1) continue;
            // Black squares missing from heads keep lengths {0,0}, so their SeqNr and Total must
            // both be 0.
            std::array<int, 2> lengths{0, 0};
            for (const auto& h : heads) {
                if (h[0] == r && h[1] == c) lengths = {h[2], h[3]};
            }
            for (int dir = 0; dir <= 1; ++dir) {
                int sum = 0;
                for (int k = 1; k <= lengths[static_cast<std::size_t>(dir)]; ++k)
                    sum += grid[dir == 1 ? r + k : r][dir == 0 ? c + k : c].ActualNumber;
                EXPECT_EQ(grid[r][c].SeqNr.Get(dir), lengths[static_cast<std::size_t>(dir)])
                    << r << "," << c << (dir == 0 ? " across" : " down");
                EXPECT_EQ(grid[r][c].Total.Get(dir), sum) << r << "," << c << (dir == 0 ? " across" : " down");
            }
        }
    }
}

// Neither layout can be filled, one because of a run of 10 and the other because of a one-square
// across run. Rows that are not drawn stay undecided and are turned white here. out starts at 0,
// so only a failure the filler writes passes, and the grid must equal its copy: a refused fill
// leaves nothing behind.
TEST_F(FillerTest, RefusesLayoutsWithoutValidRuns) {
    Filler filler(rnd);
    const TPuzzleInfo info = Info(7, 11, false, 1);
    for (const std::vector<std::string_view>& rows :
         {std::vector<std::string_view>{"..........#", "..........#"},  // run of 10
          std::vector<std::string_view>{".#.........", "..........."}}) {  // lone white square
        TKakuroGrid grid{};
        const TBWGrid bw = GenTest::Layout(info, rows);
        for (int r = 0; r <= 7; ++r) {
            for (int c = 0; c <= 11; ++c) grid[r][c].Colour = bw[r][c].Colour == 1 ? 1 : 2;
        }
        const TKakuroGrid before = grid;
        std::int32_t out = 0;
        filler.FillGrid(info, grid, out);
        EXPECT_NE(out, 0);
        EXPECT_TRUE(grid == before);
    }
}

// Each run reseeds with 42, builds a new Filler and a zeroed grid, and may retry up to three
// times. The digits of the whole playing area, black squares included, must match between runs.
TEST_F(FillerTest, SameSeedSameDigits) {
    const TPuzzleInfo info = Info(11, 15, true, 0, true);
    std::vector<int> digits[2];
    for (int run = 0; run < 2; ++run) {
        rnd.Seed(42);
        Filler filler(rnd);
        TKakuroGrid grid{};
        LayoutFromTemplate(true, 12, 9, info, grid);
        std::int32_t out = 1;
        for (int tries = 0; tries < 3 && out != 0; ++tries) filler.FillGrid(info, grid, out);
        ASSERT_EQ(out, 0);
        for (int r = 1; r <= info.LastRow; ++r) {
            for (int c = 1; c <= info.LastCol; ++c) digits[run].push_back(grid[r][c].ActualNumber);
        }
    }
    EXPECT_EQ(digits[0], digits[1]);
}

// The filler's own deduction must agree with the acceptance check on every
// grid, solved or not: random fillings (almost never solved) and solved
// fillings with two digits of a run swapped (sometimes still solved).
TEST_F(FillerTest, DeductionAgreesWithTheAcceptanceCheck) {
    // Both counters must end above zero, so the agreement is shown on solved and unsolved grids
    // alike.
    int solvedSeen = 0, unsolvedSeen = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        rnd.Seed(seed);
        // Even seeds allow zeros. Seeds not divisible by 3 use a 7x9 Easy class 1 template, the
        // others a 9x11 class 6 template, and the seed picks the template number.
        const bool zeros = seed % 2 == 0;
        const bool easy = seed % 3 != 0;
        const TPuzzleInfo info = easy ? Info(7, 9, true, 0, zeros) : Info(9, 11, true, 0, zeros);
        TKakuroGrid grid{};
        LayoutFromTemplate(true, easy ? 1 : 6, static_cast<int>(seed), info, grid);
        Filler filler(rnd);
        std::int32_t out = 1;
        for (int tries = 0; tries < 3 && out != 0; ++tries) filler.FillGrid(info, grid, out);
        ASSERT_EQ(out, 0);
        // Swap two digits of an across run where the crossing runs allow it.
        for (int attempt = 0; attempt < 50; ++attempt) {
            // c stops at LastCol-1 so c+1 stays in the playing area. Two adjacent white squares
            // share one across run, so swapping keeps its sum and its distinct digits.
            const int r = rnd.InRange(1, info.LastRow), c = rnd.InRange(1, info.LastCol - 1);
            if (grid[r][c].Colour == 1 || grid[r][c + 1].Colour == 1) continue;
            // Scans the down run holding (row,col), from just below its head to the next black
            // square or the edge, skipping the square itself. It reports whether digit is already
            // there; the swap is skipped if it would repeat a digit in either down run.
            auto inDown = [&](int row, int col, int digit) {
                for (int rr = grid[row][col].StartRow + 1; rr <= info.LastRow && grid[rr][col].Colour != 1; ++rr) {
                    if (rr != row && grid[rr][col].ActualNumber == digit) return true;
                }
                return false;
            };
            const int a = grid[r][c].ActualNumber, b = grid[r][c + 1].ActualNumber;
            if (inDown(r, c, b) || inDown(r, c + 1, a)) continue;
            grid[r][c].ActualNumber = static_cast<std::int8_t>(b);
            grid[r][c + 1].ActualNumber = static_cast<std::int8_t>(a);
            // The first swap that fits ends the attempts; if none of the 50 fits, the filled grid
            // is judged unchanged.
            break;
        }
        // A swap changes the two down sums, so every clue is rebuilt from the digits before either
        // judge sees the grid.
        CluesFromDigits(info, grid);
        const int open = filler.OpenCandidates(info, grid);
        std::int32_t status = -1;
        job.SolveKakuroGrid(1, 1, info, grid, status);
        // The two judges must agree: zero open candidates exactly when the acceptance check
        // reports status 0.
        EXPECT_EQ(open == 0, status == 0) << "seed " << seed << " open " << open;
        (status == 0 ? solvedSeen : unsolvedSeen)++;
    }
    EXPECT_GT(solvedSeen, 0);
    EXPECT_GT(unsolvedSeen, 0);
}
