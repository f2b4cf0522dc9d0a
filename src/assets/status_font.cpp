#include "assets/status_font.h"

namespace {
// 26 letters, 5 blanks, 10 digits, 3 full stops, 15 blanks: one per glyph cell.
constexpr char32_t Alphabet[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ     0123456789...               ";
}  // namespace

TDXPowerFont MakeStatusFont(const TImageList& catalogue) {
    TDXPowerFont font;
    font.ImageList = &catalogue;
    font.FontIndex = catalogue.IndexOf("zeltofont");
    font.Alphabets = Alphabet;
    return font;
}

bool DrawFontText(const TDXPowerFont& font, TSurface& surface, int x, int y, std::string_view text) {
    return font.TextOut(surface, x, y, text);
}
