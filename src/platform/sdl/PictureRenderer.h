// PictureRenderer: draws one picture command of the draw list: tint and
// alpha, flips, rotation (counter-clockwise on screen), and the
// Horizontal, Vertical and Radial360 fills. Pictures that cannot be
// loaded are drawn as the placeholder checker at the same place and size.
#pragma once

#include "platform/core/DrawList.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <vector>

namespace engine {

class PictureRenderer {
public:
    explicit PictureRenderer(SDL_Renderer* renderer);

    void Draw(const DrawPicture& picture);

    const PictureCache& cache() const { return cache_; }

private:
    void DrawRegion(const DrawPicture& picture, SDL_Texture* texture);
    void DrawRadial(const DrawPicture& picture, SDL_Texture* texture, SDL_Color color);

    SDL_Renderer* renderer_;
    PictureCache cache_;
    std::vector<SDL_Vertex> vertices_;  // reused for radial fills
    std::vector<int> indices_;
};

}  // namespace engine
