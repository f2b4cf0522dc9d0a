#pragma once

#include <cstdint>

// The tick's LagCount: whole milliseconds since the previous tick, at least 1.
// After the application was inactive it counts from the moment of re-activation.
class TLagCounter {
public:
    void Restart(std::uint64_t nowMs) { LastMs = nowMs; }
    int Next(std::uint64_t nowMs) {
        const std::uint64_t elapsed = nowMs > LastMs ? nowMs - LastMs : 0;
        LastMs = nowMs;
        return elapsed < 1 ? 1 : static_cast<int>(elapsed > 0x7fffffff ? 0x7fffffff : elapsed);
    }

private:
    std::uint64_t LastMs = 0;
};
