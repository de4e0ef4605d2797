/*
 * Turns one picture command into SDL calls. Draw gets the sprite's texture from the cache, or the
 * placeholder, sets its blend mode and picks a path: radial fills and, on the software renderer,
 * tilted pictures go to DrawFan as triangles, the rest to DrawRegion as a rectangle copy. Both
 * work from outlines that PictureShape gives. The tint reaches DrawRegion through the texture's
 * modulation, which Draw sets just before, but reaches DrawFan as vertex colours. Attach must have
 * given a renderer before anything is drawn.
 */
#include "platform/sdl/PictureRenderer.h"

#include "platform/sdl/FramePlan.h"
#include "platform/sdl/PictureShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far inside its texture's edges a triangle's texture coordinates stay.
constexpr float kEdgeTexels = 1.0f;

// Clamped before the cast, so a value outside 0..1 cannot wrap round; 0.5 becomes 127.5 and rounds
// to 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

PictureRenderer::PictureRenderer(SDL_Renderer* renderer) : renderer_(nullptr), cache_(nullptr) { Attach(renderer); }

void PictureRenderer::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    cache_.Attach(renderer);
    SDL_RendererInfo info{};
    // Worked out once per renderer, since Draw reads it for each picture; with no renderer it is
    // false.
    software_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool PictureRenderer::PaintsOpaquely(const DrawPicture& picture) {
    return picture.sprite && FramePlan::UprightAndWhole(picture) && cache_.Opaque(picture.sprite);
}

void PictureRenderer::Draw(const DrawPicture& picture, bool opaque) {
    // Only a size of exactly zero is skipped: a negative one is a mirror and is still drawn.
    if (!picture.sprite || picture.color.a <= 0.0f || picture.size.x == 0.0f || picture.size.y == 0.0f) return;
    SDL_Texture* texture = cache_.Get(picture.sprite, picture.size.x, picture.size.y);
    SDL_Color color{ToByte(picture.color.r), ToByte(picture.color.g), ToByte(picture.color.b), ToByte(picture.color.a)};
    if (!texture) {
        // The placeholder keeps the picture's place, size and fade, not its tint.
        texture = cache_.Placeholder();
        if (!texture) return;
        color.r = color.g = color.b = 255;
        // The caller's flag was about the sprite, not about the placeholder that now stands in for
        // it.
        opaque = false;
    }
    // The blend mode stays with the texture between draws, so it is set each time, not only when
    // it is opaque.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (picture.fill == FillMethod::Radial360) {
        DrawFan(picture, texture, color, PictureShape::RadialFan(picture.fillAmount, picture.fillOrigin, picture.fillClockwise));
        return;
    }
    // fmod gives zero at 0, 90, -90 or 450 degrees, which go on to DrawRegion; 30 degrees becomes
    // a quad.
    if (software_ && std::fmod(picture.rotation, 90.0f) != 0.0f) {
        const PictureRegion r = PictureShape::VisibleRegion(picture.fill, picture.fillAmount, picture.fillOrigin);
        if (r.empty()) return;
        // Fractions 0..1 become picture space -0.5..0.5, counter-clockwise from the bottom left.
        // Flips are left out here because ToScreen applies them.
        fan_ = {{r.left - 0.5f, r.bottom - 0.5f}, {r.right - 0.5f, r.bottom - 0.5f}, {r.right - 0.5f, r.top - 0.5f},
                {r.left - 0.5f, r.top - 0.5f}};
        DrawFan(picture, texture, color, fan_);
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    DrawRegion(picture, texture);
}

void PictureRenderer::DrawRegion(const DrawPicture& p, SDL_Texture* texture) {
    const PictureRegion region = PictureShape::VisibleRegion(p.fill, p.fillAmount, p.fillOrigin);
    if (region.empty()) return;
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);

    // A negative size is a mirror on that axis.
    const float w = std::abs(p.size.x);
    const float h = std::abs(p.size.y);
    // A flip and a negative size cancel out, as they do in ToScreen, so both paths mirror alike.
    const bool flipX = p.flipX != (p.size.x < 0.0f);
    const bool flipY = p.flipY != (p.size.y < 0.0f);

    // Texture rows run downwards, hence 1 - top: a quarter Vertical fill from the bottom of a
    // 64-texel-high texture reads 16 rows from row 48. A thin sliver still reads at least one
    // texel.
    const SDL_Rect src{static_cast<int>(std::lround(region.left * tw)), static_cast<int>(std::lround((1.0f - region.top) * th)),
                       std::max(1, static_cast<int>(std::lround((region.right - region.left) * tw))),
                       std::max(1, static_cast<int>(std::lround((region.top - region.bottom) * th)))};

    // The shown part in picture space (-0.5..0.5, y up), mirrored by the flips.
    float x0 = region.left - 0.5f;
    float x1 = region.right - 0.5f;
    float y0 = region.bottom - 0.5f;
    float y1 = region.top - 0.5f;
    if (flipX) {
        // Mirroring swaps and negates the edges: -0.5..-0.25 becomes 0.25..0.5. The source
        // rectangle stays as it is; SDL's flip mirrors its pixels.
        const float left = -x1;
        x1 = -x0;
        x0 = left;
    }
    if (flipY) {
        const float bottom = -y1;
        y1 = -y0;
        y0 = bottom;
    }
    const SDL_FRect dst{p.center.x + x0 * w, p.center.y - y1 * h, (x1 - x0) * w, (y1 - y0) * h};
    // Rotate about the whole picture's centre, not the shown part's.
    const SDL_FPoint pivot{p.center.x - dst.x, p.center.y - dst.y};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive angles, the picture counter-clockwise, hence the minus.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -static_cast<double>(p.rotation), &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void PictureRenderer::DrawFan(const DrawPicture& p, SDL_Texture* texture, SDL_Color color, const std::vector<Vec2>& fan) {
    if (fan.size() < 3) return;
    vertices_.clear();
    indices_.clear();
    // Texture coordinates stay a texel inside the edges: SDL's software
    // triangles (SDL 2.26), mirrored ones above all, can round an edge's
    // coordinate to a texel outside the texture and read before or after
    // its pixels.
    int tw = 1;
    int th = 1;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // A 64-texel width gives 1/64. The cap of 0.5 keeps clamp's lower bound from passing its upper
    // one on a one-texel texture, which is then sampled at its middle.
    const float insetU = std::min(0.5f, kEdgeTexels / static_cast<float>(std::max(tw, 1)));
    const float insetV = std::min(0.5f, kEdgeTexels / static_cast<float>(std::max(th, 1)));
    for (const Vec2 local : fan) {
        const Vec2 screen = PictureShape::ToScreen(p, local);
        const Vec2 uv = PictureShape::ToTexture(local);
        vertices_.push_back(SDL_Vertex{{screen.x, screen.y},
                                       color,
                                       {std::clamp(uv.x, insetU, 1.0f - insetU), std::clamp(uv.y, insetV, 1.0f - insetV)}});
    }
    // Four points give the triangles 0 1 2 and 0 2 3.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    // The tint is already in the vertices, so the modulation a DrawRegion draw may have left on
    // this texture is set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace engine
