/*
 * Tests single DoMove(16) steps of the ball. It checks scoring or passing at the side edges,
 * bouncing with a random bang at the top and bottom, and standing still when frozen or on a
 * network client. Each test builds a TTestGame, usually starts play, and sets the ball position,
 * BallDX, BallDY and BallSpeed directly. It then calls DoMove once and inspects the ball, the
 * scores, the recorded sounds and the random ranges asked for.
 */
#include <gtest/gtest.h>

#include "test_game.h"

namespace {

// Start x, horizontal direction and speed of one step, then the x expected when nobody scores and
// the two scores after the step.
struct TStepCase {
    double x;
    double dx;
    int speed;
    double expectedX;
    int leftPoints;
    int rightPoints;
};

class BallStep : public ::testing::TestWithParam<TStepCase> {};

TEST_P(BallStep, MovesOrScoresAtTheSideEdges) {
    const TStepCase c = GetParam();
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    g.Ball->X = c.x;
    g.Ball->Y = 100;
    g.BallDX = c.dx;
    g.BallDY = 0;
    g.BallSpeed = c.speed;
    // Going by the cases, one step adds BallDX times BallSpeed to X: 300 + 6 * 3 = 318, and 1 -
    // 0.75 * 2 = -0.5, which scores.
    g.Ball->DoMove(16);
    EXPECT_EQ(g.Player1->Score, c.leftPoints);
    EXPECT_EQ(g.Player2->Score, c.rightPoints);
    if (c.leftPoints + c.rightPoints == 0) {
        EXPECT_DOUBLE_EQ(g.Ball->X, c.expectedX);
    } else {
        // The point re-centres the ball on the surface and serves toward the scorer.
        EXPECT_DOUBLE_EQ(g.Ball->X, 350);
        EXPECT_DOUBLE_EQ(g.BallDX, c.dx > 0 ? -1.0 : 1.0);
    }
}

// The scoring rows still list an expectedX, which the test ignores because a point re-centres the
// ball at 350.
INSTANTIATE_TEST_SUITE_P(Edges, BallStep,
                         ::testing::Values(TStepCase{680, 1, 2, 682, 0, 0},     // 682 + 13 = 695 fits
                                           TStepCase{685, 1, 2, 687, 0, 0},     // exactly at the edge: accepted
                                           TStepCase{686, 1, 2, 686, 1, 0},     // 701 > 700: left side scores
                                           TStepCase{2, -1, 2, 0, 0, 0},        // exactly 0 is accepted
                                           TStepCase{1, -0.75, 2, 1, 0, 1},     // -0.5 gives the right side a point
                                           TStepCase{300, 6, 3, 318, 0, 0}));   // the fastest step

TEST(BallMotion, BouncesOffTopAndBottomWithARandomBang) {
    // One ball starts at y 1 moving up and one at y 337 moving down. Both must turn without moving
    // vertically while X still advances 300 + 1 * 2 = 302.
    for (double y : {1.0, 337.0}) {
        TTestGame t;
        t.StartPlaying();
        auto& g = t.Game;
        g.Ball->X = 300;
        g.Ball->Y = y;
        g.BallDX = 1;
        g.BallDY = y < 100 ? -1 : 1;
        g.BallSpeed = 2;
        // The game is expected to ask for a range of 5, and the queued draw 2 must produce the
        // sound "bang3".
        t.Random.Queue({2});
        g.Ball->DoMove(16);
        EXPECT_DOUBLE_EQ(g.Ball->Y, y) << "a bounce does not move the ball";
        EXPECT_DOUBLE_EQ(g.BallDY, y < 100 ? 1 : -1);
        EXPECT_DOUBLE_EQ(g.Ball->X, 302);
        ASSERT_EQ(t.Sound.Waves.size(), 1u);
        EXPECT_EQ(t.Sound.Waves[0], "bang3");
        EXPECT_EQ(t.Random.AskedRanges.back(), 5);
    }
}

// At x 686 moving right and y 337 moving down, one step both scores and bounces, recording exactly
// one sound.
TEST(BallMotion, APointAtTheCornerScoresFirstThenBounces) {
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    g.Ball->X = 686;
    g.Ball->Y = 337;
    g.BallDX = 1;
    g.BallDY = 3;
    g.BallSpeed = 2;
    g.Ball->DoMove(16);
    EXPECT_EQ(g.Player1->Score, 1);
    // The score reset BallDY to +1, and the bounce then reversed it.
    EXPECT_DOUBLE_EQ(g.BallDY, -1);
    EXPECT_DOUBLE_EQ(g.Ball->Y, 175);
    EXPECT_EQ(t.Sound.Waves.size(), 1u);
}

TEST(BallMotion, AfterAPointTheNextRallyKeepsTheOldHeightPlusOneStep) {
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    g.Ball->X = 686;
    g.Ball->Y = 100;
    g.BallDX = 1;
    g.BallDY = 2;
    g.BallSpeed = 3;
    // After the point X is re-centred to 350, but Y goes on from 100 by BallDY 2 times speed 3 to
    // 106.
    g.Ball->DoMove(16);
    EXPECT_DOUBLE_EQ(g.Ball->X, 350);
    EXPECT_DOUBLE_EQ(g.Ball->Y, 106);
}

TEST(BallMotion, StandsStillWhenFrozenAndOnANetworkClient) {
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    g.Ball->X = 300;
    // Setting ResumeTick one millisecond ahead of the clock freezes the ball.
    g.ResumeTick = t.Clock.Now + 1;
    g.Ball->DoMove(16);
    EXPECT_DOUBLE_EQ(g.Ball->X, 300);

    // Clearing ResumeTick lifts the freeze, so the second check depends only on the remote
    // controller.
    g.ResumeTick = 0;
    // A remote left player makes this game a network client, and the ball must not move even with
    // BallDX 5.
    g.Player1->Controller = ctRemote;
    g.BallDX = 5;
    g.Ball->DoMove(16);
    EXPECT_DOUBLE_EQ(g.Ball->X, 300);
}

// Without StartPlaying no match runs, so at x 686 the ball only reverses BallDX, stays at 686, and
// nobody scores.
TEST(BallMotion, WithNoMatchTheBallJustTurnsAtASideEdge) {
    TTestGame t;
    auto& g = t.Game;
    g.Ball->X = 686;
    g.BallDX = 1;
    g.Ball->DoMove(16);
    EXPECT_DOUBLE_EQ(g.BallDX, -1);
    EXPECT_EQ(g.Player1->Score, 0);
    EXPECT_DOUBLE_EQ(g.Ball->X, 686);
}

}  // namespace
