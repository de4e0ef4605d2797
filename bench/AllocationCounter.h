// Counts heap allocations made by the whole program, so a benchmark can
// report how many happen per frame once a scene runs.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace bench {

std::size_t AllocationCount();

// The allocations made from its creation on, reported per measured frame as
// the benchmark's "allocs_per_frame" counter.
class AllocationsPerFrame {
public:
    AllocationsPerFrame() : before_(AllocationCount()) {}
    void Report(benchmark::State& state, std::int64_t frames) const {
        state.counters["allocs_per_frame"] =
            static_cast<double>(AllocationCount() - before_) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    }

private:
    std::size_t before_;
};

}  // namespace bench
