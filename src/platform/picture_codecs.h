#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Included by path relative to this folder so the asset generator, which
// compiles these codecs too, needs no include path of its own.
#include "platform/surface.h"

// Reads an uncompressed BMP file of 1, 4, 8, 24 or 32 bits per pixel, stored
// bottom-up or top-down. Throws std::runtime_error on anything malformed or
// unsupported; never reads outside data.
TPicture DecodeBmp(std::span<const std::uint8_t> data);

// Reads a JPEG file into RGB pixels. Throws std::runtime_error on corrupt or
// unsupported data, including a file that ends early.
TPicture DecodeJpeg(std::span<const std::uint8_t> data);

// Writes a bottom-up, uncompressed 24-bit BMP file.
std::vector<std::uint8_t> EncodeBmp24(const TPicture& picture);

// Writes a bottom-up, 1-bit BMP file with the palette black, white: pure white
// pixels become white, every other pixel black.
std::vector<std::uint8_t> EncodeBmp1(const TPicture& picture);

// Writes a baseline JPEG file with three components and no chroma subsampling,
// so every 8 x 8 block decodes from its own pixels alone: a change confined to
// whole blocks leaves every other decoded pixel as it was.
std::vector<std::uint8_t> EncodeJpeg(const TPicture& picture, int quality);
