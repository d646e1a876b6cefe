// The generator's working grid, acceptance check and hand-over.
#include <gtest/gtest.h>

#include <random>

#include "BruteForce.h"
#include "LogicFixtures.h"
#include "RandomGrids.h"
#include "model/Puzzle.h"

namespace {

using KakuroCreate::GeneratorJob;
using KakuroCreate::TKakuroSquare;
using KakuroCreate::TPuzzleInfo;

// Total, SeqNr and NoFilled have two slots, 0 for across and 1 for down, as the seeding cases
// below show. Possibilities has ten slots, one per digit from 0 to 9. An out-of-range index must
// throw and must leave the square exactly as it was.
TEST(WorkingGrid, ArrayFieldsCheckTheirIndex) {
    TKakuroSquare sq;
    sq.Total.Set(1, 17);
    const TKakuroSquare before = sq;
    EXPECT_THROW(sq.Total.Get(2), std::out_of_range);
    EXPECT_THROW(sq.Total.Get(-1), std::out_of_range);
    EXPECT_THROW(sq.SeqNr.Set(2, 5), std::out_of_range);
    EXPECT_THROW(sq.NoFilled.Set(-1, 5), std::out_of_range);
    EXPECT_THROW(sq.Possibilities.Get(10), std::out_of_range);
    EXPECT_THROW(sq.Possibilities.Set(10, 1), std::out_of_range);
    EXPECT_TRUE(sq == before);
    sq.Possibilities.Set(9, 1);
    EXPECT_EQ(sq.Possibilities.Get(9), 1);
    sq.SeqNr.Set(0, -1);
    EXPECT_EQ(sq.SeqNr.Get(0), -1);  // signed, not 255
    // 0x1FF keeps only its low byte 0xFF, which reads back as -1 in a signed 8-bit field.
    sq.Total.Set(0, 0x1FF);
    EXPECT_EQ(sq.Total.Get(0), -1);  // the low 8 bits are stored
}

// A grid full of leftovers of an earlier, larger job.
std::unique_ptr<GeneratorJob> JobWithLeftovers() {
    // Fills the whole kGridSize square, not just one puzzle's rectangle, with nonzero counts,
    // fixed digits and a single candidate 5. Any field that SolveInit forgets to reset therefore
    // shows up.
    auto job = std::make_unique<GeneratorJob>();
    for (int r = 0; r < KakuroCreate::kGridSize; ++r)
        for (int c = 0; c < KakuroCreate::kGridSize; ++c) {
            TKakuroSquare& sq = job->KakuroGrid[r][c];
            // Colour 1 falls on squares where (r + c) % 3 == 0, and colour 2 on all others.
            // SolveInit treats the two colours differently.
            sq.Colour = (r + c) % 3 == 0 ? 1 : 2;
            sq.Total.Set(0, 11);
            sq.Total.Set(1, 12);
            sq.SeqNr.Set(0, 3);
            sq.SeqNr.Set(1, 4);
            sq.NoFilled.Set(0, 2);
            sq.NoFilled.Set(1, 2);
            sq.NumberFixed = true;
            sq.ActualNumber = 5;
            sq.StartRow = 1;
            sq.StartCol = 1;
            for (int d = 0; d <= 9; ++d) sq.Possibilities.Set(d, d == 5);
        }
    return job;
}

TEST(WorkingGrid, SolveInitResetsOnlyTheRequestRectangle) {
    auto job = JobWithLeftovers();
    job->KakuroGrid[3][3].Colour = 0;  // never written: reset like a white square
    const KakuroCreate::TKakuroGrid before = job->KakuroGrid;
    TPuzzleInfo info;
    info.LastRow = 7;
    info.LastCol = 7;
    job->SolveInit(info, job->KakuroGrid);
    for (int r = 0; r < KakuroCreate::kGridSize; ++r)
        for (int c = 0; c < KakuroCreate::kGridSize; ++c) {
            const TKakuroSquare& now = job->KakuroGrid[r][c];
            const TKakuroSquare& old = before[r][c];
            // The reset rectangle runs from 0 to LastRow and from 0 to LastCol, both inclusive.
            // Squares outside it must be bit-for-bit unchanged.
            if (r > 7 || c > 7) {
                EXPECT_TRUE(now == old) << r << "," << c;
                continue;
            }
            TKakuroSquare expected = old;
            // Colour 1 squares lose only their two NoFilled counts. Every other colour, 0
            // included, loses its digit (set to -1), its fixed flag and all ten candidates. Totals
            // and run data survive in both cases.
            if (old.Colour == 1) {
                expected.NoFilled.Set(0, 0);
                expected.NoFilled.Set(1, 0);
            } else {
                expected.ActualNumber = -1;
                expected.NumberFixed = false;
                for (int d = 0; d <= 9; ++d) expected.Possibilities.Set(d, 0);
            }
            EXPECT_TRUE(now == expected) << r << "," << c;
        }
}

// Bundles a fresh job, the manual grid parsed from text, and the info that LoadWorkingGrid derives
// from it. The info is copied into job->PuzzleInfo after Difficulty is set, so both copies agree.
struct Candidate {
    std::unique_ptr<GeneratorJob> job = std::make_unique<GeneratorJob>();
    TPuzzleInfo info;
    Solver::ManualGrid grid;

    Candidate(const char* text, std::int8_t difficulty = 3) {
        const GridText::GridPuzzle p = ParseGrid(text);
        grid = ManualOf(p);
        info = LoadWorkingGrid(grid, p.zeros, job->KakuroGrid);
        info.Difficulty = difficulty;
        job->PuzzleInfo = info;
    }
};

// A target puzzle whose every value is recognisable.
std::unique_ptr<TPuzzle> MarkedPuzzle() {
    // Every field is set to a distinctive value: Black in a checkerboard where r * c is odd,
    // totals 33 and 34, run heads 19 and 18, and all print slots filled. Any write by the
    // hand-over, or any write it fails to make, therefore shows against the copy taken before.
    auto p = std::make_unique<TPuzzle>();
    p->nRows = 15;
    p->nCols = 21;
    p->Difficulty = 2;
    p->ZeroIdx = 1;
    p->OmitNo = 3;
    p->TimeUsed = 77;
    p->UseTimer = true;
    p->TimerStopped = true;
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < 24; ++c) {
            p->Black[r][c] = (r * c) % 2 == 1;
            p->Across[r][c] = 33;
            p->Down[r][c] = 34;
            p->SeqAcross[r][c] = 6;
            p->SeqDown[r][c] = 7;
            p->StartRow[r][c] = 19;
            p->StartCol[r][c] = 18;
            p->Large[r][c] = 4;
            p->Small[r][c].fill(true);
            p->NumStr[r][c] = "45";
            p->ManualAcross[r][c] = 9;
        }
    for (auto& page : p->PrintBlack)
        for (auto& slot : page)
            for (auto& row : slot) row.fill(true);
    for (auto& page : p->PrintAcross)
        for (auto& slot : page)
            for (auto& row : slot) row.fill(41);
    for (auto& page : p->PrintDown)
        for (auto& slot : page)
            for (auto& row : slot) row.fill(42);
    return p;
}

// Compares only squares whose row is past lastRow or whose column is past lastCol. Passing -1 and
// -1 therefore compares every square.
template <typename Squares>
void ExpectSameOutside(const Squares& now, const Squares& old, int lastRow, int lastCol,
                       const char* name) {
    for (std::size_t r = 0; r < now.size(); ++r)
        for (std::size_t c = 0; c < now[r].size(); ++c)
            if (static_cast<int>(r) > lastRow || static_cast<int>(c) > lastCol) {
                EXPECT_EQ(now[r][c], old[r][c]) << name << " " << r << "," << c;
            }
}

// Checks all 6 pages of 7 print slots except the one given as skipPage and skipIndex. Passing -1
// and -1 checks them all.
void ExpectPrintBatchUnchanged(const TPuzzle& now, const TPuzzle& old, int skipPage, int skipIndex) {
    for (int page = 0; page < 6; ++page)
        for (int index = 0; index < 7; ++index) {
            if (page == skipPage && index == skipIndex) continue;
            EXPECT_EQ(now.PrintBlack[page][index], old.PrintBlack[page][index]);
            EXPECT_EQ(now.PrintAcross[page][index], old.PrintAcross[page][index]);
            EXPECT_EQ(now.PrintDown[page][index], old.PrintDown[page][index]);
        }
}

// Samples the current puzzle: its size, difficulty, zero index, and four whole arrays. It is used
// when a write must have gone elsewhere or nowhere.
void ExpectCurrentPuzzleUnchanged(const TPuzzle& now, const TPuzzle& old) {
    EXPECT_EQ(now.nRows, old.nRows);
    EXPECT_EQ(now.nCols, old.nCols);
    EXPECT_EQ(now.Difficulty, old.Difficulty);
    EXPECT_EQ(now.ZeroIdx, old.ZeroIdx);
    ExpectSameOutside(now.Black, old.Black, -1, -1, "Black");
    ExpectSameOutside(now.Across, old.Across, -1, -1, "Across");
    ExpectSameOutside(now.Large, old.Large, -1, -1, "Large");
    ExpectSameOutside(now.NumStr, old.NumStr, -1, -1, "NumStr");
}

TEST(Acceptance, AcceptsAPuzzleThatLogicSolvesAndHandsItOver) {
    Candidate cand(Fixtures::kLogic, 1);
    auto target = MarkedPuzzle();
    const std::unique_ptr<TPuzzle> before = std::make_unique<TPuzzle>(*target);
    cand.job->Target = target.get();
    std::int32_t status = -1;
    // The first two arguments choose the print page and slot. Without ForPrint they are ignored,
    // and the current puzzle is written.
    cand.job->SolveKakuroGrid(1, 1, cand.info, cand.job->KakuroGrid, status);
    ASSERT_EQ(status, 0);

    const TPuzzle& p = *target;
    EXPECT_EQ(p.nRows, 3);
    EXPECT_EQ(p.nCols, 3);
    EXPECT_EQ(p.Difficulty, 1);
    // Without zeros the zero index comes out as 1; the zeros test below expects 0.
    EXPECT_EQ(p.ZeroIdx, 1);
    // Within the rectangle: black squares carry totals and run lengths, white
    // squares the solution digit and their run heads; no entries, no marks.
    const int digits[3][3] = {{0, 0, 0}, {0, 1, 2}, {0, 3, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(::testing::Message() << r << "," << c);
            const bool black = cand.grid.Black[r][c];
            EXPECT_EQ(p.Black[r][c], black);
            EXPECT_EQ(p.Large[r][c], -1);
            EXPECT_EQ(p.NumStr[r][c], "");
            for (bool mark : p.Small[r][c]) EXPECT_FALSE(mark);
            if (black) {
                // A negative total in the manual grid is handed over as 0.
                EXPECT_EQ(p.Across[r][c], std::max<int>(cand.grid.Across[r][c], 0));
                EXPECT_EQ(p.Down[r][c], std::max<int>(cand.grid.Down[r][c], 0));
                EXPECT_EQ(p.SeqAcross[r][c], cand.grid.SeqAcross[r][c]);
                EXPECT_EQ(p.SeqDown[r][c], cand.grid.SeqDown[r][c]);
                EXPECT_EQ(p.StartRow[r][c], 19);  // not written at black squares
                EXPECT_EQ(p.StartCol[r][c], 18);
            } else {
                EXPECT_EQ(p.Across[r][c], digits[r][c]);
                EXPECT_EQ(p.Down[r][c], 0);
                EXPECT_EQ(p.SeqAcross[r][c], 0);
                EXPECT_EQ(p.SeqDown[r][c], 0);
                EXPECT_EQ(p.StartRow[r][c], 0);
                EXPECT_EQ(p.StartCol[r][c], 0);
            }
        }
    // Nothing outside the rectangle, and nothing the requester owns.
    ExpectSameOutside(p.Black, before->Black, 2, 2, "Black");
    ExpectSameOutside(p.Across, before->Across, 2, 2, "Across");
    ExpectSameOutside(p.Down, before->Down, 2, 2, "Down");
    ExpectSameOutside(p.SeqAcross, before->SeqAcross, 2, 2, "SeqAcross");
    ExpectSameOutside(p.SeqDown, before->SeqDown, 2, 2, "SeqDown");
    ExpectSameOutside(p.StartRow, before->StartRow, 2, 2, "StartRow");
    ExpectSameOutside(p.StartCol, before->StartCol, 2, 2, "StartCol");
    ExpectSameOutside(p.Large, before->Large, 2, 2, "Large");
    ExpectSameOutside(p.Small, before->Small, 2, 2, "Small");
    ExpectSameOutside(p.NumStr, before->NumStr, 2, 2, "NumStr");
    // Timer, omission count, manual entries and the print batch belong to the requester and must
    // keep their marked values.
    EXPECT_EQ(p.OmitNo, 3);
    EXPECT_EQ(p.TimeUsed, 77);
    EXPECT_TRUE(p.UseTimer);
    EXPECT_TRUE(p.TimerStopped);
    EXPECT_EQ(p.ManualAcross, before->ManualAcross);
    ExpectPrintBatchUnchanged(p, *before, -1, -1);
}

TEST(Acceptance, HandsOverIntoOnePrintSlotOnly) {
    Candidate cand(Fixtures::kLogic);
    auto target = MarkedPuzzle();
    const std::unique_ptr<TPuzzle> before = std::make_unique<TPuzzle>(*target);
    cand.job->Target = target.get();
    cand.job->ForPrint = true;
    std::int32_t status = -1;
    // With ForPrint set, page 2 slot 3 is written. Only that slot may change, and the current
    // puzzle must stay as it was.
    cand.job->SolveKakuroGrid(2, 3, cand.info, cand.job->KakuroGrid, status);
    ASSERT_EQ(status, 0);

    const TPuzzle& p = *target;
    const int digits[3][3] = {{0, 0, 0}, {0, 1, 2}, {0, 3, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const bool black = cand.grid.Black[r][c];
            EXPECT_EQ(p.PrintBlack[2][3][r][c], black);
            EXPECT_EQ(p.PrintAcross[2][3][r][c],
                      black ? std::max<int>(cand.grid.Across[r][c], 0) : digits[r][c]);
            EXPECT_EQ(p.PrintDown[2][3][r][c], black ? std::max<int>(cand.grid.Down[r][c], 0) : 0);
        }
    ExpectSameOutside(p.PrintBlack[2][3], before->PrintBlack[2][3], 2, 2, "PrintBlack");
    ExpectSameOutside(p.PrintAcross[2][3], before->PrintAcross[2][3], 2, 2, "PrintAcross");
    ExpectSameOutside(p.PrintDown[2][3], before->PrintDown[2][3], 2, 2, "PrintDown");
    ExpectPrintBatchUnchanged(p, *before, 2, 3);
    ExpectCurrentPuzzleUnchanged(p, *before);
}

TEST(Acceptance, ZerosSetTheZeroIndex) {
    // Each run has total 9 over two squares, and zeros are allowed.
    Candidate cand("puzzle z\nsize 3 3\nzeros 1\n# 9\\ 9\\\n\\9 . .\n\\9 . .\nend\n");
    // Every square of 9 = 9 + 0 = 0 + 9: not solved by logic, so load a solved
    // one: the Killer path hands the stored digits over unchecked.
    cand.info.Difficulty = 4;
    for (auto [r, c, d] : {std::array{1, 1, 9}, {1, 2, 0}, {2, 1, 0}, {2, 2, 9}})
        cand.job->KakuroGrid[r][c].ActualNumber = static_cast<std::int8_t>(d);
    auto target = MarkedPuzzle();
    cand.job->Target = target.get();
    std::int32_t status = -1;
    cand.job->SolveKakuroGrid(1, 1, cand.info, cand.job->KakuroGrid, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(target->ZeroIdx, 0);
    EXPECT_EQ(target->Difficulty, 4);
    // The stored 0 at square 1,2 arrives as a digit, and the zero index becomes 0.
    EXPECT_EQ(target->Across[1][2], 0);
}

TEST(Acceptance, RejectsWhatLogicDoesNotSolveAndHandsNothingOver) {
    const char* grids[] = {Fixtures::kUniqueByTrial, Fixtures::kTwoSolutions,
                           Fixtures::kContradictionAfterSeeding,
                           "puzzle e\nsize 3 3\n# 3\\ 3\\\n\\2 . .\n\\4 . .\nend\n"};
    for (const char* text : grids) {
        SCOPED_TRACE(text);
        for (bool forPrint : {false, true}) {
            Candidate cand(text);
            auto target = MarkedPuzzle();
            const std::unique_ptr<TPuzzle> before = std::make_unique<TPuzzle>(*target);
            cand.job->Target = target.get();
            cand.job->ForPrint = forPrint;
            std::int32_t status = -1;
            cand.job->SolveKakuroGrid(1, 1, cand.info, cand.job->KakuroGrid, status);
            // A rejection writes nothing, whether to the current puzzle or to any print slot.
            EXPECT_EQ(status, 1);
            ExpectCurrentPuzzleUnchanged(*target, *before);
            ExpectPrintBatchUnchanged(*target, *before, -1, -1);
        }
    }
}

// The generator's candidates always hold a valid filling. Deduction never
// removes a digit of it, so the acceptance check never meets a contradiction
// there (a repeated digit in a run included), and its verdicts on candidates
// depend only on whether the deduction decides every square.
TEST(Acceptance, AValidFillingSurvivesEveryDeduction) {
    KakuroCreate::BuildFixedTables();
    std::mt19937 rng(1212);
    int accepted = 0, rejected = 0;
    for (int i = 0; i < 300; ++i) {
        const bool zeros = i % 2 == 1;
        RandomPuzzle p;
        // Fill densities cycle through 0.15, 0.20, 0.25 and 0.30, which gives a mix of solvable
        // and unsolvable grids.
        if (!MakeRandomPuzzle(rng, 6 + i % 9, 6 + i % 15, zeros, 0.15 + 0.05 * (i % 4), p)) continue;
        SCOPED_TRACE(i);
        auto job = std::make_unique<GeneratorJob>();
        auto target = std::make_unique<TPuzzle>();
        job->Target = target.get();
        const TPuzzleInfo info = LoadWorkingGrid(p.grid, zeros, job->KakuroGrid);
        std::int32_t status = -1;
        job->SolveKakuroGrid(1, 1, info, job->KakuroGrid, status);
        (status == 0 ? accepted : rejected)++;
        for (int r = 1; r < p.grid.nRows; ++r)
            for (int c = 1; c < p.grid.nCols; ++c) {
                if (p.grid.Black[r][c]) continue;
                const TKakuroSquare& sq = job->KakuroGrid[r][c];
                // The generated solution digit must still be a candidate after every deduction,
                // and any digit that was fixed must be that one.
                ASSERT_EQ(sq.Possibilities.Get(p.solution[r][c]), 1) << r << "," << c;
                if (sq.NumberFixed) {
                    ASSERT_EQ(sq.ActualNumber, p.solution[r][c]) << r << "," << c;
                }
                if (status == 0) {
                    // An accepted puzzle has exactly one solution, so the hand-over must reproduce
                    // the generated filling.
                    ASSERT_EQ(target->Across[r][c], p.solution[r][c]) << r << "," << c;
                }
            }
    }
    // Both verdicts must occur; otherwise the loop would test only one path of SolveKakuroGrid.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(rejected, 0);
}

TEST(Acceptance, KillerSkipsEveryCheck) {
    // Logic alone cannot solve this one; the stored solution goes over as it is.
    Candidate cand(Fixtures::kUniqueByTrial, 4);
    BruteForce bf(cand.grid, false);
    // The brute-force count confirms there is a single solution, and First supplies it as the
    // stored digits.
    ASSERT_EQ(bf.Count(1), 1);
    for (int r = 0; r < cand.grid.nRows; ++r)
        for (int c = 0; c < cand.grid.nCols; ++c)
            if (!cand.grid.Black[r][c]) {
                cand.job->KakuroGrid[r][c].ActualNumber = static_cast<std::int8_t>(bf.First()[r][c]);
                cand.job->KakuroGrid[r][c].NumberFixed = false;  // no reset either
            }
    const KakuroCreate::TKakuroGrid grid = cand.job->KakuroGrid;
    auto target = MarkedPuzzle();
    cand.job->Target = target.get();
    std::int32_t status = -1;
    cand.job->SolveKakuroGrid(1, 1, cand.info, cand.job->KakuroGrid, status);
    ASSERT_EQ(status, 0);
    // An unchanged working grid shows that difficulty 4 ran neither the reset nor the deduction.
    EXPECT_TRUE(cand.job->KakuroGrid == grid);
    EXPECT_EQ(target->Difficulty, 4);
    for (int r = 0; r < cand.grid.nRows; ++r)
        for (int c = 0; c < cand.grid.nCols; ++c)
            if (!cand.grid.Black[r][c]) { EXPECT_EQ(target->Across[r][c], bf.First()[r][c]); }
}

TEST(Acceptance, ABufferedPuzzleIsCommittedLaterWithTheSameWrites) {
    for (bool forPrint : {false, true}) {
        Candidate cand(Fixtures::kLogic);
        auto direct = MarkedPuzzle();
        auto later = MarkedPuzzle();
        const std::unique_ptr<TPuzzle> before = std::make_unique<TPuzzle>(*later);
        // With Buffer set, acceptance fills the buffer instead of the target. The target stays
        // untouched until CommitTo.
        KakuroCreate::AcceptedPuzzle buffer;
        cand.job->ForPrint = forPrint;
        cand.job->Target = later.get();
        cand.job->Buffer = &buffer;
        std::int32_t status = -1;
        cand.job->SolveKakuroGrid(4, 6, cand.info, cand.job->KakuroGrid, status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(buffer.Filled);
        ExpectCurrentPuzzleUnchanged(*later, *before);
        ExpectPrintBatchUnchanged(*later, *before, -1, -1);

        buffer.CommitTo(*later);
        // Writing the same grid directly with HandOver must give the same arrays and size as
        // committing the buffer later.
        KakuroCreate::HandOver(cand.info, cand.job->KakuroGrid, forPrint, 4, 6, *direct);
        EXPECT_EQ(later->Black, direct->Black);
        EXPECT_EQ(later->Across, direct->Across);
        EXPECT_EQ(later->PrintAcross, direct->PrintAcross);
        EXPECT_EQ(later->nRows, direct->nRows);
    }
}

TEST(Acceptance, RequestsBeyondThePuzzleArraysAreRefused) {
    Candidate cand(Fixtures::kLogic);
    auto target = MarkedPuzzle();
    cand.job->Target = target.get();
    std::int32_t status = -1;
    TPuzzleInfo big = cand.info;
    // The puzzle arrays are 24 by 24, so a last row of 24 is one past the end and must be refused.
    big.LastRow = 24;
    cand.job->SolveKakuroGrid(1, 1, big, cand.job->KakuroGrid, status);
    EXPECT_EQ(status, 1);
    cand.job->ForPrint = true;
    // Pages run from 0 to 5 and slots from 0 to 6, so page 6 is refused and page 5 slot 6 is the
    // last slot accepted.
    cand.job->SolveKakuroGrid(6, 1, cand.info, cand.job->KakuroGrid, status);
    EXPECT_EQ(status, 1);
    cand.job->SolveKakuroGrid(5, 6, cand.info, cand.job->KakuroGrid, status);
    EXPECT_EQ(status, 0);
}

TEST(Acceptance, CompletionTestChecksRunsEndingAtTheEdgeAndAtBlackSquares) {
    Candidate cand(Fixtures::kTwoSolutions);
    // Solution of the two-solution fixture, with -1 marking black squares. Runs end both at the
    // grid's edge and in front of black squares.
    const int sol[4][4] = {{-1, -1, -1, -1}, {-1, 1, 2, -1}, {-1, 3, 1, 5}, {-1, -1, 4, 2}};
    // Writes the solution and raises the digit at one square by 1. Passing -1 and -1 raises
    // nothing.
    auto fill = [&](int bumpR, int bumpC) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (sol[r][c] >= 0)
                    cand.job->KakuroGrid[r][c].ActualNumber =
                        static_cast<std::int8_t>(sol[r][c] + (r == bumpR && c == bumpC ? 1 : 0));
    };
    fill(-1, -1);
    // CompletionTest gives 0 when every run sums to its total and 1 as soon as one does not.
    EXPECT_EQ(cand.job->CompletionTest(cand.info, cand.job->KakuroGrid), 0);
    fill(3, 3);  // last square of a row and of a column
    EXPECT_EQ(cand.job->CompletionTest(cand.info, cand.job->KakuroGrid), 1);
    fill(1, 2);  // across run ending at a black square
    EXPECT_EQ(cand.job->CompletionTest(cand.info, cand.job->KakuroGrid), 1);
    fill(-1, -1);
    cand.job->KakuroGrid[1][1].ActualNumber = -1;  // an undecided square adds -1
    EXPECT_EQ(cand.job->CompletionTest(cand.info, cand.job->KakuroGrid), 1);
}

TEST(Seeding, FailuresStopWhereTheyAre) {
    struct Case {
        const char* name;
        const char* grid;
        void (*spoil)(KakuroCreate::TKakuroGrid&);
        bool acrossFails;
    };
    // Each case spoils one run in the loaded grid before seeding starts. acrossFails says whether
    // SolveFillAcross or SolveFillDown should report the failure.
    const Case cases[] = {
        {"white square right of a black square without across total", Fixtures::kLogic,
         [](KakuroCreate::TKakuroGrid& g) { g[2][0].Total.Set(0, 0); }, true},
        {"white square below a black square without down total", Fixtures::kLogic,
         [](KakuroCreate::TKakuroGrid& g) { g[0][2].Total.Set(1, 0); }, false},
        {"run of ten", Fixtures::kLogic, [](KakuroCreate::TKakuroGrid& g) { g[1][0].SeqNr.Set(0, 10); },
         true},
        {"total above 45", Fixtures::kLogic,
         [](KakuroCreate::TKakuroGrid& g) { g[0][1].Total.Set(1, 46); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Candidate cand(c.grid);
        c.spoil(cand.job->KakuroGrid);
        cand.job->SolveInit(cand.info, cand.job->KakuroGrid);
        std::int32_t status = -1;
        cand.job->SolveFillAcross(cand.info, cand.job->KakuroGrid, status);
        EXPECT_EQ(status, c.acrossFails ? 1 : 0);
        if (c.acrossFails) {
            // The squares after the failure keep their reset flags.
            for (int d = 0; d <= 9; ++d) EXPECT_EQ(cand.job->KakuroGrid[2][2].Possibilities.Get(d), 0);
            continue;
        }
        // Across seeding passed, so the down spoil must make down seeding fail.
        cand.job->SolveFillDown(cand.info, cand.job->KakuroGrid, status);
        EXPECT_EQ(status, 1);
    }
}

TEST(Seeding, ZeroIsACandidateOnlyWithZeros) {
    for (bool zeros : {false, true}) {
        // A two-square run totalling 9 needs the pair 9 + 0 at square 1,1 and 0 + 9 at its
        // neighbours.
        Candidate cand(zeros ? "puzzle a\nsize 3 3\nzeros 1\n# 9\\ 9\\\n\\9 . .\n\\9 . .\nend\n"
                             : "puzzle a\nsize 3 3\n# 9\\ 9\\\n\\9 . .\n\\9 . .\nend\n");
        cand.job->SolveInit(cand.info, cand.job->KakuroGrid);
        std::int32_t status = -1;
        cand.job->SolveFillAcross(cand.info, cand.job->KakuroGrid, status);
        ASSERT_EQ(status, 0);
        cand.job->SolveFillDown(cand.info, cand.job->KakuroGrid, status);
        ASSERT_EQ(status, 0);
        // Without zeros, 0 cannot be a candidate, and 9 goes too, because its partner would have
        // to be 0.
        EXPECT_EQ(cand.job->KakuroGrid[1][1].Possibilities.Get(0), zeros ? 1 : 0);
        EXPECT_EQ(cand.job->KakuroGrid[1][1].Possibilities.Get(9), zeros ? 1 : 0);  // 9 + 0
    }
}

}  // namespace
