/*
 * Loads pictures into one RGBA byte layout and measures how far two of them lie apart. Both
 * constructors hand their decoded surface to Take, which converts it so that At can read four
 * bytes a pixel whatever the file held. A failed load leaves the surface null, so ok() has to be
 * asked before sizes or pixels.
 */
#include "Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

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

PictureDifference Compare(const Picture& now, const Picture& reference, int edge) {
    auto distance = [](Rgba a, Rgba b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); };
    PictureDifference d;
    double total = 0;
    // The search below reads the reference one pixel beyond the compared one, unchecked: edge must
    // be at least 1 and the reference no smaller than now.
    for (int y = edge; y < now.height() - edge; ++y) {
        for (int x = edge; x < now.width() - edge; ++x) {
            const Rgba a = now.At(x, y);
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) nearest = std::min(nearest, distance(a, reference.At(x + dx, y + dy)));
            }
            total += nearest;
            d.differing += nearest > PictureDifference::kClearly;
        }
    }
    const double pixels = static_cast<double>(now.width() - 2 * edge) * (now.height() - 2 * edge);
    d.share = pixels > 0 ? static_cast<double>(d.differing) / pixels : 0.0;
    d.mean = pixels > 0 ? total / pixels : 0.0;
    return d;
}

}  // namespace test
