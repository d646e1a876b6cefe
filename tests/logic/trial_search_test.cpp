// The trial search: how it narrows runs, and how a search ends.
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <memory>

#include "LogicFixtures.h"
#include "solver/TrialSearch.h"

namespace {

using Mask = TrialSearch::Mask;

// Sets bit d for each digit d, so {1, 2} gives 0b110, which is 6. Bit 0 stands for the digit zero,
// which is why kZeroToNine needs ten bits.
Mask Digits(std::initializer_list<int> ds) {
    Mask m = 0;
    for (int d : ds) m |= static_cast<Mask>(1u << d);
    return m;
}

const Mask kOneToNine = Digits({1, 2, 3, 4, 5, 6, 7, 8, 9});
const Mask kZeroToNine = Digits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

// Runs given as (total, squares); each square's across and down runs follow
// from the order in which runs name it (a square in one run only has -1).
using RunList = std::vector<std::pair<int, std::vector<int>>>;

// The first run to name a square fills slot 0 of its runOf pair and a second run fills slot 1. A
// square named by one run keeps -1 in slot 1. In the "back again" case, square 0 gets {0, 1},
// square 2 gets {1, 2} and square 3 gets {2, -1}.
TrialSearch Make(const RunList& runs, int squares) {
    std::vector<TrialSearch::Run> rs;
    std::vector<std::array<int, 2>> runOf(static_cast<std::size_t>(squares), {-1, -1});
    for (const auto& [total, members] : runs) {
        TrialSearch::Run r;
        r.total = total;
        r.length = static_cast<int>(members.size());
        for (std::size_t k = 0; k < members.size(); ++k) {
            // The Run's squares array must hold the longest run here, which is ten squares in the
            // all-digits case.
            r.squares[k] = members[k];
            auto& of = runOf[static_cast<std::size_t>(members[k])];
            (of[0] < 0 ? of[0] : of[1]) = static_cast<int>(rs.size());
        }
        rs.push_back(r);
    }
    return TrialSearch(rs, runOf);
}

// In the "narrowed square" case, run 0 (total 3 over squares 0 and 1) leaves {1, 2}. Then run 1
// (total 10 over squares 0 and 2) leaves square 2 only 10-2=8 or 10-1=9.
TEST(TrialSearchNarrowing, KeepsExactlyTheDigitsOfSomeWholeFilling) {
    struct Case {
        const char* name;
        RunList runs;
        std::vector<Mask> before;
        bool ok;
        std::vector<Mask> after;
    };
    const Mask wide4 = Digits({1, 2, 3, 4});
    const Case cases[] = {
        {"three squares making 6 cannot use a 4", {{6, {0, 1, 2}}}, {wide4, wide4, wide4}, true,
         {Digits({1, 2, 3}), Digits({1, 2, 3}), Digits({1, 2, 3})}},
        {"a decided square takes its digit from the rest", {{4, {0, 1}}}, {Digits({1}), Digits({1, 3})}, true,
         {Digits({1}), Digits({3})}},
        {"the highest digits cannot reach the total", {{10, {0, 1}}}, {Digits({1, 2}), Digits({3, 4})}, false, {}},
        {"two squares cannot share their one digit", {{8, {0, 1}}}, {Digits({4}), Digits({4})}, false, {}},
        {"the lowest digits overshoot", {{3, {0, 1}}}, {Digits({2, 3}), Digits({2, 4})}, false, {}},
        {"distinct digits only: 45 over nine squares leaves the 9 to the last",
         {{45, {0, 1, 2, 3, 4, 5, 6, 7, 8}}},
         {Digits({1}), Digits({2}), Digits({3}), Digits({4}), Digits({5}), Digits({6}), Digits({7}),
          Digits({8}), Digits({8, 9})},
         true,
         {Digits({1}), Digits({2}), Digits({3}), Digits({4}), Digits({5}), Digits({6}), Digits({7}),
          Digits({8}), Digits({9})}},
        {"a run of all ten digits keeps them all",
         {{45, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}},
         std::vector<Mask>(10, kZeroToNine), true, std::vector<Mask>(10, kZeroToNine)},
        {"a narrowed square narrows its other run",
         {{3, {0, 1}}, {10, {0, 2}}}, {kOneToNine, kOneToNine, kOneToNine}, true,
         {Digits({1, 2}), Digits({1, 2}), Digits({8, 9})}},
        {"and back again through a third run",
         {{3, {0, 1}}, {10, {0, 2}}, {17, {2, 3}}}, {kOneToNine, kOneToNine, kOneToNine, Digits({8})}, true,
         {Digits({1}), Digits({2}), Digits({9}), Digits({8})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The square count comes from the length of before, so every square a run names must lie
        // below it.
        TrialSearch search = Make(c.runs, static_cast<int>(c.before.size()));
        std::vector<Mask> cand = c.before;
        ASSERT_EQ(search.Settle(cand), c.ok);
        // After a contradiction the masks are not checked, so only a successful settle is compared
        // with after.
        if (c.ok) {
            EXPECT_EQ(cand, c.after);
        }
    }
}

// Count takes the candidate masks, a step budget and an optional cancel flag. It reports how the
// search ended, the number of solutions and the digits of the first two.
TEST(TrialSearchCount, EndsWithTheCountOrSaysWhyNot) {
    // One run of two squares making 3: {1, 2} both ways round.
    auto two = [] { return Make(RunList{{3, {0, 1}}}, 2); };
    const std::vector<Mask> open = {kOneToNine, kOneToNine};
    {
        TrialSearch s = two();
        // 1+2 and 2+1 are separate fillings, so the search finds two solutions and their digits
        // differ.
        const TrialSearch::Result r = s.Count(open, 1000, nullptr);
        EXPECT_EQ(r.outcome, TrialSearch::Outcome::kSearched);
        EXPECT_EQ(r.solutions, 2);
        EXPECT_NE(r.first, r.second);
    }
    {
        TrialSearch s = two();
        const TrialSearch::Result r = s.Count({Digits({1}), kOneToNine}, 1000, nullptr);
        EXPECT_EQ(r.outcome, TrialSearch::Outcome::kSearched);
        EXPECT_EQ(r.solutions, 1);
        EXPECT_EQ(r.first, (std::vector<std::int8_t>{1, 2}));
    }
    {
        TrialSearch s = two();
        // With square 0 at 3, the other square would need 0, which kOneToNine lacks. The search
        // still completes, with no solution.
        const TrialSearch::Result r = s.Count({Digits({3}), kOneToNine}, 1000, nullptr);
        EXPECT_EQ(r.outcome, TrialSearch::Outcome::kSearched);
        EXPECT_EQ(r.solutions, 0);
    }
    {
        TrialSearch s = two();
        // A budget of 0 ends the search before it can prove anything.
        const TrialSearch::Result r = s.Count(open, 0, nullptr);
        EXPECT_EQ(r.outcome, TrialSearch::Outcome::kOutOfBudget);
    }
    {
        // The flag is already set when Count starts, so the search stops before counting any
        // solution.
        const std::atomic<bool> cancel{true};
        TrialSearch s = two();
        const TrialSearch::Result r = s.Count(open, 1000, &cancel);
        EXPECT_EQ(r.outcome, TrialSearch::Outcome::kCancelled);
        EXPECT_EQ(r.solutions, 0);
    }
}

// The Manual input tab voids a check when the grid changes: the solver stops
// at once, and its verdict proves nothing.
TEST(TrialSearchCount, ACancelledCheckStopsAtOnceWithTheTrialLimit) {
    // Here cancelling yields verdict 3, the trial limit, rather than the whole search's 2. No
    // first solution is recorded, and fewer steps are taken than the whole search uses.
    const Solver::ManualGrid g = ManualOf(ParseGrid(Fixtures::kSecondPassLimit));
    const std::atomic<bool> cancel{true};
    auto s = std::make_unique<Solver>();
    s->CancelFlag = &cancel;
    EXPECT_EQ(s->GridSolvable(g, false), 3);
    EXPECT_FALSE(s->Soln1Exists);
    auto whole = std::make_unique<Solver>();
    EXPECT_EQ(whole->GridSolvable(g, false), 2);
    EXPECT_LT(s->Steps, whole->Steps);
}

}  // namespace
