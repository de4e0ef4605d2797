/*
 * Throws items at random intervals until it is stopped. StartThrowing sets the flag and starts the
 * loop as a routine; each turn waits, then has Throw pick a point and a template. Clearing
 * isThrowing ends the loop at its next test, while StopThrowing ends it in the middle of a wait.
 */
#include "game/minigames/FruitThrower.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"

void FruitThrower::StartThrowing() {
    isThrowing = true;
    StartRoutine(ThrowLoop());
}

void FruitThrower::StopThrowing() { StopAllRoutines(); }

engine::Routine FruitThrower::ThrowLoop() {
    // Throw draws an index from each list, and an empty list has none to give.
    if (itemTemplates.empty() || spawningPoints.empty()) {
        engine::Log::Error("FruitThrower: no item templates or no spawn points in the scene: nothing is thrown");
        co_return;
    }
    while (isThrowing) {
        // If isThrowing is cleared during this wait, one more item is still thrown.
        co_await engine::WaitSeconds(engine::Random::Range(minDelay, maxDelay));
        Throw();
    }
}

void FruitThrower::Throw() {
    const int point = engine::Random::Range(0, static_cast<int>(spawningPoints.size()));
    const int kind = engine::Random::Range(0, static_cast<int>(itemTemplates.size()));
    const engine::GameObject* at = spawningPoints[static_cast<std::size_t>(point)].get();
    // An unset point skips this throw only.
    if (at == nullptr) return;
    engine::GameObject* item = engine::Engine::Current().Instantiate(itemTemplates[static_cast<std::size_t>(kind)], at->transform().position());
    if (item == nullptr) return;
    // Must be set before the item's first frame, when Fruit::Start takes its launch direction from
    // it.
    item->transform().SetRotation(at->transform().rotation());
    engine::GameObject::Destroy(item, itemSeconds);
}

void FruitThrower::Describe(engine::ClassBuilder<FruitThrower>& c) {
    c.Field("itemTemplates", &FruitThrower::itemTemplates)
        .Field("spawningPoints", &FruitThrower::spawningPoints)
        .Field("minDelay", &FruitThrower::minDelay, 0.0f, 60.0f)
        .Field("maxDelay", &FruitThrower::maxDelay, 0.0f, 60.0f)
        .Field("itemSeconds", &FruitThrower::itemSeconds, 0.0f, 60.0f)
        .Field("isThrowing", &FruitThrower::isThrowing)
        .Method("StartThrowing", &FruitThrower::StartThrowing)
        .Method("StopThrowing", &FruitThrower::StopThrowing);
}
