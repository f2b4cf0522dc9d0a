/*
 * Tests how the paddles' Y positions follow the keyboard, the joystick, the computer player and
 * the network role. Each test starts a match through TTestGame, parks the ball so no hit
 * interferes, places a paddle and holds inputs. It then either ticks the whole game by a lag or
 * calls DoMove on one paddle, and compares Y exactly.
 */
#include <gtest/gtest.h>

#include "test_game.h"

namespace {

// Keeps the ball far from the paddles so no hit gets in the way.
void ParkBall(TGame& g) {
    // The ball is set near the middle of the field with zero speed, so it stays put for the whole
    // test.
    g.Ball->X = 340;
    g.Ball->Y = 170;
    g.BallDX = 0;
    g.BallDY = 0;
}

struct TKeyCase {
    const char* name;
    double startY;
    bool up;
    bool down;
    // Passed straight to Tick, so it scales how far the paddle moves in that tick.
    int lag;
    double expectedY;
};

class KeyboardStep : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(KeyboardStep, MovesTheLeftPaddle) {
    const TKeyCase c = GetParam();
    TTestGame t;
    t.StartPlaying();
    ParkBall(t.Game);
    t.Game.Player1->Y = c.startY;
    t.Input.Hold(Key::Up, c.up);
    t.Input.Hold(Key::Down, c.down);
    t.Tick(c.lag);
    EXPECT_DOUBLE_EQ(t.Game.Player1->Y, c.expectedY) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardStep,
                         ::testing::Values(TKeyCase{"up", 100, true, false, 16, 100 - 1 - 4.8},
                                           TKeyCase{"down", 100, false, true, 16, 100 + 2 + 4.8},
                                           TKeyCase{"both: down wins", 100, true, true, 10, 105},
                                           TKeyCase{"up from 6 would reach 0.2: dropped", 6, true, false, 16, 6},
                                           TKeyCase{"down past the bound: dropped", 235, false, true, 16, 235},
                                           TKeyCase{"no key", 100, false, false, 16, 100}));

TEST(PaddleControl, JoystickOverridesKeysAndGrowsWithTheLag) {
    TTestGame t;
    t.StartPlaying();
    ParkBall(t.Game);
    t.Game.Player1->Y = 100;
    t.Input.Stick.Present = true;
    t.Input.Stick.RawY = 32767;  // full down: +300
    // Up is held as well, to show that a present stick takes precedence over the keys.
    t.Input.Hold(Key::Up);
    t.Tick(20);
    EXPECT_DOUBLE_EQ(t.Game.Player1->Y, 106);

    // Deflected only sideways: no movement, and the keys are still ignored.
    t.Input.Stick.RawY = 0;
    // RawY is back at 0, so Y stays 106 even though Up is still held.
    t.Input.Stick.RawX = -32768;
    t.Tick(20);
    EXPECT_DOUBLE_EQ(t.Game.Player1->Y, 106);
}

TEST(PaddleControl, ComputerWobblesAroundItsTarget) {
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    ParkBall(g);
    g.Ball->Y = 152;
    g.Player2->Y = 100;  // target 152 - 52 = 100: equal, so it steps up
    // DoMove is called directly, so only the computer paddle steps. It goes 100 to 97 and back to
    // 100, moving by 3 around the target instead of settling on it.
    g.Player2->DoMove(16);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 97);
    g.Player2->DoMove(16);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 100);
}

TEST(PaddleControl, ComputerStopsShortOfTheBounds) {
    TTestGame t;
    t.StartPlaying();
    auto& g = t.Game;
    ParkBall(g);
    g.Ball->Y = 0;
    g.Player2->Y = 8;  // 5 would be outside the open range
    // The target lies above the field; a step of 3 from 8 would reach 5, so the paddle stays at 8.
    g.Player2->DoMove(16);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 8);
    g.Ball->Y = 340;
    g.Player2->Y = 238;  // 241 is outside: 350 - 104 - 5
    g.Player2->DoMove(16);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 238);
}

TEST(PaddleControl, TwoPlayersUseTheirOwnKeysAndShareTheKeypad) {
    TTestGame t;
    // With true, both paddles are local. Q moves only the left paddle (100 to 96 over lag 10), Up
    // moves only the right one, and Keypad2 moves both down to 101.
    t.StartPlaying(true);
    auto& g = t.Game;
    ParkBall(g);
    g.Player1->Y = g.Player2->Y = 100;
    t.Input.Hold(Key::Q);  // left player's up
    t.Tick(10);
    EXPECT_DOUBLE_EQ(g.Player1->Y, 96);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 100);
    t.Input.Hold(Key::Q, false);
    t.Input.Hold(Key::Up);  // right player's up
    t.Tick(10);
    EXPECT_DOUBLE_EQ(g.Player1->Y, 96);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 96);
    t.Input.Hold(Key::Up, false);
    t.Input.Hold(Key::Keypad2);  // bound in both components
    t.Tick(10);
    EXPECT_DOUBLE_EQ(g.Player1->Y, 101);
    EXPECT_DOUBLE_EQ(g.Player2->Y, 101);
}

TEST(PaddleControl, TheSecondComponentIsReadOnlyWhenTheRightPaddleIsLocal) {
    TTestGame t;
    t.StartPlaying(true);
    ParkBall(t.Game);
    t.Input.Hold(Key::Q);
    t.Tick(10);
    // While both paddles are local, holding Q is seen as Up in DXInput2.
    EXPECT_TRUE(t.Game.DXInput2.IsOn(TInputState::Up));
    // Against the computer the second component keeps what it last read.
    t.Game.StartLocalMatch(false);
    t.Input.Hold(Key::Q, false);
    // After switching to a match against the computer, releasing Q no longer clears DXInput2's Up
    // state.
    t.Tick(10);
    EXPECT_TRUE(t.Game.DXInput2.IsOn(TInputState::Up));
}

TEST(PaddleControl, NetworkClientSteersTheRightPaddleWithTheMainKeys) {
    TTestGame t;
    auto& g = t.Game;
    g.StartNetworkMatch(false);
    // One tick and Unfreeze are needed before this client's keys move anything.
    t.Tick();
    t.Unfreeze();
    ParkBall(g);
    g.Player1->Y = g.Player2->Y = 100;
    t.Input.Hold(Key::Down);
    t.Tick(10);
    // On the client, the main Down key moves the right paddle by 5 over lag 10.
    EXPECT_DOUBLE_EQ(g.Player2->Y, 105);
    EXPECT_DOUBLE_EQ(g.Player1->Y, 100) << "the host's paddle is remote here";
}

TEST(PaddleControl, NoKeyCountsWhileTheWindowHasNoFocus) {
    TTestGame t;
    t.StartPlaying();
    ParkBall(t.Game);
    t.Game.Player1->Y = 100;
    // Active false models a window without focus: the held Up key leaves Y at 100.
    t.Input.Active = false;
    t.Input.Hold(Key::Up);
    t.Tick(16);
    EXPECT_DOUBLE_EQ(t.Game.Player1->Y, 100);
}

}  // namespace
