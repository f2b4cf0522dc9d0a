#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Physical keys, numbered as USB HID keyboard usages (the numbering SDL's
// scancodes use), so the keypad keys are the keypad keys whatever Num Lock says.
namespace Key {
constexpr int A = 4;
constexpr int M = 16;
constexpr int N = 17;
constexpr int Q = 20;
constexpr int S = 22;
constexpr int Digit1 = 30;
constexpr int Digit2 = 31;
constexpr int Escape = 41;
constexpr int F2 = 59;
constexpr int Right = 79;
constexpr int Left = 80;
constexpr int Down = 81;
constexpr int Up = 82;
constexpr int Keypad2 = 90;
constexpr int Keypad4 = 92;
constexpr int Keypad6 = 94;
constexpr int Keypad8 = 96;
constexpr int H = 11;
constexpr int L = 15;
constexpr int X = 27;
constexpr int Count = 512;
}  // namespace Key

// The input states an input component raises.
enum class TInputState : int {
    Up, Down, Left, Right,
    Button1, Button2, Button3, Button4, Button5, Button6,
    Count
};

// What the keyboard and the joystick look like at one moment; filled by the
// window layer, read here.
struct TKeyboardSnapshot {
    std::array<bool, Key::Count> Down{};
};

struct TJoystickSnapshot {
    bool Present = false;
    int RawX = 0;  // -32768 .. 32767 as the device reports it
    int RawY = 0;
    std::uint32_t Buttons = 0;  // bit k-1 set while button k is held
};

// One input component: a key table plus the joystick, turned into a set of
// states that are on, and the joystick's axis readings in -Range .. +Range.
class TDXInput {
public:
    struct TBinding {
        TInputState State;
        std::vector<int> Keys;
    };

    static constexpr int Range = 300;
    static constexpr int DeadZonePercent = 50;

    explicit TDXInput(std::vector<TBinding> keyTable) : KeyTable(std::move(keyTable)) {}

    // Reads the devices. While the application is not active every state reads off.
    void Update(const TKeyboardSnapshot& keys, const TJoystickSnapshot& joystick, bool active);

    bool IsOn(TInputState s) const { return States[static_cast<int>(s)]; }
    int JoyX() const { return JoystickX; }
    int JoyY() const { return JoystickY; }

    // A raw axis reading mapped to -Range .. +Range: the inner half of each
    // side reads 0, beyond it the reading grows linearly to the end of travel.
    static int MapAxis(int raw);

private:
    std::vector<TBinding> KeyTable;
    std::array<bool, static_cast<int>(TInputState::Count)> States{};
    int JoystickX = 0;
    int JoystickY = 0;
};

// The key tables of the game's two input components.
std::vector<TDXInput::TBinding> MainKeyTable();
std::vector<TDXInput::TBinding> SecondKeyTable();
