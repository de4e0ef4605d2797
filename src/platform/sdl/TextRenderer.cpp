/*
 * Turns texts into textures and copies them to the renderer. A text passes through TextureFor,
 * which drops those that show nothing and fixes whole-pixel sizes, then Texture, which opens a
 * font and renders only when the cache has no match. Textures hold white glyphs, so texts that
 * differ only in colour share one, and Draw sets the colour and opacity anew before it copies.
 */
#include "platform/sdl/TextRenderer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamps before scaling, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to
// 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int WrapAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)), texts_(kMaxTexts, kMaxPixels) {}

// Fonts are kept per file and size, but a failure is remembered per file: after one, no further
// size of that file is tried.
TTF_Font* TextRenderer::Font(const std::string& file, int pixelSize) {
    const auto key = std::make_pair(file, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (failedFonts_.count(file) != 0) return nullptr;

    const std::string path = contentDir_ + "/fonts/" + file;
    FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        failedFonts_.insert(file);
        Log::Error("font \"" + file + "\" cannot be opened (" + TTF_GetError() + "); its texts are not shown");
        return nullptr;
    }
    // The point size sets the em; scale it so one line is the asked height.
    const int lineHeight = TTF_FontHeight(font.get());
    if (lineHeight > 0 && lineHeight != pixelSize) {
        // Asked for 40 pixels, a font whose line is 50 high at 40 points is set to 40 * 40 / 50 =
        // 32 points.
        const int points = std::max(1, static_cast<int>(std::lround(pixelSize * static_cast<float>(pixelSize) / lineHeight)));
        TTF_SetFontSize(font.get(), points);
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

SDL_Texture* TextRenderer::Texture(const DrawText& text, int pixelSize, int wrapWidth) {
    // Looked up through a view: a text drawn every frame copies no strings.
    const TextKeyView view{text.font, pixelSize, text.text, wrapWidth, static_cast<int>(text.align)};
    if (TexturePtr* found = texts_.Find(view)) return found->get();
    const TextKey key{text.font, pixelSize, text.text, wrapWidth, static_cast<int>(text.align)};

    TTF_Font* font = Font(text.font, pixelSize);
    if (!font) return nullptr;
    // The font is shared by texts of different alignment, so this is set before each rendering.
    TTF_SetFontWrappedAlign(font, WrapAlign(text.align));
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(wrapWidth)));
    // A failed rendering is not kept, so the next draw tries again.
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const std::size_t cost = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
    return texts_.Put(std::move(key), std::move(texture), cost).get();
}

SDL_Texture* TextRenderer::TextureFor(const DrawText& text) {
    if (text.text.empty() || text.color.a <= 0.0f || text.pixelSize < 1.0f) return nullptr;
    const int pixelSize = static_cast<int>(std::lround(text.pixelSize));
    // Rounded down so lines never exceed the box: 200.7 wraps at 200. At 0 SDL_ttf breaks only at
    // newlines.
    const int wrapWidth = std::max(0, static_cast<int>(std::floor(text.boxSize.x)));
    return Texture(text, pixelSize, wrapWidth);
}

float TextRenderer::Draw(const DrawText& text) {
    SDL_Texture* texture = TextureFor(text);
    if (!texture) return 0.0f;

    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float boxLeft = text.center.x - text.boxSize.x * 0.5f;
    // With the centre at 100, a box 80 wide and a picture 50 wide, x is 75 centred, 60 at the left
    // and 90 at the right.
    float x = text.center.x - w * 0.5f;
    if (text.align == TextAlign::Left) x = boxLeft;
    if (text.align == TextAlign::Right) x = boxLeft + text.boxSize.x - w;
    const SDL_FRect dst{std::round(x), std::round(text.center.y - h * 0.5f), static_cast<float>(w), static_cast<float>(h)};

    SDL_SetTextureColorMod(texture, ToByte(text.color.r), ToByte(text.color.g), ToByte(text.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(text.color.a));
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return dst.w * dst.h;
}

}  // namespace engine
