/*
 * Holds one borrowed mixer pointer, which the page's exported call opens.
 */
#include "platform/sdl/WebSoundStart.h"

#include "platform/sdl/SoundMixer.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace engine {
namespace {
SoundMixer* g_waiting = nullptr;
}  // namespace

// Replaces any earlier mixer; pass null before the mixer is destroyed.
void OpenSoundOnTouch(SoundMixer* mixer) { g_waiting = mixer; }

}  // namespace engine

#if defined(__EMSCRIPTEN__)
extern "C" EMSCRIPTEN_KEEPALIVE void carmakeover_open_sound() {
    if (engine::g_waiting != nullptr) engine::g_waiting->Open();
}
#endif
