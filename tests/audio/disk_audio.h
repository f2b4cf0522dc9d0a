#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "file_bytes.h"

// SDL's disk audio driver writes every output device's samples to a file:
// the way these tests hear what was played. Each device opened after
// WriteOutputTo writes to its own file (16-bit samples, the device's rate).
inline void UseDiskAudio() { setenv("SDL_AUDIODRIVER", "disk", 1); }

// fast: render as fast as the mixing allows instead of in real time.
inline void WriteOutputTo(const std::string& path, bool fast = false) {
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    if (fast) {
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    } else {
        unsetenv("SDL_DISKAUDIODELAY");
    }
}

inline std::vector<std::int16_t> ReadSamples(const std::string& path, std::size_t fromByte = 0) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(path, fromByte & ~std::size_t{1});
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

inline int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

inline double Energy(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (std::int16_t sample : samples) energy += static_cast<double>(sample) * sample;
    return energy;
}

// How far the output file may lag behind what was mixed: the writer's
// buffer plus the buffer being written.
inline constexpr std::size_t kDiskWriterSlack = 16384;

// Clearly audible: a recording or module at full level peaks far above this.
inline constexpr int kAudiblePeak = 1000;
