// AudioVoices: what is sounding right now, as the core's audio state sees
// it. A mixer backend (SDL2_mixer) mirrors this list every frame: a voice
// with a new playId starts a channel from the beginning, a voice that is
// gone stops its channel, volume changes follow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Voice {
    std::uint64_t playId = 0;  // new on every start, also on a restart of the same source
    std::string path;          // full path of the sound file
    float volume = 1.0f;       // effective: source volume x listener volume (unless the source ignores it)
    bool loop = false;
};

using VoiceList = std::vector<Voice>;

}  // namespace engine
