#pragma once

#include <SDL.h>
#include <xmp.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "bassmod.h"

// The engine behind the library's entry points: one output device of its own,
// one module at a time rendered by libxmp on the device's thread. Calls come
// from one thread; everything the mixing thread reads is changed only while
// the device is locked. Methods answer a BASSMOD_ERROR_* code.
class TModulePlayer {
public:
    ~TModulePlayer();

    int Init(int device, std::uint32_t frequency);
    int Free();
    bool Initialised() const { return Device != 0; }

    int Volume() const { return GlobalVolume.load(); }
    int SetVolume(std::uint32_t volume);
    float CpuPercent() const { return Cpu.load(); }

    int Load(const void* data, std::size_t size, bool loop);
    int Load(const char* path, std::uint32_t offset, std::uint32_t length, bool loop);
    int FreeMusic();

    int Play();
    int PlayFrom(std::uint32_t position, int loopFlags, bool reset);
    int Halt();
    bool Active() const { return Playing.load(); }

    int SetAmplify(std::uint32_t amplify);
    int SetPanSeparation(std::uint32_t separation);
    int SetPositionScaler(std::uint32_t scale);

    // Number of orders, or the bytes one pass through the module takes.
    int Length(bool inBytes, std::uint32_t& length);
    int SetPosition(std::uint32_t position);
    int Position(std::uint32_t& position);

    int AddSync(std::uint32_t type, std::uint32_t param, BASSMOD_SyncProc proc, void* user, std::uint32_t& handle);
    int RemoveSync(std::uint32_t handle);

private:
    struct TSync {
        std::uint32_t Type = 0;
        std::uint32_t Param = 0;
        BASSMOD_SyncProc Proc = nullptr;
        void* User = nullptr;
    };
    static constexpr std::uint32_t kNoPosition = 0xFFFFFFFF;

    static void SDLCALL Callback(void* self, Uint8* stream, int length);
    void Render(Uint8* stream, int length);
    void ScaleOutput(std::int16_t* samples, int count) const;
    void FireSyncs(const xmp_frame_info& info);
    int TakeLoaded(xmp_context fresh, bool loop);
    int Seek(std::uint32_t position);

    SDL_AudioDeviceID Device = 0;
    int Frequency = 44100;
    xmp_context Context = nullptr;  // non-null while a module is loaded
    bool Loop = false;
    int Amplify = 50;
    int PanSeparation = 70;
    std::uint32_t PositionScaler = 1;
    std::atomic<bool> Playing{false};
    std::atomic<int> GlobalVolume{100};
    std::atomic<float> Cpu{0.0f};
    std::array<TSync, 16> Syncs{};
    std::uint32_t LastPosition = kNoPosition;
    int LastLoopCount = 0;
};
