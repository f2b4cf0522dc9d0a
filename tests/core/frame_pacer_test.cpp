#include <gtest/gtest.h>

#include "platform/frame_pacer.h"
#include "platform/lag_counter.h"

namespace {

TEST(FramePacer, RunsOneTickPerSlotWithoutBursts) {
    TFramePacer pacer(16'667);
    pacer.Restart(1'000'000);
    int ticks = 0;
    // Poll every 1 ms for one second, as a fast display or a busy loop would.
    for (std::uint64_t now = 1'000'000; now < 2'000'000; now += 1000) {
        if (pacer.Due(now)) {
            pacer.TickRan(now);
            ++ticks;
        }
    }
    EXPECT_GE(ticks, 59);
    EXPECT_LE(ticks, 61);
}

TEST(FramePacer, ALongStallDoesNotCauseACatchUpBurst) {
    TFramePacer pacer(16'667);
    pacer.Restart(0);
    pacer.TickRan(0);
    const std::uint64_t late = 500'000;
    ASSERT_TRUE(pacer.Due(late));
    pacer.TickRan(late);
    EXPECT_FALSE(pacer.Due(late + 1000));
    EXPECT_EQ(pacer.UsUntilDue(late), 16'667u);
}

TEST(LagCounter, CountsWholeMillisecondsAndAtLeastOne) {
    TLagCounter lag;
    lag.Restart(1000);
    EXPECT_EQ(lag.Next(1016), 16);
    EXPECT_EQ(lag.Next(1016), 1);
    lag.Restart(5000);  // re-activated: the gap while inactive does not count
    EXPECT_EQ(lag.Next(5017), 17);
}

}  // namespace
