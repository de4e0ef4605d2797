/*
 * In Emscripten builds, turns one call from the page into two queued SDL events, so the game's
 * event loop sees a complete key stroke.
 */
#include "platform/sdl/WebBackButton.h"

#if defined(__EMSCRIPTEN__)
#include <SDL.h>
#include <emscripten.h>

#include <initializer_list>

extern "C" EMSCRIPTEN_KEEPALIVE void carmakeover_press_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
}
#endif
