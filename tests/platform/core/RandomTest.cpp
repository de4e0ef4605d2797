// Random: bounds of both kinds of range and repeatability under a seed.
#include "platform/base/Random.h"

#include <gtest/gtest.h>

using engine::Random;

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundFloatRangesIncludeBoth) {
    Random::Seed(1);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow = sawLow || v == 0;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(Random::Range(5, 5), 5);  // empty range: the lower bound
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, TheSameSeedRepeatsTheSameDraws) {
    Random::Seed(42);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Value();
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}
