/*
 * Encodes mono samples as an 8-bit PCM WAVE file: a RIFF header, the format chunk and the data
 * chunk, plus a pad byte when the sample count is odd.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>

#include "audio_byte_writer.h"

namespace {

std::uint8_t ToUnsigned8(float sample) {
    // -1 maps to 1, 0 to 128 and 1 to 255, so the byte 0 never comes from a sample.
    const double scaled = std::round(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 127.0);
    return static_cast<std::uint8_t>(128 + static_cast<int>(scaled));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav8(const Signal& samples, std::uint32_t sampleRate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBitsPerSample = 8;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    constexpr std::uint32_t kFormatChunkSize = 16;
    constexpr std::uint16_t kPcmFormat = 1;

    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t paddedDataSize = dataSize + (dataSize & 1);  // chunks are word-aligned

    ByteWriter out;
    out.FixedText("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE" and each chunk's 8-byte header and
    // body; 3 samples give 4 + 24 + 12 = 40.
    out.U32(4 + (8 + kFormatChunkSize) + (8 + paddedDataSize));
    out.FixedText("WAVE", 4);

    out.FixedText("fmt ", 4);
    out.U32(kFormatChunkSize);
    out.U16(kPcmFormat);
    out.U16(kChannels);
    out.U32(sampleRate);
    out.U32(sampleRate * kBlockAlign);
    out.U16(kBlockAlign);
    out.U16(kBitsPerSample);

    out.FixedText("data", 4);
    // The data size leaves out the pad byte written after the samples.
    out.U32(dataSize);
    for (float s : samples) {
        out.U8(ToUnsigned8(s));
    }
    if (dataSize & 1) {
        out.U8(0);
    }
    return out.Result();
}
