// WindowDisplay: whether a window can be shown at all, and with which of
// SDL's video drivers. Without a display (over ssh, in a container) SDL
// would fall back to its offscreen driver and the game would run unseen;
// and probing Wayland without one prints libwayland's own error line. So a
// window run asks only for the drivers the environment names (x11 for
// DISPLAY, wayland for WAYLAND_DISPLAY), and with neither it has none.
//   const WindowDrivers choice = ChooseWindowDrivers(std::getenv);
//   if (!choice.found) { /* kNoDisplayLine, exit 2 */ }
#pragma once

#include <string>

namespace engine {

// The one line a window run prints when there is no display.
extern const char* const kNoDisplayLine;

struct WindowDrivers {
    bool found = false;        // a display is named (or the player chose SDL's driver)
    bool playerChose = false;  // SDL_VIDEODRIVER is set: whatever it names is a window
    std::string drivers;       // SDL's video-driver hint to set; empty: leave SDL's choice
};

// From the environment (LOOKUP is getenv or a stand-in): SDL_VIDEODRIVER
// set is the player's own choice; else DISPLAY and WAYLAND_DISPLAY decide.
WindowDrivers ChooseWindowDrivers(const char* (*lookup)(const char*));

// Drivers that show nothing on a screen ("offscreen", "dummy"): a window
// on one of them is no window.
bool ShowsNothing(const char* videoDriver);

}  // namespace engine
