/*
 * ASCII case folding, a single "%s" substitution and a UTF-8 decoder that turns bad input into
 * replacement characters instead of stopping.
 */
#include "platform/text.h"

namespace {
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Bytes are compared one by one, so non-ASCII bytes must match exactly.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
}

std::string UpperCaseAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

std::string FormatText(std::string_view pattern, std::string_view value) {
    std::string out(pattern);
    auto pos = out.find("%s");
    // Only the first "%s" is replaced; a pattern without one comes back unchanged.
    if (pos != std::string::npos) out.replace(pos, 2, value);
    return out;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // extra is the number of continuation bytes the lead announces; a stray continuation byte
        // or a lead of 0xF8 or above gives -1.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        // For C3 A9, extra is 1 and cp becomes 0x03 << 6 | 0x29 = 0xE9; a sequence cut off by the
        // end of the text is invalid.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            // One replacement per bad lead, then the next byte is tried as a lead, so E2 82
            // followed by A gives two replacements and then A.
            ++i;
        } else {
            out.push_back(cp);
            i += static_cast<std::size_t>(extra) + 1;
        }
    }
    return out;
}
