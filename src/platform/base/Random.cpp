#include "platform/base/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{kDefaultSeed};
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Draw by hand rather than with uniform_int_distribution, whose output
    // differs between standard libraries; runs must repeat everywhere.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Engine()() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 gives both ends exactly.
    const auto bits = static_cast<std::uint32_t>(Engine()() >> 40);
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

}  // namespace engine
