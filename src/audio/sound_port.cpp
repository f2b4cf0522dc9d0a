/*
 * Forwards each game-rule sound request to the effects player, the music control or the force
 * feedback it was given; it holds references only, so those three must outlive it.
 */
#include "audio/sound_port.h"

#include "audio/force_feedback.h"
#include "audio/music_control.h"
#include "audio/sound_effects.h"

TSoundPort::TSoundPort(TSoundEffects& effects, TMusicControl& music, TForceFeedback& forceFeedback)
    : Effects(effects), Music(music), ForceFeedback(forceFeedback) {}

void TSoundPort::PlayWave(const std::string& name) { Effects.PlayWave(name); }

bool TSoundPort::EffectsOn() const { return Effects.EffectsOn(); }

void TSoundPort::SetEffects(bool on) { Effects.SetEffects(on); }

void TSoundPort::ToggleMusic() { Music.ToggleMusic(); }

void TSoundPort::JoltJoystick() { ForceFeedback.Jolt(); }
