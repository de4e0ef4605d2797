/*
 * Creates a random template at a random point after each random pause, in a routine that
 * _6TomatoCutting starts and ends. Read isStopped against its name: true keeps the loop going and
 * false ends it at the next check.
 */
#include "minigames/TomatoSpawner.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

void TomatoSpawner::generating() {
    // Set before the routine starts, since generator() would otherwise leave its loop at the first
    // test.
    isStopped = true;
    StartRoutine(generator());
}

void TomatoSpawner::StopRoutine() { StopAllRoutines(); }

engine::Routine TomatoSpawner::generator() {
    if (tomato.empty() || spawningPoints.empty()) {
        engine::Log::Error("TomatoSpawner: no item templates or no spawn points in the scene: nothing is thrown");
        co_return;
    }
    while (isStopped) {
        // The flag is not tested between the pause and the throw, so clearing it alone still
        // allows one more item; StopRoutine drops the pending pause as well.
        co_await engine::WaitSeconds(engine::Random::Range(minDelay, maxDelay));
        Throw();
    }
}

void TomatoSpawner::Throw() {
    const int point = engine::Random::Range(0, static_cast<int>(spawningPoints.size()));
    const int kind = engine::Random::Range(0, static_cast<int>(tomato.size()));
    const engine::GameObject* at = spawningPoints[static_cast<std::size_t>(point)].get();
    if (at == nullptr) return;
    engine::GameObject* item = engine::Engine::Current().Instantiate(tomato[static_cast<std::size_t>(kind)], at->transform().position());
    if (item == nullptr) return;
    item->transform().SetRotation(at->transform().rotation());
    // Removal is scheduled at creation, so items that nobody cuts do not pile up.
    engine::GameObject::Destroy(item, 3.0f);
}

void TomatoSpawner::Describe(engine::ClassBuilder<TomatoSpawner>& c) {
    c.Field("tomato", &TomatoSpawner::tomato)
        .Field("spawningPoints", &TomatoSpawner::spawningPoints)
        .Field("minDelay", &TomatoSpawner::minDelay)
        .Field("maxDelay", &TomatoSpawner::maxDelay)
        .Field("isStopped", &TomatoSpawner::isStopped)
        .Method("generating", &TomatoSpawner::generating)
        .Method("StopRoutine", &TomatoSpawner::StopRoutine);
}
