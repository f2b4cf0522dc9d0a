#pragma once

#include <string_view>

#include "platform/image_list.h"
#include "platform/surface.h"

// A bitmap font: cells of one catalogue picture, named by an alphabet string
// (character k of the alphabet names cell k - 1). Each character advances one
// cell width, drawn or not; black is never drawn.
class TDXPowerFont {
public:
    const TImageList* ImageList = nullptr;
    int FontIndex = -1;
    std::u32string Alphabets;

    // Draws text with its first cell at (x + cell width, y). False, drawing
    // nothing, when no catalogue or font picture is attached.
    bool TextOut(TSurface& surface, int x, int y, std::string_view utf8Text) const;
};
