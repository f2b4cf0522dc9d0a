#pragma once

#include <string>

#include "audio/bassmod/bassmod.h"

// Binds the music library at run time: the program never links against it.
// Each entry point is reached through a function pointer named like it, in
// namespace bassmod. The pointers are not cleared when the library is unloaded
// or a binding fails; after either they must not be called.

// The loaded library's handle; null while it is not loaded.
extern void* BassmodHandle;

// Loads folder/fileName (folder may end with '/' or not) and binds all 23
// entry points. True when loaded and every name was found; a library lacking
// any name is unloaded again. While loaded it answers true at once, without
// looking at its arguments. Never shows or prints a message.
bool LoadBassmod(const std::string& folder, const std::string& fileName);

// Frees the loaded module and unloads the library; handle null afterwards.
void UnloadBassmod();

namespace bassmod {
inline decltype(&::BASSMOD_GetVersion) BASSMOD_GetVersion = nullptr;
inline decltype(&::BASSMOD_GetDeviceDescription) BASSMOD_GetDeviceDescription = nullptr;
inline decltype(&::BASSMOD_ErrorGetCode) BASSMOD_ErrorGetCode = nullptr;
inline decltype(&::BASSMOD_Init) BASSMOD_Init = nullptr;
inline decltype(&::BASSMOD_Free) BASSMOD_Free = nullptr;
inline decltype(&::BASSMOD_GetCPU) BASSMOD_GetCPU = nullptr;
inline decltype(&::BASSMOD_GetVolume) BASSMOD_GetVolume = nullptr;
inline decltype(&::BASSMOD_SetVolume) BASSMOD_SetVolume = nullptr;
inline decltype(&::BASSMOD_MusicLoad) BASSMOD_MusicLoad = nullptr;
inline decltype(&::BASSMOD_MusicFree) BASSMOD_MusicFree = nullptr;
inline decltype(&::BASSMOD_MusicPlay) BASSMOD_MusicPlay = nullptr;
inline decltype(&::BASSMOD_MusicPlayEx) BASSMOD_MusicPlayEx = nullptr;
inline decltype(&::BASSMOD_MusicSetAmplify) BASSMOD_MusicSetAmplify = nullptr;
inline decltype(&::BASSMOD_MusicSetPanSep) BASSMOD_MusicSetPanSep = nullptr;
inline decltype(&::BASSMOD_MusicSetPositionScaler) BASSMOD_MusicSetPositionScaler = nullptr;
inline decltype(&::BASSMOD_MusicIsActive) BASSMOD_MusicIsActive = nullptr;
inline decltype(&::BASSMOD_MusicStop) BASSMOD_MusicStop = nullptr;
inline decltype(&::BASSMOD_MusicPause) BASSMOD_MusicPause = nullptr;
inline decltype(&::BASSMOD_MusicGetLength) BASSMOD_MusicGetLength = nullptr;
inline decltype(&::BASSMOD_MusicSetPosition) BASSMOD_MusicSetPosition = nullptr;
inline decltype(&::BASSMOD_MusicGetPosition) BASSMOD_MusicGetPosition = nullptr;
inline decltype(&::BASSMOD_MusicSetSync) BASSMOD_MusicSetSync = nullptr;
inline decltype(&::BASSMOD_MusicRemoveSync) BASSMOD_MusicRemoveSync = nullptr;
}  // namespace bassmod
