#pragma once

// The X11 connection and window behind an SDL window. Included by .cpp files
// only: the X11 headers define macros (None, Bool, Status) that clash elsewhere.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

struct TX11Window {
    Display* XDisplay;
    Window XWindow;
};

// Empty when the window is not an X11 window (another video driver).
inline std::optional<TX11Window> X11WindowOf(SDL_Window* window) {
    if (window == nullptr) return std::nullopt;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return TX11Window{info.info.x11.display, info.info.x11.window};
}
