/*
 * Plays named recordings on an SDL output device of its own. The constructor converts every
 * recording to the device's obtained format before unpausing it; from then on SDL calls Callback
 * on its own thread to feed the mixer, while PlayWave and SetEffects run on the game thread.
 */
#include "audio/sound_effects.h"

#include <stdexcept>

#include "audio/wave_conversion.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 512;  // about 12 ms: a hit is heard at once

}  // namespace

TSoundEffects::TSoundEffects(std::vector<std::string> names) {
    for (std::string& name : names) Waves.push_back(TWave{std::move(name), {}});
    AudioInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!AudioInitialised) return;
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &TSoundEffects::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Rate and channel count may differ from the request, so recordings are converted to the
    // obtained spec; the 16-bit format is fixed, matching ConvertWave's output.
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (Device == 0) return;
    try {
        for (TWave& wave : Waves) wave.Samples = ConvertWave(wave.Name, GetResourceData(wave.Name), obtained);
    } catch (...) {
        SDL_CloseAudioDevice(Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw;
    }
    SDL_PauseAudioDevice(Device, 0);
}

TSoundEffects::~TSoundEffects() {
    if (Device != 0) SDL_CloseAudioDevice(Device);  // the callback has ended once this returns
    if (AudioInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const TSoundEffects::TWave& TSoundEffects::Find(std::string_view name) const {
    for (const TWave& wave : Waves) {
        if (SameTextIgnoringCase(wave.Name, name)) return wave;
    }
    throw std::runtime_error(FormatText("Wave '%s' not found", name));
}

void TSoundEffects::PlayWave(std::string_view name) {
    const TWave& wave = Find(name);
    if (On && Device != 0) Mixer.Play(wave.Samples);
}

void TSoundEffects::PlayRandomBang(TRandom& random) {
    PlayWave("bang" + std::to_string(random.Random(5) + 1));
}

void TSoundEffects::SetEffects(bool on) {
    if (Device != 0) {
        // The lock keeps the callback out while the voices are freed, as ReleaseVoices requires.
        SDL_LockAudioDevice(Device);
        Mixer.ReleaseVoices();
        SDL_UnlockAudioDevice(Device);
    }
    On = on;
}

void SDLCALL TSoundEffects::Callback(void* self, Uint8* stream, int length) {
    auto* effects = static_cast<TSoundEffects*>(self);
    // length counts bytes: 2048 bytes give 1024 samples, which Mix sums in two chunks of 512.
    effects->Mixer.Mix(std::span(reinterpret_cast<std::int16_t*>(stream),
                                 static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}
