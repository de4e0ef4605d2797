// first_frame_floor: the least an SDL program does to show a first frame
// offscreen, as the game does: SDL's offscreen video driver, a hidden
// window of the size asked, the renderer asked for made on it, one frame
// cleared with a rectangle drawn, its pixels read back, and exit. Linked
// against SDL alone. BM_FirstFrameFloor times it as a new process, the
// floor that the game's own first frame (BM_StartToFirstFrame) is set
// against.
//   first_frame_floor WIDTH HEIGHT opengl|software
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr && std::strcmp(name, info.name) == 0) return i;
    }
    return -1;
}

int Fail(const char* what) {
    std::fprintf(stderr, "first_frame_floor: %s: %s\n", what, SDL_GetError());
    SDL_Quit();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc == 4 ? std::atoi(argv[1]) : 0;
    const int height = argc == 4 ? std::atoi(argv[2]) : 0;
    const bool software = argc == 4 && std::strcmp(argv[3], "software") == 0;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || (!software && std::strcmp(argv[3], "opengl") != 0)) {
        std::fprintf(stderr, "usage: first_frame_floor WIDTH HEIGHT opengl|software\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The software renderer draws into the window's own pixels, as in the game.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL cannot start");
    SDL_Window* window = SDL_CreateWindow("first frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_HIDDEN);
    if (window == nullptr) return Fail("no window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, DriverIndex(software ? "software" : "opengl"), 0);
    if (renderer == nullptr) return Fail("no renderer");
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect middle{width / 4, height / 4, width / 2, height / 2};
    SDL_SetRenderDrawColor(renderer, 250, 200, 40, 255);
    SDL_RenderFillRect(renderer, &middle);
    // Reading the pixels back waits for the frame to be drawn.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        return Fail("the frame cannot be read back");
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
