// A stand-in music library for tests: every entry point records its call in a
// log and keeps just enough state (volume, playing) for the game's control
// code to run against it. Built several times, each time exporting a
// different set of names or answering a different version.
#include <string>

#include "audio/bassmod/bassmod.h"

#ifndef FAKE_BASSMOD_VERSION
// A build can supply its own version through a compiler definition; this default is the one
// bassmod_dynamic_test expects.
#define FAKE_BASSMOD_VERSION 0x00030001u
#endif

namespace {

// The calls received so far, each with its arguments, for example "Init(-1,44100,32)".
std::string Log;
// Init and MusicLoad return these values; Configure sets them to 0 to make those calls fail.
int InitResult = 1;
int LoadResult = 1;
int Volume = 100;
// Set by MusicPlay and cleared by MusicStop, MusicPause and MusicFree; MusicIsActive reports it.
bool Playing = false;

void Record(const std::string& call) {
    // Separators go only between entries, so the log has no leading or trailing space.
    if (!Log.empty()) Log += ' ';
    Log += call;
}

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

extern "C" {

// Test controls, exported next to the entry points.
__attribute__((visibility("default"))) void FakeBassmod_Configure(int initResult, int loadResult, int volume) {
    InitResult = initResult;
    LoadResult = loadResult;
    Volume = volume;
    // The log and playing state are reset as well, so the log afterwards holds only the calls of
    // the code under test.
    Playing = false;
    Log.clear();
}
__attribute__((visibility("default"))) const char* FakeBassmod_Log() { return Log.c_str(); }
__attribute__((visibility("default"))) void FakeBassmod_ClearLog() { Log.clear(); }

uint32_t BASSMOD_GetVersion(void) {
    Record("GetVersion");
    return FAKE_BASSMOD_VERSION;
}
const char* BASSMOD_GetDeviceDescription(int device) {
    Record("GetDeviceDescription(" + Number(device) + ")");
    // Only device 0 has a description; any other device gives nullptr.
    return device == 0 ? "fake output" : nullptr;
}
int BASSMOD_ErrorGetCode(void) {
    Record("ErrorGetCode");
    // Always reports no error, whatever happened before.
    return BASSMOD_ERROR_NONE;
}
int BASSMOD_Init(int device, uint32_t freq, uint32_t flags) {
    Record("Init(" + Number(device) + "," + Number(freq) + "," + Number(flags) + ")");
    return InitResult;
}
int BASSMOD_Free(void) {
    Record("Free");
    return 1;
}
// This entry point and the no-op ones below record nothing, so they never appear in the log.
float BASSMOD_GetCPU(void) { return 0.0f; }
int BASSMOD_GetVolume(void) {
    Record("GetVolume");
    return Volume;
}
int BASSMOD_SetVolume(uint32_t volume) {
    Record("SetVolume(" + Number(volume) + ")");
    // Any value is stored unchecked, so GetVolume returns exactly what was last set.
    Volume = static_cast<int>(volume);
    return 1;
}
int BASSMOD_MusicLoad(int mem, const void* file, uint32_t offset, uint32_t length, uint32_t flags) {
    // When mem is nonzero, file points to memory and is logged as "memory"; otherwise it is the
    // path string.
    const std::string name = mem != 0 ? "memory" : static_cast<const char*>(file);
    Record("MusicLoad(" + Number(mem) + "," + name + "," + Number(offset) + "," + Number(length) + "," +
           Number(flags) + ")");
    return LoadResult;
}
int BASSMOD_MusicFree(void) {
    Record("MusicFree");
    Playing = false;
    return 1;
}
int BASSMOD_MusicPlay(void) {
    Record("MusicPlay");
    Playing = true;
    return 1;
}
int BASSMOD_MusicPlayEx(uint32_t, int, int) { return 1; }
int BASSMOD_MusicSetAmplify(uint32_t) { return 1; }
int BASSMOD_MusicSetPanSep(uint32_t) { return 1; }
int BASSMOD_MusicSetPositionScaler(uint32_t) { return 1; }
uint32_t BASSMOD_MusicIsActive(void) {
    Record("IsActive");
    return Playing ? 1 : 0;
}
int BASSMOD_MusicStop(void) {
    Record("MusicStop");
    Playing = false;
    return 1;
}
int BASSMOD_MusicPause(void) {
    Record("MusicPause");
    Playing = false;
    return 1;
}
uint32_t BASSMOD_MusicGetLength(int) { return 0; }
int BASSMOD_MusicSetPosition(uint32_t) { return 1; }
uint32_t BASSMOD_MusicGetPosition(void) { return 0; }
// Always returns the handle 0.
uint32_t BASSMOD_MusicSetSync(uint32_t, uint32_t, BASSMOD_SyncProc, void*) { return 0; }
int BASSMOD_MusicRemoveSync(uint32_t) { return 1; }

}  // extern "C"
