#pragma once

#include <SDL.h>

// Whole-window opacity. Only where a compositing manager runs can opacity be
// seen; LayeredWindows records that once at start-up, and every operation
// here does nothing while it is false.
extern bool LayeredWindows;

// Must run before the first window is made: SDL otherwise asks the compositor
// to leave its windows alone, and their opacity never shows.
void AllowWindowOpacity();

// The compositor test that sets LayeredWindows at start-up.
bool DetectLayeredWindows(SDL_Window* window);

// The 0..255 alpha of an opacity percentage (0..100), dropping the fraction.
int AlphaFromPercent(int percent);

void SetWindowAlpha(SDL_Window* window, int percent);

// Makes the window fully opaque and ordinary again.
void ClearWindowAlpha(SDL_Window* window);
