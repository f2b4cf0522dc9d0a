#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Appends little-endian fields to a growing byte buffer, as both the WAV and
// the XM file formats store them.
class ByteWriter {
public:
    void U8(std::uint8_t v) { Data.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Bytes(const std::vector<std::uint8_t>& bytes) { Data.insert(Data.end(), bytes.begin(), bytes.end()); }
    // Writes text into a field of exactly width bytes, cut or padded with padding.
    void FixedText(std::string_view text, std::size_t width, std::uint8_t padding = 0) {
        for (std::size_t i = 0; i < width; ++i) {
            U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : padding);
        }
    }

    std::size_t Size() const { return Data.size(); }
    const std::vector<std::uint8_t>& Result() const { return Data; }

private:
    std::vector<std::uint8_t> Data;
};
