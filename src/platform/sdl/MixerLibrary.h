// MixerLibrary: the SDL2_mixer functions the sound mixer calls. On the
// desktop SDL2_mixer (and the dozen libraries it brings: MIDI, trackers,
// JACK, ...) is loaded the first time sound is turned on, so a run
// without sound (offscreen, a test) never loads it; the browser build
// links it in.
//   const MixerLibrary* mix = MixerLibrary::Load(why);
//   if (mix) mix->Volume(channel, 64);
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    // The library's functions, or null with why it cannot be loaded (the
    // same answer every time).
    static const MixerLibrary* Load(std::string& why);

    int (*Init)(int flags) = nullptr;
    void (*Quit)() = nullptr;
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int count) = nullptr;
    Mix_Chunk* (*LoadWavRw)(SDL_RWops* source, int freeSource) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
};

}  // namespace engine
