// The program's allocator functions, counted and handed on to glibc's own.
// Defined in the program, they stand in for glibc's in every library it
// loads as well.
#include "AllocationCounter.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include <dlfcn.h>
#include <execinfo.h>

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

// While callers are recorded: the call stacks of the first allocations.
constexpr std::size_t kRecorded = 4096;
constexpr int kDepth = 10;
constexpr int kOwnFrames = 3;  // Record, CountAllocation and the allocator function
std::array<std::array<void*, kDepth>, kRecorded> stacks{};
std::atomic<std::size_t> recorded{0};
std::atomic<bool> recording{false};
thread_local bool walking = false;  // a stack walk must not record itself

__attribute__((noinline)) void Record() {
    if (walking) return;
    const std::size_t at = recorded.fetch_add(1, std::memory_order_relaxed);
    if (at >= kRecorded) return;
    walking = true;
    backtrace(stacks[at].data(), kDepth);
    walking = false;
}

__attribute__((noinline)) void CountAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (recording.load(std::memory_order_relaxed)) Record();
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

void RecordCallers(bool on) {
    if (on) {
        void* warm[2];
        backtrace(warm, 2);  // loads what the stack walk needs, before it counts
        recorded = 0;
    }
    recording = on;
}

std::string CallerLibraries() {
    // Each allocation to the first library on its stack that is not the C
    // or C++ runtime (which only hand allocations on).
    std::map<std::string, std::size_t> byLibrary;
    const std::size_t n = std::min(recorded.load(), kRecorded);
    for (std::size_t i = 0; i < n; ++i) {
        std::string library = "?";
        for (int f = kOwnFrames; f < kDepth; ++f) {
            void* frame = stacks[i][f];
            Dl_info info{};
            if (frame == nullptr || dladdr(frame, &info) == 0 || info.dli_fname == nullptr) continue;
            const char* base = std::strrchr(info.dli_fname, '/');
            const std::string name = base != nullptr ? base + 1 : info.dli_fname;
            if (name.rfind("libc.so", 0) == 0 || name.rfind("libstdc++", 0) == 0) continue;
            library = name == "benchmarks" ? "the game" : name;
            break;
        }
        ++byLibrary[library];
    }
    std::string text;
    for (const auto& [library, count] : byLibrary) text += (text.empty() ? "" : ", ") + library + " " + std::to_string(count);
    return text;
}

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
