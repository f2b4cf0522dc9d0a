/*
 * Produces a paddle-hit jolt on the joystick the callback names at each call, trying native rumble
 * first and a periodic haptic effect otherwise. The haptic device and its single effect are opened
 * on demand and kept while the same joystick instance stays current. A refused start releases them
 * and retries once on a freshly fetched joystick.
 */
#include "audio/force_feedback.h"

#include <utility>

namespace {

constexpr Uint16 kFullRumble = 0xFFFF;
constexpr Uint32 kJoltMs = 50;
constexpr Uint16 kPeriodMs = 30;
constexpr Sint16 kFullMagnitude = 32767;

// The first periodic waveform the device offers is the one it plays.
constexpr Uint32 kPeriodicWaveforms[] = {SDL_HAPTIC_SINE, SDL_HAPTIC_TRIANGLE, SDL_HAPTIC_SAWTOOTHUP,
                                         SDL_HAPTIC_SAWTOOTHDOWN};

}  // namespace

// HapticInitialised records whether the haptic subsystem came up, so the destructor quits it only
// then and PrepareHaptic never opens a device without it.
TForceFeedback::TForceFeedback(std::function<SDL_Joystick*()> currentJoystick)
    : CurrentJoystick(std::move(currentJoystick)), HapticInitialised(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {}

TForceFeedback::~TForceFeedback() {
    ReleaseHaptic();
    if (HapticInitialised) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void TForceFeedback::Jolt() {
    SDL_Joystick* joystick = CurrentJoystick();
    if (joystick == nullptr || Start(joystick)) return;
    // The device may have been lost or taken over: acquire it afresh and try once more.
    ReleaseHaptic();
    joystick = CurrentJoystick();
    if (joystick != nullptr) Start(joystick);
}

bool TForceFeedback::Start(SDL_Joystick* joystick) {
    if (SDL_JoystickHasRumble(joystick)) return SDL_JoystickRumble(joystick, kFullRumble, kFullRumble, kJoltMs) == 0;
    return StartHaptic(joystick);
}

bool TForceFeedback::StartHaptic(SDL_Joystick* joystick) {
    // A device without haptic support counts as success, so Jolt does not release and retry for
    // it.
    if (!PrepareHaptic(joystick)) return true;  // no force feedback: nothing to do
    return SDL_HapticRunEffect(Haptic, Effect, 1) == 0;
}

bool TForceFeedback::PrepareHaptic(SDL_Joystick* joystick) {
    const SDL_JoystickID owner = SDL_JoystickInstanceID(joystick);
    // Kept while the joystick's instance id still matches the one it was opened for.
    if (Haptic != nullptr && owner == HapticOwner) return true;
    ReleaseHaptic();
    if (!HapticInitialised || SDL_JoystickIsHaptic(joystick) != SDL_TRUE) return false;
    Haptic = SDL_HapticOpenFromJoystick(joystick);
    if (Haptic == nullptr) return false;
    HapticOwner = owner;
    const unsigned int offered = SDL_HapticQuery(Haptic);
    for (Uint32 waveform : kPeriodicWaveforms) {
        if ((offered & waveform) == 0) continue;
        SDL_HapticEffect effect{};
        effect.periodic.type = static_cast<Uint16>(waveform);
        effect.periodic.direction.type = SDL_HAPTIC_CARTESIAN;
        effect.periodic.direction.dir[0] = 1;   // right
        effect.periodic.direction.dir[1] = -1;  // and up: the diagonal
        effect.periodic.period = kPeriodMs;
        effect.periodic.magnitude = kFullMagnitude;
        effect.periodic.length = kJoltMs;
        effect.periodic.delay = 0;
        Effect = SDL_HapticNewEffect(Haptic, &effect);
        break;
    }
    // Effect stays -1 when none of the waveforms is offered, or turns negative when creating it
    // fails; either way the device is closed and false returned.
    if (Effect < 0) ReleaseHaptic();
    return Haptic != nullptr;
}

void TForceFeedback::ReleaseHaptic() {
    if (Haptic != nullptr) SDL_HapticClose(Haptic);  // destroys its effects too
    Haptic = nullptr;
    HapticOwner = -1;
    Effect = -1;
}
