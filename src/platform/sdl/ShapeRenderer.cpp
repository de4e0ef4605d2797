/*
 * Turns rectangles and strips into SDL calls on a renderer it only borrows. Both kinds of draw set
 * the blend mode themselves, so they can follow each other in any order. A strip becomes two
 * vertices per point and two triangles per segment, built in the reused buffers and sent as one
 * geometry call.
 */
#include "platform/sdl/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_Color ToSdl(const Color& c) {
    // Clamped first, as a value outside 0..1 would wrap in a Uint8; 0.5 becomes 127.5 and rounds
    // to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The unit normal (left of the direction of travel) of a segment, or none.
bool Normal(Vec2 from, Vec2 to, Vec2& normal) {
    const Vec2 d = to - from;
    const float len = Length(d);
    // Points this close give no usable direction, and equal ones would divide by zero; `normal` is
    // left untouched.
    if (len < 1e-4f) return false;
    normal = {-d.y / len, d.x / len};
    return true;
}

}  // namespace

void ShapeRenderer::Draw(const DrawRect& rect, bool opaque) {
    const SDL_Color c = ToSdl(rect.color);
    if (c.a == 0) return;
    // An opaque rectangle needs no blending: the same pixels, less work.
    SDL_SetRenderDrawBlendMode(renderer_, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.center.x - rect.size.x * 0.5f, rect.center.y - rect.size.y * 0.5f, rect.size.x, rect.size.y};
    SDL_RenderFillRectF(renderer_, &r);
}

void ShapeRenderer::Draw(const DrawStrip& strip) {
    const std::size_t n = strip.points.size();
    if (n < 2) return;
    vertices_.clear();
    indices_.clear();
    // Stands in until a segment has a direction, so a strip whose points all coincide still gets
    // an offset.
    Vec2 lastNormal{0.0f, 1.0f};
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = strip.points[i];
        // Average the normals of the segments before and after this point.
        Vec2 before{};
        Vec2 after{};
        const bool hasBefore = i > 0 && Normal(strip.points[i - 1], p, before);
        const bool hasAfter = i + 1 < n && Normal(p, strip.points[i + 1], after);
        Vec2 normal = lastNormal;
        if (hasBefore && hasAfter) {
            const Vec2 sum = before + after;
            const float len = Length(sum);
            // Back at unit length, the sum keeps the two edge points exactly one width apart.
            // Where the strip doubles back the normals cancel out, so the next segment's is taken.
            normal = len > 1e-3f ? sum * (1.0f / len) : after;
        } else if (hasBefore) {
            normal = before;
        } else if (hasAfter) {
            normal = after;
        }
        lastNormal = normal;

        // A short list repeats its last entry: widths {4, 2} over four points give 4, 2, 2, 2.
        const float width = i < strip.widths.size() ? strip.widths[i] : (strip.widths.empty() ? 1.0f : strip.widths.back());
        const Color color = i < strip.colors.size() ? strip.colors[i] : (strip.colors.empty() ? Color{} : strip.colors.back());
        const SDL_Color c = ToSdl(color);
        const Vec2 offset = normal * (width * 0.5f);
        const Vec2 left = p + offset;
        const Vec2 right = p - offset;
        vertices_.push_back(SDL_Vertex{{left.x, left.y}, c, {0.0f, 0.0f}});
        vertices_.push_back(SDL_Vertex{{right.x, right.y}, c, {0.0f, 0.0f}});
        if (i > 0) {
            const int a = static_cast<int>(2 * (i - 1));
            // Point i owns vertices 2i and 2i+1. For i = 2, a is 2 and the triangles are 2,3,4 and
            // 3,5,4, which share the edge 3-4.
            indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace engine
