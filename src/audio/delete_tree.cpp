#include "audio/delete_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

void RemoveEntry(int parent, const char* name);

void RemoveContents(int dirFd) {
    DIR* listing = fdopendir(dirFd);
    if (listing == nullptr) {
        close(dirFd);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        RemoveEntry(dirfd(listing), entry->d_name);
    }
    closedir(listing);  // closes dirFd too
}

// Removes name inside the folder open as parent, without following links.
void RemoveEntry(int parent, const char* name) {
    struct stat info {};
    if (fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISDIR(info.st_mode)) {
        // O_NOFOLLOW: should the folder be swapped for a link meanwhile, the open fails.
        const int child = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child >= 0) RemoveContents(child);
        unlinkat(parent, name, AT_REMOVEDIR);
    } else {
        unlinkat(parent, name, 0);
    }
}

}  // namespace

void DeleteTree(const std::string& dir) {
    struct stat info {};
    if (lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    RemoveEntry(AT_FDCWD, dir.c_str());
}
