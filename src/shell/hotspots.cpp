/*
 * Builds the fixed table of skin hotspots and finds which hotspot holds a point.
 */
#include "shell/hotspots.h"

THotspotTable SkinHotspots() {
    constexpr int ButtonLeft = 119;
    constexpr int ButtonPitch = 157;
    constexpr int ButtonTop = 459;
    constexpr int ButtonWidth = 145;
    constexpr int ButtonHeight = 37;
    const auto button = [&](int number, const char* name) {
        // Buttons sit 157 px apart: button 3 starts at 119 + 157 * 2 = 433 and spans 433 to 578.
        return THotspot{ButtonLeft + ButtonPitch * (number - 1), ButtonTop, ButtonWidth, ButtonHeight, name};
    };
    return {button(1, "NEW"), button(2, "ABORT"), button(3, "OPTION"), button(4, "QUIT"),
            THotspot{8, 448, 69, 68, "WEB"}, THotspot{508, 9, 93, 82, "WEB2"}};
}

int HotspotAt(const THotspotTable& hotspots, int x, int y) {
    for (int i = 0; i < HotspotCount; ++i) {
        const THotspot& h = hotspots[i];
        // Returns i + 1 so that the result counts from 1 and stays distinct from NoHotspot (-1).
        if (h.Left < x && x < h.Left + h.Width && h.Top < y && y < h.Top + h.Height) return i + 1;
    }
    return NoHotspot;
}
