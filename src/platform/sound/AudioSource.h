// AudioSource: plays one sound clip on its object. The audio state is kept
// in the core and advances with real frames (deterministic under the fixed
// headless clock); the mixer backend mirrors it through AudioSystem::voices().
//   {"type": "AudioSource", "clip": "welding", "volume": 0.8, "loop": true,
//    "playOnAwake": false, "traceName": "Welding"}
// playOnAwake (default true) plays each time the source becomes active and
// enabled; disabling or destroying it stops the sound. A source whose scene
// is kept asleep (a trip to a mini-game) is silent; when the scene wakes, a
// looping sound plays on from its loop's start and a one-shot sound that the
// sleep cut is over: it is not heard again from its beginning. The trace's "audio"
// events name traceName when set, else the object's name.
#pragma once

#include "platform/objects/Component.h"
#include "platform/sound/AudioClip.h"

#include <cstdint>
#include <string>

namespace engine {

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool playOnAwake = true;
    bool ignoreListenerVolume = false;
    bool mute = false;
    std::string traceName;

    // Starts the clip from the beginning, also when it is already playing.
    // A source that is not active and enabled does not play.
    void Play();
    void Stop();
    // True from Play until the clip's length has passed (always, when looping) or Stop.
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    double time() const { return position_; }
    // New on every start; 0 before the first.
    std::uint64_t playId() const { return playId_; }
    // Volume as heard: volume x listener volume (unless ignored), 0 when muted.
    float effectiveVolume() const;
    // The name the trace uses for this source.
    const std::string& displayName() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnSceneResumed() override;

    static void Describe(ClassBuilder<AudioSource>& c);

private:
    friend class AudioSystem;
    // One real frame of playback; false once a non-looping clip has ended.
    bool Advance(double seconds);

    bool playing_ = false;
    double position_ = 0.0;
    std::uint64_t playId_ = 0;
    std::int64_t startFrame_ = -1;  // the frame of the last start: it sounds from the next
};

}  // namespace engine
