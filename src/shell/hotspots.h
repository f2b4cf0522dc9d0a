#pragma once

#include <array>
#include <cstdint>
#include <string>

// One clickable area of the skin, in skin pixels.
struct THotspot {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::string Name;  // the command word HotspotCommand runs
};

constexpr int HotspotCount = 6;
using THotspotTable = std::array<THotspot, HotspotCount>;

// No hotspot lit, or none under the pointer.
constexpr int NoHotspot = -1;

// The skin's six hotspots, numbered 1 to 6: the four buttons along the bottom
// (NEW, ABORT, OPTION, QUIT), then the logos at bottom-left and top-right.
THotspotTable SkinHotspots();

// The number (1..6) of the first hotspot that holds (x, y), or NoHotspot.
// A hotspot's first column and row do not count, nor its right and bottom
// edges: Left < x < Left + Width and Top < y < Top + Height.
int HotspotAt(const THotspotTable& hotspots, int x, int y);
