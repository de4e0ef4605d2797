/*
 * Launches a thrown item with a random impulse and settles what the blade's touch does to it.
 * After Start, the item is left to physics until a trigger contact comes in. The contact handler
 * first asks the manager on "Cutting" whether play is over, then reports the cut to it and removes
 * the item.
 */
#include "game/minigames/Fruit.h"

#include "game/minigames/FruitCuttingGame.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"

#include <cmath>

namespace {

FruitCuttingGame* Manager() {
    engine::GameObject* cutting = engine::GameObject::Find("Cutting");
    FruitCuttingGame* manager = cutting != nullptr ? cutting->GetComponent<FruitCuttingGame>() : nullptr;
    if (manager == nullptr) engine::Log::Error("Fruit: the scene has no object \"Cutting\" with the game's manager");
    return manager;
}

}  // namespace

void Fruit::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    bomb_ = gameObject()->CompareTag("bomb");
    startForce = engine::Random::Range(minForce, maxForce);
    if (!rb) return;
    // The rotation is in degrees and sin and cos take radians. The vector is the y axis turned by
    // that angle: 0 degrees gives (0, 1), 90 degrees gives (-1, 0), to the left.
    const float turn = transform().rotation() * 3.14159265f / 180.0f;
    const engine::Vec2 up{-std::sin(turn), std::cos(turn)};
    rb->AddImpulse(up * startForce);
}

void Fruit::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other == nullptr || !other->gameObject()->CompareTag("Blade")) return;
    engine::GameObject* self = gameObject();
    FruitCuttingGame* manager = Manager();
    if (manager != nullptr && manager->PlayOver()) return;  // play has stopped: nothing is cut
    if (self->CompareTag("bomb")) {
        // Reported before the item is destroyed, because the manager reads the bomb's position to
        // place the explosion.
        if (manager != nullptr) manager->OnBombCut(self);
        engine::GameObject::Destroy(self);
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    const engine::Vec3 at = transform().position();
    engine.Instantiate(splash, at);
    engine::GameObject* halves = engine.Instantiate(cutHalves, at);
    if (manager != nullptr) manager->OnFruitCut();
    engine::GameObject::Destroy(self);
    engine::GameObject::Destroy(halves, halvesSeconds);
}

void Fruit::Describe(engine::ClassBuilder<Fruit>& c) {
    c.Field("splash", &Fruit::splash)
        .Field("cutHalves", &Fruit::cutHalves)
        .Field("startForce", &Fruit::startForce, 0.0f, 1000.0f)
        .Field("minForce", &Fruit::minForce, 0.0f, 1000.0f)
        .Field("maxForce", &Fruit::maxForce, 0.0f, 1000.0f)
        .Field("halvesSeconds", &Fruit::halvesSeconds, 0.0f, 60.0f);
    c.FindsObject("Cutting", "FruitCuttingGame");
}
