/*
 * Keeps at most one SDL joystick open, the one at index 0, reopens after hot-plug events, and
 * reads its first two axes and up to 32 buttons into a snapshot.
 */
#include "platform/sdl_joystick.h"

TJoystickReader::TJoystickReader() { OpenFirst(); }

TJoystickReader::~TJoystickReader() {
    if (Joystick != nullptr) SDL_JoystickClose(Joystick);
}

void TJoystickReader::OpenFirst() {
    if (Joystick != nullptr) return;
    if (SDL_NumJoysticks() > 0) Joystick = SDL_JoystickOpen(0);
}

void TJoystickReader::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED) {
        OpenFirst();
    } else if (event.type == SDL_JOYDEVICEREMOVED && Joystick != nullptr &&
               event.jdevice.which == SDL_JoystickInstanceID(Joystick)) {
        // Reached only when the open device is the one removed, matched by instance ID rather than
        // list index; reopening then picks whichever joystick is now first.
        SDL_JoystickClose(Joystick);
        Joystick = nullptr;
        OpenFirst();
    }
}

TJoystickSnapshot TJoystickReader::Read() const {
    TJoystickSnapshot s;
    // A closed or detached device gives the default snapshot.
    if (Joystick == nullptr || !SDL_JoystickGetAttached(Joystick)) return s;
    s.Present = true;
    s.RawX = SDL_JoystickNumAxes(Joystick) > 0 ? SDL_JoystickGetAxis(Joystick, 0) : 0;
    s.RawY = SDL_JoystickNumAxes(Joystick) > 1 ? SDL_JoystickGetAxis(Joystick, 1) : 0;
    const int buttons = SDL_JoystickNumButtons(Joystick);
    for (int b = 0; b < buttons && b < 32; ++b) {
        if (SDL_JoystickGetButton(Joystick, b)) s.Buttons |= 1u << b;
    }
    return s;
}
