#pragma once

// The generator's own bold capitals, digits and dollar sign, drawn as
// round-ended strokes. Texts may hold A to Z, 0 to 9, '$' and spaces; any
// other character throws std::runtime_error.

#include <string_view>

#include "raster.h"

// CapHeight is the height of a capital's ink, strokes included; LetterGap the
// space between the ink of neighbouring glyphs, in pixels.
struct TTextStyle {
    double CapHeight = 12;
    double StrokeWidth = 2;
    double LetterGap = 1;
};

// Width of the text's ink in pixels.
double TextWidth(std::string_view text, const TTextStyle& style);

// The text as a shape whose ink box has its top-left corner at (left, top).
TDistance TextShape(std::string_view text, double left, double top, const TTextStyle& style);
