/*
 * Checks TRandom: seeded draws stay inside inclusive bounds and reach both ends. Equal seeds give
 * equal draws, each fixed as the raw mt19937 output modulo the span plus the lower bound. Scripted
 * values are used first and clamped into the range.
 */
#include <gtest/gtest.h>

#include "model/Random.h"

TEST(Random, InRangeStaysInsideAndReachesBothEnds) {
    TRandom rnd;
    rnd.Seed(7);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = rnd.InRange(1, 250);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 250);
        sawLo |= v == 1;
        sawHi |= v == 250;
    }
    EXPECT_TRUE(sawLo && sawHi);
    EXPECT_EQ(rnd.InRange(5, 5), 5);
    // Reversed bounds return the first argument, 9, rather than a value from 3 to 9.
    EXPECT_EQ(rnd.InRange(9, 3), 9);
    // Only needs to return: the full int32 span is 2^32 values, which no int holds, so the value
    // itself is not checked.
    const int wide = rnd.InRange(INT32_MIN, INT32_MAX);
    (void)wide;
}

TEST(Random, SameSeedSameNumbersOnEveryPlatform) {
    // Our own mapping over mt19937: these values are fixed for seed 42.
    TRandom a, b;
    a.Seed(42);
    b.Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) {
        // Each draw is output % 500 + 1, so 1608637542 % 500 = 42 gives 43.
        const int v = a.InRange(1, 500);
        EXPECT_EQ(v, b.InRange(1, 500));
        first.push_back(v);
    }
    // mt19937(42) starts 1608637542, 3421126067, 4083286876, 787846414, 3143890026.
    EXPECT_EQ(first, (std::vector<int>{1608637542 % 500 + 1, 3421126067u % 500 + 1, 4083286876u % 500 + 1,
                                       787846414 % 500 + 1, 3143890026u % 500 + 1}));
}

TEST(Random, ScriptedValuesComeFirstClampedIntoTheRange) {
    TRandom rnd;
    rnd.Script({3, 99, -4});
    EXPECT_TRUE(rnd.Scripted());
    EXPECT_EQ(rnd.InRange(1, 10), 3);
    // 99 is above the range and clamps to 10; the -4 after it clamps to 1.
    EXPECT_EQ(rnd.InRange(1, 10), 10);
    EXPECT_EQ(rnd.InRange(1, 10), 1);
    // All three scripted values are used up, so later draws come from the generator and only their
    // range is checked.
    EXPECT_FALSE(rnd.Scripted());
    const int v = rnd.InRange(1, 10);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 10);
}
