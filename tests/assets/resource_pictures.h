#pragma once

// Reading the generated pictures back from the program's resources.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/picture_codecs.h"
#include "platform/resources.h"

inline TPicture LoadBmpResource(std::string_view name) { return DecodeBmp(GetResourceData(name)); }
inline TPicture LoadJpegResource(std::string_view name) { return DecodeJpeg(GetResourceData(name)); }

// The bit depth and compression fields of a BMP file's info header.
inline int BmpBitsPerPixel(std::span<const std::uint8_t> file) { return file[28] | file[29] << 8; }
inline std::uint32_t BmpCompression(std::span<const std::uint8_t> file) {
    return file[30] | file[31] << 8 | file[32] << 16 | static_cast<std::uint32_t>(file[33]) << 24;
}

struct TRectangle {
    int Left, Top, Width, Height;
    bool Contains(int x, int y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
};
