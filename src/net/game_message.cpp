/*
 * Encodes and decodes the game-message layout: two little-endian 32-bit integers, the text, then
 * four zero bytes. Decoding bounds the size, trusts neither the stated length nor a terminator,
 * and normalises commas.
 */
#include "net/game_message.h"

#include <algorithm>

namespace {

// Least significant byte first, so 1 is written as 01 00 00 00.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> data, std::size_t offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | data[offset + static_cast<std::size_t>(i)];
    return value;
}

}  // namespace

std::vector<std::uint8_t> EncodeGameMessage(std::uint32_t kind, std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() + 12);
    AppendU32(out, kind);
    AppendU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    // The text plus 12 bytes in all: a one-byte text makes 13.
    out.insert(out.end(), 4, 0);  // terminator and three bytes of padding
    return out;
}

std::optional<TReceivedGameMessage> DecodeGameMessage(std::span<const std::uint8_t> data) {
    if (data.size() < 8 || data.size() > MaxGameMessageBytes) return std::nullopt;
    // Read as signed, so a huge unsigned length counts as negative and is refused.
    const auto length = static_cast<std::int32_t>(ReadU32(data, 4));
    if (length <= 0) return std::nullopt;

    const std::span<const std::uint8_t> body =
        data.subspan(8, std::min(static_cast<std::size_t>(length), data.size() - 8));
    const auto end = std::find(body.begin(), body.end(), std::uint8_t{0});
    TReceivedGameMessage message;
    message.Kind = ReadU32(data, 0);
    message.Text.assign(body.begin(), end);
    // A text written with a comma separator arrives with a dot.
    std::replace(message.Text.begin(), message.Text.end(), ',', '.');
    return message;
}
