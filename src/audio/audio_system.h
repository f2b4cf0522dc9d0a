#pragma once

#include <SDL.h>

#include <functional>
#include <string>

#include "audio/force_feedback.h"
#include "audio/music_control.h"
#include "audio/sound_effects.h"
#include "audio/sound_port.h"

class TRandom;

// Sound, music and the joystick jolt as the main window's start-up and close
// use them. Constructing it opens the effects' output (silent without one).
// Everything runs on the UI thread.
class TAudioSystem {
public:
    explicit TAudioSystem(std::function<SDL_Joystick*()> currentJoystick);
    TAudioSystem(const TAudioSystem&) = delete;
    TAudioSystem& operator=(const TAudioSystem&) = delete;

    // Start-up: this run's private folder (sets TempDir), then the library
    // and the module written into it (sets MusicFile once both are written).
    // Both throw std::runtime_error with the reason.
    void MakeRunFolder(TRandom& random);
    void ExtractResources();
    const std::string& TempDir() const { return RunFolder; }
    const std::string& MusicFile() const { return Module; }

    // Start-up: binds the library and starts the module at volume 0.
    void StartMusic() { Music.Start(RunFolder, Module); }
    void FadeInVolumeStep(int percent) { Music.FadeInVolumeStep(percent); }
    void StartRampIfPlaying() { Music.StartRampIfPlaying(); }
    bool SndTimerEnabled() const { return Music.SndTimerEnabled(); }
    void SndTimerTick() { Music.SndTimerTick(); }

    bool MusicActive() const { return Music.MusicActive(); }
    void ApplyMusicOption(bool checked) { Music.ApplyMusicOption(checked); }
    bool EffectsOn() const { return Effects.EffectsOn(); }
    void SetEffects(bool on) { Effects.SetEffects(on); }
    void PlayWave(const std::string& name) { Effects.PlayWave(name); }
    void PlayRandomBang(TRandom& random) { Effects.PlayRandomBang(random); }

    // Close, in this order.
    void FadeOutVolumeStep() { Music.FadeOutVolumeStep(); }
    void CloseMusic() { Music.CloseMusic(); }
    void UnloadLibrary() { Music.UnloadLibrary(); }
    void DeleteRunFolder();

    // The game rules' way to sound: effects, the music key and the jolt.
    ISoundPort& SoundPort() { return Port; }
    const TMusicControl& MusicControl() const { return Music; }

private:
    std::string RunFolder;
    std::string Module;
    TSoundEffects Effects;
    TMusicControl Music;
    TForceFeedback ForceFeedback;
    TSoundPort Port{Effects, Music, ForceFeedback};
};
