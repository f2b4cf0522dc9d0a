#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// TGameMessage on the wire, integers little-endian:
//   kind (u32) | L (i32) | L text bytes | 0 | 0 0 0      -> L + 12 bytes
enum TGameMessageKind : std::uint32_t { gmState = 0, gmScore = 1, gmAbort = 2 };

// Received messages larger than this are dropped unread; real ones are a few
// dozen bytes.
constexpr std::size_t MaxGameMessageBytes = 4096;

std::vector<std::uint8_t> EncodeGameMessage(std::uint32_t kind, std::string_view text);

struct TReceivedGameMessage {
    std::uint32_t Kind = 0;
    // The text up to L bytes, never past the data received, cut at the first
    // zero byte, with every "," turned into ".".
    std::string Text;
};

// Nothing for data shorter than 8 bytes, longer than MaxGameMessageBytes, or
// with L of 0 or below.
std::optional<TReceivedGameMessage> DecodeGameMessage(std::span<const std::uint8_t> data);
