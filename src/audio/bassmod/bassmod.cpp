// The 23 entry points of the music library, each a thin shell over the one
// TModulePlayer that records the outcome for BASSMOD_ErrorGetCode.
#include "bassmod.h"

#include <string>

#include "module_player.h"

namespace {

constexpr std::uint32_t kVersion = 0x00030001;
// Answered instead of a value when a value-returning call fails.
constexpr std::uint32_t kFailed = 0xFFFFFFFF;

// The one player behind every entry point. Its destructor frees the output device when the library
// is unloaded.
TModulePlayer Player;
// Set by each call routed through Report or ReportValue, and by MusicSetSync. GetCPU, GetVolume
// and MusicIsActive leave it as it was.
int LastError = BASSMOD_ERROR_NONE;

// Records the player's code and turns it into the C boolean: 1 for BASSMOD_ERROR_NONE, 0 for any
// other code.
int Report(int error) {
    LastError = error;
    return error == BASSMOD_ERROR_NONE ? 1 : 0;
}

// Like Report, but passes the measured value through on success and answers kFailed otherwise.
std::uint32_t ReportValue(int error, std::uint32_t value) {
    LastError = error;
    return error == BASSMOD_ERROR_NONE ? value : kFailed;
}

}  // namespace

extern "C" {

uint32_t BASSMOD_GetVersion(void) { return kVersion; }

const char* BASSMOD_GetDeviceDescription(int device) {
    // Static, so the returned pointer stays valid after the call. The next successful call
    // overwrites it.
    static std::string description;
    // The audio subsystem is brought up only for the name lookup and shut down again, so this
    // works before BASSMOD_Init.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Report(BASSMOD_ERROR_NO_DEVICE);
        return nullptr;
    }
    // A negative index skips the lookup and ends in the no-device answer.
    const char* name = device >= 0 ? SDL_GetAudioDeviceName(device, 0) : nullptr;
    if (name != nullptr) description = name;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (name == nullptr) {
        Report(BASSMOD_ERROR_NO_DEVICE);
        return nullptr;
    }
    Report(BASSMOD_ERROR_NONE);
    return description.c_str();
}

int BASSMOD_ErrorGetCode(void) { return LastError; }

int BASSMOD_Init(int device, uint32_t freq, uint32_t /*flags*/) { return Report(Player.Init(device, freq)); }

int BASSMOD_Free(void) { return Report(Player.Free()); }

float BASSMOD_GetCPU(void) { return Player.CpuPercent(); }

int BASSMOD_GetVolume(void) { return Player.Volume(); }

int BASSMOD_SetVolume(uint32_t volume) { return Report(Player.SetVolume(volume)); }

int BASSMOD_MusicLoad(int mem, const void* file, uint32_t offset, uint32_t length, uint32_t flags) {
    // For memory loads the offset is applied to the pointer here. For files it is passed on, so
    // the player can read just that part of the file.
    const bool loop = (flags & BASSMOD_MUSIC_LOOP) != 0;
    if (mem != 0) {
        const auto* bytes = static_cast<const unsigned char*>(file);
        return Report(Player.Load(bytes == nullptr ? nullptr : bytes + offset, length, loop));
    }
    return Report(Player.Load(static_cast<const char*>(file), offset, length, loop));
}

int BASSMOD_MusicFree(void) { return Report(Player.FreeMusic()); }

int BASSMOD_MusicPlay(void) { return Report(Player.Play()); }

int BASSMOD_MusicPlayEx(uint32_t position, int flags, int reset) {
    return Report(Player.PlayFrom(position, flags, reset != 0));
}

int BASSMOD_MusicSetAmplify(uint32_t amplify) { return Report(Player.SetAmplify(amplify)); }

int BASSMOD_MusicSetPanSep(uint32_t separation) { return Report(Player.SetPanSeparation(separation)); }

int BASSMOD_MusicSetPositionScaler(uint32_t scale) { return Report(Player.SetPositionScaler(scale)); }

uint32_t BASSMOD_MusicIsActive(void) { return Player.Active() ? 1 : 0; }

int BASSMOD_MusicStop(void) { return Report(Player.Halt()); }

// Stop and Pause both only halt. The position is kept, so BASSMOD_MusicPlay resumes after either.
int BASSMOD_MusicPause(void) { return Report(Player.Halt()); }

uint32_t BASSMOD_MusicGetLength(int playlen) {
    std::uint32_t length = 0;
    const int error = Player.Length(playlen != 0, length);
    return ReportValue(error, length);
}

int BASSMOD_MusicSetPosition(uint32_t position) { return Report(Player.SetPosition(position)); }

uint32_t BASSMOD_MusicGetPosition(void) {
    std::uint32_t position = 0;
    const int error = Player.Position(position);
    return ReportValue(error, position);
}

uint32_t BASSMOD_MusicSetSync(uint32_t type, uint32_t param, BASSMOD_SyncProc proc, void* user) {
    std::uint32_t handle = 0;
    const int error = Player.AddSync(type, param, proc, user, handle);
    // Set directly because the answer is the handle rather than a boolean. The handle stays 0 when
    // AddSync fails.
    LastError = error;
    return handle;
}

int BASSMOD_MusicRemoveSync(uint32_t sync) { return Report(Player.RemoveSync(sync)); }

}  // extern "C"
