/*
 * Tests how a paddle hit shapes the ball. HitLevel maps the ball's centre height to a zone level,
 * and DoCollision sets direction, vertical step and speed from queued random draws. TestCollision
 * decides whether the two rectangles overlap. Each Hit case queues a draw for the bang before its
 * own draws, in the order DoCollision uses them.
 */
#include <gtest/gtest.h>

#include "test_game.h"

namespace {

struct TLevelCase {
    double ballCentre;  // M for a paddle at Y = 100
    int level;
};

class HitLevel : public ::testing::TestWithParam<TLevelCase> {};

TEST_P(HitLevel, FollowsTheZonesFromTheOutsideIn) {
    TTestGame t;
    t.Game.Player1->Y = 100;
    EXPECT_EQ(t.Game.Player1->HitLevel(GetParam().ballCentre), GetParam().level);
}

// The boundaries sit 13 apart. Levels 3, 2 and 1 end at 113, 126 and 139 from the top, levels 1, 2
// and 3 start at 165, 178 and 191 toward the bottom, and level 0 lies between.
INSTANTIATE_TEST_SUITE_P(Zones, HitLevel,
                         ::testing::Values(TLevelCase{113, 3}, TLevelCase{114, 2}, TLevelCase{126, 2},
                                           TLevelCase{127, 1}, TLevelCase{139, 1}, TLevelCase{140, 0},
                                           TLevelCase{152, 0}, TLevelCase{164, 0}, TLevelCase{165, 1},
                                           TLevelCase{178, 2}, TLevelCase{191, 3}, TLevelCase{190, 2}));

TEST(HitLevel, AHeightNotAMultipleOfEightLeavesAMiddleBandWithoutLevel) {
    TTestGame t;
    auto& p = *t.Game.Player1;
    p.Y = 0;
    // The centre 50 falls between the top zone ending at 48 and the bottom zone starting at 52, so
    // it gets -1.
    p.Height = 100;  // g = 12: zone 4 holds only up to 48 and from 52
    EXPECT_EQ(p.HitLevel(50), -1);
    EXPECT_EQ(p.HitLevel(48), 0);
}

struct THitCase {
    const char* name;
    bool leftPaddle;
    double ballY;  // paddle at Y = 100
    double dx, dy;
    int speed;
    std::vector<int> draws;  // Random(3) for the speed-up, Random(3) for the tilt, [tilt size]
    double expectedDX, expectedDY;
    int expectedSpeed;
};

class Hit : public ::testing::TestWithParam<THitCase> {};

TEST_P(Hit, SetsDirectionStepAndSpeed) {
    const THitCase& c = GetParam();
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    TPlayerSprite& paddle = c.leftPaddle ? *g.Player1 : *g.Player2;
    paddle.Y = 100;
    g.Ball->Y = c.ballY;
    g.BallDX = c.dx;
    g.BallDY = c.dy;
    g.BallSpeed = c.speed;
    // The bang's draw must come first, or every later draw shifts to the wrong use.
    t.Random.Queue({0});  // the bang
    t.Random.Queue(c.draws);
    bool done = false;
    paddle.DoCollision(*g.Ball, done);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(g.BallDX, c.expectedDX) << c.name;
    EXPECT_DOUBLE_EQ(g.BallDY, c.expectedDY) << c.name;
    EXPECT_EQ(g.BallSpeed, c.expectedSpeed) << c.name;
    EXPECT_EQ(t.Sound.Waves, std::vector<std::string>{"bang1"});
    EXPECT_EQ(t.Sound.Jolts, 1);
}

// Each row reads: paddle, ball Y, dx, dy, speed, draws, then the expected dx, dy and speed. An end
// hit at 107 with speed 2 leaves with dx 1, dy -3 and speed 3, and the right paddle turns dx 3
// into -3.
INSTANTIATE_TEST_SUITE_P(
    Model, Hit,
    ::testing::Values(
        THitCase{"end hit: steep and fast", true, 107, -1, -1, 2, {0, 0}, 1, -3, 3},
        THitCase{"level 2 keeps the speed", true, 108, -1, 1, 2, {0, 0}, 1, 2, 2},
        THitCase{"middle hit is slow and always tilted", true, 146, -2, 2, 3, {0, 0, 2}, 2, 1, 2},
        THitCase{"middle hit may leave level", true, 146, -2, 2, 3, {0, 0, 1}, 2, 0, 2},
        THitCase{"dy of 0 counts as downward", true, 107, -1, 0, 2, {0, 0}, 1, 3, 3},
        THitCase{"already heading away stays away", true, 120, 2, 1, 2, {0, 0}, 2, 2, 2},
        THitCase{"right paddle sends it left", false, 107, 3, 1, 2, {0, 0}, -3, 3, 3},
        THitCase{"speed-up grows the size", false, 120, 3, 1, 2, {1, 0}, -4, 2, 2},
        THitCase{"speed-up is capped at 6", true, 120, -6, 1, 2, {1, 0}, 6, 2, 2},
        THitCase{"tilt changes dy by one", true, 108, -1, 1, 2, {0, 1, 0}, 1, 1, 2}));

TEST(HitModel, ANetworkClientAppliesNoHit) {
    TTestGame t;
    auto& g = t.Game;
    // A client game applies no hit: done stays false, BallDX keeps 2, and there is no sound and no
    // jolt.
    g.StartNetworkMatch(false);
    g.Player2->Y = 100;
    g.Ball->Y = 107;
    g.BallDX = 2;
    bool done = false;
    g.Player2->DoCollision(*g.Ball, done);
    EXPECT_FALSE(done);
    EXPECT_DOUBLE_EQ(g.BallDX, 2);
    EXPECT_TRUE(t.Sound.Waves.empty());
    EXPECT_EQ(t.Sound.Jolts, 0);
}

TEST(HitModel, ABallOverlappingThePaddleIsHitDuringTheMovePass) {
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    g.Player1->Y = 100;
    g.Ball->X = 64;  // paddle spans x 50..62; the next step reaches 62
    g.Ball->Y = 140;
    g.BallDX = -1;
    g.BallDY = 0;
    g.BallSpeed = 2;
    // A full tick is used so the hit comes from the collision check inside the move pass, not from
    // a direct DoCollision call.
    t.Tick();
    EXPECT_GT(g.BallDX, 0);
    EXPECT_EQ(t.Sound.Jolts, 1);
}

TEST(HitModel, TheRectangleTestExcludesRightAndBottomEdges) {
    TTestGame t;
    auto& g = t.Game;
    g.Player1->X = 50;
    g.Player1->Y = 100;
    struct {
        double x, y;
        bool touches;
    } cases[] = {{63, 150, false}, {62.9, 150, true}, {37, 150, false}, {37.1, 150, false}, {38, 150, true},
                 {55, 204, false}, {55, 203.5, true}, {55, 88, false}, {55, 89, true}};
    for (const auto& c : cases) {
        g.Ball->X = c.x;
        g.Ball->Y = c.y;
        EXPECT_EQ(g.Player1->TestCollision(*g.Ball), c.touches) << c.x << "," << c.y;
    }
}

}  // namespace
