#pragma once

#include <cstdint>
#include <functional>

// The clock-driven step rule of the dialog fades. A counter p runs from 1 to
// 100; each step grows with the time since the fade began, so a fade lasts
// about as long on any machine, however fast it repaints.

// The counter after p, for a fade that began at startMs and now reads nowMs
// on the wrapping 32-bit millisecond clock.
int NextFadePercent(int p, std::uint32_t startMs, std::uint32_t nowMs);

// Calls atStep(p) for p = 1 and each following counter below 100.
void RunFadeSteps(const std::function<std::uint32_t()>& clock,
                  const std::function<void(int percent)>& atStep);
