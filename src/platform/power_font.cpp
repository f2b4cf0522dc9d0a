/*
 * Draws a string with the cells of one catalogue picture: each decoded character is looked up in
 * Alphabets and, when found, its cell is drawn one cell width to the right of the previous slot.
 */
#include "platform/power_font.h"

#include "platform/text.h"

bool TDXPowerFont::TextOut(TSurface& surface, int x, int y, std::string_view utf8Text) const {
    if (ImageList == nullptr || FontIndex < 0 || FontIndex >= ImageList->Count()) return false;
    const TPictureItem& font = (*ImageList)[FontIndex];
    const int advance = font.Width();
    const std::u32string text = DecodeUtf8(utf8Text);
    const auto cells = static_cast<std::size_t>(font.PatternCount());
    // For "AB" at x = 10 with 8-pixel cells, A is drawn at 18 and B at 26; a character missing
    // from Alphabets draws nothing but still uses its slot.
    for (std::size_t i = 1; i <= text.size(); ++i) {
        const std::size_t found = Alphabets.find(text[i - 1]);
        const std::size_t p = found == std::u32string::npos ? 0 : found + 1;
        // A character names cells 0 to count - 2: the sheet's last cell is never drawn.
        if (p > 0 && p + 1 < cells) {
            font.Draw(surface, x + advance * static_cast<int>(i), y, static_cast<int>(p - 1));
        }
    }
    return true;
}
