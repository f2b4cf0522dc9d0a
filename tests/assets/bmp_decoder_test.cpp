/*
 * Tests the BMP decoder against files built field by field in BuildBmp, across bit depths, row
 * orders, header sizes and palette lengths, and reads the 24-bit and 1-bit encoders' output back.
 * A second suite damages one field of a valid 8-bit file at a time and expects DecodeBmp to throw
 * std::runtime_error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/picture_codecs.h"

namespace {

// Seven distinct colours; TestPicture uses the first colourCount of them, and palette files hold
// them in this order, so a pixel's palette index is its position here.
const std::vector<std::uint32_t> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x123456, 0xFEDCBA};

// Two rows; the colours cycle along them, the second row shifted by three.
TPicture TestPicture(int width, int colourCount) {
    // With width 5 and 5 colours, row 0 holds colours 0 to 4 and row 1 holds 3, 4, 0, 1, 2.
    TPicture picture(width, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < width; ++x) picture.Row(y)[x] = kColours[(x + 3 * y) % colourCount];
    }
    return picture;
}

// Writes the low bytes of value least significant first, as BMP fields are little-endian: 0x1234
// in 2 bytes gives 0x34 then 0x12.
void PutField(std::vector<std::uint8_t>& file, std::size_t offset, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// HeaderSize goes into the info header's size field and also moves the palette, so 108 or 124
// leaves the extra header bytes zero.
struct TLayout {
    int BitsPerPixel;
    bool TopDown;
    std::uint32_t HeaderSize;
    std::uint32_t ColoursUsed;  // palette entries written; 0 writes the full 2^bits
};

// A BMP file built field by field, apart from the game's own encoder. For
// palette depths the palette is kColours in order (zero-padded).
std::vector<std::uint8_t> BuildBmp(const TPicture& picture, const TLayout& layout) {
    const int bits = layout.BitsPerPixel;
    // Palette depths get ColoursUsed entries, or 2^bits when it is 0 (2 at 1 bit, 16 at 4, 256 at
    // 8); 24 and 32 bits have no palette.
    const std::size_t paletteEntries = bits > 8 ? 0 : (layout.ColoursUsed != 0 ? layout.ColoursUsed : 1u << bits);
    // Rows are padded to whole 32-bit words: 10 pixels at 1 bit take 10 bits, so 4 bytes; 3 pixels
    // at 24 bits take 72 bits, rounded to 96, so 12 bytes.
    const std::size_t stride = (static_cast<std::size_t>(picture.Width) * bits + 31) / 32 * 4;
    const std::size_t pixelOffset = 14 + layout.HeaderSize + 4 * paletteEntries;
    // Zero-filled, so unwritten fields such as compression at offset 30, and every padding byte,
    // stay 0.
    std::vector<std::uint8_t> file(pixelOffset + stride * picture.Height, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutField(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    PutField(file, 10, static_cast<std::uint32_t>(pixelOffset), 4);
    PutField(file, 14, layout.HeaderSize, 4);
    PutField(file, 18, static_cast<std::uint32_t>(picture.Width), 4);
    // A top-down file stores a negative height; the cast keeps its two's-complement bits.
    PutField(file, 22, static_cast<std::uint32_t>(layout.TopDown ? -picture.Height : picture.Height), 4);
    PutField(file, 26, 1, 2);
    PutField(file, 28, static_cast<std::uint32_t>(bits), 2);
    PutField(file, 46, layout.ColoursUsed, 4);
    // Each colour written little-endian lands as blue, green, red, zero; entries past the seventh
    // stay zero.
    for (std::size_t i = 0; i < paletteEntries && i < kColours.size(); ++i) PutField(file, 14 + layout.HeaderSize + 4 * i, kColours[i], 4);

    for (int y = 0; y < picture.Height; ++y) {
        // Bottom-up files store the picture's last row first.
        const std::size_t rowStart = pixelOffset + stride * (layout.TopDown ? y : picture.Height - 1 - y);
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint32_t colour = picture.At(x, y);
            if (bits > 8) {
                // Only the three colour bytes are written; a 32-bit pixel's fourth byte stays
                // zero.
                PutField(file, rowStart + static_cast<std::size_t>(x) * (bits / 8), colour, 3);
                continue;
            }
            std::uint32_t index = 0;
            while (kColours[index] != colour) ++index;
            const std::size_t bit = static_cast<std::size_t>(x) * bits;
            // Indices pack from the most significant bit: at 4 bits, x = 1 starts at bit 4 and is
            // shifted by 8 - 4 - 4 = 0, into the low nibble of byte 0.
            file[rowStart + bit / 8] |= static_cast<std::uint8_t>(index << (8 - bits - bit % 8));
        }
    }
    return file;
}

struct TDecodeCase {
    std::string Name;
    TLayout Layout;
    int Width;
    int ColourCount;
};

class BmpDecodeTest : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(BmpDecodeTest, ReadsEveryPixel) {
    const TDecodeCase& c = GetParam();
    const TPicture expected = TestPicture(c.Width, c.ColourCount);
    const TPicture decoded = DecodeBmp(BuildBmp(expected, c.Layout));
    ASSERT_EQ(decoded.Width, expected.Width);
    ASSERT_EQ(decoded.Height, expected.Height);
    EXPECT_EQ(decoded.Pixels, expected.Pixels);
}

// ColourCount never exceeds the palette written, so every index BuildBmp finds is in the palette;
// every width except the 32-bit ones leaves row padding or a part-filled byte.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BmpDecodeTest,
    ::testing::Values(TDecodeCase{"OneBitBottomUpFullPalette", {1, false, 40, 0}, 10, 2},
                      TDecodeCase{"OneBitTopDown", {1, true, 40, 2}, 10, 2},
                      TDecodeCase{"FourBitBottomUp", {4, false, 40, 5}, 5, 5},
                      TDecodeCase{"FourBitTopDownFullPalette", {4, true, 40, 0}, 5, 5},
                      TDecodeCase{"EightBitShortPalette", {8, false, 40, 6}, 3, 6},
                      TDecodeCase{"EightBitTopDownV5Header", {8, true, 124, 6}, 3, 6},
                      TDecodeCase{"TwentyFourBitBottomUp", {24, false, 40, 0}, 3, 7},
                      TDecodeCase{"TwentyFourBitTopDownV4Header", {24, true, 108, 0}, 3, 7},
                      TDecodeCase{"ThirtyTwoBitBottomUp", {32, false, 40, 0}, 3, 7},
                      TDecodeCase{"ThirtyTwoBitTopDown", {32, true, 40, 0}, 3, 7}),
    [](const auto& info) { return info.param.Name; });

TEST(BmpEncodeTest, TwentyFourBitFileReadsBack) {
    const TPicture picture = TestPicture(5, 7);
    const std::vector<std::uint8_t> file = EncodeBmp24(picture);
    EXPECT_EQ(file.size(), 14u + 40 + 2 * 16);  // rows of 15 bytes padded to 16
    EXPECT_EQ(DecodeBmp(file).Pixels, picture.Pixels);
}

// The expected picture has 0x123456 turned to black while white stays white.
TEST(BmpEncodeTest, OneBitFileKeepsWhiteAndTurnsTheRestBlack) {
    TPicture picture(9, 2, 0xFFFFFF);
    picture.Row(0)[0] = 0x000000;
    picture.Row(1)[8] = 0x123456;
    TPicture expected = picture;
    expected.Row(1)[8] = 0x000000;
    const std::vector<std::uint8_t> file = EncodeBmp1(picture);
    // Offset 28 is the bits-per-pixel field.
    EXPECT_EQ(file[28], 1);
    EXPECT_EQ(DecodeBmp(file).Pixels, expected.Pixels);
}

// ---- Malformed files ------------------------------------------------------

struct TDamageCase {
    std::string Name;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
};

class BmpRejectTest : public ::testing::TestWithParam<TDamageCase> {};

// Proving the undamaged file decodes first means each throw comes from the damage alone.
TEST_P(BmpRejectTest, ThrowsInsteadOfReadingBadData) {
    std::vector<std::uint8_t> file = BuildBmp(TestPicture(3, 6), {8, false, 40, 6});
    ASSERT_NO_THROW(DecodeBmp(file));
    GetParam().Damage(file);
    EXPECT_THROW(DecodeBmp(file), std::runtime_error);
}

constexpr std::uint32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// The base file is 3 by 2 at 8 bits with 6 palette entries: rows of 3 bytes padded to 4, pixels
// from offset 78 (14 + 40 + 24), 86 bytes in all. Writing 200 two bytes from the end puts an index
// past the 6 entries in the top row's third pixel, and 0x80000000 is the lowest int32, whose
// negation does not fit.
INSTANTIATE_TEST_SUITE_P(
    Damage, BmpRejectTest,
    ::testing::Values(
        TDamageCase{"Empty", [](auto& f) { f.clear(); }},
        TDamageCase{"HeaderCut", [](auto& f) { f.resize(30); }},
        TDamageCase{"PixelsCut", [](auto& f) { f.pop_back(); }},
        TDamageCase{"WrongSignature", [](auto& f) { f[0] = 'X'; }},
        TDamageCase{"RunLengthCompressed", [](auto& f) { PutField(f, 30, 1, 4); }},
        TDamageCase{"SixteenBits", [](auto& f) { PutField(f, 28, 16, 2); }},
        TDamageCase{"TwoPlanes", [](auto& f) { PutField(f, 26, 2, 2); }},
        TDamageCase{"CoreHeader", [](auto& f) { PutField(f, 14, 12, 4); }},
        TDamageCase{"HeaderSizePastEnd", [](auto& f) { PutField(f, 14, 0xFFFFFFF0u, 4); }},
        TDamageCase{"ZeroWidth", [](auto& f) { PutField(f, 18, 0, 4); }},
        TDamageCase{"NegativeWidth", [](auto& f) { PutField(f, 18, static_cast<std::uint32_t>(-3), 4); }},
        TDamageCase{"ZeroHeight", [](auto& f) { PutField(f, 22, 0, 4); }},
        TDamageCase{"LowestHeight", [](auto& f) { PutField(f, 22, 0x80000000u, 4); }},
        TDamageCase{"HugeSize", [](auto& f) { PutField(f, 18, kMaxInt32, 4); PutField(f, 22, kMaxInt32, 4); }},
        TDamageCase{"PaletteLargerThanDepth", [](auto& f) { PutField(f, 46, 300, 4); }},
        TDamageCase{"IndexOutsidePalette", [](auto& f) { f[f.size() - 2] = 200; }},
        TDamageCase{"PixelOffsetPastEnd", [](auto& f) { PutField(f, 10, 0xFFFFFFFFu, 4); }},
        TDamageCase{"PixelOffsetInsideHeaders", [](auto& f) { PutField(f, 10, 20, 4); }}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
