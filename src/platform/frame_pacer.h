#pragma once

#include <cstdint>

// Paces the frame tick at a fixed rate on a microsecond clock, whatever the
// display's refresh rate: a tick is due at each slot, and a late tick does not
// make the following ones run in a burst.
class TFramePacer {
public:
    explicit TFramePacer(std::uint64_t periodUs = 1000000 / 60) : PeriodUs(periodUs) {}

    // Starts counting slots from now (after start-up, after re-activation).
    void Restart(std::uint64_t nowUs) { NextSlotUs = nowUs; }
    bool Due(std::uint64_t nowUs) const { return nowUs >= NextSlotUs; }
    std::uint64_t UsUntilDue(std::uint64_t nowUs) const { return Due(nowUs) ? 0 : NextSlotUs - nowUs; }

    // Call when a tick runs: the next slot follows this one; when the tick came
    // more than a whole period late, the schedule starts again from now.
    void TickRan(std::uint64_t nowUs) {
        NextSlotUs += PeriodUs;
        if (nowUs >= NextSlotUs) NextSlotUs = nowUs + PeriodUs;
    }

private:
    std::uint64_t PeriodUs;
    std::uint64_t NextSlotUs = 0;
};
