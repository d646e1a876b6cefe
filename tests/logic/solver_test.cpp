// The logic solver: verdicts, solution digits, and the trial search's rules.
#include <gtest/gtest.h>

#include <random>

#include "BruteForce.h"
#include "LogicFixtures.h"
#include "PropertyCheck.h"
#include "RandomGrids.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace {

struct Judged {
    int verdict;
    std::unique_ptr<Solver> solver;
};

// Through the program's own manual-input grid, as the Manual input tab does.
Judged JudgeThroughManualInput(const char* text) {
    const GridText::GridPuzzle p = ParseGrid(text);
    InstallManualGrid(ManualOf(p), p.zeros);
    Judged j{0, std::make_unique<Solver>()};
    j.verdict = j.solver->GridSolvable(Preferences.ManualZeros);
    return j;
}

// Checks that the solver's digits solve the grid: all decided, runs distinct and summing.
void ExpectSolves(const Solver& s, const Solver::ManualGrid& g, bool zeros) {
    for (int r = 1; r < g.nRows; ++r)
        for (int c = 1; c < g.nCols; ++c)
            if (!g.Black[r][c]) {
                EXPECT_GE(s.ThisActualNumber[r][c], zeros ? 0 : 1) << r << "," << c;
                EXPECT_LE(s.ThisActualNumber[r][c], 9) << r << "," << c;
            }
    EXPECT_TRUE(s.CheckComplete(s.ThisActualNumber));
}

TEST(SolverVerdict, SolvedByLogicHandsOutItsDigits) {
    Judged j = JudgeThroughManualInput(Fixtures::kLogic);
    ASSERT_EQ(j.verdict, 0);
    EXPECT_EQ(j.solver->Steps, 0);  // no trial made
    const int expected[3][3] = {{-9, -9, -9}, {-9, 1, 2}, {-9, 3, 1}};
    for (int r = 1; r < 3; ++r)
        for (int c = 1; c < 3; ++c) EXPECT_EQ(j.solver->ThisActualNumber[r][c], expected[r][c]);
}

TEST(SolverVerdict, UniqueByTrialHandsOutTheOnlySolution) {
    Judged j = JudgeThroughManualInput(Fixtures::kUniqueByTrial);
    ASSERT_EQ(j.verdict, 1);
    const Solver::ManualGrid g = ManualOf(ParseGrid(Fixtures::kUniqueByTrial));
    BruteForce bf(g, false);
    ASSERT_EQ(bf.Count(2), 1);
    for (int r = 1; r < g.nRows; ++r)
        for (int c = 1; c < g.nCols; ++c)
            if (!g.Black[r][c]) { EXPECT_EQ(j.solver->ThisActualNumber[r][c], bf.First()[r][c]); }
}

TEST(SolverVerdict, TwoSolutionsAreNotUniqueAndTheLowestTrialComesFirst) {
    Judged j = JudgeThroughManualInput(Fixtures::kTwoSolutions);
    ASSERT_EQ(j.verdict, 2);
    ExpectSolves(*j.solver, ManualOf(ParseGrid(Fixtures::kTwoSolutions)), false);
    EXPECT_TRUE(j.solver->SolnsDiff());
}

// A search that runs out of steps has proved nothing: whatever the budget, a
// grid is never called unique when it has two solutions, nor the other way
// round, and only the whole search gives the true verdict.
TEST(SolverVerdict, OutOfStepsIsTheTrialLimitWhateverTheBudget) {
    struct Case {
        const char* name;
        const char* text;
        int verdict;
    };
    const Case cases[] = {
        {"unique", Fixtures::kUniqueByTrial, 1},
        {"two solutions", Fixtures::kTrialLimit, 2},
        {"two solutions, the first found early", Fixtures::kSecondPassLimit, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Solver::ManualGrid g = ManualOf(ParseGrid(c.text));
        auto whole = std::make_unique<Solver>();
        ASSERT_EQ(whole->GridSolvable(g, false), c.verdict);
        ASSERT_GT(whole->Steps, 0);
        auto judge = [&](long long budget) {
            auto s = std::make_unique<Solver>();
            s->StepBudget = budget;
            const int v = s->GridSolvable(g, false);
            return std::make_pair(v, std::move(s));
        };
        for (long long budget = 0; budget < whole->Steps; budget += 1 + budget / 16) {
            const auto [v, s] = judge(budget);
            if (v == c.verdict) continue;  // the search ended within the budget
            EXPECT_EQ(v, 3) << "budget " << budget;
            EXPECT_TRUE(s->OverflowSet) << "budget " << budget;
        }
        // Just short of the budget that gives the verdict, the search stops
        // with the first solution in hand: still the trial limit.
        long long enough = whole->Steps;
        for (long long below = 0; below + 1 < enough;) {
            const long long mid = below + (enough - below) / 2;
            (judge(mid).first == c.verdict ? enough : below) = mid;
        }
        const auto [v, s] = judge(enough - 1);
        EXPECT_EQ(v, 3);
        EXPECT_TRUE(s->OverflowSet);
        if (c.verdict == 2) {
            EXPECT_TRUE(s->Soln1Exists);
        }
    }
}

// The budget is the whole check's, not each try's: however short the tries
// between restarts, the search stops near the budget (the narrowing under
// way when it runs out still finishes).
TEST(SolverVerdict, TheStepBudgetHoldsAcrossRestarts) {
    constexpr long long kBudget = 50000;
    constexpr long long kSlack = kBudget / 10;
    for (const char* text : {Fixtures::kTrialLimit, Fixtures::kSecondPassLimit}) {
        const Solver::ManualGrid g = ManualOf(ParseGrid(text));
        for (long long restart : {1LL, 10LL, 100LL}) {
            SCOPED_TRACE(::testing::Message() << ParseGrid(text).name << ", restarts after " << restart);
            auto s = std::make_unique<Solver>();
            s->StepBudget = kBudget;
            s->RestartSteps = restart;
            EXPECT_EQ(s->GridSolvable(g, false), 3) << "these tries are too short to end the search";
            EXPECT_TRUE(s->OverflowSet);
            EXPECT_GE(s->Steps, kBudget);
            EXPECT_LE(s->Steps, kBudget + kSlack);
        }
    }
}

TEST(SolverVerdict, NoSolution) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"contradiction after seeding", Fixtures::kContradictionAfterSeeding},
        {"run whose digit set is empty", "puzzle e\nsize 3 3\n# 3\\ 3\\\n\\2 . .\n\\4 . .\nend\n"},
        {"digit sets that never meet", "puzzle m\nsize 3 3\n# 3\\ 17\\\n\\3 . .\n\\17 . .\nend\n"},
        {"run of ten squares with zeros",
         "puzzle z\nsize 3 12\n# 1\\ 1\\ 1\\ 1\\ 1\\ 1\\ 1\\ 1\\ 1\\ 1\\ #\n"
         "\\45 . . . . . . . . . . #\n# # # # # # # # # # # #\nend\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JudgeThroughManualInput(c.text).verdict, 4);
    }
}

// The contradiction must stop the check: the broken state never reaches the trial search.
TEST(SolverVerdict, ContradictionInTheDeductionPassesEndsTheCheck) {
    const Solver::ManualGrid g = ManualOf(ParseGrid(Fixtures::kContradictionAfterSeeding));
    auto s = std::make_unique<Solver>();
    s->ZerosAllowed = false;
    ASSERT_TRUE(s->Initialize(g));
    ASSERT_TRUE(s->FillAcross());
    ASSERT_TRUE(s->FillDown());
    bool changed = true;
    bool ok = true;
    while (ok && changed) ok = s->CheckAcrossDown(s->This, changed);
    EXPECT_FALSE(ok);

    auto judged = std::make_unique<Solver>();
    EXPECT_EQ(judged->GridSolvable(g, false), 4);
    EXPECT_EQ(judged->Steps, 0);
}

// Meeting the first solution again does not end the second pass.
TEST(SolverVerdict, SecondPassSearchesPastTheFirstSolution) {
    Judged j = JudgeThroughManualInput(Fixtures::kFirstSolutionAgain);
    ASSERT_EQ(j.verdict, 2);
    const Solver::ManualGrid g = ManualOf(ParseGrid(Fixtures::kFirstSolutionAgain));
    EXPECT_EQ(BruteForce(g, false).Count(2), 2);
    ExpectSolves(*j.solver, g, false);
}

// A propagation cascade that repeats a digit in a run is a contradiction, so
// the trial search leaves that branch and finds both solutions.
TEST(SolverVerdict, RepeatedDigitInARunEndsTheBranch) {
    Judged j = JudgeThroughManualInput(Fixtures::kRepeatedDigit);
    EXPECT_EQ(j.verdict, 2);
    const Solver::ManualGrid g = ManualOf(ParseGrid(Fixtures::kRepeatedDigit));
    EXPECT_EQ(ExhaustiveCount(g, false), 2);
    ExpectSolves(*j.solver, g, false);
}

TEST(SolverVerdict, TenSquareRunIsSolvableOnlyWithZeros) {
    const GridText::GridPuzzle p = ParseGrid(Fixtures::kTenSquareRun);
    const Solver::ManualGrid g = ManualOf(p);
    auto withZeros = std::make_unique<Solver>();
    EXPECT_EQ(withZeros->GridSolvable(g, true), 0);
    ExpectSolves(*withZeros, g, true);
    EXPECT_EQ(withZeros->ThisActualNumber[1][1], 0);
    EXPECT_EQ(withZeros->ThisActualNumber[2][1], 4);
    EXPECT_EQ(std::make_unique<Solver>()->GridSolvable(g, false), 4);
}

TEST(SolverVerdict, TenSquareRunsThatNeedTheTrialSearch) {
    struct Case {
        const char* text;
        int verdict;
        int solutions;
    };
    const Case cases[] = {
        {Fixtures::kTenSquareRunByTrial, 1, 1},
        {Fixtures::kTwoTenSquareRows, 2, 2},
    };
    for (const Case& c : cases) {
        const GridText::GridPuzzle p = ParseGrid(c.text);
        SCOPED_TRACE(p.name);
        const Solver::ManualGrid g = ManualOf(p);
        BruteForce bf(g, true);
        ASSERT_EQ(bf.Count(2), c.solutions);
        auto s = std::make_unique<Solver>();
        EXPECT_EQ(s->GridSolvable(g, true), c.verdict);
        EXPECT_GT(s->Steps, 0) << "deduction alone settled it";
        ExpectSolves(*s, g, true);
        if (c.solutions == 1) {
            for (int r = 1; r < g.nRows; ++r)
                for (int col = 1; col < g.nCols; ++col)
                    if (!g.Black[r][col]) {
                        EXPECT_EQ(s->ThisActualNumber[r][col], bf.First()[r][col]) << r << "," << col;
                    }
        }
    }
}

TEST(SolverVerdict, EveryCallStartsAfresh) {
    auto s = std::make_unique<Solver>();
    const Solver::ManualGrid big = ManualOf(ParseGrid(Fixtures::kUniqueByTrial));
    const Solver::ManualGrid small = ManualOf(ParseGrid(Fixtures::kLogic));
    EXPECT_EQ(s->GridSolvable(big, false), 1);
    EXPECT_EQ(s->GridSolvable(small, false), 0);
    EXPECT_EQ(s->ThisActualNumber[2][1], 3);
    EXPECT_EQ(s->GridSolvable(big, false), 1);
}

TEST(SolverVerdict, MalformedGridsAreRefusedNotRead) {
    Solver::ManualGrid g = ManualOf(ParseGrid(Fixtures::kLogic));
    struct Case {
        const char* name;
        void (*spoil)(Solver::ManualGrid&);
    };
    const Case cases[] = {
        {"no rows", [](Solver::ManualGrid& m) { m.nRows = 0; }},
        {"more rows than the arrays", [](Solver::ManualGrid& m) { m.nRows = 25; }},
        {"run past the last column", [](Solver::ManualGrid& m) { m.SeqAcross[1][0] = 5; }},
        {"negative run length", [](Solver::ManualGrid& m) { m.SeqDown[0][1] = -3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Solver::ManualGrid spoilt = g;
        c.spoil(spoilt);
        auto s = std::make_unique<Solver>();
        EXPECT_EQ(s->GridSolvable(spoilt, false), 4);
    }
}

TEST(SolverComplete, SumsAloneDoNotMakeAGridComplete) {
    auto s = std::make_unique<Solver>();
    ASSERT_TRUE(s->Initialize(ManualOf(ParseGrid(
        "puzzle c\nsize 3 3\n# 4\\ 4\\\n\\4 . .\n\\4 . .\nend\n"))));
    Solver::Squares<std::int32_t> d{};
    d[1][1] = 1; d[1][2] = 3; d[2][1] = 3; d[2][2] = 1;
    EXPECT_TRUE(s->CheckComplete(d));
    d[1][1] = 2; d[1][2] = 2; d[2][1] = 2; d[2][2] = 2;  // sums right, digits repeated
    EXPECT_FALSE(s->CheckComplete(d));
    d[1][1] = 5; d[1][2] = -1; d[2][1] = -1; d[2][2] = 5;  // sums right, squares undecided
    EXPECT_FALSE(s->CheckComplete(d));
}

// Random small puzzles: every verdict agrees with an exhaustive count.
TEST(SolverProperty, VerdictsAgreeWithAnExhaustiveCount) {
    KakuroCreate::BuildFixedTables();
    std::mt19937 rng(20261214);
    int seen[5] = {};
    for (int i = 0; i < 1000; ++i) {
        const bool zeros = i % 3 == 0;
        RandomPuzzle p;
        if (!MakeRandomPuzzle(rng, 4 + i % 2, i % 2 ? 4 : 4 + (i / 2) % 2, zeros, 0.25, p)) continue;
        if (i % 2) {  // spoil one total now and then
            for (int r = 0; r < p.grid.nRows; ++r)
                for (int c = 0; c < p.grid.nCols; ++c)
                    if (p.grid.Across[r][c] > 2 && (r + c + i) % 5 == 0) p.grid.Across[r][c] -= 1;
        }
        auto s = std::make_unique<Solver>();
        const int v = s->GridSolvable(p.grid, zeros);
        ++seen[v];
        const int n = BruteForce(p.grid, zeros).Count(2);
        SCOPED_TRACE(i);
        switch (v) {
            case 0:
            case 1:
                EXPECT_EQ(n, 1);
                ExpectSolves(*s, p.grid, zeros);
                break;
            case 2: EXPECT_EQ(n, 2); break;
            case 4: EXPECT_EQ(n, 0); break;
            default: break;
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[4], 0);
}

// Larger grids, mostly white, up to 10 x 14: the few hundred that the
// sanitizer run can afford; test_logic_property judges thousands.
TEST(SolverProperty, VerdictsAgreeWithTheCounterOnDenseGrids) {
    ReportTally(CheckVerdictsOnRandomGrids(31, 250, 10, 14, 3000));
}

// Restarts after every few thousand steps, half way through branches: each
// try starts from the deduced state again, and the count stays exact. (The
// stored Killer puzzles, unique, show the first solution met again.)
TEST(SolverProperty, RestartsChangeNoVerdict) {
    const PropertyTally t =
        CheckVerdictsOnRandomGrids(32, 250, 10, 14, 3000, [](Solver& s) { s.RestartSteps = 3000; });
    ReportTally(t);
    EXPECT_EQ(t.verdicts[3], 0) << "the restarts grow until a try ends";
}

}  // namespace
