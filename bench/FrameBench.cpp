// Frame cost of the engine: a scene of 1,000 objects, each with a per-frame
// behaviour and a running tween (without a sprite; with a sprite each,
// headless: no draw list; with a sprite each and the draw list built, as
// when something draws it), and a headless run of the test playground
// scene; the frame with the draw list at 1,000, 10,000 and 100,000
// objects. Reports heap allocations per frame once the scene runs.
#include "AllocationCounter.h"
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Transform.h"
#include "platform/time/Tween.h"

#include <benchmark/benchmark.h>

namespace {

// A behaviour that does a little work every frame.
class Wobble : public engine::Component {
public:
    void Update() override {
        phase += 0.01f;
        transform().SetLocalRotation(phase);
    }
    float phase = 0.0f;
};

void Populate(engine::Engine& engine, bool withSprites, int count = 1000) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* o = engine.CreateObject("Object");
        o->AddComponent<Wobble>();
        if (withSprites) o->AddComponent<engine::SpriteRenderer>()->sortingOrder = i % 7;
        // Long enough to keep running for the whole measurement.
        engine::Tween::Move(o, {static_cast<float>(i % 17), 3.0f, 0.0f}, 1.0e6f).SetEase(engine::Ease::Linear);
    }
}

void RunFrames(benchmark::State& state, engine::Engine& engine) {
    engine.RunFrames(10);  // warm: starts done, buffers grown
    const bench::AllocationsPerFrame allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    allocations.Report(state, frames);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_Frame1000Behaviours(benchmark::State& state) {
    engine::Engine engine;
    Populate(engine, state.range(0) != 0);
    if (state.range(0) == 2) engine.FindSystem<engine::RenderSystem>()->KeepDrawList();
    RunFrames(state, engine);
    state.SetLabel(state.range(0) == 0 ? "no sprites" : state.range(0) == 1 ? "sprites, headless" : "sprites, draw list built");
}
BENCHMARK(BM_Frame1000Behaviours)->DenseRange(0, 2)->ArgName("sprites")->Unit(benchmark::kMicrosecond);

// The same objects, sprites and draw list at 1,000, 10,000 and 100,000:
// a frame should cost about ten times more for ten times the objects.
void BM_FrameDrawList(benchmark::State& state) {
    engine::Engine engine;
    Populate(engine, true, static_cast<int>(state.range(0)));
    engine.FindSystem<engine::RenderSystem>()->KeepDrawList();
    RunFrames(state, engine);
}
BENCHMARK(BM_FrameDrawList)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("objects")->Unit(benchmark::kMicrosecond);

// The test playground (buttons, a text, a collider) run headless.
void BM_HeadlessPlayground(benchmark::State& state) {
    engine::EngineConfig config;
    config.contentDir = TEST_CONTENT_DIR;
    engine::Engine engine(config);
    if (!engine.LoadBuild() || !engine.LoadSceneNow(std::string_view("Playground"))) {
        state.SkipWithError("the playground scene does not load");
        return;
    }
    RunFrames(state, engine);
}
BENCHMARK(BM_HeadlessPlayground)->Iterations(60000)->Unit(benchmark::kMicrosecond);

}  // namespace
