/*
 * Sets window opacity by percent, but only when LayeredWindows is on. Each change is flushed so a
 * fade shows every step.
 */
#include "shell/window_alpha.h"

#include "shell/desktop.h"

bool LayeredWindows = false;

bool DetectLayeredWindows(SDL_Window* window) { return CompositorRunning(window); }

// Integer arithmetic rounds down: 50 percent gives 127, and 100 gives 255.
int AlphaFromPercent(int percent) { return percent * 255 / 100; }

void SetWindowAlpha(SDL_Window* window, int percent) {
    if (!LayeredWindows) return;
    SDL_SetWindowOpacity(window, static_cast<float>(AlphaFromPercent(percent)) / 255.0f);
    // The fades run without pumping events; make every step reach the screen.
    FlushWindowRequests(window);
}

void ClearWindowAlpha(SDL_Window* window) {
    if (!LayeredWindows) return;
    // Back to fully opaque, and flushed like each fade step.
    SDL_SetWindowOpacity(window, 1.0f);
    FlushWindowRequests(window);
}
