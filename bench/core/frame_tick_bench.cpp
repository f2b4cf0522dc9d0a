// The cost of one frame tick on the headless surface, beside a plain copy of
// one 700 x 350 frame as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "test_game.h"

namespace {

void BM_CopyOneFrame(benchmark::State& state) {
    std::vector<std::uint32_t> from(700 * 350, 0x123456), to(700 * 350);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyOneFrame);

// A null display, so the measurement is the tick itself.
class TDiscardingDisplay : public IDisplayPort {
public:
    bool Ready() const override { return true; }
    void Present(const TSurface& s) override { benchmark::DoNotOptimize(s.Picture.Pixels.data()); }
};

void BM_LiveTick(benchmark::State& state) {
    TTestGame t(TCatalogue::Embedded);
    TDiscardingDisplay display;
    t.Game.Display = &display;
    t.StartPlaying();
    for (auto _ : state) {
        // Keep the rally alive forever: the ball never reaches a side edge.
        if (t.Game.Ball->X < 100 || t.Game.Ball->X > 600) t.Game.Ball->X = 345;
        t.Clock.Now += 16;
        t.Game.DXTimerTimer(16);
    }
}
BENCHMARK(BM_LiveTick);

void BM_FrozenTick(benchmark::State& state) {
    TTestGame t(TCatalogue::Embedded);
    TDiscardingDisplay display;
    t.Game.Display = &display;
    t.Game.StatusText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 123";  // 30 characters
    for (auto _ : state) {
        t.Clock.Now += 16;
        t.Game.DXTimerTimer(16);
    }
}
BENCHMARK(BM_FrozenTick);

}  // namespace
