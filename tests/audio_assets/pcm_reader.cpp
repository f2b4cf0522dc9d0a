/*
 * Parses a RIFF/WAVE byte buffer into a PcmSound and gives statistics over a range of its samples.
 * ReadPcmWave checks the RIFF and WAVE tags, then walks the chunks from offset 12. It reads the
 * "fmt " fields with the little-endian helper and stops at the first "data" chunk, which it copies
 * and converts to doubles divided by 128 or 32768. The format chunk must come before the data
 * chunk, and every failure throws std::runtime_error. Rms, Peak and Mean take a half-open index
 * range and return 0 for an empty one.
 */
#include "pcm_reader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Builds an unsigned little-endian value of size bytes starting at at. It walks from the last byte
// back to the first, shifting left by 8 each step, so the bytes 0x44 0xAC give 0xAC44 = 44100.
// Each field read throws if it would run past the end of the buffer.
std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    if (at + size > bytes.size()) {
        throw std::runtime_error("WAVE file cut short");
    }
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

// True only when the four bytes at at equal tag. A tag that would run past the end compares false
// rather than throwing, so a short buffer reads as a mismatch.
bool Tag(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Format codes the data chunk accepts: 1 for plain PCM and 0xfffe for the extensible header.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xfffe;

}  // namespace

PcmSound ReadPcmWave(const std::vector<std::uint8_t>& file) {
    if (!Tag(file, 0, "RIFF") || !Tag(file, 8, "WAVE")) {
        throw std::runtime_error("not a RIFF/WAVE file");
    }
    PcmSound sound;
    // Kept exactly as stored and not checked against the buffer length.
    sound.RiffSize = Le(file, 4, 4);
    bool haveFormat = false;
    // Chunks start after the 12-byte RIFF header. Each chunk is a 4-byte id, a 4-byte
    // little-endian body size, then the body.
    std::size_t at = 12;
    // A trailing fragment shorter than a full 8-byte chunk header ends the walk and leads to "no
    // data chunk".
    while (at + 8 <= file.size()) {
        const std::uint32_t size = Le(file, at + 4, 4);
        const std::size_t body = at + 8;
        if (Tag(file, at, "fmt ")) {
            // The fields sit at fixed offsets 0, 2, 4, 8, 12 and 14 of the body, so a format body
            // shorter than 16 bytes throws. A later "fmt " chunk overwrites an earlier one.
            sound.FormatTag = static_cast<std::uint16_t>(Le(file, body, 2));
            sound.Channels = static_cast<std::uint16_t>(Le(file, body + 2, 2));
            sound.SampleRate = Le(file, body + 4, 4);
            sound.ByteRate = Le(file, body + 8, 4);
            sound.BlockAlign = static_cast<std::uint16_t>(Le(file, body + 12, 2));
            sound.BitsPerSample = static_cast<std::uint16_t>(Le(file, body + 14, 2));
            haveFormat = true;
        } else if (Tag(file, at, "data")) {
            if (!haveFormat) {
                throw std::runtime_error("data before format");
            }
            if (sound.FormatTag != kPcm && sound.FormatTag != kExtensible) {
                throw std::runtime_error("not integer PCM");
            }
            // Clamps the declared size to the bytes actually present. A truncated chunk then
            // yields fewer samples while DataSize keeps the declared value: a declared 100 with 60
            // bytes left gives 60 raw bytes.
            const std::size_t available = std::min<std::size_t>(size, file.size() - body);
            sound.DataSize = size;
            sound.RawData.assign(file.begin() + static_cast<std::ptrdiff_t>(body),
                                 file.begin() + static_cast<std::ptrdiff_t>(body + available));
            // 8-bit samples are unsigned with 128 as the centre: byte 0 gives -1.0, 128 gives 0
            // and 255 gives 127/128.
            if (sound.BitsPerSample == 8) {
                for (std::uint8_t b : sound.RawData) {
                    sound.Samples.push_back((b - 128) / 128.0);
                }
            } else if (sound.BitsPerSample == 16) {
                // 16-bit samples are signed pairs, and a trailing odd byte is ignored: 0x8000
                // gives -1.0 and 0x7fff gives 32767/32768.
                for (std::size_t i = 0; i + 1 < available; i += 2) {
                    sound.Samples.push_back(static_cast<std::int16_t>(Le(file, body + i, 2)) / 32768.0);
                }
            } else {
                throw std::runtime_error("unsupported sample size " + std::to_string(sound.BitsPerSample));
            }
            return sound;
        }
        // The next chunk starts after the body plus one pad byte when the size is odd. From 12
        // with size 17, the next chunk is at 12 + 8 + 17 + 1 = 38.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

// Square root of the mean of the squares over [first, last). first and last must not exceed
// samples.size(). An empty range returns 0 rather than dividing by zero.
double Rms(const std::vector<double>& samples, std::size_t first, std::size_t last) {
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        sum += samples[i] * samples[i];
    }
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

// Largest absolute value in the range. It starts from 0, so an empty range gives 0.
double Peak(const std::vector<double>& samples, std::size_t first, std::size_t last) {
    double peak = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    return peak;
}

// Arithmetic mean of the range, or 0 when the range is empty.
double Mean(const std::vector<double>& samples, std::size_t first, std::size_t last) {
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        sum += samples[i];
    }
    return last > first ? sum / static_cast<double>(last - first) : 0.0;
}
