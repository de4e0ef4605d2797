// The whole makeover played by the built-in player, headless: from a first
// run's main menu (privacy panel, consent question) through the accident,
// the four stages and both interstitials back to the main menu. The
// figure that matters is how much faster than real time it runs: the
// simulated seconds of the round over the wall time it took.
#include "app/App.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

void BM_AutoplayWholeMakeover(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / "carmakeover-bench-autoplay";
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);  // a first run every time
        state.ResumeTiming();
        app::Options o;
        o.display = app::Display::Headless;
        o.autoplay = true;
        o.contentDir = GAME_CONTENT_DIR;
        o.dataDir = data.string();
        double roundSeconds = 0.0;
        app::AppHooks hooks;
        hooks.logToConsole = false;
        hooks.autoplayRoundDone = [&roundSeconds](int) { roundSeconds = engine::Time::realtime(); };
        const auto start = std::chrono::steady_clock::now();
        if (app::RunApp(o, hooks) != 0 || roundSeconds <= 0.0) {
            state.SkipWithError("the autoplay did not finish its round");
            return;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += roundSeconds;
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = simulated / wall;
}
BENCHMARK(BM_AutoplayWholeMakeover)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
