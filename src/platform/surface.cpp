/*
 * Fills and blits 32-bit pixel pictures into the surface's own picture, clipping every copy so no
 * row or column outside either picture is touched.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

void TSurface::Fill(std::uint32_t colour) {
    if (colour == 0) {
        // Colour 0 is all-zero bytes, so memset gives the same pixels as fill.
        std::memset(Picture.Pixels.data(), 0, Picture.Pixels.size() * sizeof(std::uint32_t));
    } else {
        std::fill(Picture.Pixels.begin(), Picture.Pixels.end(), colour);
    }
}

void TSurface::Draw(const TPicture& src, int sx, int sy, int w, int h, int x, int y, bool transparent,
                    std::uint32_t key) {
    // Clip the destination to the surface and the source to the picture in one go.
    int left = std::max({0, x, x - sx});
    int top = std::max({0, y, y - sy});
    // A 10-wide picture from sx = 0 drawn at x = -3 on an 8-wide surface gives left 0 and right 7,
    // so 7 pixels are copied from source column 3; the x - sx and src.Width - sx terms keep the
    // source column within the picture.
    int right = std::min({Width(), x + w, x + (src.Width - sx)});
    int bottom = std::min({Height(), y + h, y + (src.Height - sy)});
    if (left >= right || top >= bottom) return;
    const int count = right - left;
    for (int dy = top; dy < bottom; ++dy) {
        const std::uint32_t* from = src.Row(sy + dy - y) + (sx + left - x);
        std::uint32_t* to = Picture.Row(dy) + left;
        if (!transparent) {
            std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        } else {
            for (int i = 0; i < count; ++i) {
                if (from[i] != key) to[i] = from[i];
            }
        }
    }
}
