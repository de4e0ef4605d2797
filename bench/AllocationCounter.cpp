// The program's allocator functions, counted and handed on to glibc's own.
// Defined in the program, they stand in for glibc's in every library it
// loads as well.
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> frees{0};
std::atomic<std::size_t> onOtherThreads{0};

// Set on the thread that first allocates: the program's main thread, which
// runs the benchmarks. In the program's own thread-local storage, so
// reading it allocates nothing.
std::atomic<bool> mainThreadSeen{false};
thread_local bool onMainThread = false;

void CountAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!onMainThread) {
        if (!mainThreadSeen.exchange(true, std::memory_order_relaxed)) {
            onMainThread = true;
            return;
        }
        onOtherThreads.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace

namespace bench {
AllocationTally AllocationCount() {
    return {allocations.load(std::memory_order_relaxed), frees.load(std::memory_order_relaxed),
            onOtherThreads.load(std::memory_order_relaxed)};
}
}  // namespace bench

extern "C" {

void* malloc(std::size_t size) noexcept {
    CountAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    CountAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    CountAllocation();
    return __libc_realloc(block, size);
}

void free(void* block) noexcept {
    if (block == nullptr) return;
    frees.fetch_add(1, std::memory_order_relaxed);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    CountAllocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    CountAllocation();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    CountAllocation();
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr) return ENOMEM;
    *out = block;
    return 0;
}

}  // extern "C"
