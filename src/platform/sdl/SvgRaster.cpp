#include "platform/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Where an attribute of the tag starts (at the space before its name) and
// ends (after its closing quote); npos when the tag has none.
std::pair<std::size_t, std::size_t> FindAttribute(const std::string& tag, const std::string& name) {
    for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string::npos) return {std::string::npos, std::string::npos};
        return {at - 1, close + 1};
    }
    return {std::string::npos, std::string::npos};
}

// The attribute's value, and the tag without it.
std::string TakeAttribute(std::string& tag, const std::string& name) {
    const auto [start, end] = FindAttribute(tag, name);
    if (start == std::string::npos) return {};
    const std::size_t open = tag.find_first_of("\"'", start);
    std::string value = tag.substr(open + 1, end - open - 2);
    tag.erase(start, end - start);
    return value;
}

}  // namespace

bool SvgRaster::Open(std::string text, int width, int height) {
    const std::size_t start = text.find("<svg");
    if (start == std::string::npos || width <= 0 || height <= 0) return false;
    const std::size_t end = text.find('>', start);
    if (end == std::string::npos) return false;
    std::string tag = text.substr(start, end - start);
    std::string box = TakeAttribute(tag, "viewBox");
    std::replace(box.begin(), box.end(), ',', ' ');
    float v[4] = {};
    const char* at = box.c_str();
    for (float& value : v) {
        char* next = nullptr;
        value = std::strtof(at, &next);
        if (next == at) return false;  // fewer than four numbers
        at = next;
    }
    viewX_ = v[0];
    viewY_ = v[1];
    viewW_ = v[2];
    viewH_ = v[3];
    if (!(viewW_ > 0.0f) || !(viewH_ > 0.0f)) return false;
    // SDL_image: the larger scale that fits, the size rounded up.
    scale_ = std::min(static_cast<float>(width) / viewW_, static_cast<float>(height) / viewH_);
    width_ = static_cast<int>(std::ceil(viewW_ * scale_));
    height_ = static_cast<int>(std::ceil(viewH_ * scale_));
    TakeAttribute(tag, "width");
    TakeAttribute(tag, "height");
    head_ = text.substr(0, start) + tag;
    rest_ = text.substr(end);
    return true;
}

SurfacePtr SvgRaster::MakeTarget() const {
    // Not cleared first (SDL would, on this thread): every band writes all
    // of its rows, so the pages are first touched by the bands' threads.
    const int pitch = width_ * 4;
    void* pixels = SDL_SIMDAlloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height_));
    if (pixels == nullptr) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        SDL_SIMDFree(pixels);
        return nullptr;
    }
    // The surface owns its pixels, as one SDL allocated itself.
    surface->flags = (surface->flags & ~static_cast<Uint32>(SDL_PREALLOC)) | SDL_SIMD_ALIGNED;
    return surface;
}

bool SvgRaster::DrawRows(int row0, int row1, SDL_Surface* target, std::string& error) const {
    row0 = std::clamp(row0, 0, height_);
    row1 = std::clamp(row1, row0, height_);
    if (row0 == row1) return true;
    const int rows = row1 - row0;
    // The band's view box: the same units per pixel, shifted down to row0.
    const float bandY = viewY_ + static_cast<float>(row0) / scale_;
    const float bandH = static_cast<float>(rows) / scale_;
    char attributes[192];
    std::snprintf(attributes, sizeof attributes, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"",
                  static_cast<double>(viewW_), static_cast<double>(bandH), static_cast<double>(viewX_),
                  static_cast<double>(bandY), static_cast<double>(viewW_), static_cast<double>(bandH));
    const std::string band = head_ + attributes + rest_;
    SDL_RWops* in = SDL_RWFromConstMem(band.data(), static_cast<int>(band.size()));
    if (in == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SurfacePtr drawn(IMG_LoadSizedSVG_RW(in, width_, rows));
    SDL_RWclose(in);
    if (!drawn) {
        error = std::string("it could not be loaded (") + SDL_GetError() + ")";
        return false;
    }
    // Into the target's own pixel format, on this band's thread.
    const int copyRows = std::min(rows, drawn->h);
    const int copyWidth = std::min(width_, drawn->w);
    Uint8* into = static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(row0) * target->pitch;
    if (SDL_ConvertPixels(copyWidth, copyRows, drawn->format->format, drawn->pixels, drawn->pitch, target->format->format,
                          into, target->pitch) != 0) {
        error = SDL_GetError();
        return false;
    }
    // What the band's raster lacks of its rows (a rounding short) stays clear.
    if (copyWidth < width_) {
        const std::size_t used = static_cast<std::size_t>(copyWidth) * 4;
        for (int y = 0; y < copyRows; ++y) {
            std::memset(into + static_cast<std::ptrdiff_t>(y) * target->pitch + used, 0,
                        static_cast<std::size_t>(width_) * 4 - used);
        }
    }
    for (int y = copyRows; y < rows; ++y) {
        std::memset(into + static_cast<std::ptrdiff_t>(y) * target->pitch, 0, static_cast<std::size_t>(width_) * 4);
    }
    return true;
}

}  // namespace engine
