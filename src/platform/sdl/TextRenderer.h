// TextRenderer: draws the interface's texts with SDL2_ttf. Fonts come from
// contentDir/fonts, opened so that a line is the asked pixel height; a text
// wraps at its box's width and is aligned in the box (vertically centred).
// A text that would not fit its box (too many lines, or a word wider than a
// line, which SDL_ttf would break inside the word) is drawn smaller, step by
// step down to half its size, until it fits.
// Rendered texts are kept (white, coloured when drawn) and the least
// recently used are dropped. A font that cannot be opened is reported once.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class TextRenderer {
public:
    static constexpr std::size_t kMaxTexts = 256;
    static constexpr std::size_t kMaxPixels = 32u * 1024u * 1024u;

    // SDL2_ttf must be initialised while this lives.
    TextRenderer(SDL_Renderer* renderer, std::string contentDir);

    // Returns the pixels the text's picture covers (0 when nothing is drawn).
    float Draw(const DrawText& text);
    // How a text is laid out: the pixel size it is drawn at (its own, or
    // smaller to fit), the picture's size, and whether it fits its box.
    struct Layout {
        int pixelSize = 0;
        int width = 0;
        int height = 0;
        bool fits = false;
    };
    Layout Measure(const DrawText& text);
    // The smallest a text is shrunk to, as a share of its own size, and each step.
    static constexpr float kSmallestScale = 0.5f;
    static constexpr float kShrinkStep = 0.92f;

    // The rendered picture the text is drawn with (made now if it is not
    // kept), or null when it shows nothing: the same picture, the same text.
    const void* Identify(const DrawText& text) { return TextureFor(text); }

private:
    // font file, pixel size, text, wrap width, box height, alignment
    using TextKey = std::tuple<std::string, int, std::string, int, int, int>;
    using TextKeyView = std::tuple<std::string_view, int, std::string_view, int, int, int>;
    struct Fitted {
        SurfacePtr surface;
        int pixelSize = 0;
        bool fits = false;
    };

    TTF_Font* Font(const std::string& file, int pixelSize);
    SDL_Texture* Texture(const DrawText& text, int pixelSize, int wrapWidth);
    // The text rendered at PIXELSIZE, or smaller until it fits the box.
    Fitted Fit(const DrawText& text, int pixelSize, int wrapWidth, int boxHeight);
    // The widest word's width in pixels.
    static int LongestWord(TTF_Font* font, std::string_view text);
    // The texture of a text that shows something, at its drawn size.
    SDL_Texture* TextureFor(const DrawText& text);

    SDL_Renderer* renderer_;
    std::string contentDir_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::set<std::string> failedFonts_;
    LruCache<TextKey, TexturePtr> texts_;
};

}  // namespace engine
