// SoundMixer: plays what the core's voice list says is sounding, with
// SDL2_mixer (loaded when sound is first turned on, at once or, in a web
// page, at the player's first touch). Every voice owns one mixer channel from the frame it appears
// (a new playId starts its sound from the beginning) until it leaves the
// list (its channel is halted); volume changes follow. Without an audio
// device the game runs silent; a sound file that cannot be loaded is
// reported once.
#pragma once

#include "platform/sdl/SdlHandles.h"
#include "platform/sound/AudioVoices.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct MixerLibrary;

class SoundMixer {
public:
    // Opens the audio device unless enabled is false; with openLater it
    // waits for Open (a web page's sound may start only from a touch).
    explicit SoundMixer(bool enabled, bool openLater = false);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Opens the audio device now, if it is to be opened and has not been
    // tried yet; what is sounding then starts from its beginning.
    void Open();

    void Mirror(const VoiceList& voices);

    bool open() const { return open_; }
    // The channel a voice plays on, or -1.
    int ChannelOf(std::uint64_t playId) const;

private:
    struct Playing {
        int channel;
        int volume;  // 0..MIX_MAX_VOLUME
    };

    Mix_Chunk* Chunk(const std::string& path);
    int FreeChannel();

    const bool enabled_;
    bool tried_ = false;  // Open has run
    const MixerLibrary* mix_ = nullptr;
    bool open_ = false;
    std::map<std::uint64_t, Playing> playing_;  // by playId
    std::vector<bool> owned_;                   // by channel
    std::map<std::string, ChunkPtr> chunks_;    // by path
    std::set<std::string> failed_;
    std::vector<std::uint64_t> seen_;           // reused each frame
};

}  // namespace engine
