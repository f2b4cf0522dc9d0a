/*
 * Tests use_classic, which swaps the background, paddle and ball pictures for a theme. The checks
 * confirm that the sprites keep their box sizes and positions across swaps, and that the tennis
 * paddle's picture reaches past its box.
 */
#include <gtest/gtest.h>

#include "assets/themes.h"
#include "test_game.h"

namespace {

TEST(Themes, SwapPicturesButKeepSizesAndPositions) {
    const struct {
        int theme;
        const char* background;
        const char* left;
        const char* right;
        const char* ball;
    } cases[] = {{ThemeTennis, "tennis_bg", "p1_yellow", "p2_yellow", "yellow_ball"},
                 {ThemeBasketball, "baseball_bg", "p1_brown", "p2_brown", "brown_ball"},
                 {ThemeClassic, "classic_bg", "panel1", "panel2", "classic_ball"}};
    TTestGame t;
    auto& g = t.Game;
    // Y is set once before the loop, so each switch is checked for keeping it.
    g.Player1->Y = 77;
    for (const auto& c : cases) {
        use_classic(g, c.theme);
        EXPECT_EQ(g.Background->Image()->Name, c.background);
        EXPECT_EQ(g.Player1->Image()->Name, c.left);
        EXPECT_EQ(g.Player2->Image()->Name, c.right);
        EXPECT_EQ(g.Ball->Image()->Name, c.ball);
        EXPECT_EQ(g.Player1->Width, 13);
        EXPECT_EQ(g.Player1->Height, 104);
        EXPECT_EQ(g.Ball->Width, 13);
        EXPECT_EQ(g.Ball->Height, 12);
        EXPECT_DOUBLE_EQ(g.Player1->Y, 77);
    }
}

TEST(Themes, TheWiderTennisPaddleShowsAColumnThatIsNotHit) {
    TTestGame t;
    auto& g = t.Game;
    t.StartPlaying();
    use_classic(g, ThemeTennis);
    g.Player1->X = 50;
    g.Player1->Y = 100;
    g.Ball->X = 63;  // touches only the picture's 14th column
    g.Ball->Y = 150;
    g.BallDX = g.BallDY = 0;
    // The paddle's box spans x 50 to 62, so a ball at 63 does not collide with it.
    EXPECT_FALSE(g.Player1->TestCollision(*g.Ball));
    // The ball is moved away before drawing, so the pixels checked are the paddle's.
    g.Ball->X = 200;
    t.Tick();
    EXPECT_EQ(t.Display.Last.At(50, 150), 0xEEEE00u);
    EXPECT_EQ(t.Display.Last.At(63, 150), 0xEEEE00u) << "the picture starts at X and runs one column past the box";
    // Pixel (10, 10) is expected to be 0xC06020.
    EXPECT_EQ(t.Display.Last.At(10, 10), 0xC06020u);
}

}  // namespace
