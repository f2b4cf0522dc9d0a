/*
 * Checks the playfield built from the real embedded catalogue. It covers the starting sprite
 * positions and sizes, the pixels of the first rendered frame and the title text. A separate test
 * covers resource lookup by name. The fixture passes TCatalogue::Embedded, so every check sees the
 * decoded pictures rather than test ones.
 */
#include <gtest/gtest.h>

#include "platform/resources.h"
#include "test_game.h"

namespace {

// The real catalogue, decoded from the embedded pictures.
class Playfield : public ::testing::Test {
protected:
    TTestGame T{TCatalogue::Embedded};
};

TEST_F(Playfield, SpritesStartAtTheirPositionsWithTheirSizes) {
    auto& g = T.Game;
    // The image list holds 13 pictures.
    EXPECT_EQ(g.ImageList.Count(), 13);
    EXPECT_DOUBLE_EQ(g.Ball->X, 345);
    EXPECT_DOUBLE_EQ(g.Ball->Y, 169);
    EXPECT_DOUBLE_EQ(g.Player1->X, 50);
    EXPECT_DOUBLE_EQ(g.Player1->Y, 117);
    EXPECT_DOUBLE_EQ(g.Player2->X, 637);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 117);
    EXPECT_EQ(g.Player1->Width, 13);
    EXPECT_EQ(g.Player2->Height, 104);
    EXPECT_EQ(g.Ball->Width, 13);
    EXPECT_EQ(g.Ball->Height, 12);
    EXPECT_TRUE(g.Player1->IsLeft);
    EXPECT_FALSE(g.Player2->IsLeft);
    EXPECT_EQ(g.Player2->Controller, ctComputer);
}

TEST_F(Playfield, TheLiveFieldShowsFrameCentreLinePaddlesAndBall) {
    T.StartPlaying();
    // With zero speed, the ball is still where the frame is checked.
    T.Game.BallDX = T.Game.BallDY = 0;
    T.Tick();
    const TPicture& f = T.Display.Last;
    const std::uint32_t black = 0;
    // Frame: 13 columns at the sides, 14 rows at top and bottom.
    EXPECT_NE(f.At(12, 100), black);
    // Each pair pins an edge: the lit side is frame and the black side is field. The right frame
    // starts at x 687 of the 700-wide picture, and the bottom frame starts at y 336.
    EXPECT_EQ(f.At(13, 100), black);
    EXPECT_NE(f.At(687, 100), black);
    EXPECT_EQ(f.At(686, 100), black);
    EXPECT_NE(f.At(200, 13), black);
    EXPECT_EQ(f.At(200, 14), black);
    EXPECT_NE(f.At(200, 336), black);
    EXPECT_EQ(f.At(200, 335), black);
    // Centre line at columns 343 to 355, away from the ball.
    EXPECT_NE(f.At(343, 60), black);
    EXPECT_NE(f.At(355, 60), black);
    EXPECT_EQ(f.At(342, 60), black);
    EXPECT_EQ(f.At(356, 60), black);
    // Paddles and ball are drawn where they stand.
    EXPECT_NE(f.At(56, 160), black);
    EXPECT_NE(f.At(643, 160), black);
    EXPECT_EQ(f.At(70, 160), black);
    const int bx = static_cast<int>(T.Game.Ball->X), by = static_cast<int>(T.Game.Ball->Y);
    // A pixel inside the ball must differ from one 36 rows above it in the same column.
    EXPECT_NE(f.At(bx + 6, by + 6), f.At(bx + 6, by - 30));
}

TEST_F(Playfield, TheTitleShowsInTheRealFontAtItsPlace) {
    T.Tick();
    const TPicture& f = T.Display.Last;
    // The "Z" cell spans x 165..186, y 164..185; something orange is drawn there.
    int lit = 0;
    for (int y = 164; y < 186; ++y) {
        for (int x = 165; x < 187; ++x) lit += f.At(x, y) != 0;
    }
    EXPECT_GT(lit, 40);
    // Row 163, just above the cell, is black across the whole width.
    for (int x = 0; x < 700; ++x) EXPECT_EQ(f.At(x, 163), 0u) << x;
}

TEST(Resources, MissingNamesAreReportedAndLookupIgnoresCase) {
    // The upper- and lower-case names return data of the same size.
    EXPECT_EQ(GetResourceData("PANEL1").size(), GetResourceData("panel1").size());
    try {
        GetResourceData("nothing_here");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The missing name is placed into the error text.
        EXPECT_STREQ(e.what(), "Resource nothing_here not found");
    }
}

}  // namespace
