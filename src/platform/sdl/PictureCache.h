// PictureCache: textures of the game's pictures. An SVG is rasterised at
// (about) the pixel size it is drawn, so it stays sharp at every screen
// size; a PNG is loaded once. The least recently used textures are dropped
// when there are too many. A picture that cannot be loaded is reported
// once and drawn as a magenta and white checker instead.
#pragma once

#include "platform/core/Picture.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

#include <set>
#include <string>
#include <tuple>

namespace engine {

class PictureCache {
public:
    static constexpr std::size_t kMaxTextures = 256;
    static constexpr std::size_t kMaxPixels = 64u * 1024u * 1024u;  // 256 MiB of RGBA
    static constexpr int kMaxSide = 4096;

    explicit PictureCache(SDL_Renderer* renderer);

    // The texture for drawing the picture at this many pixels; null when it
    // cannot be loaded (one error line per picture, the first time).
    SDL_Texture* Get(const PictureInfo& picture, float drawWidth, float drawHeight);
    // The checker drawn in place of a picture that cannot be loaded.
    SDL_Texture* Placeholder() const { return placeholder_.get(); }

    std::size_t size() const { return textures_.size(); }

private:
    using Key = std::tuple<std::string, int, int>;  // path, raster width, raster height (0 for PNG)

    TexturePtr Load(const PictureInfo& picture, int width, int height, std::string& error) const;
    void ReportOnce(const PictureInfo& picture, const std::string& why);

    SDL_Renderer* renderer_;
    LruCache<Key, TexturePtr> textures_;
    std::set<std::string> failed_;  // pictures already reported (and not retried)
    TexturePtr placeholder_;
};

}  // namespace engine
