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

// Counting frames, what the current frame used stays over the bounds; the
// next new entry after it drops the least recently used down to them.
TEST(LruCache, KeepsWhatTheCurrentFrameUsedAndDropsTheOldestAfterIt) {
    engine::LruCache<int, int> cache(10, 100);
    const auto keys = [&cache] {
        std::string shown;
        for (int key = 1; key <= 4; ++key) shown += cache.Find(key) != nullptr ? std::to_string(key) : "-";
        return shown;
    };
    cache.NextFrame();
    cache.Put(1, 10, 60);
    cache.Put(2, 20, 60);  // 120 over 100, both used by this frame
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.UsedThisFrame(1));
    cache.NextFrame();
    EXPECT_FALSE(cache.UsedThisFrame(1));
    ASSERT_NE(cache.Find(2), nullptr);  // drawn again: 1 is now the least recently used
    cache.Put(3, 30, 30);  // 150: 1 goes, not 2
    EXPECT_EQ(cache.cost(), 90u);
    cache.NextFrame();
    cache.Put(4, 40, 20);  // 110: the oldest of the last frame goes (2, then 3 was used later)
    EXPECT_EQ(cache.cost(), 50u);
    EXPECT_EQ(keys(), "--34");
}

TEST(LruCache, ErasesWhatIsNeitherWantedNorUsedThisFrame) {
    engine::LruCache<int, int> cache(10, 1000);
    cache.NextFrame();
    for (int key = 1; key <= 4; ++key) cache.Put(key, key * 10, 1);
    cache.NextFrame();
    ASSERT_NE(cache.Find(3), nullptr);
    cache.EraseUnused([](int key, int) { return key == 2; });
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.Find(1), nullptr);
    EXPECT_EQ(*cache.Find(2), 20) << "wanted";
    EXPECT_EQ(*cache.Find(3), 30) << "used this frame";
    EXPECT_EQ(cache.Find(4), nullptr);
    EXPECT_EQ(cache.cost(), 2u);
}

}  // namespace
