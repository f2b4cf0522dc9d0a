/*
 * Tests TSpriteEngine's call order with sprites that append a letter and their name to a shared
 * log on each move, draw and collision. Together the tests pin the move order, the draw order by
 * Z, the skipping of sprites off the surface, the collision walk and how an image sprite places
 * its picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sprite.h"

namespace {

// Records the order of the engine's calls.
class TLoggingSprite : public TSprite {
public:
    TLoggingSprite(TSpriteEngine& engine, std::string name, std::string& log) : TSprite(engine), Name(std::move(name)), Log(log) {
        // Every logging sprite is a 10×10 box at the origin unless moved, so unmoved sprites
        // overlap.
        Width = Height = 10;
    }
    void DoMove(int) override { Log += "m" + Name; }
    void DoDraw(TSurface&) override { Log += "d" + Name; }
    void DoCollision(TSprite&, bool& done) override {
        Log += "c" + Name;
        // The walk still goes on to the other sprites after done is set.
        done = true;
    }
    std::string Name;
    std::string& Log;
};

TEST(SpriteEngine, MovesInCreationOrderAndDrawsByLevelNewestFirst) {
    std::string log;
    TSpriteEngine engine;
    TLoggingSprite background(engine, "G", log), ball(engine, "B", log), left(engine, "L", log), right(engine, "R", log);
    background.SetZ(-2);
    ball.SetZ(1);
    left.SetZ(1);
    right.SetZ(1);
    TSurface surface(100, 100);
    engine.Move(16);
    engine.Draw(surface);
    // Moves follow creation order (G, B, L, R). Draws go from the lowest Z up: first G at -2, then
    // the three at Z 1 newest first, R, L, B.
    EXPECT_EQ(log, "mGmBmLmRdGdRdLdB");
}

TEST(SpriteEngine, SpritesOutsideTheSurfaceAreNotDrawn) {
    std::string log;
    TSpriteEngine engine;
    TLoggingSprite a(engine, "A", log);
    a.X = 100;
    TSurface surface(100, 100);
    engine.Draw(surface);
    a.X = -10;
    engine.Draw(surface);
    // X 100 starts past the last column, and -10 with width 10 ends left of column 0. Neither
    // draws, so the log holds one entry.
    a.X = -9.5;  // truncates to -9: one column shows
    engine.Draw(surface);
    EXPECT_EQ(log, "dA");
}

TEST(SpriteEngine, HitTestWalksAllOtherSpritesWhateverDoneSays) {
    std::string log;
    TSpriteEngine engine;
    TLoggingSprite a(engine, "A", log), b(engine, "B", log), c(engine, "C", log), far(engine, "F", log);
    far.X = 50;
    a.Collision();
    // A overlaps B and C but not F at X 50, so A's handler runs twice even though it sets done
    // each time. Only A logs, since the handler that runs is the one of the sprite being tested.
    EXPECT_EQ(log, "cAcA");
    c.Collisionable = false;
    log.clear();
    a.Collision();
    EXPECT_EQ(log, "cA");
}

TEST(SpriteEngine, AnImageSpriteCentresItsPictureOnItsBox) {
    TSpriteEngine engine;
    TPictureItem first{"first", TPicture(13, 12, 1)};
    TPictureItem wide{"wide", TPicture(16, 8, 2)};
    TImageSprite s(engine);
    s.SetImage(&first);
    s.SetImage(&wide);
    // The box keeps the 13×12 size from the first picture; the wider second picture does not
    // resize it.
    EXPECT_EQ(s.Width, 13);
    EXPECT_EQ(s.Height, 12);
    s.X = 10;
    s.Y = 10;
    TSurface surface(40, 40);
    s.DoDraw(surface);
    // (13 - 16) / 2 = -1 and (12 - 8) / 2 = 2.
    EXPECT_EQ(surface.Picture.At(9, 12), 2u);
    // The picture covers x 9 to 24 and y 12 to 19. Column 8 and row 20 stay empty.
    EXPECT_EQ(surface.Picture.At(8, 12), 0u);
    EXPECT_EQ(surface.Picture.At(24, 19), 2u);
    EXPECT_EQ(surface.Picture.At(24, 20), 0u);
}

}  // namespace
