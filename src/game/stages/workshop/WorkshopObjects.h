// WorkshopObjects: the small things the workshop's play and its kinds of
// tools do to the objects of the scene: switch a collider or an animation,
// see whether two boxes touch, turn to a world angle, change parents.
#pragma once

#include "platform/input/Collider2D.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Animator.h"
#include "platform/time/LoopingAnimation.h"
#include "platform/time/Tween.h"

namespace workshop {

using ObjectRef = engine::Ref<engine::GameObject>;

// Scaling "to 1": the parts are placed at their full size.
inline constexpr engine::Vec3 kFullSize{1.0f, 1.0f, 0.0f};

inline engine::Collider2D* ColliderOf(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Collider2D>() : nullptr;
}

inline void SetCollider(const ObjectRef& object, bool on) {
    if (engine::Collider2D* c = ColliderOf(object.get())) c->SetEnabled(on);
}

// An object's animation: its own clip player or looping motion, else the
// first one among its children (a grinder's spinning disc, a jack's handle).
inline engine::Component* AnimationOf(const engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    if (auto* clip = object->GetComponent<engine::Animator>()) return clip;
    if (auto* loop = object->GetComponent<engine::LoopingAnimation>()) return loop;
    for (const engine::Transform* child : object->transform().children()) {
        if (engine::Component* found = AnimationOf(&child->gameObject())) return found;
    }
    return nullptr;
}

inline void SetAnimation(const ObjectRef& object, bool on) {
    if (engine::Component* animation = AnimationOf(object.get())) animation->SetEnabled(on);
}

inline bool Touching(const engine::Ref<engine::Collider2D>& a, const engine::Ref<engine::Collider2D>& b) {
    return a && b && a->bounds().Intersects(b->bounds());
}

// Turns an object to a world angle (its parent may be turned itself).
inline engine::TweenRef RotateTo(engine::GameObject* object, float worldDegrees, float seconds) {
    const engine::Transform* parent = object->transform().parent();
    const float local = worldDegrees - (parent != nullptr ? parent->rotation() : 0.0f);
    return engine::Tween::Rotate(object, local, seconds);
}

inline void Reparent(engine::GameObject* object, const ObjectRef& newParent) {
    object->transform().SetParent(newParent ? &newParent->transform() : nullptr, true);
}

}  // namespace workshop
