// What a real frame of the game costs: the main menu after its intro, built
// into a draw list by the core and drawn offscreen at 1920 x 1080 by the
// SDL backend's software renderer.
#include "BenchOptions.h"
#include "app/GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/RenderSystem.h"
#include "platform/sdl/SdlBackend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void BM_SdlPresentMainMenu(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::RegisterEngineComponents();
    game::RegisterGameComponents();
    auto backend = engine::CreateSdlBackend(bench::FullHdOffscreen());
    engine::EngineConfig config;
    config.contentDir = GAME_CONTENT_DIR;
    config.dataDir = (std::filesystem::temp_directory_path() / "carmakeover-bench").string();
    engine::Engine engine(config);
    if (!backend || !engine.LoadBuild() || !engine.LoadSceneNow(0)) {
        state.SkipWithError("the main menu does not start");
        return;
    }
    auto* render = engine.FindSystem<engine::RenderSystem>();
    render->KeepDrawList();
    engine.RunFrames(200);  // past the intro
    backend->Present(render->frame(), {});  // pictures rasterised once
    for (auto _ : state) {
        engine.RunFrame();
        backend->Present(render->frame(), {});
    }
    state.counters["draw_commands"] = static_cast<double>(render->frame().size());
}
BENCHMARK(BM_SdlPresentMainMenu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
