// PictureRenderer: draws one picture command of the draw list: tint and
// alpha, flips, rotation (counter-clockwise on screen), and the
// Horizontal, Vertical and Radial360 fills; opaque ones without blending. Pictures that cannot be
// loaded are drawn as the placeholder checker at the same place and size.
//
// On the software renderer (offscreen) a rotated picture is drawn as a
// textured quad: SDL's software rotation makes a rotated copy of the
// texture on every draw, which measured more than twice as slow. Not at
// quarter turns: SDL's software renderer copies two triangles that form an
// upright rectangle as a plain (possibly flipped) copy and loses the turn.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <vector>

namespace engine {

class PictureRenderer {
public:
    // A null renderer: none yet (pictures can be rasterised, not drawn)
    // until Attach gives one.
    explicit PictureRenderer(SDL_Renderer* renderer);
    void Attach(SDL_Renderer* renderer);

    // Rasterises what the frame's pictures need, before they are drawn.
    void Prepare(const DrawList& frame) { cache_.Prepare(frame); }
    // Puts a scene's pictures aside and rasterises them a share at a time.
    void Defer(const DrawList& pictures) { cache_.Defer(pictures); }
    void PrepareDeferred(long long pixels) { cache_.PrepareDeferred(pixels); }
    // Whether the picture, drawn as it is, paints its whole rectangle with
    // opaque pixels: an opaque texture, upright, unfilled, at full alpha.
    bool PaintsOpaquely(const DrawPicture& picture);
    // An opaque picture is drawn without blending (the same pixels, less work).
    void Draw(const DrawPicture& picture, bool opaque = false);

    const PictureCache& cache() const { return cache_; }
    PictureCache& cache() { return cache_; }

private:
    void DrawRegion(const DrawPicture& picture, SDL_Texture* texture);
    // A convex polygon of the picture (picture space), fanned from its first point.
    void DrawFan(const DrawPicture& picture, SDL_Texture* texture, SDL_Color color, const std::vector<Vec2>& fan);

    SDL_Renderer* renderer_;
    PictureCache cache_;
    bool software_ = false;
    std::vector<Vec2> fan_;  // reused polygon of the shown part
    std::vector<SDL_Vertex> vertices_;  // reused for radial fills
    std::vector<int> indices_;
};

}  // namespace engine
