#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "audio/voice_mixer.h"

class TRandom;

// The game's recorded sound effects on an output device of their own. Each
// recording is converted once, when the device opens, and every play mixes
// a copy of it; copies of one recording overlap without limit. Without an
// output device everything stays silent and nothing is reported.
class TSoundEffects {
public:
    // Opens the default output and prepares the recordings stored as embedded
    // resources under these names.
    explicit TSoundEffects(std::vector<std::string> names = {"bang1", "welcome", "lose", "won", "bang2", "bang3",
                                                              "bang4", "bang5"});
    TSoundEffects(const TSoundEffects&) = delete;
    TSoundEffects& operator=(const TSoundEffects&) = delete;
    ~TSoundEffects();

    // Plays the recording once and returns at once. Throws std::runtime_error
    // "Wave '<name>' not found" for a name that is not one of ours.
    void PlayWave(std::string_view name);
    // One of "bang1" to "bang5", drawn with equal chance.
    void PlayRandomBang(TRandom& random);

    bool EffectsOn() const { return On; }
    // Both switches first silence and drop every sounding copy; on then arms
    // the recordings again (also when the effects were on already).
    void SetEffects(bool on);

    bool DeviceOpen() const { return Device != 0; }

private:
    struct TWave {
        std::string Name;
        TVoiceMixer::TSamples Samples;
    };

    static void SDLCALL Callback(void* self, Uint8* stream, int length);
    const TWave& Find(std::string_view name) const;

    std::vector<TWave> Waves;  // never resized after construction: the mixer points into it
    TVoiceMixer Mixer;
    SDL_AudioDeviceID Device = 0;
    bool AudioInitialised = false;
    bool On = true;
};
