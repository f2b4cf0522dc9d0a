/*
 * Answers questions about the X11 desktop around an SDL window by asking the X server directly.
 * Each query gets the display and window from X11WindowOf and gives false when there is none. The
 * window-manager check follows the root's check property to a child window and confirms that the
 * child names itself, under a temporary error handler.
 */
#include "shell/desktop.h"

#include <X11/Xatom.h>

#include <string>

#include "shell/x11_handles.h"

namespace {

// Falls back to the display's default screen when the window's attributes cannot be read.
int ScreenOf(const TX11Window& x11) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x11.XDisplay, x11.XWindow, &attributes)) return DefaultScreen(x11.XDisplay);
    return XScreenNumberOfScreen(attributes.screen);
}

// The window named by a WINDOW property of another, or 0.
Window WindowProperty(Display* display, Window owner, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    Window result = 0;
    // Asks for one 32-bit item of type XA_WINDOW; any other type, format or count leaves the
    // result 0.
    if (XGetWindowProperty(display, owner, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &remaining, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        result = *reinterpret_cast<Window*>(data);
    }
    // The buffer is freed whenever Xlib handed one back, whether or not it matched.
    if (data != nullptr) XFree(data);
    return result;
}

bool XErrorSeen = false;

// Records the error so that Xlib's default handler does not end the program.
int NoteXError(Display*, XErrorEvent*) {
    XErrorSeen = true;
    return 0;
}

}  // namespace

bool CompositorRunning(SDL_Window* window) {
    const auto x11 = X11WindowOf(window);
    if (!x11) return false;
    const std::string selection = "_NET_WM_CM_S" + std::to_string(ScreenOf(*x11));
    const Atom atom = XInternAtom(x11->XDisplay, selection.c_str(), False);
    return XGetSelectionOwner(x11->XDisplay, atom) != None;
}

bool WindowManagerRunning(SDL_Window* window) {
    const auto x11 = X11WindowOf(window);
    if (!x11) return false;
    const Atom check = XInternAtom(x11->XDisplay, "_NET_SUPPORTING_WM_CHECK", False);
    const Window root = RootWindow(x11->XDisplay, ScreenOf(*x11));
    const Window child = WindowProperty(x11->XDisplay, root, check);
    if (child == 0) return false;
    // A window manager that has gone leaves the root's property naming a
    // window that no longer exists: asking it must not end the program.
    XSync(x11->XDisplay, False);
    XErrorSeen = false;
    const auto previous = XSetErrorHandler(NoteXError);
    const bool alive = WindowProperty(x11->XDisplay, child, check) == child;
    // The second sync makes any error from the lookup arrive before the old handler is restored.
    XSync(x11->XDisplay, False);
    XSetErrorHandler(previous);
    return alive && !XErrorSeen;
}

bool PointerScreenPosition(SDL_Window* window, int& x, int& y) {
    const auto x11 = X11WindowOf(window);
    if (!x11) return false;
    Window root = 0;
    Window child = 0;
    int winX = 0;
    int winY = 0;
    unsigned int mask = 0;
    // x and y receive root-window coordinates; false when the pointer is on another screen.
    return XQueryPointer(x11->XDisplay, x11->XWindow, &root, &child, &x, &y, &winX, &winY, &mask);
}

void FlushWindowRequests(SDL_Window* window) {
    if (const auto x11 = X11WindowOf(window)) XFlush(x11->XDisplay);
}
