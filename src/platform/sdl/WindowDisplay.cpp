/*
 * Picks SDL's video drivers from environment variables, and tells from a driver's name whether its
 * window can be seen.
 */
#include "platform/sdl/WindowDisplay.h"

#include <string_view>

namespace engine {

const char* const kNoDisplayLine = "no display: run it on a desktop, or use --offscreen or --headless";

namespace {
// A variable set to an empty string counts as unset.
bool Named(const char* value) { return value != nullptr && *value != '\0'; }
}  // namespace

WindowDrivers ChooseWindowDrivers(const char* (*lookup)(const char*)) {
    // Checked first, so the player's choice wins even when a display is named too.
    if (Named(lookup("SDL_VIDEODRIVER"))) return {true, true, {}};
    const bool wayland = Named(lookup("WAYLAND_DISPLAY"));
    const bool x11 = Named(lookup("DISPLAY"));
    if (wayland && x11) return {true, false, {}};  // both: SDL's own order between them
    if (wayland) return {true, false, "wayland"};
    if (x11) return {true, false, "x11"};
    return {};
}

bool ShowsNothing(const char* videoDriver) {
    if (videoDriver == nullptr) return true;
    const std::string_view name(videoDriver);
    return name == "offscreen" || name == "dummy";
}

}  // namespace engine
