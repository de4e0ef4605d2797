// Fruit: a thrown item of the fruit-cutting game, fruit or bomb (tag
// "bomb"). On its first frame it is launched along its up direction; when
// the blade's collider (tag "Blade") touches it, a bomb explodes and ends
// the game, a fruit bursts into a splash and two falling halves and fills
// the bar a little.
#pragma once

#include "platform/input/Rigidbody2D.h"
#include "platform/objects/Component.h"
#include "platform/objects/Prefab.h"

class Fruit : public engine::Component {
public:
    engine::Prefab splash;        // the juice splash left where a fruit is cut
    engine::Prefab cutHalves;  // the cut fruit's two halves (removed halvesSeconds later)
    float startForce = 0.0f;      // the launch impulse; drawn afresh on the first frame
    float minForce = 0.0f;        // the range it is drawn from
    float maxForce = 0.0f;
    float halvesSeconds = 0.0f;

    void Start() override;
    // Tagged "bomb" (read on the first frame).
    bool IsBomb() const { return bomb_; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Describe(engine::ClassBuilder<Fruit>& c);

private:
    engine::Ref<engine::Rigidbody2D> rb;
    bool bomb_ = false;
};
