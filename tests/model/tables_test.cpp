// The fixed tables built at start-up: digit sets, combination lists,
// forced-total pairs and layout-template helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "model/KakuroTables.h"
#include "model/Puzzle.h"

using KakuroCreate::KakuroData;
using KakuroCreate::TotalsEasy;
using KakuroCreate::ZTotalsEasy;

namespace {

class Tables : public ::testing::Test {
protected:
    // Builds the global tables once for the whole suite, before any test reads KakuroData,
    // Puzzle.Poss, TotalsEasy or the templates.
    static void SetUpTestSuite() { KakuroCreate::BuildFixedTables(); }
};

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    // An empty string gives no parts, not one empty part, so an empty list counts as zero sets.
    if (s.empty()) return parts;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Every set of `length` distinct digits from lowest..9 with this sum, by bitmask.
std::vector<std::vector<int>> BruteForceSets(int lowest, int length, int total) {
    std::vector<std::vector<int>> sets;
    // Each of the 1024 masks is one subset of the digits 0..9, where bit d means digit d.
    for (unsigned mask = 0; mask < 1024; ++mask) {
        // With lowest 1, masks holding digit 0 are skipped; any other lowest keeps 0 as a digit.
        if (lowest == 1 && (mask & 1u)) continue;
        std::vector<int> digits;
        int sum = 0;
        for (int d = 0; d <= 9; ++d) {
            if (mask & (1u << d)) {
                digits.push_back(d);
                sum += d;
            }
        }
        // Mask 0b110 gives digits {1,2} with sum 3, so it counts only for length 2 and total 3.
        if (static_cast<int>(digits.size()) == length && sum == total) sets.push_back(digits);
    }
    // Sorting puts the sets in lexicographic order, the order the combination lists are expected
    // to use.
    std::sort(sets.begin(), sets.end());
    return sets;
}

}  // namespace

TEST_F(Tables, DigitSetExamples) {
    // Each entry has ten flags, indexed by digit 0..9. For (2, 10) the sets 1+9, 2+8, 3+7 and 4+6
    // set every flag except 0 and 5. (5, 14) is inside the table but all zeros, because five
    // distinct digits from 1 sum to at least 15.
    struct Case { int length, total; const char* entry; } cases[] = {
        {1, 1, "0100000000"}, {2, 3, "0110000000"}, {2, 10, "0111101111"}, {2, 16, "0000000101"},
        {2, 17, "0000000011"}, {3, 15, "0111111111"}, {3, 24, "0000000111"}, {8, 36, "0111111110"},
        {9, 45, "0111111111"}, {8, 44, "0011111111"}, {5, 14, "0000000000"}, {1, 0, "1000000000"},
        {3, 0, ""}, {0, 20, ""}, {2, 7, "0111111000"},
        // Outside the table: a run of 10, a negative or too large total.
        {10, 45, ""}, {2, 46, ""}, {2, -1, ""}, {-1, 3, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KakuroData(c.length, c.total), c.entry) << c.length << ", " << c.total;
    }
}

TEST_F(Tables, DigitSetsHaveTenFlagsAndMatchEveryCombination) {
    int nonEmpty = 0;
    for (int length = 1; length <= 9; ++length) {
        for (int total = 1; total <= 45; ++total) {
            const std::string& entry = KakuroData(length, total);
            ASSERT_EQ(entry.size(), 10u);
            // Flag 0 is never set here, because these sets never use digit 0.
            EXPECT_EQ(entry[0], '0');
            std::string expected(10, '0');
            // The expected flags are the union of every brute-force set, so a digit is flagged if
            // at least one combination uses it.
            for (const auto& set : BruteForceSets(1, length, total)) {
                for (int d : set) expected[static_cast<std::size_t>(d)] = '1';
            }
            EXPECT_EQ(entry, expected) << length << ", " << total;
            if (entry != "0000000000") ++nonEmpty;
        }
    }
    // Length L reaches L(9-L)+1 totals, for example 15 totals for length 2 (3..17). Summed over
    // lengths 1..9 this gives 129, plus the (1, 0) entry.
    EXPECT_EQ(nonEmpty + 1, 130);  // with the (1, 0) entry
}

TEST_F(Tables, CombinationListExamples) {
    // zeroIdx 1 uses digits 1..9 and zeroIdx 0 allows 0. Sets are joined by '/', digits by ',' in
    // ascending order. Length 1 and zeroIdx 2 give no list.
    struct Case { int zeroIdx, length, total; const char* entry; } cases[] = {
        {1, 2, 3, "1,2"}, {1, 2, 4, "1,3"}, {1, 2, 17, "8,9"}, {1, 2, 10, "1,9/2,8/3,7/4,6"},
        {1, 3, 6, "1,2,3"}, {1, 3, 15, "1,5,9/1,6,8/2,4,9/2,5,8/2,6,7/3,4,8/3,5,7/4,5,6"},
        {1, 9, 45, "1,2,3,4,5,6,7,8,9"}, {0, 2, 1, "0,1"}, {0, 2, 3, "0,3/1,2"}, {0, 2, 5, "0,5/1,4/2,3"},
        {0, 3, 3, "0,1,2"}, {0, 9, 36, "0,1,2,3,4,5,6,7,8"}, {0, 9, 45, "1,2,3,4,5,6,7,8,9"},
        {0, 8, 44, "2,3,4,5,6,7,8,9"}, {1, 2, 18, ""}, {0, 2, 0, ""}, {1, 1, 5, ""}, {0, 1, 5, ""},
        // A hand-entered run of 10 with zeros has no list rather than a read past the table.
        {0, 10, 45, ""}, {2, 2, 3, ""}, {1, 2, 46, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Puzzle.Poss(c.zeroIdx, c.length, c.total), c.entry)
            << c.zeroIdx << ", " << c.length << ", " << c.total;
    }
    // Five distinct digits from 0..9 summing to 22, and also to 23, form 20 sets each; without 0,
    // total 25 forms 12.
    EXPECT_EQ(Split(Puzzle.Poss(0, 5, 22), '/').size(), 20u);
    EXPECT_EQ(Split(Puzzle.Poss(0, 5, 23), '/').size(), 20u);
    EXPECT_EQ(Split(Puzzle.Poss(1, 5, 25), '/').size(), 12u);
}

TEST_F(Tables, CombinationListsHoldExactlyEverySet) {
    int filled[2] = {0, 0};
    for (int zeroIdx = 0; zeroIdx <= 1; ++zeroIdx) {
        // Lengths 0 and 1 and total 0 are included, so the entries the brute force leaves out must
        // be empty.
        for (int length = 0; length <= 9; ++length) {
            for (int total = 0; total <= 45; ++total) {
                const std::string& entry = Puzzle.Poss(zeroIdx, length, total);
                std::vector<std::vector<int>> listed;
                for (const std::string& set : Split(entry, '/')) {
                    std::vector<int> digits;
                    for (const std::string& d : Split(set, ',')) {
                        ASSERT_EQ(d.size(), 1u) << entry;
                        digits.push_back(d[0] - '0');
                    }
                    listed.push_back(digits);
                }
                // Ascending digits, lexicographic sets, right sum and count: exactly the brute force.
                const auto expected = length >= 2 ? BruteForceSets(zeroIdx, length, total)
                                                  : std::vector<std::vector<int>>{};
                EXPECT_EQ(listed, expected) << zeroIdx << ", " << length << ", " << total;
                // No list holds more than 21 sets.
                EXPECT_LE(listed.size(), 21u);
                if (!entry.empty()) ++filled[zeroIdx];
            }
        }
    }
    // With 0 allowed, length L reaches L(10-L)+1 totals, for example 10 totals (36..45) for length
    // 9. Lengths 2..9 give 164. Without 0 they give 120, as in the digit-set count.
    EXPECT_EQ(filled[0], 164);
    EXPECT_EQ(filled[1], 120);
}

TEST_F(Tables, ForcedTotalPairsExamplesAndCounts) {
    // A pair of runs with fixed totals. For (2, 2) the first pair is 3 = {1,2} and 4 = {1,3},
    // which share only digit 1. The last index picks the first or the second total.
    EXPECT_EQ(TotalsEasy(2, 2, 0, 0), 3);
    EXPECT_EQ(TotalsEasy(2, 2, 0, 1), 4);
    EXPECT_EQ(TotalsEasy(2, 2, 25, 0), 17);
    EXPECT_EQ(TotalsEasy(2, 2, 25, 1), 16);
    EXPECT_EQ(TotalsEasy(4, 5, 3, 0), 30);
    EXPECT_EQ(TotalsEasy(4, 5, 3, 1), 16);
    // A zero marks the end of a list: (4, 5) has exactly four pairs, indices 0..3.
    EXPECT_EQ(TotalsEasy(4, 5, 4, 0), 0);
    EXPECT_EQ(ZTotalsEasy(4, 6, 3, 0), 30);
    EXPECT_EQ(ZTotalsEasy(4, 6, 3, 1), 16);
    EXPECT_EQ(ZTotalsEasy(4, 6, 4, 0), 0);
    // With zeros allowed the pairs start lower: 1 = {0,1} and 2 = {0,2} share 0.
    EXPECT_EQ(ZTotalsEasy(2, 2, 0, 0), 1);
    EXPECT_EQ(ZTotalsEasy(2, 2, 0, 1), 2);
    EXPECT_EQ(ZTotalsEasy(2, 2, 27, 0), 17);
    EXPECT_EQ(ZTotalsEasy(2, 2, 27, 1), 16);
    // The lengths (3, 2) and (2, 1) have no pairs; every one of the first 26 slots is zero.
    for (int k = 0; k < 26; ++k) {
        EXPECT_EQ(TotalsEasy(3, 2, k, 0), 0);
        EXPECT_EQ(TotalsEasy(2, 1, k, 1), 0);
    }

    auto listText = [](const auto& table, int i, int j) {
        std::string s;
        // Reads pairs until the zero terminator or the 28-slot limit and writes them as "a,b/...".
        for (int k = 0; k < 28 && table(i, j, k, 0) != 0; ++k) {
            if (!s.empty()) s += '/';
            s += std::to_string(table(i, j, k, 0)) + "," + std::to_string(table(i, j, k, 1));
        }
        return s;
    };
    // For example 10 with four cells is only {1,2,3,4}, and 34 with five cells is only
    // {4,6,7,8,9}, so digit 4 is the one the runs share.
    EXPECT_EQ(listText(TotalsEasy, 4, 5), "10,34/11,35/29,15/30,16");
    EXPECT_EQ(listText(ZTotalsEasy, 4, 5), "6,33/7,33/7,34/8,34/8,35/28,10/28,11/29,11/29,12/30,12");
    EXPECT_EQ(listText(ZTotalsEasy, 4, 6), "6,38/7,39/29,15/30,16");
    // The (2, 2) lists are long, so only their first 16 characters are compared.
    EXPECT_EQ(listText(TotalsEasy, 2, 2).substr(0, 16), "3,4/3,11/4,3/4,6");
    EXPECT_EQ(listText(ZTotalsEasy, 2, 2).substr(0, 16), "1,2/1,10/2,1/2,4");

    struct Count { int i, j, plain, zeros; } counts[] = {
        {2, 2, 26, 28}, {2, 3, 18, 20}, {2, 4, 14, 16}, {2, 5, 12, 14}, {2, 6, 12, 12}, {3, 3, 14, 16},
        {3, 4, 12, 14}, {3, 5, 10, 12}, {3, 6, 4, 10}, {4, 4, 10, 12}, {4, 5, 4, 10}, {4, 6, 6, 4},
    };
    for (const Count& c : counts) {
        EXPECT_EQ(Split(listText(TotalsEasy, c.i, c.j), '/').size(), static_cast<std::size_t>(c.plain))
            << c.i << "," << c.j;
        EXPECT_EQ(Split(listText(ZTotalsEasy, c.i, c.j), '/').size(), static_cast<std::size_t>(c.zeros))
            << c.i << "," << c.j;
    }
}

TEST_F(Tables, EveryForcedPairSharesExactlyOneDigit) {
    // Gives the flags of digits a run can hold. With zeros, a run of length L can also be 0 plus a
    // length L-1 set with the same total, so 0 and that shorter set's digits are added.
    auto flags = [](int length, int total, bool zeros) {
        std::string f = KakuroData(length, total);
        if (zeros && length >= 2) {
            const std::string& shorter = KakuroData(length - 1, total);
            // The shorter run adds nothing when it has no set at that total, so 0 is not flagged
            // then either.
            if (!shorter.empty() && shorter != "0000000000") {
                f[0] = '1';
                for (std::size_t k = 0; k < 10; ++k) {
                    if (shorter[k] == '1') f[k] = '1';
                }
            }
        }
        return f;
    };
    for (int zeros = 0; zeros <= 1; ++zeros) {
        for (int i = 2; i <= 4; ++i) {
            // Covers every pair of lengths from i = 2..4 up to j = 6, in both tables.
            for (int j = i; j <= 6; ++j) {
                for (int k = 0; k < 28; ++k) {
                    const int a = zeros ? ZTotalsEasy(i, j, k, 0) : TotalsEasy(i, j, k, 0);
                    const int b = zeros ? ZTotalsEasy(i, j, k, 1) : TotalsEasy(i, j, k, 1);
                    // Stops at the zero that ends the list.
                    if (a == 0) break;
                    const std::string fa = flags(i, a, zeros), fb = flags(j, b, zeros);
                    int common = 0;
                    // Counts the digits both runs can hold; each forced pair must share exactly
                    // one.
                    for (std::size_t d = 0; d < 10; ++d) common += fa[d] == '1' && fb[d] == '1';
                    EXPECT_EQ(common, 1) << zeros << " (" << i << "," << j << ") " << a << "," << b;
                }
            }
        }
    }
}

TEST_F(Tables, TemplateNotationAndClasses) {
    // A and P stand for ten 0s and ten 1s. B..J give 9 down to 2 zeros and Q..X give 9 down to 2
    // ones. So "0X1J0" is 0 + 11 + 1 + 00 + 0 = "0111000".
    EXPECT_EQ(KakuroCreate::ExpandTemplate("PA"), std::string(10, '1') + std::string(10, '0'));
    EXPECT_EQ(KakuroCreate::ExpandTemplate("BCDEFGHJ"), std::string(9 + 8 + 7 + 6 + 5 + 4 + 3 + 2, '0'));
    EXPECT_EQ(KakuroCreate::ExpandTemplate("QRSTUVWX"), std::string(9 + 8 + 7 + 6 + 5 + 4 + 3 + 2, '1'));
    EXPECT_EQ(KakuroCreate::ExpandTemplate("0X1J0"), "0111000");

    struct Class { int lastRow, lastCol, easy; } easy[] = {
        {7, 7, 0}, {7, 9, 1}, {7, 11, 2}, {7, 13, 3}, {9, 9, 5}, {9, 15, 8}, {11, 11, 10}, {11, 19, 14}, {13, 19, 18},
    };
    for (const Class& c : easy) {
        EXPECT_EQ(KakuroCreate::EasyTemplateClass(c.lastRow, c.lastCol), c.easy);
        // SizeClass takes the row and column counts, one more than the last indices
        // EasyTemplateClass takes, and gives the same class.
        EXPECT_EQ(Puzzle.SizeClass(c.lastRow + 1, c.lastCol + 1), c.easy);
    }
    struct Other { int difficulty, lastRow, lastCol, cls; } other[] = {
        {1, 11, 17, 0}, {1, 11, 19, 1}, {1, 13, 15, 2}, {1, 13, 19, 4}, {2, 11, 19, 6}, {2, 13, 19, 7},
        {3, 11, 19, 9}, {3, 13, 13, 10}, {3, 13, 19, 13}, {0, 13, 19, -1},
    };
    for (const Other& o : other) {
        // Difficulty 0 has no class and gives -1.
        EXPECT_EQ(KakuroCreate::OtherTemplateClass(o.difficulty, o.lastRow, o.lastCol), o.cls);
    }
    EXPECT_EQ(KakuroCreate::TemplateCount(true, 5), 201);
    EXPECT_EQ(KakuroCreate::TemplateCount(true, 2), 224);
    EXPECT_EQ(KakuroCreate::TemplateCount(true, 3), 447);
    EXPECT_EQ(KakuroCreate::TemplateCount(true, 0), 500);
    EXPECT_EQ(KakuroCreate::TemplateCount(false, 5), 500);

    // Shapes of the template tables; outside them every read is empty.
    EXPECT_TRUE(KakuroCreate::EasyGrid.Contains(19, 500));
    // Row 20 lies outside EasyGrid even though row 19 with column 500 is inside.
    EXPECT_FALSE(KakuroCreate::EasyGrid.Contains(20, 1));
    EXPECT_TRUE(KakuroCreate::OtherGrid.Contains(14, 500));
    EXPECT_EQ(KakuroCreate::OtherGrid(15, 1), "");
    EXPECT_EQ(KakuroCreate::EasyGrid(0, 501), "");
}
