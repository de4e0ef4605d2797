/*
 * Turns a text into a cached white texture and copies it, tinted, to the renderer. Draw and
 * Identify both go through TextureFor, which refuses texts that show nothing, and then Texture,
 * which calls Fit on a cache miss. Fit renders at falling sizes with fonts from Font until the
 * text fits its box. Measure runs the same Fit without the texture cache, so it reports the size
 * that drawing would pick.
 */
#include "platform/sdl/TextRenderer.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int WrapAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Rounded down so lines never exceed the box: 100.6 wraps at 100. Zero means no width limit, in
// Fit as well.
int WrapWidth(const DrawText& text) { return std::max(0, static_cast<int>(std::floor(text.boxSize.x))); }
// A pixel of slack: the box is in canvas units scaled to the screen.
int BoxHeight(const DrawText& text) { return std::max(0, static_cast<int>(std::ceil(text.boxSize.y))); }

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)), texts_(kMaxTexts, kMaxPixels) {}

// Fonts are kept under the asked pixel height, not the point size finally set. A file that failed
// once is not tried again at other sizes, while sizes already open are still served.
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
        // For example, asked for 20 with a line height of 25, it sets 20 * 20 / 25 = 16 points.
        const int points = std::max(1, static_cast<int>(std::lround(pixelSize * static_cast<float>(pixelSize) / lineHeight)));
        TTF_SetFontSize(font.get(), points);
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextRenderer::Fitted TextRenderer::Fit(const DrawText& text, int pixelSize, int wrapWidth, int boxHeight) {
    Fitted fitted;
    // From 20 the floor is 10, and the sizes tried are 20, 18, 16, 14, 12, 11 and 10.
    const int smallest = std::max(1, static_cast<int>(std::ceil(pixelSize * kSmallestScale)));
    for (int size = pixelSize;;) {
        TTF_Font* font = Font(text.font, size);
        if (!font) return {};
        // Set before every render, because texts of different alignment share one font object.
        TTF_SetFontWrappedAlign(font, WrapAlign(text.align));
        fitted.surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                            static_cast<Uint32>(wrapWidth)));
        if (!fitted.surface) return {};
        fitted.pixelSize = size;
        // SDL_ttf breaks a word longer than the line inside the word: that is a cut too.
        const bool wordsFit = wrapWidth <= 0 || LongestWord(font, text.text) <= wrapWidth;
        fitted.fits = wordsFit && (boxHeight <= 0 || fitted.surface->h <= boxHeight);
        const int smaller = static_cast<int>(std::floor(size * kShrinkStep));
        // At the smallest size the surface is returned even though it does not fit, with fits left
        // false; an empty surface means a font or rendering failure.
        if (fitted.fits || smaller < smallest || smaller >= size) return fitted;
        size = smaller;
    }
}

int TextRenderer::LongestWord(TTF_Font* font, std::string_view text) {
    int longest = 0;
    std::string word;
    for (std::size_t start = 0; start < text.size();) {
        // The last word has no separator after it, so npos is cut to the text's end.
        const std::size_t end = std::min(text.find_first_of(" \n\t", start), text.size());
        if (end > start) {
            word.assign(text.substr(start, end - start));
            int w = 0;
            int h = 0;
            if (TTF_SizeUTF8(font, word.c_str(), &w, &h) == 0) longest = std::max(longest, w);
        }
        start = end + 1;
    }
    return longest;
}

// Renders the text anew on each call and discards the picture, so it costs far more than a cached
// draw. Unlike TextureFor, it ignores the colour's alpha.
TextRenderer::Layout TextRenderer::Measure(const DrawText& text) {
    if (text.text.empty() || text.pixelSize < 1.0f) return {};
    const Fitted fitted = Fit(text, static_cast<int>(std::lround(text.pixelSize)), WrapWidth(text), BoxHeight(text));
    if (!fitted.surface) return {};
    return {fitted.pixelSize, fitted.surface->w, fitted.surface->h, fitted.fits};
}

SDL_Texture* TextRenderer::Texture(const DrawText& text, int pixelSize, int wrapWidth) {
    const int boxHeight = BoxHeight(text);
    // Looked up through a view: a text drawn every frame copies no strings.
    const TextKeyView view{text.font, pixelSize, text.text, wrapWidth, boxHeight, static_cast<int>(text.align)};
    if (TexturePtr* found = texts_.Find(view)) return found->get();
    const TextKey key{text.font, pixelSize, text.text, wrapWidth, boxHeight, static_cast<int>(text.align)};

    // Made once for a text and box, then kept: the shrinking runs on a cache miss only.
    Fitted fitted = Fit(text, pixelSize, wrapWidth, boxHeight);
    SurfacePtr surface = std::move(fitted.surface);
    // Failures are not cached, so the next call for this text tries again.
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const std::size_t cost = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h);
    return texts_.Put(std::move(key), std::move(texture), cost).get();
}

SDL_Texture* TextRenderer::TextureFor(const DrawText& text) {
    if (text.text.empty() || text.color.a <= 0.0f || text.pixelSize < 1.0f) return nullptr;
    return Texture(text, static_cast<int>(std::lround(text.pixelSize)), WrapWidth(text));
}

float TextRenderer::Draw(const DrawText& text) {
    SDL_Texture* texture = TextureFor(text);
    if (!texture) return 0.0f;

    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const float boxLeft = text.center.x - text.boxSize.x * 0.5f;
    float x = text.center.x - w * 0.5f;
    // With a centre of 100, a box 80 wide and a picture 50 wide, x is 60 for left, 75 for centre
    // and 90 for right.
    if (text.align == TextAlign::Left) x = boxLeft;
    if (text.align == TextAlign::Right) x = boxLeft + text.boxSize.x - w;
    const SDL_FRect dst{std::round(x), std::round(text.center.y - h * 0.5f), static_cast<float>(w), static_cast<float>(h)};

    // Set on each draw, since the shared texture still carries the tint of its last use.
    SDL_SetTextureColorMod(texture, ToByte(text.color.r), ToByte(text.color.g), ToByte(text.color.b));
    SDL_SetTextureAlphaMod(texture, ToByte(text.color.a));
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return dst.w * dst.h;
}

}  // namespace engine
