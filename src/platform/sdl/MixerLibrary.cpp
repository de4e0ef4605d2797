/*
 * Fills one table of pointers to SDL2_mixer's functions and hands it out for the whole process. In
 * the browser build the pointers are the linked functions; elsewhere they are looked up by name in
 * the shared library on the first call of Load. A caller gets the table, or null and a reason.
 */
#include "platform/sdl/MixerLibrary.h"

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
MixerLibrary Linked() {
    MixerLibrary mix;
    mix.Init = Mix_Init;
    mix.Quit = Mix_Quit;
    mix.OpenAudio = Mix_OpenAudio;
    mix.CloseAudio = Mix_CloseAudio;
    mix.AllocateChannels = Mix_AllocateChannels;
    mix.LoadWavRw = Mix_LoadWAV_RW;
    mix.FreeChunk = Mix_FreeChunk;
    mix.PlayChannelTimed = Mix_PlayChannelTimed;
    mix.HaltChannel = Mix_HaltChannel;
    mix.Volume = Mix_Volume;
    return mix;
}
#else
template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& missing) {
    // The type comes from the member passed in, so the signature declared there must match the
    // library's.
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    // Keeps the first name not found; later failures leave it as it is.
    if (function == nullptr && missing.empty()) missing = name;
    return function != nullptr;
}

// Loaded once and kept for the life of the process (its chunks and the
// audio thread may outlive any one mixer).
struct Loaded {
    MixerLibrary mix;
    std::string why;
    bool ok = false;

    Loaded() {
        void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (library == nullptr) {
            why = std::string("SDL2_mixer cannot be loaded: ") + SDL_GetError();
            return;
        }
        std::string missing;
        Find(library, "Mix_Init", mix.Init, missing);
        Find(library, "Mix_Quit", mix.Quit, missing);
        Find(library, "Mix_OpenAudio", mix.OpenAudio, missing);
        Find(library, "Mix_CloseAudio", mix.CloseAudio, missing);
        Find(library, "Mix_AllocateChannels", mix.AllocateChannels, missing);
        Find(library, "Mix_LoadWAV_RW", mix.LoadWavRw, missing);
        Find(library, "Mix_FreeChunk", mix.FreeChunk, missing);
        Find(library, "Mix_PlayChannelTimed", mix.PlayChannelTimed, missing);
        Find(library, "Mix_HaltChannel", mix.HaltChannel, missing);
        Find(library, "Mix_Volume", mix.Volume, missing);
        // One absent function rejects the whole table, so callers need not test each pointer.
        ok = missing.empty();
        if (!ok) why = "SDL2_mixer has no " + missing;
    }
};
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& why) {
#if defined(__EMSCRIPTEN__)
    static const MixerLibrary linked = Linked();
    why.clear();
    return &linked;
#else
    // Built on the first call, by one thread if several arrive together; a failure is kept too and
    // not retried.
    static const Loaded loaded;
    // Empty after a successful load, which clears the caller's old text.
    why = loaded.why;
    return loaded.ok ? &loaded.mix : nullptr;
#endif
}

}  // namespace engine
