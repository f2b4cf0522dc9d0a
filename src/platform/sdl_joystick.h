#pragma once

#include <SDL.h>

#include "platform/application.h"
#include "platform/input.h"

// The game's joystick: the first one SDL lists, picked up when plugged in
// during play; one pulled out reads as centred with no buttons.
class TJoystickReader : public TEventTarget {
public:
    TJoystickReader();
    ~TJoystickReader() override;
    void HandleEvent(const SDL_Event& event) override;

    TJoystickSnapshot Read() const;
    SDL_Joystick* Current() const { return Joystick; }

private:
    void OpenFirst();
    SDL_Joystick* Joystick = nullptr;
};
