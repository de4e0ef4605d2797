/*
 * Copies SDL's preferred locales into strings, in SDL's order.
 */
#include "platform/sdl/DeviceLanguages.h"

#include <SDL.h>

#include <memory>

namespace engine {

std::vector<std::string> DeviceLanguages() {
    std::vector<std::string> out;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The array ends at an entry with a null language; a null array leaves the list empty.
    for (const SDL_Locale* l = locales.get(); l != nullptr && l->language != nullptr; ++l) {
        out.push_back(l->country != nullptr ? std::string(l->language) + "-" + l->country : std::string(l->language));
    }
    return out;
}

}  // namespace engine
