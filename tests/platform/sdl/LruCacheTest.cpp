// The bounded caches forget the least recently used entries first.
#include "platform/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedBeyondItsEntryBound) {
    engine::LruCache<int, std::string> cache(2, 1000);
    cache.Put(1, "one", 1);
    cache.Put(2, "two", 1);
    ASSERT_NE(cache.Find(1), nullptr);  // 1 is now newer than 2
    cache.Put(3, "three", 1);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Find(2), nullptr);
    EXPECT_EQ(*cache.Find(1), "one");
    EXPECT_EQ(*cache.Find(3), "three");
}

TEST(LruCache, DropsUntilTheCostFitsButKeepsTheNewest) {
    engine::LruCache<int, int> cache(10, 100);
    cache.Put(1, 10, 40);
    cache.Put(2, 20, 40);
    cache.Put(3, 30, 40);  // 120 > 100: 1 goes
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(cache.cost(), 80u);
    cache.Put(4, 40, 500);  // larger than the bound on its own
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(*cache.Find(4), 40);
    EXPECT_EQ(cache.cost(), 500u);
}

TEST(LruCache, ReplacingAKeyReplacesItsCost) {
    engine::LruCache<int, int> cache(10, 100);
    cache.Put(1, 10, 60);
    cache.Put(1, 11, 30);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.cost(), 30u);
    EXPECT_EQ(*cache.Find(1), 11);
}

}  // namespace
