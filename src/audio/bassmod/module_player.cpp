/*
 * Plays one tracker module through libxmp on an SDL output device that the player opens itself.
 * Init opens the device and unpauses it at once, so Callback and Render run from then on and write
 * silence until a module is loaded and Play or PlayFrom sets Playing. The mixing thread reads
 * Context, Playing, Loop, Amplify, GlobalVolume and Syncs. The caller thread changes the
 * non-atomic ones only inside a TDeviceLock, and releases libxmp contexts only after detaching
 * them under the lock. Load, Play, seeking and syncs need Init first, and most of them also need a
 * loaded module.
 */
#include "module_player.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int kBufferFrames = 1024;
constexpr int kChannels = 2;

// Order in the low 16 bits, row in the high 16. For example, order 3 and row 5 give 0x00050003.
std::uint32_t PackPosition(int order, int row) {
    return static_cast<std::uint32_t>(order) | (static_cast<std::uint32_t>(row) << 16);
}

// A libxmp system error means the file could not be read; any other load failure counts as a
// format the player cannot play.
int ErrorOfLoad(int xmpResult) {
    return xmpResult == -XMP_ERROR_SYSTEM ? BASSMOD_ERROR_FILE : BASSMOD_ERROR_FORMAT;
}

// Holds the device lock for one scope so the mixing thread sees a change whole.
class TDeviceLock {
public:
    // SDL_LockAudioDevice blocks until the callback is not running, so the state changed in this
    // scope is never seen half-written.
    explicit TDeviceLock(SDL_AudioDeviceID device) : Device(device) { SDL_LockAudioDevice(Device); }
    ~TDeviceLock() { SDL_UnlockAudioDevice(Device); }
    TDeviceLock(const TDeviceLock&) = delete;
    TDeviceLock& operator=(const TDeviceLock&) = delete;

private:
    SDL_AudioDeviceID Device;
};

}  // namespace

TModulePlayer::~TModulePlayer() {
    // Unloading the library must not leave the device thread running our code.
    if (Initialised()) Free();
}

// The frequency is limited to 1..192000, and -1 asks for the default device by passing a null name
// to SDL.
int TModulePlayer::Init(int device, std::uint32_t frequency) {
    if (Initialised()) return BASSMOD_ERROR_ALREADY;
    if (device < -1 || frequency == 0 || frequency > 192000) return BASSMOD_ERROR_PARAMETER;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return BASSMOD_ERROR_NO_DEVICE;
    const char* name = device == -1 ? nullptr : SDL_GetAudioDeviceName(device, 0);
    if (device != -1 && name == nullptr) {
        // Each failure after SDL_InitSubSystem quits the subsystem again, so every successful Init
        // is matched by exactly one quit in Free.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return BASSMOD_ERROR_NO_DEVICE;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(frequency);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &TModulePlayer::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    Device = SDL_OpenAudioDevice(name, 0, &wanted, &obtained, 0);
    if (Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return BASSMOD_ERROR_NO_DEVICE;
    }
    // SDL may grant a different rate. The granted one is kept because libxmp and the CPU and
    // length figures must use the device's real rate.
    Frequency = obtained.freq;
    // Unpauses the device, so the callback runs from now on and writes silence while nothing
    // plays.
    SDL_PauseAudioDevice(Device, 0);
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::Free() {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    // Closing first means the callback no longer runs, so the context can then be released without
    // taking the lock.
    SDL_CloseAudioDevice(Device);  // waits for the mixing thread to end
    Device = 0;
    Playing = false;
    if (Context != nullptr) {
        xmp_end_player(Context);
        xmp_release_module(Context);
        xmp_free_context(Context);
        Context = nullptr;
    }
    Syncs = {};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::SetVolume(std::uint32_t volume) {
    if (volume > 100) return BASSMOD_ERROR_PARAMETER;
    GlobalVolume = static_cast<int>(volume);
    return BASSMOD_ERROR_NONE;
}

// The new module is parsed into a fresh context, and the current one is replaced only in
// TakeLoaded. When loading fails, the module loaded before stays in place.
int TModulePlayer::Load(const void* data, std::size_t size, bool loop) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (data == nullptr || size == 0) return BASSMOD_ERROR_PARAMETER;
    xmp_context fresh = xmp_create_context();
    const int result = xmp_load_module_from_memory(fresh, data, static_cast<long>(size));
    if (result != 0) {
        xmp_free_context(fresh);
        return ErrorOfLoad(result);
    }
    return TakeLoaded(fresh, loop);
}

int TModulePlayer::Load(const char* path, std::uint32_t offset, std::uint32_t length, bool loop) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (path == nullptr) return BASSMOD_ERROR_PARAMETER;
    // Offset and length both 0 let libxmp open the file itself. Otherwise the bytes are read here.
    // A length of 0 with a non-zero offset reads to the end of the file.
    if (offset == 0 && length == 0) {
        xmp_context fresh = xmp_create_context();
        const int result = xmp_load_module(fresh, path);
        if (result != 0) {
            xmp_free_context(fresh);
            return ErrorOfLoad(result);
        }
        return TakeLoaded(fresh, loop);
    }
    // A module stored inside a bigger file: read just its bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file) return BASSMOD_ERROR_FILE;
    file.seekg(offset);
    std::vector<char> bytes;
    if (length == 0) {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } else {
        bytes.resize(length);
        file.read(bytes.data(), length);
        // A short read answers a file error. When length is 0, an offset at or past the end leaves
        // bytes empty, and the memory Load answers BASSMOD_ERROR_PARAMETER.
        if (file.gcount() != static_cast<std::streamsize>(length)) return BASSMOD_ERROR_FILE;
    }
    return Load(bytes.data(), bytes.size(), loop);
}

// Starts the player at the device's granted rate and applies the current pan separation before the
// swap. FreeMusic then drops the old module, its syncs and the Playing flag, so the new module
// starts stopped.
int TModulePlayer::TakeLoaded(xmp_context fresh, bool loop) {
    if (xmp_start_player(fresh, Frequency, 0) != 0) {
        xmp_release_module(fresh);
        xmp_free_context(fresh);
        return BASSMOD_ERROR_FORMAT;
    }
    xmp_set_player(fresh, XMP_PLAYER_MIX, PanSeparation);
    FreeMusic();
    TDeviceLock lock(Device);
    Context = fresh;
    Loop = loop;
    // Forgets the last position, so the first buffer rendered counts as a move and position syncs
    // on its row can fire.
    LastPosition = kNoPosition;
    LastLoopCount = 0;
    return BASSMOD_ERROR_NONE;
}

// The context is detached under the lock and released after it. The mixing thread never sees a
// freed context, and it is not held up while libxmp releases the module.
int TModulePlayer::FreeMusic() {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    xmp_context old = nullptr;
    {
        TDeviceLock lock(Device);
        old = Context;
        Context = nullptr;
        Playing = false;
        Syncs = {};
    }
    if (old != nullptr) {
        xmp_end_player(old);
        xmp_release_module(old);
        xmp_free_context(old);
    }
    return BASSMOD_ERROR_NONE;
}

// Only sets the flag; libxmp keeps its place, so playback continues where Halt left it.
int TModulePlayer::Play() {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (Context == nullptr) return BASSMOD_ERROR_NO_MUSIC;
    TDeviceLock lock(Device);
    Playing = true;
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::PlayFrom(std::uint32_t position, int loopFlags, bool reset) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (Context == nullptr) return BASSMOD_ERROR_NO_MUSIC;
    TDeviceLock lock(Device);
    // Ending and restarting the player drops the notes still sounding. The pan separation is
    // applied again because the restart begins from fresh player settings.
    if (reset) {
        xmp_end_player(Context);
        xmp_start_player(Context, Frequency, 0);
        xmp_set_player(Context, XMP_PLAYER_MIX, PanSeparation);
        LastLoopCount = 0;
    }
    const int error = Seek(position);
    // When the seek fails, Loop and Playing stay as they were, but a reset has already happened.
    if (error != BASSMOD_ERROR_NONE) return error;
    if (loopFlags != -1) Loop = (static_cast<std::uint32_t>(loopFlags) & BASSMOD_MUSIC_LOOP) != 0;
    Playing = true;
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::Halt() {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (Context == nullptr) return BASSMOD_ERROR_NO_MUSIC;
    // Once the lock is ours the mixing thread has finished its buffer, and every
    // later buffer is silence.
    TDeviceLock lock(Device);
    Playing = false;
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::SetAmplify(std::uint32_t amplify) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (amplify > 100) return BASSMOD_ERROR_PARAMETER;
    // Locked because ScaleOutput reads Amplify on the mixing thread, and Amplify is not atomic.
    TDeviceLock lock(Device);
    Amplify = static_cast<int>(amplify);
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::SetPanSeparation(std::uint32_t separation) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (separation > 100) return BASSMOD_ERROR_PARAMETER;
    TDeviceLock lock(Device);
    // Stored so later loads and resets use it, and applied at once to the module already loaded.
    PanSeparation = static_cast<int>(separation);
    if (Context != nullptr) xmp_set_player(Context, XMP_PLAYER_MIX, PanSeparation);
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::SetPositionScaler(std::uint32_t scale) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (scale < 1 || scale > 256) return BASSMOD_ERROR_PARAMETER;
    // No lock: only Position, on the caller's thread, reads the scaler.
    PositionScaler = scale;
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::Length(bool inBytes, std::uint32_t& length) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (Context == nullptr) return BASSMOD_ERROR_NO_MUSIC;
    TDeviceLock lock(Device);
    if (inBytes) {
        xmp_frame_info info{};
        xmp_get_frame_info(Context, &info);
        // Milliseconds times frames per second, divided by 1000. The 64-bit product keeps large
        // values exact. For example, 60000 ms at 44100 gives 2646000 frames, and 2 channels of 2
        // bytes give 10584000 bytes.
        const auto frames = static_cast<std::uint64_t>(info.total_time) * static_cast<std::uint64_t>(Frequency) / 1000;
        length = static_cast<std::uint32_t>(frames * kChannels * sizeof(std::int16_t));
    } else {
        xmp_module_info info{};
        xmp_get_module_info(Context, &info);
        length = static_cast<std::uint32_t>(info.mod->len);
    }
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::SetPosition(std::uint32_t position) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (Context == nullptr) return BASSMOD_ERROR_NO_MUSIC;
    TDeviceLock lock(Device);
    // Seeks without touching Playing, so a stopped module stays stopped at the new place.
    return Seek(position);
}

// Callers hold the lock and have checked that a module is loaded. Orders past the module's length
// are refused before libxmp is asked.
int TModulePlayer::Seek(std::uint32_t position) {
    const int order = static_cast<int>(position & 0xFFFF);
    const int row = static_cast<int>(position >> 16);
    xmp_module_info info{};
    xmp_get_module_info(Context, &info);
    if (order >= info.mod->len) return BASSMOD_ERROR_POSITION;
    if (xmp_set_position(Context, order) < 0) return BASSMOD_ERROR_POSITION;
    // Row 0 is left to xmp_set_position alone; any other row needs a second call.
    if (row > 0 && xmp_set_row(Context, row) < 0) return BASSMOD_ERROR_POSITION;
    // Forgetting the last position lets a sync on the target row fire on the next buffer, even
    // when that row equals the old one.
    LastPosition = kNoPosition;
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::Position(std::uint32_t& position) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (Context == nullptr) return BASSMOD_ERROR_NO_MUSIC;
    TDeviceLock lock(Device);
    xmp_frame_info info{};
    xmp_get_frame_info(Context, &info);
    // The row is multiplied before packing. For example, row 10 with scaler 4 reports 40 in the
    // high 16 bits.
    position = PackPosition(info.pos, info.row * static_cast<int>(PositionScaler));
    return BASSMOD_ERROR_NONE;
}

int TModulePlayer::AddSync(std::uint32_t type, std::uint32_t param, BASSMOD_SyncProc proc, void* user,
                           std::uint32_t& handle) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    if (Context == nullptr) return BASSMOD_ERROR_NO_MUSIC;
    if (proc == nullptr || (type != BASSMOD_SYNC_POSITION && type != BASSMOD_SYNC_END)) return BASSMOD_ERROR_PARAMETER;
    TDeviceLock lock(Device);
    // Takes the first free slot among the 16. The handle is the slot index plus one, so 0 can mean
    // failure.
    for (std::size_t i = 0; i < Syncs.size(); ++i) {
        if (Syncs[i].Proc == nullptr) {
            Syncs[i] = TSync{type, param, proc, user};
            handle = static_cast<std::uint32_t>(i + 1);
            return BASSMOD_ERROR_NONE;
        }
    }
    return BASSMOD_ERROR_NO_SYNC;
}

int TModulePlayer::RemoveSync(std::uint32_t handle) {
    if (!Initialised()) return BASSMOD_ERROR_NOT_INITIALISED;
    // The handle is checked before the lock is taken, and no loaded module is needed to remove a
    // sync.
    if (handle == 0 || handle > Syncs.size() || Syncs[handle - 1].Proc == nullptr) return BASSMOD_ERROR_NO_SYNC;
    TDeviceLock lock(Device);
    Syncs[handle - 1] = TSync{};
    return BASSMOD_ERROR_NONE;
}

// SDL calls this plain function and passes back the userdata set in Init, which is the player.
void SDLCALL TModulePlayer::Callback(void* self, Uint8* stream, int length) {
    static_cast<TModulePlayer*>(self)->Render(stream, length);
}

// Runs on the device's thread with the device locked.
void TModulePlayer::Render(Uint8* stream, int length) {
    const Uint64 start = SDL_GetPerformanceCounter();
    // Silence when no module is loaded or it is halted.
    if (Context == nullptr || !Playing) {
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
    } else if (xmp_play_buffer(Context, stream, length, Loop ? 0 : 1) != 0) {
        // The module has ended: a pass without looping is over.
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
        Playing = false;
    } else {
        // The length is in bytes, while ScaleOutput counts 16-bit samples. For example, 4096 bytes
        // are 2048 samples.
        ScaleOutput(reinterpret_cast<std::int16_t*>(stream), length / static_cast<int>(sizeof(std::int16_t)));
        xmp_frame_info info{};
        xmp_get_frame_info(Context, &info);
        FireSyncs(info);
    }
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
    // Seconds of sound in this buffer. For example, 4096 bytes are 1024 stereo frames, about 23.2
    // ms at 44100. Mixing that took 2.3 ms reads as about 10 percent.
    const double buffered = static_cast<double>(length) / (kChannels * sizeof(std::int16_t)) / Frequency;
    Cpu = static_cast<float>(100.0 * spent / buffered);
}

void TModulePlayer::ScaleOutput(std::int16_t* samples, int count) const {
    // Volume 100 with amplification 50 is unity gain.
    const int gain = GlobalVolume.load() * Amplify;
    constexpr int kUnity = 100 * 50;
    // At unity the samples already have the right level, so the loop is skipped.
    if (gain == kUnity) return;
    for (int i = 0; i < count; ++i) {
        const int scaled = samples[i] * gain / kUnity;
        samples[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768, 32767));
    }
}

// Runs once per buffer, after mixing, so it sees only the position at the end of each buffer. A
// change of order or row counts as a move, and a rise in libxmp's loop count counts as the
// module's end.
void TModulePlayer::FireSyncs(const xmp_frame_info& info) {
    const std::uint32_t position = PackPosition(info.pos, info.row);
    const bool moved = position != LastPosition;
    const bool ended = info.loop_count > LastLoopCount;
    LastPosition = position;
    LastLoopCount = info.loop_count;
    if (!moved && !ended) return;
    for (std::size_t i = 0; i < Syncs.size(); ++i) {
        const TSync& sync = Syncs[i];
        if (sync.Proc == nullptr) continue;
        // A row of 0xFFFF matches any row of that order; otherwise order and row must both match.
        const bool rowMatches = (sync.Param >> 16) == 0xFFFF ? (sync.Param & 0xFFFF) == (position & 0xFFFF)
                                                             : sync.Param == position;
        // End syncs fire only on the end. Position syncs fire only when the position has moved to
        // a matching row, so staying on one row does not repeat them.
        const bool fires = sync.Type == BASSMOD_SYNC_END ? ended : moved && rowMatches;
        if (fires) sync.Proc(static_cast<std::uint32_t>(i + 1), position, sync.User);
    }
}
