// Blade: the fruit-cutting game's blade, moved by the finger. A touch going
// down starts a swipe with a fresh trail; while the finger is held the
// blade's body follows it, and its cutting circle is switched on only while
// it moves fast enough: the distance moved in the frame times the frame's
// length must pass `minCuttingVelocity` (the sound "blade" starts each time
// it begins to cut). Releasing ends the swipe; the trail fades and goes 2 s
// later.
#pragma once

#include "platform/core/AudioClip.h"
#include "platform/core/CircleCollider2D.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Rigidbody2D.h"

class Blade : public engine::Component {
public:
    engine::Prefab trail;               // the swipe's trail, created at each touch-down
    float minCuttingVelocity = 0.001f;  // world units x seconds (distance in a frame x its length)
    engine::AudioClip bladeSound;       // kept for the content; the blade plays "blade"
    bool IsStopped = false;             // while set, every touch is ignored

    void Start() override;
    void Update() override;

    static void Describe(engine::ClassBuilder<Blade>& c);

private:
    void StartCutting();
    void StopCutting();
    void UpdateBlade();

    bool isCutting = false;
    bool playSound = false;
    engine::Vec2 prePosition{};
    engine::Ref<engine::GameObject> currentTrail;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::CircleCollider2D> cir;
};
