// How long one offscreen Present of a busy frame takes at 1920 x 1080 on
// OpenGL (Mesa's llvmpipe) and on the software renderer: 200 of the game's
// SVG pictures at various sizes, turned, stretched and faded. Also reports
// the peak resident memory and the heap allocations per frame.
#include "AllocationCounter.h"
#include "BenchOptions.h"
#include "platform/base/Log.h"
#include "platform/drawing/DrawList.h"
#include "platform/drawing/Picture.h"
#include "platform/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds the same list on each call over the same sprite folder: the names are sorted and the
// random generator starts from a fixed seed. A folder with no SVG files gives an empty list.
engine::DrawList BusyFrame(int count) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_CONTENT_DIR) + "/sprites")) {
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
    }
    // A directory is walked in no promised order; without the sort, a given index could get a
    // different picture on another machine.
    std::sort(names.begin(), names.end());
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    engine::DrawList list;
    // The empty check also protects the modulo below from dividing by zero.
    for (int i = 0; i < count && !names.empty(); ++i) {
        auto& p = list.Add(engine::DrawCommand::Kind::Picture).picture;
        // With fewer names than pictures the names repeat: with 60 names, picture 60 uses the
        // first name again.
        p.sprite = engine::Sprite::Load(GAME_CONTENT_DIR, names[static_cast<std::size_t>(i) % names.size()]);
        // Height runs from 40 to 400 and the stretch from 0.6 to 1.4, so a height of 100 gives a
        // width between 60 and 140.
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

// Steady state: every picture already rasterised.
void BM_SdlPresent200Pictures(benchmark::State& state) {
    engine::Log::SetConsole(false);
    bench::ResetPeakResident();
    const char* renderer = bench::RendererName(state.range(0));
    engine::SdlBackend backend(FullHdOffscreen(renderer));
    // Without the name check, a backend running on another renderer would be timed under this
    // one's label.
    if (!backend.ok() || backend.rendererName() != renderer) {
        state.SkipWithError("no offscreen SDL backend on that renderer");
        return;
    }
    const engine::DrawList frame = BusyFrame(200);
    const engine::VoiceList voices;
    // One Present outside the loop takes the rasterising cost, so the timed frames start with it
    // already paid.
    backend.Present(frame, voices);
    backend.WaitUntilDrawn();
    bench::FrameTimes times;
    const bench::AllocationsPerFrame allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        backend.Present(frame, voices);
        // Waiting belongs inside the timed span: otherwise the clock could stop while drawing is
        // still pending.
        backend.WaitUntilDrawn();
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    allocations.Report(state, frames);
    state.counters["pictures"] = static_cast<double>(frame.size());
    state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
    times.Report(state);
    state.SetLabel(renderer);
}
BENCHMARK(BM_SdlPresent200Pictures)->Arg(0)->Arg(1)->ArgName("software")->Unit(benchmark::kMillisecond);

// The first frame: every picture is rasterised from its SVG, then drawn.
void BM_SdlFirstPresent200Pictures(benchmark::State& state) {
    engine::Log::SetConsole(false);
    bench::ResetPeakResident();
    const char* renderer = bench::RendererName(state.range(0));
    // Built once, before the loop, so reading the folder and loading the sprites stay out of the
    // measured time.
    const engine::DrawList frame = BusyFrame(200);
    const engine::VoiceList voices;
    for (auto _ : state) {
        state.PauseTiming();
        // A new backend for each iteration keeps earlier rasterised pictures from turning this
        // into the steady state. Its construction happens while timing is paused.
        auto backend = std::make_unique<engine::SdlBackend>(FullHdOffscreen(renderer));
        state.ResumeTiming();
        backend->Present(frame, voices);
        backend->WaitUntilDrawn();
        state.PauseTiming();
        // Destroyed while timing is paused, and before the next iteration creates its own, so two
        // backends never exist together and raise the peak memory.
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
    state.SetLabel(renderer);
}
BENCHMARK(BM_SdlFirstPresent200Pictures)->Arg(0)->Arg(1)->ArgName("software")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
