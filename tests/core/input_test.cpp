/*
 * Tests TDXInput: axis mapping with a dead zone, key table lookup gated by the active flag, and
 * joystick buttons and axis. Update takes a keyboard snapshot, a joystick snapshot and whether
 * input is active. IsOn and JoyY then report the result.
 */
#include <gtest/gtest.h>

#include "platform/input.h"

namespace {

TEST(Input, AxisHasAHalfDeadZoneThenGrowsLinearly) {
    const struct {
        int raw, expected;
    } cases[] = {{0, 0}, {16383, 0}, {-16384, 0}, {32767, 300}, {-32768, -300}, {24575, 150}, {-24576, -150}};
    for (const auto& c : cases) EXPECT_EQ(TDXInput::MapAxis(c.raw), c.expected) << c.raw;
}

TEST(Input, KeysRaiseTheirStatesOnlyWhileActive) {
    TDXInput input(MainKeyTable());
    TKeyboardSnapshot keys;
    // In the main table, Keypad8 sets Up and Escape sets Button4.
    keys.Down[Key::Keypad8] = true;
    keys.Down[Key::Escape] = true;
    input.Update(keys, {}, true);
    EXPECT_TRUE(input.IsOn(TInputState::Up));
    EXPECT_TRUE(input.IsOn(TInputState::Button4));
    EXPECT_FALSE(input.IsOn(TInputState::Down));
    // The same keys held while inactive raise no states.
    input.Update(keys, {}, false);
    EXPECT_FALSE(input.IsOn(TInputState::Up));
    EXPECT_FALSE(input.IsOn(TInputState::Button4));
}

TEST(Input, TheSecondComponentHasItsOwnPaddleKeys) {
    TDXInput input(SecondKeyTable());
    TKeyboardSnapshot keys;
    // The second table ignores the arrow Up key, while A sets Down.
    keys.Down[Key::Up] = true;
    keys.Down[Key::A] = true;
    input.Update(keys, {}, true);
    EXPECT_FALSE(input.IsOn(TInputState::Up));
    EXPECT_TRUE(input.IsOn(TInputState::Down));
}

TEST(Input, JoystickButtonsAndAxes) {
    TDXInput input(MainKeyTable());
    TJoystickSnapshot stick;
    stick.Present = true;
    // Bits 0 and 5 set buttons 1 and 6, and Button2 stays off.
    stick.Buttons = (1u << 0) | (1u << 5);
    stick.RawY = -32768;
    input.Update({}, stick, true);
    EXPECT_TRUE(input.IsOn(TInputState::Button1));
    EXPECT_TRUE(input.IsOn(TInputState::Button6));
    EXPECT_FALSE(input.IsOn(TInputState::Button2));
    EXPECT_EQ(input.JoyY(), -300);
    // A pulled-out stick reads centred with no buttons.
    input.Update({}, TJoystickSnapshot{}, true);
    EXPECT_EQ(input.JoyY(), 0);
    EXPECT_FALSE(input.IsOn(TInputState::Button1));
}

}  // namespace
