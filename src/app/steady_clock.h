#pragma once

#include <SDL.h>

#include "game/ports.h"

// The game's millisecond clock: SDL's 64-bit tick count, which never wraps.
class TSteadyClock : public IClock {
public:
    std::int64_t NowMs() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
};
