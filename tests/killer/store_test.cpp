// The shipped store of Killer puzzles: every text is a valid, complete puzzle
// of its size class, and the program's loaders put them where the reader
// looks. Uniqueness and the solver checks run here on a fixed sample; the
// slow-labelled killer_store_full test runs them on every text.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "KillerPuzzles.h"
#include "generator/StoredPuzzle.h"
#include "make-killer/KillerCheck.h"
#include "make-killer/KillerMaker.h"
#include "model/KakuroTables.h"
#include "model/Puzzle.h"

namespace {

struct StoreFixture : ::testing::Test {
    static void SetUpTestSuite() { KakuroCreate::BuildFixedTables(); }
};

}  // namespace

TEST_F(StoreFixture, EverySizeClassHoldsTwoHundredFiftyDistinctTexts) {
    for (const auto& c : KillerCheck::StoreClasses()) {
        for (int z = 0; z < 2; ++z) {
            const auto texts = CorvaneData::KillerPuzzleTexts(c.sizeClass, z);
            ASSERT_EQ(texts.size(), 250u) << "class " << c.sizeClass << " zero index " << z;
            std::set<std::string> distinct(texts.begin(), texts.end());
            EXPECT_EQ(distinct.size(), 250u) << "class " << c.sizeClass << " zero index " << z;
        }
    }
    // Classes that no request names hold nothing.
    for (int k : {4, 9, 19, 20})
        for (int z = 0; z < 2; ++z) EXPECT_TRUE(CorvaneData::KillerPuzzleTexts(k, z).empty());
}

TEST_F(StoreFixture, EveryTextIsAValidPuzzleOfItsClass) {
    for (const auto& c : KillerCheck::StoreClasses()) {
        for (int z = 0; z < 2; ++z) {
            const auto texts = CorvaneData::KillerPuzzleTexts(c.sizeClass, z);
            for (size_t i = 0; i < texts.size(); ++i) {
                KillerCheck::Digits d;
                std::string why;
                const bool ok = KillerCheck::ParseStrict(texts[i], c.rows, c.cols, z == 0, d, why) &&
                                KillerCheck::CheckStructure(d, why);
                EXPECT_TRUE(ok) << "class " << c.sizeClass << " zero index " << z << " number " << i + 1 << ": "
                                << why;
            }
        }
    }
}

TEST_F(StoreFixture, ASampleIsUniqueBeyondLogicAndWithinTheSolversReach) {
    for (const auto& c : KillerCheck::StoreClasses()) {
        for (int z = 0; z < 2; ++z) {
            const auto texts = CorvaneData::KillerPuzzleTexts(c.sizeClass, z);
            for (size_t n : {1u, 97u, 250u}) {
                if (n > texts.size()) continue;
                std::string why;
                EXPECT_TRUE(KillerCheck::CheckAll(texts[n - 1], c.rows, c.cols, z == 0, why))
                    << "class " << c.sizeClass << " zero index " << z << " number " << n << ": " << why;
            }
        }
    }
}

// The stored puzzles are unique and need the trial search. Restarting it
// after every few steps makes it meet the one solution again and again,
// which must still count as one.
TEST_F(StoreFixture, RestartsLeaveTheSampleUnique) {
    int restarted = 0;
    for (const auto& c : KillerCheck::StoreClasses()) {
        for (int z = 0; z < 2; ++z) {
            const auto texts = CorvaneData::KillerPuzzleTexts(c.sizeClass, z);
            KillerCheck::Digits d;
            std::string why;
            ASSERT_TRUE(KillerCheck::ParseStrict(texts[0], c.rows, c.cols, z == 0, d, why)) << why;
            const Solver::ManualGrid g = KillerCheck::ToManualGrid(d);
            for (long long unit : {100, 1000}) {
                SCOPED_TRACE(::testing::Message() << "class " << c.sizeClass << " zero index " << z
                                                  << ", restarts after " << unit << " steps");
                auto s = std::make_unique<Solver>();
                s->RestartSteps = unit;
                EXPECT_EQ(s->GridSolvable(g, z == 0), 1);
                restarted += s->Steps > unit;
            }
        }
    }
    EXPECT_GT(restarted, 0);
}

TEST_F(StoreFixture, TheLoadersFillTheTableTheReaderReads) {
    TPuzzle::InitKiller8();
    TPuzzle::InitKiller10();
    TPuzzle::InitKiller12();
    TPuzzle::InitKiller14();
    for (const auto& c : KillerCheck::StoreClasses()) {
        for (int z = 0; z < 2; ++z) {
            const auto texts = CorvaneData::KillerPuzzleTexts(c.sizeClass, z);
            for (size_t i = 0; i < texts.size(); ++i)
                ASSERT_EQ(TPuzzle::KillerPuzz(c.sizeClass, z, static_cast<int>(i) + 1), texts[i]);
            EXPECT_EQ(TPuzzle::KillerPuzz(c.sizeClass, z, 0), "");
        }
    }
}

TEST_F(StoreFixture, EntriesAreMadeAgainFromTheirOwnSeeds) {
    // A few quick entries; a difference means that the layout or filling steps
    // have changed since the store was made, and make-killer must be run again.
    struct Case {
        int sizeClass, rows, cols, zeroIdx, number;
    };
    const Case cases[] = {{0, 8, 8, 0, 1}, {0, 8, 8, 1, 250}, {5, 10, 10, 1, 17}, {2, 8, 12, 0, 99}};
    const std::atomic<bool> stop{false};
    for (const Case& c : cases) {
        const auto texts = CorvaneData::KillerPuzzleTexts(c.sizeClass, c.zeroIdx);
        ASSERT_GE(texts.size(), static_cast<size_t>(c.number));
        const auto made = KillerMaker::MakeEntry(c.sizeClass, c.rows, c.cols, c.zeroIdx, c.number, stop);
        ASSERT_TRUE(made.ok);
        EXPECT_EQ(made.text, texts[c.number - 1])
            << "class " << c.sizeClass << " zero index " << c.zeroIdx << " number " << c.number
            << ": the generator no longer makes the stored puzzle from its seed; run make-killer again";
    }
}
