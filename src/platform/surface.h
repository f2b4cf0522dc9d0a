#pragma once

#include <cstdint>
#include <vector>

// A picture held as 32-bit pixels 0x00RRGGBB, row by row from the top.
struct TPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    TPicture() = default;
    TPicture(int width, int height, std::uint32_t fill = 0)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

    std::uint32_t* Row(int y) { return Pixels.data() + static_cast<std::size_t>(y) * Width; }
    const std::uint32_t* Row(int y) const { return Pixels.data() + static_cast<std::size_t>(y) * Width; }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
};

constexpr std::uint32_t RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// The in-memory drawing surface everything in the game draws into. Only the
// presenter turns it into something on screen.
class TSurface {
public:
    TSurface(int width, int height) : Picture(width, height) {}

    int Width() const { return Picture.Width; }
    int Height() const { return Picture.Height; }
    void Fill(std::uint32_t colour);

    // Copies the rectangle (sx, sy, w, h) of src with its top-left at (x, y),
    // clipped to the surface. With transparent set, pixels equal to key are skipped.
    void Draw(const TPicture& src, int sx, int sy, int w, int h, int x, int y,
              bool transparent = false, std::uint32_t key = 0);

    TPicture Picture;
};
