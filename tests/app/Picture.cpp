/*
 * Loads pictures with SDL_image and converts them to RGBA32, whose byte order At() reads directly;
 * a failed load leaves the surface null, so ok() is false.
 */
#include "Picture.h"

#include <SDL_image.h>

namespace test {

Picture::Picture(const std::string& file) { Take(IMG_Load(file.c_str())); }

Picture::Picture(const std::string& svgFile, int width, int height) {
    SDL_RWops* in = SDL_RWFromFile(svgFile.c_str(), "rb");
    if (in == nullptr) return;
    Take(IMG_LoadSizedSVG_RW(in, width, height));
    SDL_RWclose(in);
}

void Picture::Take(SDL_Surface* loaded) {
    if (loaded == nullptr) return;
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
}

}  // namespace test
