/*
 * Tests the fade timing. NextFadePercent advances a fade percentage by an amount that grows with
 * the milliseconds since the fade began. RunFadeSteps calls a clock and a step callback until the
 * fade ends. AlphaFromPercent maps the percentage to an 8-bit alpha.
 */
#include "shell/fade_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/window_alpha.h"

namespace {

struct TStepCase {
    const char* Name;
    int P;
    std::uint32_t Start;
    std::uint32_t Now;
    int Next;
};

class FadeStepTest : public testing::TestWithParam<TStepCase> {};

TEST_P(FadeStepTest, NextPercent) {
    const TStepCase& c = GetParam();
    EXPECT_EQ(NextFadePercent(c.P, c.Start, c.Now), c.Next);
}

// At 40 percent, 600 ms adds 12, and 125 ms adds 2.5, rounded to the even 2. 75 ms adds 1.5,
// rounded to 2, and 25 ms adds 0.5, rounded to 0 and then raised to the minimum step of 1. A very
// large elapsed time still ends at the cap of 100.
INSTANTIATE_TEST_SUITE_P(
    Rule, FadeStepTest,
    testing::Values(TStepCase{"Example600ms", 40, 1000, 1600, 52},
                    TStepCase{"StandingClockStepsOne", 40, 1000, 1000, 41},
                    TStepCase{"HalfRoundsDownToEven", 40, 0, 125, 42},  // 2.5 -> 2
                    TStepCase{"HalfRoundsUpToEven", 40, 0, 75, 42},     // 1.5 -> 2
                    TStepCase{"SmallStepIsAtLeastOne", 40, 0, 25, 41},  // 0.5 -> 0 -> 1
                    TStepCase{"CapsAt100", 90, 0, 10000, 100},
                    TStepCase{"AcrossTheWrap", 40, 0xFFFFFFF0u, 0x248u, 52},  // 600 ms apart
                    TStepCase{"ProductWiderThan32Bits", 36, 0, 1u << 26, 100}),
    [](const testing::TestParamInfo<TStepCase>& info) { return std::string(info.param.Name); });

// std::exchange returns the current time and then advances it by tick, so the first call sees
// start and each later call sees tick more.
std::vector<int> StepsWithClock(std::uint32_t start, std::uint32_t tick) {
    std::uint32_t now = start;
    std::vector<int> steps;
    RunFadeSteps([&] { return std::exchange(now, now + tick); }, [&](int p) { steps.push_back(p); });
    return steps;
}

TEST(RunFadeSteps, StandingClockGives99Steps) {
    // With time standing still, each call adds exactly 1, giving 1 to 99; 100 itself is never
    // passed to the step callback.
    const std::vector<int> steps = StepsWithClock(5000, 0);
    ASSERT_EQ(steps.size(), 99u);
    for (int i = 0; i < 99; ++i) EXPECT_EQ(steps[i], i + 1);
}

TEST(RunFadeSteps, MovingClockSpeedsUpAndStaysBelow100) {
    const std::vector<int> steps = StepsWithClock(0, 40);
    ASSERT_GT(steps.size(), 2u);
    EXPECT_LT(steps.size(), 99u);
    EXPECT_EQ(steps.front(), 1);
    EXPECT_LT(steps.back(), 100);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

TEST(RunFadeSteps, FadeAcrossTheWrapMatchesOneThatDoesNot) {
    // Starting 256 ms before the 32-bit clock wraps must give the same steps, so elapsed time is
    // the unsigned difference across the wrap.
    EXPECT_EQ(StepsWithClock(0xFFFFFF00u, 25), StepsWithClock(0, 25));
}

TEST(AlphaFromPercent, DropsTheFraction) {
    // Each alpha is 255 * percent / 100 with the fraction dropped: 1 gives 2.55, so 2; 50 gives
    // 127.5, so 127; 99 gives 252.45, so 252.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {4, 10}, {50, 127}, {99, 252}, {100, 255}};
    for (const auto& [percent, alpha] : cases) EXPECT_EQ(AlphaFromPercent(percent), alpha) << percent;
}

}  // namespace
