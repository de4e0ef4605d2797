// Blade: the fruit-cutting game's blade, moved by the finger. A touch going
// down starts a swipe with a fresh trail; while the finger is held the
// blade's body follows it, and its cutting circle is switched on only while
// it moves fast enough (the sound "blade" starts each time it begins to
// cut). The circle sweeps the whole way the finger went since the last
// frame, so a quick flick across a fruit cuts it. Releasing ends the swipe;
// the trail fades and goes trailSeconds later. Once stopped, the blade cuts nothing
// more, wherever the finger was.
#pragma once

#include "platform/input/CircleCollider2D.h"
#include "platform/input/Rigidbody2D.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Prefab.h"
#include "platform/sound/AudioClip.h"

class Blade : public engine::Component {
public:
    engine::Prefab trail;               // the swipe's trail, created at each touch-down
    // The cutting threshold, given as the distance moved in one frame of
    // 1/60 s times that frame's length: the blade cuts while the finger moves
    // faster than minCuttingVelocity x 3600 world units a second, at every
    // frame rate.
    float minCuttingVelocity = 0.0f;
    engine::AudioClip bladeSound;       // kept for the content; the blade plays "blade"
    float trailSeconds = 0.0f;          // a swipe's trail stays this long after the release
    bool ignoresTouches = false;             // while set, every touch is ignored and nothing is cut

    // Ends play for the blade: the swipe ends, its circle goes off and stays off.
    void Stop();

    void Start() override;
    void Update() override;

    static void Describe(engine::ClassBuilder<Blade>& c);

private:
    void StartCutting();
    void StopCutting();
    void UpdateBlade();
    // The speed, in world units a second, above which the blade cuts.
    float CuttingSpeed() const;

    bool isCutting = false;
    bool playSound = false;
    engine::Vec2 prePosition{};
    engine::Ref<engine::GameObject> currentTrail;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::CircleCollider2D> cuttingCircle;
};
