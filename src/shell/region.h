#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sprite.h"  // TRect: right and bottom exclusive
#include "platform/surface.h"

// A window shape: the union of its rectangles, kept in the order they were
// added, with the box that bounds them all. An empty region shows nothing.
struct TRegion {
    std::vector<TRect> Rects;
    TRect Bound{0, 0, 0, 0};  // all zero while the region is empty
};

// Colours as the masks' callers give them: red in the low byte, green in the
// middle, blue in the high byte.
constexpr std::uint32_t ColorRef(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16);
}

// The cut-away colour of every mask: white, with 16 per channel of tolerance.
constexpr std::uint32_t MaskKeyColor = ColorRef(255, 255, 255);
constexpr std::uint32_t MaskTolerance = ColorRef(16, 16, 16);

// Runs of rectangles are gathered in a block that grows by this many, and
// handed to the result in batches of at most MaxBatch.
constexpr int RegionBlockStep = 100;
constexpr int RegionMaxBatch = 2000;

// Every pixel whose colour lies outside [key, min(255, key + tolerance)] in
// each channel belongs to the shape; one 1-pixel-high rectangle per maximal
// horizontal run, rows top to bottom, runs left to right. Gives no region when
// memory for the rectangles cannot be had.
std::optional<TRegion> BitmapToRegion(const TPicture& bitmap, std::uint32_t keyColor,
                                      std::uint32_t tolerance);

// Adds every rectangle of part to result and widens its bounding box.
void CombineRegion(TRegion& result, const TRegion& part);
