#pragma once

#include <string>

// Drives the looping music through the run-time bound music library: starting
// it silently, the volume ramps, the player's on/off switches and the close.
// Every failure leaves the game quietly without music. Runs on the UI thread.
class TMusicControl {
public:
    // Start-up: binds tempDir/bassmod.dll, opens the output, loads musicFile
    // and plays it at volume 0. Does nothing when musicFile is empty or missing.
    void Start(const std::string& tempDir, const std::string& musicFile);

    // One step of the window's fade-in: the volume follows the opacity percentage.
    void FadeInVolumeStep(int percent);
    // After the fade-in: switches the volume ramp on when the music plays.
    void StartRampIfPlaying();
    // The 10 ms ramp timer: whether it runs, and one of its ticks.
    bool SndTimerEnabled() const { return SndTimer; }
    void SndTimerTick();

    bool MusicActive() const;
    // The music key: stops playing music, starts stopped music.
    void ToggleMusic();
    // OK in the options dialog, with the state of its Music box.
    void ApplyMusicOption(bool checked);

    // One step of the window's fade-out: 4 lower while the music plays.
    void FadeOutVolumeStep();
    // Close: pauses, gives the library back the volume it had at start and
    // closes its output. The music is gone afterwards.
    void CloseMusic();
    // Close, after CloseMusic: unloads the library when it was bound.
    void UnloadLibrary();

    bool MusicReady() const { return Ready; }
    bool BassmodLoaded() const { return Loaded; }
    int SavedVolume() const { return Saved; }

private:
    bool Loaded = false;
    bool OutputOpen = false;
    bool Ready = false;
    bool SndTimer = false;
    int Saved = 0;
};
