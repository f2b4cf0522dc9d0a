/*
 * Checks DrawFontText with the status font. It covers which characters map to which glyph cells
 * and that unmapped characters leave a blank advance. It also checks that a font with no picture
 * draws nothing and that glyphs are clipped at the surface edges.
 */
#include <gtest/gtest.h>

#include "assets/status_font.h"
#include "test_game.h"

namespace {

// The stand-in font paints cell n in colour n + 1.
std::vector<int> CellsAlongRow(const TSurface& s, int firstX, int count) {
    std::vector<int> cells;
    for (int i = 0; i < count; ++i) {
        // Cells are 22 pixels apart; each is sampled at its middle column on row 10. Black becomes
        // -1 for a gap, and colour n + 1 becomes cell n.
        const std::uint32_t p = s.Picture.At(firstX + 22 * i + 11, 10);
        cells.push_back(p == 0 ? -1 : static_cast<int>(p) - 1);
    }
    return cells;
}

struct TGlyphCase {
    const char* text;
    std::vector<int> cells;
};

class Glyphs : public ::testing::TestWithParam<TGlyphCase> {};

TEST_P(Glyphs, MapCharactersToCellsAndLeaveGapsForTheRest) {
    TTestGame t;
    TSurface s(700, 350);
    ASSERT_TRUE(DrawFontText(t.Game.DXPowerFont1, s, 0, 0, GetParam().text));
    // The expected cells are read from x 22 onward, although the text is drawn at x 0.
    EXPECT_EQ(CellsAlongRow(s, 22, static_cast<int>(GetParam().cells.size())), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Glyphs,
    ::testing::Values(TGlyphCase{"AZ09", {0, 25, 31, 40}},
                      TGlyphCase{"A B", {0, 26, 1}},
                      TGlyphCase{"...", {41, 41, 41}},
                      TGlyphCase{"a,;:!?-'K", {-1, -1, -1, -1, -1, -1, -1, -1, 10}},
                      TGlyphCase{"\xC3\x84X", {-1, 23}}));  // an accented letter takes one advance

TEST(StatusFont, DrawsNothingWithoutItsPicture) {
    TDXPowerFont font;
    TSurface s(700, 350);
    EXPECT_FALSE(DrawFontText(font, s, 0, 0, "A"));
    TImageList empty;
    font = MakeStatusFont(empty);
    // A default font and a font made from an empty image list both report failure, and the surface
    // stays black.
    EXPECT_FALSE(DrawFontText(font, s, 0, 0, "A"));
    EXPECT_EQ(s.Picture.At(33, 10), 0u);
}

TEST(StatusFont, GlyphsAreClippedAtTheSurfaceEdges) {
    TTestGame t;
    TSurface s(700, 350);
    // Thirty-three B glyphs start at x -29, so the first is cut at the left and the run passes the
    // right edge. Colour 2 is cell 1, B.
    EXPECT_TRUE(DrawFontText(t.Game.DXPowerFont1, s, -29, 0, std::string(33, 'B')));
    EXPECT_EQ(s.Picture.At(0, 5), 2u);
    EXPECT_EQ(s.Picture.At(699, 5), 2u);
}

}  // namespace
