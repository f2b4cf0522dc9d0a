#pragma once

// Our module-music library: plays one tracker module (XM and the other formats
// libxmp reads) on an output device of its own. The game does not link against
// it; it writes the library to its run folder and binds these 23 entry points
// by name at run time. Booleans are C ints: non-zero means success or true.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BASSMOD_API __attribute__((visibility("default")))

// Error codes answered by BASSMOD_ErrorGetCode for the last call that failed
// (each call that succeeds resets it to BASSMOD_ERROR_NONE).
enum {
    BASSMOD_ERROR_NONE = 0,
    BASSMOD_ERROR_NOT_INITIALISED = 1,  // BASSMOD_Init has not succeeded
    BASSMOD_ERROR_ALREADY = 2,          // already initialised
    BASSMOD_ERROR_NO_DEVICE = 3,        // no such output device, or it cannot be opened
    BASSMOD_ERROR_FILE = 4,             // the module file cannot be opened or read
    BASSMOD_ERROR_FORMAT = 5,           // not a module format we can play
    BASSMOD_ERROR_NO_MUSIC = 6,         // no module is loaded
    BASSMOD_ERROR_PARAMETER = 7,        // an argument out of range
    BASSMOD_ERROR_POSITION = 8,         // a position outside the module
    BASSMOD_ERROR_NO_SYNC = 9,          // unknown sync handle, or no room for another
};

// BASSMOD_MusicLoad / BASSMOD_MusicPlayEx flag: repeat the module endlessly.
#define BASSMOD_MUSIC_LOOP 4u

// BASSMOD_MusicSetSync types. A position sync fires when playback reaches
// param = order | (row << 16); a row of 0xFFFF matches every row of that order.
// An end sync fires each time the module reaches its end (and loops or stops).
enum {
    BASSMOD_SYNC_POSITION = 1,
    BASSMOD_SYNC_END = 2,
};

// Called on the mixing thread; data is the position reached (order | row << 16).
typedef void (*BASSMOD_SyncProc)(uint32_t sync, uint32_t data, void* user);

// 0x00030001: 1 in the low 16 bits, 3 in the high 16 bits.
BASSMOD_API uint32_t BASSMOD_GetVersion(void);
// Name of output device `device` (0 is the first); NULL past the last.
BASSMOD_API const char* BASSMOD_GetDeviceDescription(int device);
BASSMOD_API int BASSMOD_ErrorGetCode(void);
// Opens output device `device` (-1: the default) at `freq` samples per second.
// `flags` is accepted for compatibility and has no effect.
BASSMOD_API int BASSMOD_Init(int device, uint32_t freq, uint32_t flags);
// Frees the module and closes the output.
BASSMOD_API int BASSMOD_Free(void);
// Share of one core spent mixing, in percent, averaged over the last buffers.
BASSMOD_API float BASSMOD_GetCPU(void);
// Global volume 0..100 that scales everything the library plays.
BASSMOD_API int BASSMOD_GetVolume(void);
BASSMOD_API int BASSMOD_SetVolume(uint32_t volume);
// Loads a module from the file `file` (mem 0; offset and length 0 mean the
// whole file) or from memory (mem non-zero; `file` points to length bytes).
// Replaces a module that was loaded before. The module starts stopped.
BASSMOD_API int BASSMOD_MusicLoad(int mem, const void* file, uint32_t offset, uint32_t length, uint32_t flags);
BASSMOD_API int BASSMOD_MusicFree(void);
// Plays the module; after Stop or Pause it resumes where it was halted.
BASSMOD_API int BASSMOD_MusicPlay(void);
// Plays from position = order | (row << 16). flags: a new BASSMOD_MUSIC_LOOP
// setting, or -1 to keep the current one. reset non-zero silences the notes
// still sounding before the jump.
BASSMOD_API int BASSMOD_MusicPlayEx(uint32_t position, int flags, int reset);
// Amplification 0..100; 50 plays at unity gain.
BASSMOD_API int BASSMOD_MusicSetAmplify(uint32_t amplify);
// Stereo separation 0 (mono) .. 100 (full).
BASSMOD_API int BASSMOD_MusicSetPanSep(uint32_t separation);
// The row part that BASSMOD_MusicGetPosition reports is multiplied by this (1..256).
BASSMOD_API int BASSMOD_MusicSetPositionScaler(uint32_t scale);
// 1 while the module plays, 0 while it is stopped, paused, ended or not loaded.
BASSMOD_API uint32_t BASSMOD_MusicIsActive(void);
BASSMOD_API int BASSMOD_MusicStop(void);
// Halts the module; the output is silent once the call returns.
BASSMOD_API int BASSMOD_MusicPause(void);
// playlen 0: the number of orders; otherwise the bytes of output one pass
// through the module takes. 0xFFFFFFFF on error.
BASSMOD_API uint32_t BASSMOD_MusicGetLength(int playlen);
// Moves to position = order | (row << 16) without changing the play state.
BASSMOD_API int BASSMOD_MusicSetPosition(uint32_t position);
// order | (row * scaler) << 16; 0xFFFFFFFF on error.
BASSMOD_API uint32_t BASSMOD_MusicGetPosition(void);
// Returns a sync handle, 0 on error.
BASSMOD_API uint32_t BASSMOD_MusicSetSync(uint32_t type, uint32_t param, BASSMOD_SyncProc proc, void* user);
BASSMOD_API int BASSMOD_MusicRemoveSync(uint32_t sync);

#ifdef __cplusplus
}
#endif
