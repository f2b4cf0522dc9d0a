#pragma once

#include <dlfcn.h>

#include <string>

// The test stand-ins of the music library built next to these tests.
inline std::string FakeLibraryPath(const std::string& name) { return std::string(FAKE_BASSMOD_DIR) + "/" + name + ".so"; }

// The controls of one fake library, reached through a reference of our own so
// they stay usable after the code under test has unloaded it.
class TFakeLibrary {
public:
    explicit TFakeLibrary(const std::string& path) : Handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~TFakeLibrary() {
        if (Handle != nullptr) dlclose(Handle);
    }
    TFakeLibrary(const TFakeLibrary&) = delete;
    TFakeLibrary& operator=(const TFakeLibrary&) = delete;

    bool Loaded() const { return Handle != nullptr; }
    void Configure(int initResult, int loadResult, int volume) {
        Control<void (*)(int, int, int)>("FakeBassmod_Configure")(initResult, loadResult, volume);
    }
    // Every call the library saw since the last Configure or ClearLog, space-separated.
    std::string Log() { return Control<const char* (*)()>("FakeBassmod_Log")(); }
    void ClearLog() { Control<void (*)()>("FakeBassmod_ClearLog")(); }

private:
    template <typename Function>
    Function Control(const char* name) {
        return reinterpret_cast<Function>(dlsym(Handle, name));
    }

    void* Handle;
};

// Whether the library at path is mapped into the process right now.
inline bool LibraryMapped(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}
