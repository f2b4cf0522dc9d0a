// Costs on the game thread: one sound effect started inside a frame tick, and
// the music's share of start-up (extraction, binding the library, starting the
// module). Both outputs write to /dev/null through SDL's disk driver, so the
// mixing threads run as they would on a sound card.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/audio_system.h"
#include "audio/sound_effects.h"
#include "platform/random.h"

namespace {

void UseSilentOutputs() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
}

// PlayWave as a hit calls it, with up to eight copies of bangs still sounding.
void BM_PlayWave(benchmark::State& state) {
    UseSilentOutputs();
    TSoundEffects effects;
    if (!effects.DeviceOpen()) state.SkipWithError("no output device");
    const std::string bangs[] = {"bang1", "bang2", "bang3", "bang4", "bang5"};
    int played = 0;
    for (auto _ : state) {
        effects.PlayWave(bangs[played % 5]);
        if (++played % 8 == 0) {
            state.PauseTiming();
            effects.SetEffects(true);  // let go of the copies, as finished ones would be reused
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayWave)->Repetitions(9)->ReportAggregatesOnly(true);

// Start-up step 4 (run folder and extraction) plus step 7 (binding and starting the music).
void BM_MusicStartUp(benchmark::State& state) {
    UseSilentOutputs();
    const std::string tmp = std::filesystem::temp_directory_path() / "zelto-bench";
    std::filesystem::create_directories(tmp);
    setenv("TMPDIR", tmp.c_str(), 1);
    TAudioSystem audio([] { return nullptr; });
    TRandom random;
    for (auto _ : state) {
        audio.MakeRunFolder(random);
        audio.ExtractResources();
        audio.StartMusic();
        state.PauseTiming();
        if (!audio.MusicControl().MusicReady()) state.SkipWithError("music did not start");
        audio.CloseMusic();
        audio.UnloadLibrary();
        audio.DeleteRunFolder();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(tmp);
    unsetenv("TMPDIR");
}
BENCHMARK(BM_MusicStartUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
