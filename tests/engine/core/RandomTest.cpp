/*
 * Checks the ends of the ranges eng::Random gives and that equal seeds repeat the same sequence.
 * The seeds are fixed, so a result can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

TEST(Random, IntRangeExcludesItsMaximum) {
    eng::Random rng(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rng.Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // All of 0 to 3 must turn up, so a range that stops short fails too.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Random, EmptyIntRangeGivesItsMinimum) {
    eng::Random rng(1);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    eng::Random rng(3);
    for (int i = 0; i < 2000; ++i) {
        float v = rng.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
    }
    EXPECT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    eng::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 32; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Two seeds may agree on a single draw, so one difference in 32 is enough.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

} // namespace
