// Sound: one entry of the sound registry, set in the scene: the name
// features play it by, its clip, volume, looping and whether it starts by
// itself. The registry gives it its own audio source when it registers.
#pragma once

#include "platform/objects/ClassInfo.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

#include <string>

struct Sound {
    std::string name;
    engine::AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    engine::Ref<engine::AudioSource> source;  // filled in at registration

    static void Describe(engine::ClassBuilder<Sound>& c) {
        c.Field("name", &Sound::name)
            .DeclaresSound()
            .Field("clip", &Sound::clip)
            .Field("volume", &Sound::volume)
            .Field("loop", &Sound::loop)
            .Field("playOnAwake", &Sound::playOnAwake);
    }
};
