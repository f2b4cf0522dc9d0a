#pragma once

#include <SDL.h>

#include <optional>

#include "shell/region.h"

// Gives the window the shape of the region, made of exactly its rectangles.
// No region leaves the window a full rectangle. Returns false, changing
// nothing, where shaping is impossible (not X11, or no SHAPE extension).
bool ApplyWindowShape(SDL_Window* window, const std::optional<TRegion>& region);
