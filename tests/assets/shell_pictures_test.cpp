/*
 * Checks the shell's skin pictures: both 1-bit masks must be pure black and white with a known
 * bounding box and run count, and the skin mask must cover the view and the four buttons. The
 * skin_off face must be black inside the view, and the skin_clk and skin_on looks must differ from
 * it inside every hotspot and match it exactly elsewhere.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "resource_pictures.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// All six rectangles are where the looks may differ; only the first four must lie wholly inside
// the skin mask.
const TRectangle kHotspots[] = {
    {119, 459, 145, 37}, {276, 459, 145, 37}, {433, 459, 145, 37}, {590, 459, 145, 37},  // NEW, ABORT, OPTION, QUIT
    {8, 448, 69, 68},    {508, 9, 93, 82},                                               // WEB, WEB2
};
const TRectangle kView{81, 106, 690, 338};

// What a window shape made from a mask consists of: the bounding box of the
// non-white pixels and the count of maximal non-white runs, row by row.
struct TMaskShape {
    // Starting past any pixel lets the first non-white pixel set every bound; a mask with no such
    // pixel keeps these values and 0 runs.
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;  // right and bottom exclusive
    int Runs = 0;
};

TMaskShape ShapeOf(const TPicture& mask) {
    TMaskShape shape;
    for (int y = 0; y < mask.Height; ++y) {
        for (int x = 0; x < mask.Width; ++x) {
            if (mask.At(x, y) == kWhite) continue;
            // A run starts at a non-white pixel on the left edge or after a white one: white,
            // black, black, white, black counts 2.
            if (x == 0 || mask.At(x - 1, y) == kWhite) ++shape.Runs;
            shape.Left = std::min(shape.Left, x);
            shape.Top = std::min(shape.Top, y);
            shape.Right = std::max(shape.Right, x + 1);
            shape.Bottom = std::max(shape.Bottom, y + 1);
        }
    }
    return shape;
}

// True only if every pixel of r is non-white; r must lie inside the mask.
bool Inside(const TPicture& mask, const TRectangle& r) {
    for (int y = r.Top; y < r.Top + r.Height; ++y) {
        for (int x = r.Left; x < r.Left + r.Width; ++x) {
            if (mask.At(x, y) == kWhite) return false;
        }
    }
    return true;
}

struct TMaskCase {
    std::string Name;
    int Width, Height;
    TMaskShape Expected;
};

class MaskTest : public ::testing::TestWithParam<TMaskCase> {};

TEST_P(MaskTest, IsOneBitWithItsOutline) {
    const TMaskCase& c = GetParam();
    EXPECT_EQ(BmpBitsPerPixel(GetResourceData(c.Name)), 1);
    const TPicture mask = LoadBmpResource(c.Name);
    ASSERT_EQ(mask.Width, c.Width);
    ASSERT_EQ(mask.Height, c.Height);
    // A mask must decode to pure white and pure black only; any other value fails on the first one
    // found.
    for (std::uint32_t p : mask.Pixels) ASSERT_TRUE(p == kWhite || p == 0) << std::hex << p;
    const TMaskShape shape = ShapeOf(mask);
    EXPECT_EQ(shape.Left, c.Expected.Left);
    EXPECT_EQ(shape.Top, c.Expected.Top);
    EXPECT_EQ(shape.Right, c.Expected.Right);
    EXPECT_EQ(shape.Bottom, c.Expected.Bottom);
    EXPECT_EQ(shape.Runs, c.Expected.Runs);
}

// Right and Bottom are exclusive: skin_mask's non-white pixels span columns 9 to 792 and rows 6 to
// 515.
INSTANTIATE_TEST_SUITE_P(Masks, MaskTest,
                         ::testing::Values(TMaskCase{"skin_mask", 794, 522, {9, 6, 793, 516, 557}},
                                           TMaskCase{"opt_mask", 391, 237, {2, 6, 388, 234, 224}}),
                         [](const auto& info) { return info.param.Name; });

TEST(SkinMaskTest, KeepsTheViewAndTheButtonsWhole) {
    const TPicture mask = LoadBmpResource("skin_mask");
    EXPECT_TRUE(Inside(mask, kView));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Inside(mask, kHotspots[i])) << "button " << i + 1;
}

class SkinTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Off = new TPicture(LoadJpegResource("skin_off")); }
    static void TearDownTestSuite() { delete Off; }
    static TPicture* Off;
};

TPicture* SkinTest::Off = nullptr;

TEST_F(SkinTest, ShowsTheViewAsBlack) {
    ASSERT_EQ(Off->Width, 794);
    ASSERT_EQ(Off->Height, 522);
    // JPEG blocks that straddle the view's edge may ring a little; inside it is black.
    for (int y = kView.Top + 8; y < kView.Top + kView.Height - 8; ++y) {
        for (int x = kView.Left + 8; x < kView.Left + kView.Width - 8; ++x) {
            const std::uint32_t p = Off->At(x, y);
            // Each channel may reach 8 rather than 0, allowing for JPEG's small errors.
            ASSERT_TRUE((p >> 16 & 0xFF) <= 8 && (p >> 8 & 0xFF) <= 8 && (p & 0xFF) <= 8) << x << ", " << y;
        }
    }
}

class SkinLookTest : public SkinTest, public ::testing::WithParamInterface<std::string> {};

bool VisiblyDifferent(std::uint32_t a, std::uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    // The channel differences are summed: (10, 10, 10) against (40, 40, 40) sums to 90 and counts
    // as different.
    return sum > 60;
}

TEST_P(SkinLookTest, DiffersInsideEveryHotspotAndNowhereElse) {
    const TPicture look = LoadJpegResource(GetParam());
    ASSERT_EQ(look.Width, Off->Width);
    ASSERT_EQ(look.Height, Off->Height);
    for (const TRectangle& r : kHotspots) {
        int changed = 0;
        for (int y = r.Top; y < r.Top + r.Height; ++y) {
            for (int x = r.Left; x < r.Left + r.Width; ++x) changed += VisiblyDifferent(look.At(x, y), Off->At(x, y));
        }
        // More than a quarter must change: for a 145 by 37 button, over 1341 pixels.
        EXPECT_GT(changed, r.Width * r.Height / 4) << "hotspot at " << r.Left << ", " << r.Top;
    }
    for (int y = 0; y < look.Height; ++y) {
        for (int x = 0; x < look.Width; ++x) {
            const bool inHotspot = std::any_of(std::begin(kHotspots), std::end(kHotspots),
                                               [x, y](const TRectangle& r) { return r.Contains(x, y); });
            if (!inHotspot) {
                // Outside the hotspots the look must decode to exactly skin_off's pixels.
                ASSERT_EQ(look.At(x, y), Off->At(x, y)) << "at " << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, SkinLookTest, ::testing::Values("skin_clk", "skin_on"));

TEST(DialogFaceTest, IsAJpegOfItsSize) {
    const TPicture face = LoadJpegResource("opt_off");
    EXPECT_EQ(face.Width, 413);
    EXPECT_EQ(face.Height, 260);
}

}  // namespace
