// AudioSystem: the engine's audio state. Every frame it moves each playing
// source on by the frame's real length, ends clips that have run out, and
// lists what is sounding for the mixer backend (see AudioVoices.h).
#pragma once

#include "platform/objects/Engine.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/AudioVoices.h"

#include <vector>

namespace engine {

class AudioSystem : public EngineSystem {
public:
    AudioSystem();

    // What is sounding now, in the order the sources started.
    const VoiceList& voices() const;

    void EndFrame() override;
    void ComponentDestroyed(Component& component) override;

private:
    friend class AudioSource;
    void Track(AudioSource& source);
    void Untrack(const AudioSource& source);

    std::vector<Ref<AudioSource>> playing_;
    mutable VoiceList voices_;  // rebuilt on every read, reusing its storage
};

}  // namespace engine
