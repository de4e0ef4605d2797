// Random: the one seedable source of random numbers of the game.
// Integer ranges exclude their upper bound; float ranges include both ends.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // The seed last given (kDefaultSeed until then); effects derive their own generators from it.
    static std::uint64_t seed() { return seed_; }
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();

    static constexpr std::uint64_t kDefaultSeed = 20261223;

private:
    static std::mt19937_64& Engine();
    static inline std::uint64_t seed_ = kDefaultSeed;
};

}  // namespace engine
