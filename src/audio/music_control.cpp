/*
 * Plays one looping module through the run-time bound library and moves its volume in steps. Start
 * opens everything in order and sets Ready only once the module plays; Loaded and OutputOpen
 * record how far it got, so CloseMusic and UnloadLibrary undo exactly those steps and must run in
 * that order. The volume and play calls do nothing until Ready.
 */
#include "audio/music_control.h"

#include <filesystem>
#include <system_error>

#include "audio/bassmod_dynamic.h"
#include "audio/run_folder.h"

namespace {

constexpr std::uint32_t kRequiredVersion = 0x00030001;
constexpr int kDefaultDevice = -1;
constexpr std::uint32_t kOutputRate = 44100;
constexpr std::uint32_t kInitFlags = 32;
constexpr std::uint32_t kLoadFlags = 262;  // includes the flag that loops the module forever

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void TMusicControl::Start(const std::string& tempDir, const std::string& musicFile) {
    Ready = false;
    if (musicFile.empty() || !FileExists(musicFile)) return;
    Loaded = LoadBassmod(AddBackslash(tempDir), "bassmod.dll");
    if (!Loaded) return;
    // A library of any other version is left loaded but unused; Loaded stays true so UnloadLibrary
    // still frees it.
    if (bassmod::BASSMOD_GetVersion() != kRequiredVersion) return;
    if (bassmod::BASSMOD_Init(kDefaultDevice, kOutputRate, kInitFlags) == 0) return;
    OutputOpen = true;
    Saved = bassmod::BASSMOD_GetVolume();
    bassmod::BASSMOD_MusicFree();
    // The module is loaded and started at volume 0; the window's fade-in raises it afterwards.
    bassmod::BASSMOD_SetVolume(0);
    if (bassmod::BASSMOD_MusicLoad(0, musicFile.c_str(), 0, 0, kLoadFlags) == 0) return;
    bassmod::BASSMOD_SetVolume(0);
    bassmod::BASSMOD_MusicPlay();
    bassmod::BASSMOD_SetVolume(0);
    Ready = true;
}

void TMusicControl::FadeInVolumeStep(int percent) {
    if (Ready) bassmod::BASSMOD_SetVolume(static_cast<std::uint32_t>(percent));
}

void TMusicControl::StartRampIfPlaying() {
    if (MusicActive()) SndTimer = true;
}

void TMusicControl::SndTimerTick() {
    if (!SndTimer) return;
    SndTimer = false;
    // Each tick raises the volume by 2 and re-arms itself while the result is at most 100: from 98
    // it sets 100 and stays on, and the next tick computes 102 and switches off.
    const int volume = bassmod::BASSMOD_GetVolume() + 2;
    if (volume <= 100) {
        bassmod::BASSMOD_SetVolume(static_cast<std::uint32_t>(volume));
        SndTimer = true;
    }
}

bool TMusicControl::MusicActive() const { return Ready && bassmod::BASSMOD_MusicIsActive() != 0; }

void TMusicControl::ToggleMusic() {
    if (!Ready) return;
    if (MusicActive()) {
        bassmod::BASSMOD_MusicStop();
    } else {
        bassmod::BASSMOD_MusicPlay();
    }
}

void TMusicControl::ApplyMusicOption(bool checked) {
    if (!Ready) return;
    const bool active = MusicActive();
    if (checked && !active) bassmod::BASSMOD_MusicPlay();
    if (!checked && active) bassmod::BASSMOD_MusicStop();
}

void TMusicControl::FadeOutVolumeStep() {
    if (!MusicActive()) return;
    // Lowers by 4 but never below 0: at volume 3 the step gives -1 and the volume stays 3.
    const int volume = bassmod::BASSMOD_GetVolume() - 4;
    if (volume >= 0) bassmod::BASSMOD_SetVolume(static_cast<std::uint32_t>(volume));
}

void TMusicControl::CloseMusic() {
    SndTimer = false;
    if (Ready) bassmod::BASSMOD_MusicPause();
    // Also when the module failed to load after the output was opened: the
    // output's thread must be gone before the library is unloaded.
    if (OutputOpen) {
        bassmod::BASSMOD_SetVolume(static_cast<std::uint32_t>(Saved));
        bassmod::BASSMOD_Free();
    }
    OutputOpen = false;
    Ready = false;
}

void TMusicControl::UnloadLibrary() {
    if (Loaded) UnloadBassmod();
    Loaded = false;
}
