#pragma once

#include <SDL.h>

// Whole-window opacity. Only where a compositing manager runs can opacity be
// seen; LayeredWindows records that once at start-up, and every operation
// here does nothing while it is false. The program sets SDL's hint
// SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR to "0" before its first window,
// or the compositor is asked to pass our windows by and no opacity shows.
extern bool LayeredWindows;

// The compositor test that sets LayeredWindows at start-up.
bool DetectLayeredWindows(SDL_Window* window);

// The 0..255 alpha of an opacity percentage (0..100), dropping the fraction.
int AlphaFromPercent(int percent);

void SetWindowAlpha(SDL_Window* window, int percent);

// Makes the window fully opaque and ordinary again.
void ClearWindowAlpha(SDL_Window* window);
