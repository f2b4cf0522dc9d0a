#pragma once

#include <SDL.h>

// What the desktop around a window offers. Every query answers false when the
// window is not on X11.

// A compositing manager runs (owns _NET_WM_CM_S<screen>): only then can a
// window's opacity be seen.
bool CompositorRunning(SDL_Window* window);

// A window manager runs (announces itself through _NET_SUPPORTING_WM_CHECK):
// only then can it move a window interactively.
bool WindowManagerRunning(SDL_Window* window);

// The pointer's position on the screen, asked of the server itself.
bool PointerScreenPosition(SDL_Window* window, int& x, int& y);

// Sends the window's pending requests to the server now.
void FlushWindowRequests(SDL_Window* window);
