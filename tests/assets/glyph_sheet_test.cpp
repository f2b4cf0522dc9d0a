/*
 * Checks the zeltofont glyph sheet, a 20 by 4 grid of 22-pixel cells numbered row by row and
 * loaded once for the suite. Cells 0 to 25, 31 to 40 and 59 to 63 must hold orange ink, the 36
 * cells in 0 to 25 and 31 to 40 must all differ, 41 to 43 must hold a few dark-grey dots, and
 * every other cell must be only black.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "resource_pictures.h"

namespace {

constexpr int kCell = 22;
// Black is the background: any other pixel counts as ink.
constexpr std::uint32_t kKey = 0x000000;

class GlyphSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Sheet = new TPicture(LoadBmpResource("zeltofont")); }
    static void TearDownTestSuite() { delete Sheet; }

    // The cell's pixels, row by row.
    static std::vector<std::uint32_t> Cell(int n) {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kCell; ++y) {
            // Cell n sits at column n % 20 and row n / 20 of the grid: cell 43 starts at pixel
            // (66, 44).
            for (int x = 0; x < kCell; ++x) pixels.push_back(Sheet->At(kCell * (n % 20) + x, kCell * (n / 20) + y));
        }
        return pixels;
    }

    static int InkCount(int n) {
        int count = 0;
        for (std::uint32_t p : Cell(n)) count += p != kKey;
        return count;
    }

    static TPicture* Sheet;
};

TPicture* GlyphSheetTest::Sheet = nullptr;

bool IsGlyphCell(int n) { return n <= 25 || (n >= 31 && n <= 40) || (n >= 59 && n <= 63); }
bool IsFullStopCell(int n) { return n >= 41 && n <= 43; }

TEST_F(GlyphSheetTest, IsTwentyByFourCellsInTwentyFourBits) {
    EXPECT_EQ(Sheet->Width, 20 * kCell);
    EXPECT_EQ(Sheet->Height, 4 * kCell);
    EXPECT_EQ(BmpBitsPerPixel(GetResourceData("zeltofont")), 24);
}

TEST_F(GlyphSheetTest, LettersDigitsAndDollarsAreOrangeInk) {
    for (int n = 0; n < 80; ++n) {
        if (!IsGlyphCell(n)) continue;
        EXPECT_GT(InkCount(n), 30) << "cell " << n;
        for (std::uint32_t p : Cell(n)) {
            if (p == kKey) continue;
            // Orange here means red above green above blue in every ink pixel.
            const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
            ASSERT_TRUE(r > g && g > b) << "cell " << n << " has a pixel that is not orange: " << std::hex << p;
        }
    }
}

TEST_F(GlyphSheetTest, LettersAndDigitsAreAllDifferent) {
    std::set<std::vector<std::uint32_t>> distinct;
    for (int n = 0; n <= 40; ++n) {
        if (n <= 25 || n >= 31) distinct.insert(Cell(n));
    }
    // The set drops equal cells, so 36 entries means no two of the 36 glyphs match.
    EXPECT_EQ(distinct.size(), 36u);
}

TEST_F(GlyphSheetTest, UnusedCellsAreBlank) {
    for (int n = 0; n < 80; ++n) {
        if (!IsGlyphCell(n) && !IsFullStopCell(n)) {
            EXPECT_EQ(InkCount(n), 0) << "cell " << n;
        }
    }
}

TEST_F(GlyphSheetTest, FullStopsAreAFewDarkGreyPixelsAtTheBottomLeft) {
    for (int n = 41; n <= 43; ++n) {
        const std::vector<std::uint32_t> pixels = Cell(n);
        int dots = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const std::uint32_t p = pixels[y * kCell + x];
                if (p == kKey) continue;
                ++dots;
                // Ink may lie only in the 3 by 3 square of columns 3 to 5 and rows 18 to 20.
                EXPECT_TRUE(x >= 3 && x <= 5 && y >= 18 && y <= 20) << "cell " << n << " ink at " << x << ", " << y;
                const int r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
                EXPECT_TRUE(r == g && g == b && r < 100) << "cell " << n << " dot is not dark grey";
            }
        }
        EXPECT_TRUE(dots == 2 || dots == 3) << "cell " << n << " has " << dots << " dots";
    }
}

}  // namespace
