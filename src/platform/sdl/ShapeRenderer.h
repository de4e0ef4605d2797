// ShapeRenderer: draws the filled rectangles and the thick strips (hoses,
// trails, lines) of the draw list, blended by their colours' alpha.
// A strip is one band of triangles through its points, each point with its
// own width and colour; corners are mitred by the averaged direction.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <vector>

namespace engine {

class ShapeRenderer {
public:
    explicit ShapeRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // An opaque rectangle (full alpha) may be written without blending.
    void Draw(const DrawRect& rect, bool opaque = false);
    void Draw(const DrawStrip& strip);

private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;  // reused from strip to strip
    std::vector<int> indices_;
};

}  // namespace engine
