/*
 * Tests the JPEG encoder and decoder: a gradient round trip keeps its size and stays within 8
 * levels per channel, the encoder writes a baseline frame with three full-resolution components, a
 * change confined to whole 8 by 8 blocks leaves every other pixel unchanged after decoding, and
 * damaged files make DecodeJpeg throw std::runtime_error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/picture_codecs.h"

namespace {

// Smooth colour ramps, the kind of content JPEG keeps closely.
TPicture Gradient(int width, int height) {
    TPicture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel (1, 2), for example, is RGB(44, 190, 96).
            picture.Row(y)[x] = RGB(static_cast<std::uint8_t>(40 + 4 * x), static_cast<std::uint8_t>(200 - 5 * y),
                                    static_cast<std::uint8_t>(90 + 2 * (x + y)));
        }
    }
    return picture;
}

// Compares red, green and blue separately and returns the largest absolute difference, ignoring
// the top byte; b must have at least as many pixels as a.
int LargestChannelError(const TPicture& a, const TPicture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int difference = std::abs(static_cast<int>((a.Pixels[i] >> shift) & 0xFF) -
                                            static_cast<int>((b.Pixels[i] >> shift) & 0xFF));
            largest = std::max(largest, difference);
        }
    }
    return largest;
}

TEST(JpegCodecTest, RoundTripKeepsSizeAndColours) {
    const TPicture picture = Gradient(37, 21);
    const TPicture decoded = DecodeJpeg(EncodeJpeg(picture, 95));
    ASSERT_EQ(decoded.Width, 37);
    ASSERT_EQ(decoded.Height, 21);
    EXPECT_LE(LargestChannelError(decoded, picture), 8);
}

TEST(JpegCodecTest, WritesBaselineWithThreeFullResolutionComponents) {
    const std::vector<std::uint8_t> file = EncodeJpeg(Gradient(16, 16), 90);
    std::size_t frame = 0;
    // Starts at byte 2, past the FF D8 start marker, and stops at the first FF C0 baseline frame
    // marker.
    for (std::size_t i = 2; i + 1 < file.size() && frame == 0; ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) frame = i;
    }
    ASSERT_NE(frame, 0u) << "no baseline frame header";
    // After the marker come a 2-byte length, 1-byte precision, 2-byte height and 2-byte width, so
    // the component count is at offset 9 and each component's 3 bytes start at 10, with sampling
    // at 11; 0x11 means 1 by 1, no subsampling.
    ASSERT_EQ(file[frame + 9], 3) << "component count";
    for (int c = 0; c < 3; ++c) EXPECT_EQ(file[frame + 11 + 3 * c], 0x11) << "sampling of component " << c;
}

// The skins rely on this: a change kept to whole 8 x 8 blocks leaves every
// pixel outside those blocks decoding exactly as before.
TEST(JpegCodecTest, ChangeInsideWholeBlocksStaysInsideThem) {
    const TPicture original = Gradient(40, 32);
    TPicture changed = original;
    // Rows 8 to 15 and columns 16 to 31 are exactly two whole 8 by 8 blocks on the block grid.
    for (int y = 8; y < 16; ++y) {
        for (int x = 16; x < 32; ++x) changed.Row(y)[x] = RGB(250, 20, 20);
    }
    const TPicture before = DecodeJpeg(EncodeJpeg(original, 92));
    const TPicture after = DecodeJpeg(EncodeJpeg(changed, 92));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = y >= 8 && y < 16 && x >= 16 && x < 32;
            if (!inside) {
                ASSERT_EQ(after.At(x, y), before.At(x, y)) << "at " << x << ", " << y;
            }
        }
    }
    // Shows the change itself survived, so the test cannot pass with the change lost.
    EXPECT_NE(after.At(20, 10), before.At(20, 10));
}

struct TCorruptCase {
    std::string Name;
    std::function<void(std::vector<std::uint8_t>&)> Damage;
};

class JpegRejectTest : public ::testing::TestWithParam<TCorruptCase> {};

TEST_P(JpegRejectTest, Throws) {
    std::vector<std::uint8_t> file = EncodeJpeg(Gradient(48, 40), 90);
    GetParam().Damage(file);
    EXPECT_THROW(DecodeJpeg(file), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(
    Corruption, JpegRejectTest,
    ::testing::Values(TCorruptCase{"Empty", [](auto& f) { f.clear(); }},
                      TCorruptCase{"NotAJpeg", [](auto& f) { f.assign({'B', 'M', 0, 0, 0, 0, 0, 0}); }},
                      TCorruptCase{"CutInHalf", [](auto& f) { f.resize(f.size() / 2); }},
                      TCorruptCase{"HeaderOnly", [](auto& f) { f.resize(20); }},
                      TCorruptCase{"FrameHeaderDamaged", [](auto& f) {
                          for (std::size_t i = 2; i + 1 < f.size(); ++i) {
                              if (f[i] == 0xFF && f[i + 1] == 0xC0) f[i + 9] = 0;  // no components
                          }
                      }}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
