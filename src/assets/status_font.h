#pragma once

#include <string_view>

#include "platform/power_font.h"

// The status-text font: the "zeltofont" glyph sheet and its alphabet.
TDXPowerFont MakeStatusFont(const TImageList& catalogue);

// Draws text as the frozen playfield shows it. The caller passes the text in
// the case it is to be drawn. Returns false when the font is missing.
bool DrawFontText(const TDXPowerFont& font, TSurface& surface, int x, int y, std::string_view text);
