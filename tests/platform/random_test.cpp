/*
 * Checks that the random source repeats itself for a given seed and keeps to half-open ranges, for
 * whole numbers and floats alike.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace convoy::platform {
namespace {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValue) {
    Random random(7);
    std::set<int> seen;
    // Seven values are possible, -3 to 3, and 2000 draws make missing one practically impossible;
    // the fixed seed makes the result the same each run.
    for (int i = 0; i < 2000; ++i) {
        const int v = random.range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, EmptyRangesAnswerTheLowEnd) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    // A reversed range answers its first argument, not the smaller one.
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, FloatRangeStaysBelowHighEnd) {
    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

}  // namespace
}  // namespace convoy::platform
