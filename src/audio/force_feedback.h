#pragma once

#include <SDL.h>

#include <functional>

// The short jolt of a paddle hit on the main input's joystick: a full-strength
// rumble of 50 ms where the device offers rumble, otherwise a full-strength
// periodic force (30 ms period, 50 ms long, on the diagonal) for joysticks
// that only speak haptic effects. Without such a device nothing happens and
// nothing is reported.
class TForceFeedback {
public:
    // currentJoystick answers the input's joystick, or null when there is none.
    explicit TForceFeedback(std::function<SDL_Joystick*()> currentJoystick);
    TForceFeedback(const TForceFeedback&) = delete;
    TForceFeedback& operator=(const TForceFeedback&) = delete;
    ~TForceFeedback();

    void Jolt();

private:
    // Starts the jolt on the joystick; false when the device refused it.
    bool Start(SDL_Joystick* joystick);
    bool StartHaptic(SDL_Joystick* joystick);
    bool PrepareHaptic(SDL_Joystick* joystick);
    void ReleaseHaptic();

    std::function<SDL_Joystick*()> CurrentJoystick;
    bool HapticInitialised = false;
    SDL_Haptic* Haptic = nullptr;
    SDL_JoystickID HapticOwner = -1;  // the joystick Haptic was opened for
    int Effect = -1;
};
