/*
 * Loads the module-music library from a file at run time and fills the bassmod function pointers
 * by name. LoadBassmod opens the library and binds all entry points, and keeps the library open
 * only when every one is found. UnloadBassmod frees any module before closing the library. Both
 * share the handle below.
 */
#include "audio/bassmod_dynamic.h"

#include <dlfcn.h>

// Non-null exactly while the library is open with every entry point bound.
void* BassmodHandle = nullptr;

namespace {

// Looks one name up; the pointer is stored even when null, and `complete`
// turns false for a name the library lacks.
template <typename Pointer>
void Bind(const char* name, Pointer& pointer, bool& complete) {
    pointer = reinterpret_cast<Pointer>(dlsym(BassmodHandle, name));
    if (pointer == nullptr) complete = false;
}

// Stringizes the entry point's name for the lookup and stores the result in the matching pointer
// in bassmod.
#define BIND(name) Bind(#name, bassmod::name, complete)

// Tries every name even after a miss, then reports whether all were found.
bool BindAll() {
    bool complete = true;
    BIND(BASSMOD_GetVersion);
    BIND(BASSMOD_GetDeviceDescription);
    BIND(BASSMOD_ErrorGetCode);
    BIND(BASSMOD_Init);
    BIND(BASSMOD_Free);
    BIND(BASSMOD_GetCPU);
    BIND(BASSMOD_GetVolume);
    BIND(BASSMOD_SetVolume);
    BIND(BASSMOD_MusicLoad);
    BIND(BASSMOD_MusicFree);
    BIND(BASSMOD_MusicPlay);
    BIND(BASSMOD_MusicPlayEx);
    BIND(BASSMOD_MusicSetAmplify);
    BIND(BASSMOD_MusicSetPanSep);
    BIND(BASSMOD_MusicSetPositionScaler);
    BIND(BASSMOD_MusicIsActive);
    BIND(BASSMOD_MusicStop);
    BIND(BASSMOD_MusicPause);
    BIND(BASSMOD_MusicGetLength);
    BIND(BASSMOD_MusicSetPosition);
    BIND(BASSMOD_MusicGetPosition);
    BIND(BASSMOD_MusicSetSync);
    BIND(BASSMOD_MusicRemoveSync);
    return complete;
}

#undef BIND

}  // namespace

bool LoadBassmod(const std::string& folder, const std::string& fileName) {
    // A second call while loaded answers true without looking at the arguments.
    if (BassmodHandle != nullptr) return true;
    const std::string path = folder + (folder.ends_with('/') ? "" : "/") + fileName;
    // RTLD_NOW resolves the library's own symbols at once, so a broken library fails here and not
    // mid-game. RTLD_LOCAL keeps its names out of later lookups.
    BassmodHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (BassmodHandle == nullptr) {
        dlerror();  // leave no pending loader message behind
        return false;
    }
    // A library lacking any entry point is closed again, and the load answers false.
    if (!BindAll()) {
        dlclose(BassmodHandle);
        BassmodHandle = nullptr;
    }
    return BassmodHandle != nullptr;
}

void UnloadBassmod() {
    if (BassmodHandle != nullptr) {
        // Frees the module while the library's code is still mapped.
        if (bassmod::BASSMOD_MusicFree != nullptr) bassmod::BASSMOD_MusicFree();
        dlclose(BassmodHandle);
    }
    BassmodHandle = nullptr;
}
