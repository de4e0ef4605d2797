/*
 * Compares what SDL believes about a window with what the X server says. On X11 the native handles
 * are taken from SDL and the server is asked directly; elsewhere, or when that fails, SDL's own
 * size is the answer and no refusal is reported.
 */
#include "platform/sdl/WindowGeometry.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The X11 display and window behind an SDL window, when X11 runs it.
bool X11Handles(SDL_Window* window, Display*& display, Window& x11Window) {
    // SDL needs the version filled in before it will fill in the rest.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    x11Window = info.info.x11.window;
    return display != nullptr;
}

// A window manager that follows the common conventions announces itself on
// the root window (_NET_SUPPORTING_WM_CHECK).
bool HasWindowManager(Display* display) {
    // True means the atom is not created: if it does not exist yet, nobody can have set the
    // property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &items, &left, &data);
    const bool found = status == Success && type == XA_WINDOW && items == 1;
    // Xlib allocates the data, so it is freed whatever the check found.
    if (data != nullptr) XFree(data);
    return found;
}
#endif

PixelSize ReportedSize(SDL_Window* window) {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

}  // namespace

PixelSize DisplayedWindowSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    Window x11Window = 0;
    if (X11Handles(window, display, x11Window)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, x11Window, &attributes) != 0) return {attributes.width, attributes.height};
    }
#endif
    return ReportedSize(window);
}

bool FullscreenRefused(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    Window x11Window = 0;
    if (!X11Handles(window, display, x11Window) || HasWindowManager(display)) return false;
    // Waits until the server has handled the requests sent so far, so the size read next is not an
    // outdated one; False keeps queued events.
    XSync(display, False);
    return DisplayedWindowSize(window) != ReportedSize(window);
#else
    (void)window;
    return false;
#endif
}

}  // namespace engine
