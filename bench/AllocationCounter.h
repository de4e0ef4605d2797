// Counts heap allocations made by the whole program, so a benchmark can
// report how many happen per frame once a scene runs.
#pragma once

#include <cstddef>

namespace bench {

std::size_t AllocationCount();

}  // namespace bench
