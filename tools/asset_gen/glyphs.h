#pragma once

// The generator's own bold capital letters, digits and dollar sign, drawn as
// round-ended strokes. Stroke centre lines live in a box 12 units high, y
// downwards; each glyph gives the width of its box.

#include <string_view>
#include <vector>

#include "raster.h"

struct TPoint {
    double X = 0, Y = 0;
};

struct TGlyph {
    double Width = 0;
    std::vector<std::vector<TPoint>> Strokes;
};

// A to Z, 0 to 9, '$' and the space; throws std::runtime_error for anything else.
const TGlyph& FindGlyph(char c);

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
