#pragma once

#include "game/ports.h"

class TForceFeedback;
class TMusicControl;
class TSoundEffects;

// What the game rules reach of sound: the effects, the music key and the jolt.
class TSoundPort : public ISoundPort {
public:
    TSoundPort(TSoundEffects& effects, TMusicControl& music, TForceFeedback& forceFeedback);

    void PlayWave(const std::string& name) override;
    bool EffectsOn() const override;
    void SetEffects(bool on) override;
    void ToggleMusic() override;
    void JoltJoystick() override;

private:
    TSoundEffects& Effects;
    TMusicControl& Music;
    TForceFeedback& ForceFeedback;
};
