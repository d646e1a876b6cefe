// The generator's acceptance check and the logic solver run the same
// deduction: on the same grids they must hold the same candidates after each
// seeding step and after every deduction pass, and stop at the same point.
#include <gtest/gtest.h>

#include <random>

#include "LogicFixtures.h"
#include "RandomGrids.h"

namespace {

// Walks every white square of the solver's grid and checks that the working grid holds the same
// ten candidate flags, the same fixed flag and the same digit. Black squares are skipped. ASSERT
// leaves this helper at the first mismatch, so a broken step reports one square and not the whole
// grid.
void ExpectSameCandidates(const Solver& s, const KakuroCreate::TKakuroGrid& g, const char* step) {
    for (int r = 0; r < s.nRows; ++r)
        for (int c = 0; c < s.nCols; ++c) {
            if (s.Black[r][c]) continue;
            const auto& sq = g[r][c];
            for (int d = 0; d <= 9; ++d)
                ASSERT_EQ(sq.Possibilities.Get(d), s.This.Poss[r][c][d]) << step << " " << r << "," << c;
            ASSERT_EQ(sq.NumberFixed, s.This.Fixed[r][c]) << step << " " << r << "," << c;
            ASSERT_EQ(sq.ActualNumber, s.This.Actual[r][c]) << step << " " << r << "," << c;
        }
}

// Runs both step by step; returns the number of passes made.
int RunBoth(const Solver::ManualGrid& grid, bool zeros) {
    // Both sides are built from the same manual grid. The generator side gets its info and working
    // grid from LoadWorkingGrid, and SolveInit then resets it, so the first comparison checks the
    // reset state.
    auto solver = std::make_unique<Solver>();
    solver->ZerosAllowed = zeros;
    EXPECT_TRUE(solver->Initialize(grid));
    auto job = std::make_unique<KakuroCreate::GeneratorJob>();
    const KakuroCreate::TPuzzleInfo info = LoadWorkingGrid(grid, zeros, job->KakuroGrid);
    job->SolveInit(info, job->KakuroGrid);
    ExpectSameCandidates(*solver, job->KakuroGrid, "reset");

    // Starts at -1 so that a call which never writes the status fails the comparison against 0 or
    // 1.
    std::int32_t status = -1;
    const bool across = solver->FillAcross();
    job->SolveFillAcross(info, job->KakuroGrid, status);
    EXPECT_EQ(status, across ? 0 : 1);
    ExpectSameCandidates(*solver, job->KakuroGrid, "across seeding");
    // A seeding failure on both sides ends the run with zero passes. Deduction is never compared
    // on a grid that is already contradictory.
    if (!across) return 0;

    const bool down = solver->FillDown();
    job->SolveFillDown(info, job->KakuroGrid, status);
    EXPECT_EQ(status, down ? 0 : 1);
    ExpectSameCandidates(*solver, job->KakuroGrid, "down seeding");
    if (!down) return 0;

    int passes = 0;
    // The loop ends when the solver reports no change. Comparing genChanged with changed on every
    // pass makes sure the generator also stops at that same pass. A contradiction breaks out
    // early.
    for (bool changed = true, genChanged = true; changed;) {
        const bool ok = solver->CheckAcrossDown(solver->This, changed);
        job->SolveCheckAcrossDown(info, genChanged, job->KakuroGrid, status);
        ++passes;
        EXPECT_EQ(status, ok ? 0 : 1);
        EXPECT_EQ(genChanged, changed);
        ExpectSameCandidates(*solver, job->KakuroGrid, "pass");
        if (!ok) break;
    }
    return passes;
}

TEST(BothUsers, FixturesDeduceAlike) {
    for (const char* text : {Fixtures::kLogic, Fixtures::kUniqueByTrial, Fixtures::kTwoSolutions,
                             Fixtures::kTrialLimit, Fixtures::kContradictionAfterSeeding,
                             Fixtures::kFirstSolutionAgain, Fixtures::kSecondPassLimit,
                             Fixtures::kRepeatedDigit}) {
        SCOPED_TRACE(text);
        const GridText::GridPuzzle p = ParseGrid(text);
        RunBoth(ManualOf(p), p.zeros);
    }
}

TEST(BothUsers, RandomGridsDeduceAlike) {
    KakuroCreate::BuildFixedTables();
    std::mt19937 rng(424242);
    int multiPass = 0;
    for (int i = 0; i < 400; ++i) {
        const bool zeros = i % 2 == 1;
        RandomPuzzle p;
        // Sizes cycle through 5 to 14 rows and 5 to 19 columns. For example, i = 3 gives 8 rows
        // and 5 + 21 % 15 = 11 columns.
        const int rows = 5 + i % 10, cols = 5 + (i * 7) % 15;
        if (!MakeRandomPuzzle(rng, rows, cols, zeros, 0.2 + 0.05 * (i % 4), p)) continue;
        if (i % 3 == 0) {  // spoil a total now and then, for contradictions
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c)
                    if (p.grid.Down[r][c] > 3 && (r * 3 + c + i) % 7 == 0) p.grid.Down[r][c] -= 2;
        }
        SCOPED_TRACE(i);
        // Counts grids that needed more than one deduction pass. The final EXPECT_GT then proves
        // that the repeated-pass part of the loop was reached at least once.
        if (RunBoth(p.grid, zeros) > 1) ++multiPass;
        // A fatal failure inside ExpectSameCandidates only left that helper, so the test stops
        // here instead of running hundreds of grids after the first mismatch.
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(multiPass, 0);
}

}  // namespace
