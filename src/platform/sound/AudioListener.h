// AudioListener: the one global volume every audio source is heard at
// (the settings panel silences the game by setting it to 0). Sources marked
// ignoreListenerVolume (music, when it has its own switch) are not affected.
// As a component it only marks the listening object in a scene file
// ({"type": "AudioListener"} on the camera); the volume is global.
#pragma once

#include "platform/objects/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume() { return volume_; }
    // Clamped to 0..1. A new Engine starts at 1.
    static void SetVolume(float volume);

    static void Describe(ClassBuilder<AudioListener>&) {}

private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine
