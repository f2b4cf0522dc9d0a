/*
 * Turns a keyboard and joystick snapshot into on/off input states and scaled axis readings,
 * recomputed from scratch on each Update. It also defines the key tables of the two components. A
 * state is on when any key bound to it is down, or when the joystick button with the same number
 * is held. A direction state is also on when the mapped axis reading is off centre.
 */
#include "platform/input.h"

#include <algorithm>
#include <cstdlib>

int TDXInput::MapAxis(int raw) {
    // The negative side has one more step (-32768), so each side is scaled against its own full
    // travel.
    const int full = raw < 0 ? 32768 : 32767;
    const int magnitude = std::min(std::abs(raw), full);
    // At 50 percent the dead zone on the positive side is 16383. Raw 24575 then maps to (24575 -
    // 16383) * 300 / (32767 - 16383) = 150.
    const int dead = full * DeadZonePercent / 100;
    if (magnitude <= dead) return 0;
    const int value = static_cast<int>(static_cast<long long>(magnitude - dead) * Range / (full - dead));
    return raw < 0 ? -value : value;
}

void TDXInput::Update(const TKeyboardSnapshot& keys, const TJoystickSnapshot& joystick, bool active) {
    // All states are cleared first, so a state held in the last update reads off unless something
    // raises it again.
    States.fill(false);
    JoystickX = 0;
    JoystickY = 0;
    if (!active) return;
    for (const TBinding& b : KeyTable) {
        for (int k : b.Keys) {
            // Key 0 and codes at or above Key::Count are skipped, which keeps the index inside the
            // snapshot array.
            if (k > 0 && k < Key::Count && keys.Down[k]) States[static_cast<int>(b.State)] = true;
        }
    }
    if (!joystick.Present) return;
    JoystickX = MapAxis(joystick.RawX);
    JoystickY = MapAxis(joystick.RawY);
    // Joystick button k raises button k; the axes raise the direction states.
    for (int k = 1; k <= 6; ++k) {
        if (joystick.Buttons & (1u << (k - 1))) {
            States[static_cast<int>(TInputState::Button1) + k - 1] = true;
        }
    }
    // Any axis reading past the dead zone raises a direction; negative Y counts as up.
    if (JoystickY < 0) States[static_cast<int>(TInputState::Up)] = true;
    if (JoystickY > 0) States[static_cast<int>(TInputState::Down)] = true;
    if (JoystickX < 0) States[static_cast<int>(TInputState::Left)] = true;
    if (JoystickX > 0) States[static_cast<int>(TInputState::Right)] = true;
}

std::vector<TDXInput::TBinding> MainKeyTable() {
    return {
        {TInputState::Up, {Key::Up, Key::Keypad8}},
        {TInputState::Down, {Key::Down, Key::Keypad2}},
        {TInputState::Left, {Key::Left, Key::Keypad4}},
        {TInputState::Right, {Key::Right, Key::Keypad6}},
        {TInputState::Button1, {Key::N}},
        {TInputState::Button2, {Key::Digit1}},
        {TInputState::Button3, {Key::Digit2}},
        {TInputState::Button4, {Key::Escape}},
        {TInputState::Button5, {Key::M}},
        {TInputState::Button6, {Key::S}},
    };
}

std::vector<TDXInput::TBinding> SecondKeyTable() {
    return {
        {TInputState::Up, {Key::Q, Key::Keypad8}},
        {TInputState::Down, {Key::A, Key::Keypad2}},
        {TInputState::Left, {Key::Left, Key::Keypad4, Key::H}},
        {TInputState::Right, {Key::Right, Key::Keypad6, Key::L}},
        {TInputState::Button1, {Key::F2, Key::N}},
        {TInputState::Button2, {Key::X}},
    };
}
