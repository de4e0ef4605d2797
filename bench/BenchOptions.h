// What the drawing benchmarks share: an offscreen, silent SDL backend at
// 1920 x 1080 on the game's own content.
#pragma once

#include "platform/sdl/SdlBackend.h"

#include <cstdlib>

namespace bench {

inline engine::SdlOptions FullHdOffscreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::SdlOptions options;
    options.offscreen = true;
    options.width = 1920;
    options.height = 1080;
    options.contentDir = GAME_CONTENT_DIR;
    options.audio = false;
    return options;
}

}  // namespace bench
