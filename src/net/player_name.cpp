/*
 * Turns a received name into displayable UTF-8. It walks the name one sequence at a time, replaces
 * each invalid byte or control character with "?", and stops before the 255-byte limit would be
 * passed.
 */
#include "net/player_name.h"

namespace {

// Length of the valid UTF-8 sequence at the start of text, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    // Expects non-empty text; the caller's loop only calls it while the name is non-empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) return 1;
    // Lead bytes C0 and C1 could only begin overlong two-byte forms, so the range starts at C2;
    // three- and four-byte overlongs are caught after decoding.
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
    else return 0;
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string CleanPlayerName(std::string_view name) {
    std::string clean;
    while (!name.empty()) {
        std::size_t length = Utf8SequenceLength(name);
        std::string_view piece = name.substr(0, length);
        const bool control = length == 1 && (static_cast<unsigned char>(name[0]) < 0x20 || name[0] == 0x7F);
        // A bad sequence consumes a single byte, so decoding picks up again at the next byte.
        if (length == 0 || control) {
            piece = "?";
            length = 1;
        }
        // Stops rather than skips, so the name ends at a whole character and no later, shorter
        // piece is appended.
        if (clean.size() + piece.size() > MaxPlayerNameBytes) break;
        clean += piece;
        name.remove_prefix(length);
    }
    return clean;
}
