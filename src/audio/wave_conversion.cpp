/*
 * Decodes an embedded WAV file with SDL and converts it in place to the device's sample layout,
 * returning the result as 16-bit samples.
 */
#include "audio/wave_conversion.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string& name) {
    throw std::runtime_error("Cannot convert the recording " + name + ": " + SDL_GetError());
}

}  // namespace

std::vector<std::int16_t> ConvertWave(const std::string& name, std::span<const std::uint8_t> wavFile,
                                      const SDL_AudioSpec& output) {
    SDL_AudioSpec recorded{};
    Uint8* decoded = nullptr;
    Uint32 decodedLength = 0;
    SDL_RWops* source = SDL_RWFromConstMem(wavFile.data(), static_cast<int>(wavFile.size()));
    // The freesrc argument of 1 makes SDL close source whatever the outcome.
    if (SDL_LoadWAV_RW(source, 1, &recorded, &decoded, &decodedLength) == nullptr) Fail(name);
    // From here decoded is freed on every path, thrown failures included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(decoded, &SDL_FreeWAV);

    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, recorded.format, recorded.channels, recorded.freq, AUDIO_S16SYS, output.channels,
                          output.freq) < 0) {
        Fail(name);
    }
    // Conversion runs in place and may grow the data, so the buffer holds len_mult times the
    // decoded bytes: 1000 bytes with a len_mult of 4 need 4000.
    std::vector<Uint8> work(static_cast<std::size_t>(decodedLength) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), decoded, decodedLength);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(decodedLength);
    if (SDL_ConvertAudio(&cvt) < 0) Fail(name);  // a no-op when nothing needs converting

    std::vector<std::int16_t> samples(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}
