// What a real frame of the game costs. Headless: the engine's frame in each
// scene of the build and in the two mini-games (nothing drawn, no draw list). Offscreen at 1920 x 1080:
// every scene (the main menu after its intro, first run: two dimmed panels
// open), built into a draw list by the core and drawn by the SDL backend on
// OpenGL (Mesa's llvmpipe), planned and unplanned, and the main menu and
// the accident on the software renderer: the median and the 99th
// percentile of the frame, its ratio to the floor, and its overdraw.
#include "AllocationCounter.h"
#include "BenchOptions.h"
#include "app/GameComponents.h"
#include "app/ServiceStandIns.h"
#include "platform/base/Log.h"
#include "platform/drawing/RenderSystem.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineComponents.h"
#include "platform/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

engine::EngineConfig GameConfig() {
    engine::Log::SetConsole(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    engine::EngineConfig config;
    config.contentDir = GAME_CONTENT_DIR;
    config.addServices = game::AddServiceStandIns;
    config.dataDir = (std::filesystem::temp_directory_path() / "carmakeover-bench").string();
    std::filesystem::remove_all(config.dataDir);  // every run is a first run
    return config;
}

// Frames a scene runs before it is measured (past the main menu's intro).
int WarmFrames(int scene) { return scene == 0 ? 200 : 10; }

// As the program starts a scene: the main menu first, so that the objects
// living for the whole run exist, then the scene (past the build order: the
// scenes loaded by name, the mini-games).
bool StartScene(engine::Engine& engine, int scene) {
    if (!engine.LoadBuild() || !engine.LoadSceneNow(0)) return false;
    const int ordered = static_cast<int>(engine.orderedScenes().size());
    if (scene == 0) return true;
    if (scene < ordered) return engine.LoadSceneNow(scene);
    const auto& named = engine.namedScenes();
    const auto at = static_cast<std::size_t>(scene - ordered);
    return at < named.size() && engine.LoadSceneNow(std::string_view(named[at].name));
}

void BM_HeadlessSceneFrame(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    engine::Engine engine(GameConfig());
    if (!StartScene(engine, scene)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    engine.RunFrames(WarmFrames(scene));
    const bench::AllocationsPerFrame allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    allocations.Report(state, frames);
    state.counters["scene_at_end"] = engine.activeSceneIndex();
    state.SetLabel(engine.activeSceneName());
}
// 200 frames: the loading screen and the accident hand on after a few seconds.
BENCHMARK(BM_HeadlessSceneFrame)->DenseRange(0, 8)->ArgName("scene")->Iterations(200)->Unit(benchmark::kMicrosecond);

// Drawing time is read against a floor measured in the same run, frame by
// frame in turn with the scene's: one opaque copy of a texture of the
// screen's size, the least a frame can cost on that renderer. The ratio of
// the medians does not depend on how loaded the machine is.
void BM_SdlSceneFrame(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    const bool planned = state.range(2) != 0;
    bench::ResetPeakResident();
    const char* renderer = bench::RendererName(state.range(1));
    engine::SdlOptions options = bench::FullHdOffscreen(renderer);
    options.planFrames = planned;
    auto backend = std::make_unique<engine::SdlBackend>(options);
    engine::Engine engine(GameConfig());
    if (!backend->ok() || backend->rendererName() != renderer || !StartScene(engine, scene)) {
        state.SkipWithError("the scene does not start on that renderer");
        return;
    }
    auto* render = engine.FindSystem<engine::RenderSystem>();
    render->SetBackend(backend.get());
    engine.RunFrames(WarmFrames(scene));  // pictures rasterised, buffers grown
    backend->PresentFloor();
    backend->WaitUntilDrawn();
    bench::FrameTimes times;
    bench::FrameTimes floor;
    double blended = 0.0;
    double opaque = 0.0;
    const std::size_t loadsBefore = backend->pictureLoads();
    std::int64_t frames = 0;
    bench::AllocationTally floorAllocations;
    const bench::AllocationsPerFrame allocations;
    for (auto _ : state) {
        // The floor's own allocations (inside the renderer) are taken off.
        const bench::AllocationTally floorStart = bench::AllocationCount();
        auto start = std::chrono::steady_clock::now();
        backend->PresentFloor();
        backend->WaitUntilDrawn();
        floor.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const bench::AllocationTally floorEnd = bench::AllocationCount();
        floorAllocations.allocations += floorEnd.allocations - floorStart.allocations;
        floorAllocations.frees += floorEnd.frees - floorStart.frees;
        floorAllocations.onOtherThreads += floorEnd.onOtherThreads - floorStart.onOtherThreads;

        start = std::chrono::steady_clock::now();
        bench::RecordCallers(true);
        engine.RunFrame();
        backend->WaitUntilDrawn();
        bench::RecordCallers(false);
        times.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        blended += backend->lastFrameCost().blended;
        opaque += backend->lastFrameCost().opaque;
        ++frames;
    }
    render->SetBackend(nullptr);
    allocations.Report(state, frames, floorAllocations);
    const double n = static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["blended_per_pixel"] = blended / n;
    state.counters["opaque_per_pixel"] = opaque / n;
    state.counters["hidden_commands"] = static_cast<double>(backend->lastFrameCost().hidden);
    state.counters["draw_commands"] = static_cast<double>(render->frame().size());
    state.counters["pictures_rasterised"] = static_cast<double>(backend->pictureLoads() - loadsBefore);
    state.counters["peak_rss_MiB"] = bench::PeakResidentMiB();
    const double frameMedian = times.Median();
    const double floorMedian = floor.Median();
    times.Report(state);
    state.counters["floor_ms"] = floorMedian * 1e3;
    state.counters["times_floor"] = floorMedian > 0.0 ? frameMedian / floorMedian : 0.0;
    state.SetLabel(std::string(renderer) + (planned ? "" : ", unplanned") + ", " + engine.activeSceneName() +
                   "; allocations by library: " + bench::CallerLibraries());
}
// Every scene on OpenGL, planned and (as before) unplanned; the main menu
// and the accident on the software renderer. 120 frames, so the accident
// is still on screen.
BENCHMARK(BM_SdlSceneFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 8, 1), {0}, {1, 0}})
    ->Args({0, 1, 1})
    ->Args({2, 1, 1})
    ->ArgNames({"scene", "software", "planned"})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

}  // namespace
