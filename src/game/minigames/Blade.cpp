#include "game/minigames/Blade.h"

#include "game/audio/SoundRegistry.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/TrailRenderer.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Time.h"

namespace {

engine::Vec2 TouchInWorld() { return engine::Camera::ScreenToWorld(engine::Input::mousePosition()); }

void SetCollider(const engine::Ref<engine::CircleCollider2D>& collider, bool on) {
    if (collider) collider->SetEnabled(on);
}

// The frame length the threshold is given for.
constexpr float kReferenceFrame = 1.0f / 60.0f;

}  // namespace

void Blade::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    cuttingCircle = GetComponent<engine::CircleCollider2D>();
}

// Down, release and the move run in this order, so the frame of a
// touch-down already moves the blade once, with a distance of zero.
void Blade::Update() {
    if (ignoresTouches) {
        SetCollider(cuttingCircle, false);
        return;
    }
    if (engine::Input::GetMouseButtonDown()) StartCutting();
    if (engine::Input::GetMouseButtonUp()) StopCutting();
    if (isCutting) UpdateBlade();
}

void Blade::StartCutting() {
    isCutting = true;
    currentTrail = engine::Engine::Current().Instantiate(trail, gameObject());
    prePosition = TouchInWorld();
    SetCollider(cuttingCircle, false);
}

void Blade::Stop() {
    ignoresTouches = true;
    if (isCutting) StopCutting();
    SetCollider(cuttingCircle, false);
    playSound = false;
}

void Blade::StopCutting() {
    isCutting = false;
    SetCollider(cuttingCircle, false);
    if (engine::GameObject* t = currentTrail.get()) {
        // The trail stays on the blade until it goes; it records no more, so
        // the next swipe's jump to a new place leaves no streak across the screen.
        for (engine::TrailRenderer* streak : t->GetComponents<engine::TrailRenderer>()) streak->emitting = false;
        engine::GameObject::Destroy(t, trailSeconds);
    }
}

void Blade::UpdateBlade() {
    const engine::Vec2 position = TouchInWorld();
    if (rb) rb->MovePosition(position);
    const float seconds = engine::Time::deltaTime();
    // A frame of no game time (the game paused) moves nothing.
    const float speed = seconds > 0.0f ? engine::Length(position - prePosition) / seconds : 0.0f;
    if (speed > CuttingSpeed()) {
        SetCollider(cuttingCircle, true);
        if (!playSound) {
            playSound = true;
            SoundRegistry::instance->Play("blade");
        }
    } else {
        SetCollider(cuttingCircle, false);
        playSound = false;
    }
    prePosition = position;
}

float Blade::CuttingSpeed() const { return minCuttingVelocity / (kReferenceFrame * kReferenceFrame); }

void Blade::Describe(engine::ClassBuilder<Blade>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("blade");
    c.Field("trail", &Blade::trail)
        .Field("minCuttingVelocity", &Blade::minCuttingVelocity, 0.0f, 1.0f)
        .Field("bladeSound", &Blade::bladeSound)
        .Field("trailSeconds", &Blade::trailSeconds, 0.0f, 60.0f)
        .Field("ignoresTouches", &Blade::ignoresTouches);
}
