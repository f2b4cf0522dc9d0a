// The game's joystick through SDL's virtual joystick: the first one listed is
// read, a pad plugged in during play is picked up, one pulled out reads as
// centred with no buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl_joystick.h"

namespace {

class JoystickReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    static int AttachPad() { return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 6, 0); }

    // Delivers the pending device events to the reader, as the event loop does.
    static void Pump(TJoystickReader& reader) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) reader.HandleEvent(event);
    }
};

TEST_F(JoystickReaderTest, APadPluggedInDuringPlayIsReadAndMapped) {
    TJoystickReader reader;
    EXPECT_FALSE(reader.Read().Present);

    const int index = AttachPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump(reader);
    ASSERT_NE(reader.Current(), nullptr);
    SDL_Joystick* pad = reader.Current();
    SDL_JoystickSetVirtualAxis(pad, 0, -32768);
    SDL_JoystickSetVirtualAxis(pad, 1, 24575);
    SDL_JoystickSetVirtualButton(pad, 3, SDL_PRESSED);
    SDL_JoystickUpdate();

    TJoystickSnapshot s = reader.Read();
    EXPECT_TRUE(s.Present);
    EXPECT_EQ(s.Buttons, 1u << 3);
    TDXInput input(MainKeyTable());
    input.Update({}, s, true);
    EXPECT_EQ(input.JoyX(), -300);
    EXPECT_EQ(input.JoyY(), 150);
    EXPECT_TRUE(input.IsOn(TInputState::Button4));

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    Pump(reader);
    s = reader.Read();
    EXPECT_FALSE(s.Present);
    input.Update({}, s, true);
    EXPECT_EQ(input.JoyY(), 0);
    EXPECT_FALSE(input.IsOn(TInputState::Button4));
}

TEST_F(JoystickReaderTest, WithTwoPadsTheFirstListedIsUsed) {
    const int first = AttachPad();
    const int second = AttachPad();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    TJoystickReader reader;
    ASSERT_NE(reader.Current(), nullptr);
    EXPECT_EQ(SDL_JoystickInstanceID(reader.Current()), SDL_JoystickGetDeviceInstanceID(0));

    // Pulling the first out moves the game to the one that is left.
    SDL_JoystickDetachVirtual(first);
    Pump(reader);
    ASSERT_NE(reader.Current(), nullptr);
    EXPECT_TRUE(reader.Read().Present);
    SDL_JoystickDetachVirtual(0);
}

}  // namespace
