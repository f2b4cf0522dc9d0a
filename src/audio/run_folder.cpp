#include "audio/run_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/random.h"

std::string AddBackslash(const std::string& path) {
    return path.ends_with('/') ? path : path + '/';
}

std::string TempBase() {
    const char* dir = std::getenv("TMPDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

std::string MakeRunFolder(TRandom& random, const std::string& base) {
    std::error_code ignored;  // a base that cannot be made shows up in mkdir below
    std::filesystem::create_directories(base, ignored);
    for (int attempt = 0; attempt < kRunFolderAttempts; ++attempt) {
        const std::string dir = AddBackslash(base) + std::to_string(random.Random(65535));
        // mkdir fails on any existing entry, links included, so the folder is
        // new and only ours: nobody else can have placed files in it.
        if (mkdir(dir.c_str(), 0700) == 0) return dir;
        if (errno != EEXIST) {
            throw std::runtime_error("Cannot create the folder " + dir + ": " + std::strerror(errno));
        }
    }
    throw std::runtime_error("Cannot create a new folder under " + base + ": every name drawn is taken");
}
