// WindowGeometry: what the display really did with a window. SDL reports a
// window's new size as soon as it asks for it; on X11 without a window
// manager, a full-screen request is never carried out, yet SDL reports the
// display's size. These ask the display itself.
//   if (FullscreenRefused(window)) ... keep the window's own layout
#pragma once

struct SDL_Window;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The window's size as the display has it (SDL's own figure where the
// display cannot be asked).
PixelSize DisplayedWindowSize(SDL_Window* window);

// True when the display shows the window at another size than SDL reports
// and no window manager will change that later (X11 without one). With a
// window manager the switch may still be on its way, so it is not refused.
bool FullscreenRefused(SDL_Window* window);

}  // namespace engine
