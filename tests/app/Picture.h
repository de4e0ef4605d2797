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

// How far a picture is from a reference of the same size, as the
// reference-picture tests judge it: a pixel differs only when nothing
// within one pixel of it in the reference has its colour within kClearly
// (rasterisers round, pictures land a fraction of a pixel away, OpenGL
// filters edges the software renderer does not); the outermost EDGE
// pixels are left out.
struct PictureDifference {
    static constexpr int kClearly = 64;
    long differing = 0;      // pixels that differ clearly
    double share = 0.0;      // of the pixels compared
    double mean = 0.0;       // mean difference a pixel, 0..255
    // The same picture: under 0.1 % of the pixels clearly different, a mean under 1.
    bool same() const { return share < 0.001 && mean < 1.0; }
};
PictureDifference Compare(const Picture& now, const Picture& reference, int edge = 4);

}  // namespace test
