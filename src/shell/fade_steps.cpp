#include "shell/fade_steps.h"

#include <algorithm>
#include <cmath>

int NextFadePercent(int p, std::uint32_t startMs, std::uint32_t nowMs) {
    const std::uint32_t elapsed = nowMs - startMs;  // modulo 2^32: survives the wrap
    const std::int64_t product = static_cast<std::int64_t>(elapsed) * (100 - p);
    // Round half to even (the default rounding mode), at least one step.
    const auto step = std::max<std::int64_t>(1, std::llrint(static_cast<double>(product) / 3000.0));
    return static_cast<int>(std::min<std::int64_t>(100, p + step));
}

void RunFadeSteps(const std::function<std::uint32_t()>& clock,
                  const std::function<void(int percent)>& atStep) {
    const std::uint32_t start = clock();
    int p = 1;
    while (p < 100) {
        atStep(p);
        p = NextFadePercent(p, start, clock());
    }
}
