// TextRenderer: draws the interface's texts with SDL2_ttf. Fonts come from
// contentDir/fonts, opened so that a line is the asked pixel height; a text
// wraps at its box's width and is aligned in the box (vertically centred).
// Rendered texts are kept (white, coloured when drawn) and the least
// recently used are dropped. A font that cannot be opened is reported once.
#pragma once

#include "platform/core/DrawList.h"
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
    // The rendered picture the text is drawn with (made now if it is not
    // kept), or null when it shows nothing: the same picture, the same text.
    const void* Identify(const DrawText& text) { return TextureFor(text); }

private:
    // font file, pixel size, text, wrap width, alignment
    using TextKey = std::tuple<std::string, int, std::string, int, int>;  // font, size, text, wrap, alignment
    using TextKeyView = std::tuple<std::string_view, int, std::string_view, int, int>;

    TTF_Font* Font(const std::string& file, int pixelSize);
    SDL_Texture* Texture(const DrawText& text, int pixelSize, int wrapWidth);
    // The texture of a text that shows something, at its drawn size.
    SDL_Texture* TextureFor(const DrawText& text);

    SDL_Renderer* renderer_;
    std::string contentDir_;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::set<std::string> failedFonts_;
    LruCache<TextKey, TexturePtr> texts_;
};

}  // namespace engine
