// What the benchmarks share: an offscreen, silent SDL backend at
// 1920 x 1080 on the game's own content (on the renderer named, or the
// default one), frame-time percentiles, the peak resident memory.
#pragma once

#include "platform/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

// The renderers a drawing benchmark runs on, by its argument.
inline const char* RendererName(std::int64_t arg) { return arg == 0 ? "opengl" : "software"; }

inline engine::SdlOptions FullHdOffscreen(const std::string& renderer = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::SdlOptions options;
    options.offscreen = true;
    options.width = 1920;
    options.height = 1080;
    options.contentDir = GAME_CONTENT_DIR;
    options.audio = false;
    options.renderer = renderer;
    return options;
}

// Starts a new peak resident set size for this process (Linux), so that a
// benchmark's peak is its own and not that of one run before it.
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Peak resident set size (VmHWM) of this process in MiB, 0 when unknown.
inline double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0.0;
}

// Per-frame times, reported as the median and the 99th percentile.
class FrameTimes {
public:
    explicit FrameTimes(std::size_t expected = 4096) { seconds_.reserve(expected); }
    void Add(double seconds) { seconds_.push_back(seconds); }
    double Median() {
        if (seconds_.empty()) return 0.0;
        std::sort(seconds_.begin(), seconds_.end());
        return seconds_[seconds_.size() / 2];
    }
    void Report(benchmark::State& state, const char* unit = "ms") {
        if (seconds_.empty()) return;
        std::sort(seconds_.begin(), seconds_.end());
        const double scale = std::string(unit) == "us" ? 1e6 : 1e3;
        const auto at = [&](double q) {
            const std::size_t i = std::min(seconds_.size() - 1, static_cast<std::size_t>(q * static_cast<double>(seconds_.size())));
            return seconds_[i] * scale;
        };
        state.counters[std::string("median_") + unit] = at(0.5);
        state.counters[std::string("p99_") + unit] = at(0.99);
    }

private:
    std::vector<double> seconds_;
};

}  // namespace bench
