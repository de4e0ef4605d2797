// Counts the heap allocations the whole program makes, through every
// allocator: malloc, calloc, realloc, the aligned ones and C++ new (which
// takes malloc), in our code and in SDL, Mesa, SDL_image and libpng alike,
// and the frees. A benchmark reports them per frame once a scene runs,
// split into the benchmark's own thread and every other thread (llvmpipe's
// drawing threads, the picture workers).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

struct AllocationTally {
    std::size_t allocations = 0;  // malloc, calloc, realloc, aligned allocations
    std::size_t frees = 0;        // free of a block (free(nullptr) is not one)
    std::size_t onOtherThreads = 0;  // of the allocations, those not on the benchmark's thread
};
AllocationTally AllocationCount();

// Records the call stacks of the allocations made while on (the first few
// thousand), to say which library makes them.
void RecordCallers(bool on);
// The recorded allocations by library: "libSDL2-2.0.so.0 120, swrast_dri.so 40".
std::string CallerLibraries();

// The allocations made from its creation on, reported per measured frame
// as the counters "allocs_per_frame", "frees_per_frame" and
// "allocs_per_frame_other_threads".
class AllocationsPerFrame {
public:
    AllocationsPerFrame() : before_(AllocationCount()) {}
    // Less those of `left out` (made in the measured time but not by the frames).
    void Report(benchmark::State& state, std::int64_t frames, const AllocationTally& leftOut = {}) const {
        AllocationTally now = AllocationCount();
        now.allocations -= leftOut.allocations;
        now.frees -= leftOut.frees;
        now.onOtherThreads -= leftOut.onOtherThreads;
        const double n = static_cast<double>(std::max<std::int64_t>(frames, 1));
        state.counters["allocs_per_frame"] = static_cast<double>(now.allocations - before_.allocations) / n;
        state.counters["frees_per_frame"] = static_cast<double>(now.frees - before_.frees) / n;
        state.counters["allocs_per_frame_other_threads"] =
            static_cast<double>(now.onOtherThreads - before_.onOtherThreads) / n;
    }

private:
    AllocationTally before_;
};

}  // namespace bench
