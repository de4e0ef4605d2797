// ToolDrag: the small checks the tool stages (wash bay, paint booth) share
// while the child drags a hand tool over the car. A tool is picked up when
// the finger lands inside the box of its collider; it works while the box
// of its working face touches the box of the car (axis-aligned boxes, edges
// touching count). A collider that is switched off, or whose object is
// inactive, takes no part: a finished tool can be neither picked up nor
// worked with.
//
// Everything here runs on the per-frame path: no lookups by name, no casts,
// no allocation.
#pragma once

#include "platform/base/Math.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Object.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace game {

inline bool TakesPart(const engine::Ref<engine::Collider2D>& collider) {
    const engine::Collider2D* c = collider.get();
    return c != nullptr && c->isActiveAndEnabled();
}

// Whether a world point lies in the collider's box.
inline bool BoxContains(const engine::Ref<engine::Collider2D>& collider, engine::Vec3 point) {
    return TakesPart(collider) && collider->bounds().Contains(point);
}

// Whether the two colliders' boxes touch or overlap.
inline bool BoxesTouch(const engine::Ref<engine::Collider2D>& a, const engine::Ref<engine::Collider2D>& b) {
    return TakesPart(a) && TakesPart(b) && a->bounds().Intersects(b->bounds());
}

// A spraying or welding tool is held by its working point (the foam gun's
// and the spray gun's nozzle, the shower head, the welder's tip): that point
// stands this far above the finger, so the effect lands where the child
// points and the finger does not hide it.
inline constexpr engine::Vec3 kWorkingPointAboveFinger{0.0f, 0.45f, 0.0f};

// Where the tool's origin goes for the finger at `finger`: `grip` is the
// tool's origin minus its working point, taken when it was picked up.
inline engine::Vec3 HeldByWorkingPoint(engine::Vec3 finger, engine::Vec3 grip) {
    return finger + kWorkingPointAboveFinger + grip;
}

// The tool's origin minus the middle of its working point's box (z = 0).
inline engine::Vec3 GripOf(const engine::GameObject& tool, const engine::Ref<engine::Collider2D>& workingPoint) {
    const engine::Collider2D* c = workingPoint.get();
    if (c == nullptr) return {};
    const engine::Vec2 at = c->bounds().center;
    const engine::Vec3 origin = tool.transform().position();
    return {origin.x - at.x, origin.y - at.y, 0.0f};
}

// The primary pointer in world units, with z = 0.
inline engine::Vec3 PointerInWorld() {
    const engine::Vec2 world = engine::Camera::ScreenToWorld(engine::Input::mousePosition());
    return {world.x, world.y, 0.0f};
}

// The tool stages' rates are amounts per sixtieth of a second of game time
// (the frame they were tuned at). This is this frame's share of such an
// amount: a frame of 1/60 s takes exactly the amount, a frame of 1/120 s
// half of it, a frame while game time stands still nothing; so the tools
// take the same time whatever the frame rate.
inline constexpr float kSixtieth = static_cast<float>(1.0 / 60.0);
inline float ThisFramesShare(float perSixtieth) { return perSixtieth * (engine::Time::deltaTime() / kSixtieth); }

// Resets the sprite's tint to white and moves its alpha by `step` (0..1 per
// call, no clamping: the stages compare the raw value); returns the new alpha.
inline float StepWhiteAlpha(engine::SpriteRenderer& sprite, float step) {
    sprite.color = {1.0f, 1.0f, 1.0f, sprite.color.a + step};
    return sprite.color.a;
}

// How far one patch or mark has got from where its work began (`from`)
// towards where it counts as done (`doneAt`), 0..1; either direction.
inline float PartDone(float value, float from, float doneAt) {
    if (from == doneAt) return 1.0f;
    return std::clamp((value - from) / (doneAt - from), 0.0f, 1.0f);
}

// A bar short of complete stays visibly short of full, so that a full bar
// always means the work is done and a child who stops there loses nothing.
inline constexpr float kBarShortOfFull = 0.96f;

// Shows on a bar the share of a tool's work that is really done: of `parts`
// equal parts, `partsDone` are finished and the unfinished ones have got
// `shareOfTheRest` of a part between them. Full only when every part is done.
inline void ShowWork(const engine::Ref<engine::Image>& bar, int partsDone, float shareOfTheRest, int parts) {
    engine::Image* b = bar.get();
    if (b == nullptr || parts <= 0) return;
    if (partsDone >= parts) {
        b->SetFillAmount(1.0f);
        return;
    }
    const float share = (static_cast<float>(partsDone) + shareOfTheRest) / static_cast<float>(parts);
    b->SetFillAmount(std::min(share, kBarShortOfFull));
}

// Whether a spray effect is spraying. Stopped, a spray still shows its last
// drops for a moment; a finger coming back onto the car must start it again
// at once, so "running" means emitting, not "drops still in the air".
inline bool SprayRunning(const engine::Ref<engine::ParticleSystem>& spray) {
    const engine::ParticleSystem* s = spray.get();
    return s != nullptr && s->isEmitting();
}

// Whether a one-shot effect is still showing (emitting or drops alive).
inline bool EffectShowing(const engine::Ref<engine::ParticleSystem>& effect) {
    const engine::ParticleSystem* e = effect.get();
    return e != nullptr && e->isPlaying();
}

inline void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* e = effect.get()) e->Play();
}

inline void StopEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* e = effect.get()) e->Stop();
}

}  // namespace game
