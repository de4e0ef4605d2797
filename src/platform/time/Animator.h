// Animator: plays an animation clip from content/animations/ on its object,
// in game time. Keyframes are relative to the pose the object has when the
// clip starts; alpha applies to the object's colour (a SpriteRenderer's).
//   {"type": "Animator", "clip": "bob", "playOnStart": true, "speed": 1}
// A disabled animator holds still. Stop puts the object back in its rest
// pose; a clip that ends by itself leaves it in its last pose. A clip that
// is missing or broken is reported once and nothing moves.
#pragma once

#include "platform/objects/Component.h"
#include "platform/time/AnimationClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Animator : public Component {
public:
    std::string clip;         // the clip's name
    bool playOnStart = true;  // plays `clip` at the first frame
    float speed = 1.0f;       // playback rate; 0 holds

    // Starts the named clip from its beginning (also the one already playing).
    void Play(std::string clipName);
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the current cycle of the clip.
    float time() const { return time_; }

    void Start() override;
    void Update() override;

    static void Describe(ClassBuilder<Animator>& c);

private:
    struct RestPose {
        Vec3 position;
        float rotation = 0.0f;
        Vec3 scale;
        float alpha = 1.0f;
    };

    void Advance(float seconds);
    // Calls the events with after < time <= upTo, in time order; false when
    // an event started or stopped a clip (the rest are left to it).
    bool FireEvents(float after, float upTo);
    void ApplyPose(float at);
    void RestorePose();

    std::shared_ptr<const AnimationClip> current_;
    RestPose rest_;
    float time_ = 0.0f;
    bool playing_ = false;
    std::uint64_t serial_ = 0;  // changes on every Play and Stop
};

}  // namespace engine
