#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a RIFF/WAVE file of integer PCM holds, read independently of the
// generator's writer: the format fields and the samples scaled to -1 to 1.
struct PcmSound {
    std::uint16_t FormatTag = 0;
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint32_t ByteRate = 0;
    std::uint16_t BlockAlign = 0;
    std::uint16_t BitsPerSample = 0;
    std::uint32_t RiffSize = 0;
    std::uint32_t DataSize = 0;
    std::vector<double> Samples;  // interleaved channels
    std::vector<std::uint8_t> RawData;

    std::size_t Frames() const { return Channels == 0 ? 0 : Samples.size() / Channels; }
};

// Throws std::runtime_error for anything that is not such a file.
PcmSound ReadPcmWave(const std::vector<std::uint8_t>& file);

// Loudness of the samples from first (inclusive) to last (exclusive).
double Rms(const std::vector<double>& samples, std::size_t first, std::size_t last);
double Peak(const std::vector<double>& samples, std::size_t first, std::size_t last);
double Mean(const std::vector<double>& samples, std::size_t first, std::size_t last);
