/*
 * Writes packets as little-endian integers and length-prefixed texts, and reads them back. The
 * writer appends to a growing byte vector. The reader walks a span and returns nullopt instead of
 * reading past its end.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Little-endian writing and bounds-checked reading of the session's packets.

class TByteWriter {
public:
    void U8(std::uint8_t value) { Bytes.push_back(value); }
    void U32(std::uint32_t value) {
        // The lowest byte goes first: 0x01020304 is written as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) Bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    void Raw(std::string_view text) { Bytes.insert(Bytes.end(), text.begin(), text.end()); }
    // A text of at most 255 bytes, preceded by its length.
    void ShortText(std::string_view text) {
        // A longer text is cut, not rejected: 300 bytes go out as a length of 255 and the first
        // 255 bytes.
        const std::string_view kept = text.substr(0, 255);
        U8(static_cast<std::uint8_t>(kept.size()));
        Raw(kept);
    }
    std::vector<std::uint8_t> Bytes;
};

// Every read fails, rather than reading past the end, once the data runs out.
class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> data) : Data(data) {}

    std::optional<std::uint8_t> U8() {
        if (Left() < 1) return std::nullopt;
        return Data[Pos++];
    }
    std::optional<std::uint32_t> U32() {
        if (Left() < 4) return std::nullopt;
        std::uint32_t value = 0;
        // Reads from the fourth byte down, so the first byte ends lowest, matching U32 in the
        // writer.
        for (int i = 3; i >= 0; --i) value = (value << 8) | Data[Pos + static_cast<std::size_t>(i)];
        Pos += 4;
        return value;
    }
    std::optional<std::string> Raw(std::size_t count) {
        if (Left() < count) return std::nullopt;
        std::string text(reinterpret_cast<const char*>(Data.data() + Pos), count);
        Pos += count;
        return text;
    }
    std::optional<std::string> ShortText() {
        const auto length = U8();
        // No length byte fails the read; a length of 0 gives an empty string.
        if (!length) return std::nullopt;
        return Raw(*length);
    }
    bool AtEnd() const { return Pos == Data.size(); }

private:
    // Every read checks its size first, so Pos never passes the end and this never wraps.
    std::size_t Left() const { return Data.size() - Pos; }
    std::span<const std::uint8_t> Data;
    std::size_t Pos = 0;
};
