// The shared deduction rules: digit sets, completion search, propagation and
// the completion test, with the examples of their rules as tables.
#include <gtest/gtest.h>

#include <random>

#include "LogicFixtures.h"

namespace {

using Deduction::DigitSet;

// Marks the listed digits with 1; every other digit stays 0.
DigitSet Digits(std::initializer_list<int> ds) {
    DigitSet s{};
    for (int d : ds) s[d] = 1;
    return s;
}

// Every case is checked in the shared lookup, in the generator's GetNumberData and in the solver's
// GetNumberData.
TEST(DigitSets, LookupTable) {
    KakuroCreate::BuildFixedTables();
    struct Case {
        int length, total;
        bool zeros;
        bool ok;
        DigitSet digits;
    };
    // Each row gives run length, total, zeros, whether the lookup succeeds and the set it gives.
    // For example, 2/3 with zeros gives 0 to 3 because 0 + 3 and 1 + 2 both make 3, and 10/45
    // without zeros fails because ten distinct digits need the 0.
    const Case cases[] = {
        {2, 3, false, true, Digits({1, 2})},
        {2, 3, true, true, Digits({0, 1, 2, 3})},
        {2, 17, false, true, Digits({8, 9})},
        {2, 17, true, true, Digits({8, 9})},  // no single digit makes 17: no 0
        {2, 2, false, true, Digits({})},      // found, but empty
        {1, 5, true, true, Digits({5})},      // no merge for one square
        {1, 0, true, true, Digits({0})},
        {2, 0, true, true, Digits({0})},
        {5, 0, true, true, Digits({0})},  // empty entries are never read past their end
        {9, 45, false, true, Digits({1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {3, 6, false, true, Digits({1, 2, 3})},
        {3, 6, true, true, Digits({0, 1, 2, 3, 4, 5})},
        {0, 5, false, false, {}},
        {10, 45, true, true, Digits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},  // every digit once
        {10, 44, true, true, Digits({})},
        {10, 45, false, false, {}},
        {11, 45, true, false, {}},
        {2, 46, false, false, {}},
        {2, -1, true, false, {}},
        {1, 0, false, false, {}},
        {4, 0, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << "/" << c.total << " zeros " << c.zeros);
        DigitSet got;
        got.fill(7);  // untouched on failure
        EXPECT_EQ(Deduction::LookupDigitSet(c.length, c.total, c.zeros, got), c.ok);
        if (c.ok) EXPECT_EQ(got, c.digits);
        else EXPECT_EQ(got, (DigitSet{7, 7, 7, 7, 7, 7, 7, 7, 7, 7}));

        // The generator's and the solver's lookups are the same lookup.
        std::array<std::int32_t, 10> gen;
        gen.fill(7);
        // Status starts at -5, so the check fails unless the generator writes 0 on success or 1 on
        // failure.
        std::int32_t status = -5;
        KakuroCreate::TPuzzleInfo info;
        info.ZerosAllowed = c.zeros;
        KakuroCreate::GetNumberData(c.length, c.total, info, gen, status);
        EXPECT_EQ(status, c.ok ? 0 : 1);
        EXPECT_EQ(gen, got);
        DigitSet sol;
        sol.fill(7);
        // The solver's own lookup must agree too, so the three lookups give one set.
        EXPECT_EQ(Solver::GetNumberData(c.length, c.total, c.zeros, sol), c.ok);
        EXPECT_EQ(sol, got);
    }
}

// Rows fill positions from 1 upwards, matching the search's start at position 1; row 0 stays all
// zero.
Deduction::CandidateTable Table(std::initializer_list<DigitSet> rows) {
    Deduction::CandidateTable t{};
    int p = 1;
    for (const DigitSet& r : rows) t[p++] = r;
    return t;
}

TEST(CompletionSearch, Examples) {
    struct Case {
        const char* name;
        int count;
        Deduction::CandidateTable table;
        DigitSet usedBefore;
        int remaining;
        bool foundBefore;
        bool found;
        DigitSet usedAfter;
    };
    // Count is one more than the number of squares searched, so count 3 searches positions 1 and
    // 2. In the first case, with 5 used and 5 left, trying 1 leaves 4, which position 2 lacks;
    // trying 2 leaves 3, which it has, so 2 stays marked and the last square's 3 is not.
    const Case cases[] = {
        {"2 + 3 after trying 1", 3, Table({Digits({1, 2}), Digits({2, 3})}), Digits({5}), 5, false,
         true, Digits({5, 2})},
        {"digits must differ", 3, Table({Digits({4}), Digits({4})}), Digits({}), 8, false, false,
         Digits({})},
        {"count 1 finds nothing", 1, Table({Digits({1, 2, 3})}), Digits({}), 2, false, false,
         Digits({})},
        {"found already: nothing happens", 2, Table({Digits({3})}), Digits({}), 3, true, true,
         Digits({})},
        {"used digit is skipped", 2, Table({Digits({3})}), Digits({3}), 3, false, false,
         Digits({3})},
        {"sum only at the last square", 4, Table({Digits({1, 9}), Digits({1, 9}), Digits({2, 3})}),
         Digits({}), 12, false, true, Digits({1, 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DigitSet used = c.usedBefore;
        bool found = c.foundBefore;
        // Starts at position 1 with the case's marks and found flag; the generator's copy must
        // give the same flag and the same marks.
        Deduction::FixNextNumber(c.count, c.table, used, c.remaining, 1, found);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(used, c.usedAfter);

        std::array<std::int32_t, 10> genUsed = c.usedBefore;
        bool genFound = c.foundBefore;
        KakuroCreate::GeneratorJob::SolveFixNextNumber(c.count, c.table, genUsed, c.remaining, 1,
                                                       genFound);
        EXPECT_EQ(genFound, c.found);
        EXPECT_EQ(genUsed, c.usedAfter);
    }
}

// The search as its rules state it, without any cut.
void PlainSearch(int count, const Deduction::CandidateTable& t, DigitSet& used, int remaining,
                 int position, bool& found) {
    // The last position only compares its digit with the remainder, while earlier positions mark
    // the digit and recurse. A count of 1 matches neither branch, so nothing is found.
    for (int k = 0; k <= 9 && !found; ++k) {
        if (t[position][k] != 1 || used[k] == 1) continue;
        if (position + 1 == count) {
            if (remaining == k) found = true;
        } else if (position + 1 < count) {
            used[k] = 1;
            PlainSearch(count, t, used, remaining - k, position + 1, found);
            // Marks are cleared only on failure, so after success the digits along the completion
            // path stay marked, and the compared sets include them.
            if (!found) used[k] = 0;
        }
    }
}

// The cut drops dead branches only: same answer, same marks left behind.
TEST(CompletionSearch, CuttingDeadBranchesChangesNoResult) {
    std::mt19937 rng(7);
    // About a third of the candidates are set and one digit is already used. Remainders run from
    // -3 to 50, impossible ones included, and counts from 1 to 10.
    std::uniform_int_distribution<int> bit(0, 2), digit(0, 9), sum(-3, 50), len(1, 10);
    for (int i = 0; i < 20000; ++i) {
        const int count = len(rng);
        Deduction::CandidateTable t{};
        for (int p = 1; p <= 9; ++p)
            for (int d = 0; d <= 9; ++d) t[p][d] = bit(rng) == 0 ? 1 : 0;
        DigitSet used{};
        used[digit(rng)] = 1;
        const int remaining = sum(rng);
        DigitSet u1 = used, u2 = used;
        bool f1 = false, f2 = false;
        PlainSearch(count, t, u1, remaining, 1, f1);
        Deduction::FixNextNumber(count, t, u2, remaining, 1, f2);
        ASSERT_EQ(f1, f2) << i;
        ASSERT_EQ(u1, u2) << i;
    }
}

// Propagation examples, run on the solver and on the generator alike.
struct Both {
    // Solver and generator job are fed the same grid. SetPoss and Decide write to both, and
    // ExpectSame checks every white square's candidates, fixed flag and digit against each other.
    std::unique_ptr<Solver> solver = std::make_unique<Solver>();
    std::unique_ptr<KakuroCreate::GeneratorJob> job = std::make_unique<KakuroCreate::GeneratorJob>();
    KakuroCreate::TPuzzleInfo info;

    // Zeros are set on the solver before Initialize; the generator's copy comes from
    // LoadWorkingGrid and is prepared by SolveInit.
    explicit Both(const char* text) {
        const GridText::GridPuzzle p = ParseGrid(text);
        const Solver::ManualGrid g = ManualOf(p);
        solver->ZerosAllowed = p.zeros;
        EXPECT_TRUE(solver->Initialize(g));
        info = LoadWorkingGrid(g, p.zeros, job->KakuroGrid);
        job->SolveInit(info, job->KakuroGrid);
    }
    void SetPoss(int r, int c, const DigitSet& s) {
        solver->This.Poss[r][c] = s;
        for (int d = 0; d <= 9; ++d) job->KakuroGrid[r][c].Possibilities.Set(d, s[d]);
    }
    // A decided square has only its digit as candidate, is marked fixed and holds that digit in
    // both states.
    void Decide(int r, int c, int d) {
        SetPoss(r, c, Digits({d}));
        solver->This.Fixed[r][c] = true;
        solver->This.Actual[r][c] = d;
        job->KakuroGrid[r][c].NumberFixed = true;
        job->KakuroGrid[r][c].ActualNumber = static_cast<std::int8_t>(d);
    }
    // Runs the propagation in both; returns the solver's result after
    // checking that the generator agrees square by square.
    bool UpdateMinMax(int r, int c, bool& changed) {
        // The generator starts from the same changed flag and its status from -1, so a status it
        // never writes fails the check.
        bool genChanged = changed;
        std::int32_t status = -1;
        const bool ok = solver->UpdateMinMax(r, c, solver->This, changed);
        job->SolveUpdateMinMax(r, c, info, genChanged, job->KakuroGrid, status);
        EXPECT_EQ(status, ok ? 0 : 1);
        EXPECT_EQ(genChanged, changed);
        ExpectSame();
        return ok;
    }
    void ExpectSame() const {
        for (int r = 0; r < solver->nRows; ++r)
            for (int c = 0; c < solver->nCols; ++c) {
                if (solver->Black[r][c]) continue;
                const auto& sq = job->KakuroGrid[r][c];
                for (int d = 0; d <= 9; ++d)
                    EXPECT_EQ(sq.Possibilities.Get(d), solver->This.Poss[r][c][d]) << r << "," << c;
                EXPECT_EQ(sq.NumberFixed, solver->This.Fixed[r][c]);
                EXPECT_EQ(sq.ActualNumber, solver->This.Actual[r][c]);
            }
    }
    DigitSet Poss(int r, int c) const { return solver->This.Poss[r][c]; }
};

// Across runs of two squares, totals 4 and 12; down runs totals 8 and 8.
const char* kRunOfTwo = "puzzle r\nsize 3 3\n# 8\\ 8\\\n\\4 . .\n\\12 . .\nend\n";

// Each case sets candidates, calls the propagation at one square with a given changed flag, and
// compares the result, the flag and an optional check; UpdateMinMax also asserts that the
// generator agrees.
TEST(Propagation, Examples) {
    struct Case {
        const char* name;
        const char* grid;
        void (*setup)(Both&);
        int row, col;
        bool changedBefore;
        bool ok;
        bool changedAfter;
        void (*check)(const Both&);
    };
    const Case cases[] = {
        {"no candidate is a contradiction, changed untouched", kRunOfTwo,
         [](Both& b) { b.SetPoss(1, 1, Digits({})); }, 1, 1, false, false, false, nullptr},
        {"a decided square without candidate too", kRunOfTwo,
         [](Both& b) {
             // The square is fixed yet has no candidates, and the empty set still counts as a
             // contradiction.
             b.Decide(1, 1, 1);
             b.SetPoss(1, 1, Digits({}));
         },
         1, 1, false, false, false, nullptr},
        {"decided square: nothing changes", kRunOfTwo, [](Both& b) { b.Decide(1, 1, 1); }, 1, 1,
         false, true, false, nullptr},
        {"two candidates: only the changed flag", kRunOfTwo,
         [](Both& b) { b.SetPoss(1, 1, Digits({1, 3})); }, 1, 1, false, true, true,
         [](const Both& b) { EXPECT_FALSE(b.solver->This.Fixed[1][1]); }},
        {"one candidate decides and pushes through the run", kRunOfTwo,
         [](Both& b) {
             b.SetPoss(1, 1, Digits({1}));
             b.SetPoss(1, 2, Digits({1, 3}));
             b.SetPoss(2, 1, Digits({7, 8}));
             b.SetPoss(2, 2, Digits({5, 3}));
         },
         1, 1, false, true, true,
         [](const Both& b) {
             EXPECT_EQ(b.solver->This.Actual[1][1], 1);
             EXPECT_EQ(b.solver->This.Actual[1][2], 3);  // by the nested call
             EXPECT_EQ(b.solver->This.Actual[2][2], 5);  // down 8 - 3
             EXPECT_EQ(b.solver->This.Actual[2][1], 7);  // across 12 - 5
         }},
        {"a negative remaining sum empties the next open square",
         "puzzle n\nsize 3 4\n# 9\\ 9\\ 9\\\n\\6 . . .\n\\9 . . .\nend\n",
         [](Both& b) {
             // Total 6 with 5 decided: taking 4 at (1,2) leaves 6 - 5 - 4 = -3 for (1,3), so its
             // candidates go and the call fails with changed set.
             b.Decide(1, 1, 5);
             b.SetPoss(1, 2, Digits({4}));
             b.SetPoss(1, 3, Digits({1, 2}));
         },
         1, 2, false, false, true, nullptr},
        {"a remaining sum of 0 without zeros is refused",
         "puzzle s\nsize 3 4\n# 9\\ 9\\ 9\\\n\\6 . . .\n\\9 . . .\nend\n",
         [](Both& b) {
             // 6 - 2 - 4 = 0 is left for (1,3), and 0 is not a digit here.
             b.Decide(1, 1, 2);
             b.SetPoss(1, 2, Digits({4}));
             b.SetPoss(1, 3, Digits({1, 2}));
         },
         1, 2, false, false, true, nullptr},
        {"with zeros a remaining sum of 0 leaves the 0",
         "puzzle z\nsize 3 4\nzeros 1\n# 9\\ 9\\ 9\\\n\\6 . . .\n\\9 . . .\nend\n",
         [](Both& b) {
             b.Decide(1, 1, 2);
             b.SetPoss(1, 2, Digits({4}));
             b.SetPoss(1, 3, Digits({0, 1, 2}));
             // Down column 3 has total 9, so (2,3) keeps 9 once (1,3) is 0.
             b.SetPoss(2, 3, Digits({9, 8}));
         },
         1, 2, false, true, true,
         [](const Both& b) { EXPECT_EQ(b.solver->This.Actual[1][3], 0); }},
        {"a run holding one digit twice is a contradiction",
         "puzzle d\nsize 3 4\n# 9\\ 9\\ 9\\\n\\5 . . .\n\\9 . . .\nend\n",
         // Deciding 1 pushes 3 into the middle square, whose own cascade
         // leaves the last square only the 1 before the outer loop gets there.
         [](Both& b) {
             b.SetPoss(1, 1, Digits({1}));
             b.SetPoss(1, 2, Digits({1, 3}));
             b.SetPoss(1, 3, Digits({1, 2}));
         },
         1, 1, false, false, true,
         [](const Both& b) {
             EXPECT_EQ(b.solver->This.Actual[1][1], 1);
             EXPECT_EQ(b.solver->This.Actual[1][3], 1);
         }},
        {"a completed run is not compared with its total", kRunOfTwo,
         [](Both& b) {
             // 2 + 9 = 11 against total 4, yet the case expects success with 9 decided.
             b.Decide(1, 1, 2);
             b.SetPoss(1, 2, Digits({9}));
         },
         1, 2, false, true, true,
         [](const Both& b) { EXPECT_EQ(b.solver->This.Actual[1][2], 9); }},
    };
    // A fresh pair is made for each case, since each setup changes the states it is given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Both b(c.grid);
        c.setup(b);
        bool changed = c.changedBefore;
        EXPECT_EQ(b.UpdateMinMax(c.row, c.col, changed), c.ok);
        EXPECT_EQ(changed, c.changedAfter);
        if (c.check) c.check(b);
    }
}

// Each case runs the completion test for one square and direction in solver and generator, then
// compares the result, the status, the flag and the square's candidates.
TEST(CompletionTest, RemovesDigitsThatCannotBeCompleted) {
    struct Case {
        const char* name;
        const char* grid;
        void (*setup)(Both&);
        int row, col, dir;
        bool ok;
        DigitSet after;
    };
    // Across run (1,1..3) total 6; down runs of two squares.
    const char* run3 = "puzzle t\nsize 3 4\n# 9\\ 9\\ 9\\\n\\6 . . .\n\\24 . . .\nend\n";
    const Case cases[] = {
        {"three open squares, total 6: 4 goes", run3,
         [](Both& b) {
             // With 4 in one square, the other two would have to make 2 from distinct digits of 1
             // to 4, which cannot be done.
             for (int c = 1; c <= 3; ++c) b.SetPoss(1, c, Digits({1, 2, 3, 4}));
         },
         1, 1, 0, true, Digits({1, 2, 3})},
        {"run of two: d stays when t - d is in the other and differs",
         "puzzle u\nsize 3 3\n# 9\\ 9\\\n\\8 . .\n\\10 . .\nend\n",
         [](Both& b) {
             // Total 8: 1 needs 7 and 4 needs a second 4, so both go, while 2, 3 and 6 find 6, 5
             // and 2 in the other square.
             b.SetPoss(1, 1, Digits({1, 2, 3, 4, 6}));
             b.SetPoss(1, 2, Digits({2, 4, 5, 6}));
         },
         1, 1, 0, true, Digits({2, 3, 6})},
        {"decided squares are subtracted", run3,
         [](Both& b) {
             // 5 is left for (1,2) and (1,3): 2 + 3 and 3 + 2 work, 4 needs a 1 that is already
             // used, and 5 needs a 0.
             b.Decide(1, 1, 1);
             b.SetPoss(1, 2, Digits({2, 3, 4, 5}));
             b.SetPoss(1, 3, Digits({2, 3, 4, 5}));
         },
         1, 2, 0, true, Digits({2, 3})},
        {"every digit failing is a contradiction", run3,
         [](Both& b) {
             // Either 5 or 6 leaves at most 1 for two squares holding 5 to 8. The expected set
             // shows 5 removed and 6 still there when the failure is reported.
             b.SetPoss(1, 1, Digits({5, 6}));
             b.SetPoss(1, 2, Digits({5, 6}));
             b.SetPoss(1, 3, Digits({7, 8}));
         },
         1, 1, 0, false, Digits({6})},
        {"a decided square is left alone", run3, [](Both& b) { b.Decide(1, 1, 9); }, 1, 1, 0, true,
         Digits({9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Both b(c.grid);
        c.setup(b);
        bool changed = false;
        bool genChanged = false;
        // The run's head is the same row with WhiteBlackCol for across, and WhiteBlackRow with the
        // same column for down.
        const int hr = c.dir == 0 ? c.row : b.solver->WhiteBlackRow[c.row][c.col];
        const int hc = c.dir == 0 ? b.solver->WhiteBlackCol[c.row][c.col] : c.col;
        std::int32_t status = -1;
        EXPECT_EQ(b.solver->CheckWhitePoss(c.row, c.col, c.dir, hr, hc, b.solver->This, changed), c.ok);
        b.job->SolveCheckWhitePoss(c.row, c.col, c.dir, hr, hc, b.info, genChanged, b.job->KakuroGrid,
                                   status);
        EXPECT_EQ(status, c.ok ? 0 : 1);
        EXPECT_EQ(genChanged, changed);
        EXPECT_EQ(b.Poss(c.row, c.col), c.after);
        // Beyond the one square tested, the two states must still match everywhere.
        b.ExpectSame();
    }
}

TEST(DeductionPass, APassThatFindsNothingChangesNothing) {
    Both b("puzzle p\nsize 3 3\n# 3\\ 3\\\n\\3 . .\n\\3 . .\nend\n");
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) b.SetPoss(r, c, Digits({1, 2}));
    // Every candidate completes each run of total 3, and changed starts true, so the pass must
    // clear it.
    bool changed = true;
    EXPECT_TRUE(b.solver->CheckAcrossDown(b.solver->This, changed));
    EXPECT_FALSE(changed);
    bool genChanged = true;
    std::int32_t status = -1;
    b.job->SolveCheckAcrossDown(b.info, genChanged, b.job->KakuroGrid, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(genChanged);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) EXPECT_EQ(b.Poss(r, c), Digits({1, 2}));
}

// An across test that decides a square skips its down test in that pass.
TEST(DeductionPass, AcrossDecisionSkipsTheDownTest) {
    Both b("puzzle q\nsize 3 3\n# 4\\ 9\\\n\\4 . .\n\\9 . .\nend\n");
    // Across total 4: 1 finds 3 in (1,2), while 2 would need another 2, so (1,1) becomes 1. With 9
    // needing -5, (1,2) becomes 3.
    b.SetPoss(1, 1, Digits({1, 2}));
    b.SetPoss(1, 2, Digits({3, 9}));
    b.SetPoss(2, 1, Digits({2, 3, 4, 5, 6, 7, 8}));
    b.SetPoss(2, 2, Digits({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    bool changed = false;
    EXPECT_TRUE(b.solver->CheckAcrossDown(b.solver->This, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(b.solver->This.Actual[1][1], 1);
    EXPECT_EQ(b.solver->This.Actual[1][2], 3);
}

}  // namespace
