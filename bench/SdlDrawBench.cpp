// How long one offscreen Present of a busy frame takes with the software
// renderer at 1920 x 1080: 200 of the game's SVG pictures at various sizes,
// rotated and stretched. Also reports the peak resident memory.
#include "BenchOptions.h"
#include "platform/core/DrawList.h"
#include "platform/core/Log.h"
#include "platform/core/Picture.h"
#include "platform/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Peak resident set size (VmHWM) in MiB, 0 when unknown.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0.0;
}

engine::DrawList BusyFrame(int count) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/sprites")) {
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    engine::DrawList list;
    for (int i = 0; i < count && !names.empty(); ++i) {
        auto& p = list.Add(engine::DrawCommand::Kind::Picture).picture;
        p.sprite = engine::Sprite::Load(GAME_CONTENT_DIR, names[static_cast<std::size_t>(i) % names.size()]);
        const float side = 40.0f + 360.0f * unit(random);
        const float stretch = 0.6f + 0.8f * unit(random);
        p.size = {side * stretch, side};
        p.center = {1920.0f * unit(random), 1080.0f * unit(random)};
        p.rotation = 360.0f * unit(random);
        p.color = {1.0f, 1.0f, 1.0f, 0.5f + 0.5f * unit(random)};
        p.flipX = i % 3 == 0;
    }
    return list;
}

using bench::FullHdOffscreen;

// Steady state: every picture already rasterised at its size.
void BM_SdlPresent200Pictures(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::SdlBackend backend(FullHdOffscreen());
    if (!backend.ok()) {
        state.SkipWithError("no offscreen SDL backend");
        return;
    }
    const engine::DrawList frame = BusyFrame(200);
    const engine::VoiceList voices;
    backend.Present(frame, voices);
    for (auto _ : state) backend.Present(frame, voices);
    state.counters["pictures"] = static_cast<double>(frame.size());
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_SdlPresent200Pictures)->Unit(benchmark::kMillisecond);

// The first frame: every picture is rasterised from its SVG, then drawn.
void BM_SdlFirstPresent200Pictures(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const engine::DrawList frame = BusyFrame(200);
    const engine::VoiceList voices;
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = std::make_unique<engine::SdlBackend>(FullHdOffscreen());
        state.ResumeTiming();
        backend->Present(frame, voices);
        state.PauseTiming();
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(BM_SdlFirstPresent200Pictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
