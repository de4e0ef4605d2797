#include "platform/sdl/PictureCache.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

bool EndsWith(const std::string& s, const char* tail) {
    const std::string t(tail);
    return s.size() >= t.size() && std::equal(t.rbegin(), t.rend(), s.rbegin(),
                                              [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Raster sizes go up in steps of 8 pixels, so a picture whose size is being
// animated is not rasterised again on every frame.
int RasterSide(float pixels) {
    // Clamped while still a float: a picture scaled by 1e39 (or NaN) must not
    // reach the conversion to int.
    const float bounded = std::clamp(std::isnan(pixels) ? 1.0f : pixels, 1.0f, static_cast<float>(PictureCache::kMaxSide));
    const int side = static_cast<int>(std::ceil(bounded - 1e-3f));
    return std::clamp((side + 7) / 8 * 8, 8, PictureCache::kMaxSide);
}

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode scale) {
    // The software renderer's fast blending paths are for ARGB8888 pixels.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, argb ? argb.get() : surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), scale);
    }
    return texture;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(kMaxTextures, kMaxPixels) {
    // 8 x 8 cells, drawn with nearest scaling so the cells stay crisp.
    SurfacePtr checker(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    if (checker) {
        const Uint32 magenta = SDL_MapRGBA(checker->format, 255, 0, 255, 255);
        const Uint32 white = SDL_MapRGBA(checker->format, 255, 255, 255, 255);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(checker->pixels) + y * checker->pitch);
            for (int x = 0; x < 8; ++x) row[x] = ((x + y) % 2 == 0) ? magenta : white;
        }
        placeholder_ = MakeTexture(renderer_, checker.get(), SDL_ScaleModeNearest);
    }
}

SDL_Texture* PictureCache::Get(const PictureInfo& picture, float drawWidth, float drawHeight) {
    if (picture.missing || picture.path.empty()) {
        ReportOnce(picture, "it was not found");
        return nullptr;
    }
    if (failed_.count(picture.path) != 0) return nullptr;

    int width = 0;
    int height = 0;
    if (!EndsWith(picture.path, ".png")) {
        // Scale the native size uniformly until it covers the drawn size on both axes.
        const float nx = std::max(picture.nativeSize.x, 1.0f);
        const float ny = std::max(picture.nativeSize.y, 1.0f);
        const float scale = std::max(std::abs(drawWidth) / nx, std::abs(drawHeight) / ny);
        width = RasterSide(nx * scale);
        height = RasterSide(ny * scale);
    }
    Key key{picture.path, width, height};
    if (TexturePtr* found = textures_.Find(key)) return found->get();

    std::string error;
    TexturePtr texture = Load(picture, width, height, error);
    if (!texture) {
        ReportOnce(picture, error);
        return nullptr;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &tw, &th);
    return textures_.Put(std::move(key), std::move(texture), static_cast<std::size_t>(tw) * static_cast<std::size_t>(th))
        .get();
}

TexturePtr PictureCache::Load(const PictureInfo& picture, int width, int height, std::string& error) const {
    SurfacePtr surface;
    if (width == 0) {
        surface.reset(IMG_Load(picture.path.c_str()));
    } else if (SDL_RWops* file = SDL_RWFromFile(picture.path.c_str(), "rb")) {
        surface.reset(IMG_LoadSizedSVG_RW(file, width, height));
        SDL_RWclose(file);
    }
    if (!surface) {
        error = std::string("it could not be loaded (") + SDL_GetError() + ")";
        return nullptr;
    }
    TexturePtr texture = MakeTexture(renderer_, surface.get(), SDL_ScaleModeLinear);
    if (!texture) error = std::string("no texture could be made (") + SDL_GetError() + ")";
    return texture;
}

void PictureCache::ReportOnce(const PictureInfo& picture, const std::string& why) {
    const std::string& id = picture.path.empty() ? picture.name : picture.path;
    if (!failed_.insert(id).second) return;
    const std::string& shown = picture.name.empty() ? picture.path : picture.name;
    Log::Error("picture \"" + shown + "\" cannot be drawn: " + why + "; showing a placeholder");
}

}  // namespace engine
