// Picture: the pixels of a PNG the game wrote (a screenshot) or of one of
// its SVG pictures rasterised at a given size, read with SDL_image, for the
// tests that look at what a child sees.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace test {

struct Rgba {
    int r, g, b, a;
    // Brightness as the eye weighs the channels, 0..255.
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

class Picture {
public:
    // A PNG file.
    explicit Picture(const std::string& file);
    // An SVG file rasterised at width x height.
    Picture(const std::string& svgFile, int width, int height);

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgba At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    void Take(SDL_Surface* loaded);
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace test
