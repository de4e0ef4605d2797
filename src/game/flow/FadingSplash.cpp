/*
 * Starts a single tween that turns the object's colour to white at zero alpha and destroys the
 * whole object when it completes.
 */
#include "game/flow/FadingSplash.h"

#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Tween.h"

void FadingSplash::Start() {
    engine::GameObject* self = gameObject();
    engine::Tween::Color(self, {1.0f, 1.0f, 1.0f, 0.0f}, fadeSeconds).OnComplete([self] { engine::GameObject::Destroy(self); });
}

void FadingSplash::Describe(engine::ClassBuilder<FadingSplash>& c) {
    c.Field("fadeSeconds", &FadingSplash::fadeSeconds, 0.0f, 60.0f);
}
