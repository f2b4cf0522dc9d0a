/*
 * Writes the embedded library and music module into a run folder as ordinary files, throwing on
 * the first failure with the path and the system's reason.
 */
#include "audio/resource_extraction.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "audio/run_folder.h"
#include "platform/resources.h"

namespace {

[[noreturn]] void Fail(const char* action, const std::string& path, int error) {
    throw std::runtime_error(std::string("Cannot ") + action + " " + path + ": " + std::strerror(error));
}

}  // namespace

void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> data) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("create", path, errno);
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = write(fd, data.data() + done, data.size() - done);
        // An interrupted write is retried; a write of zero bytes counts as an EIO failure so the
        // loop cannot spin forever.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            // The file is closed before throwing so no descriptor is left open.
            close(fd);
            Fail("write", path, error);
        }
        done += static_cast<std::size_t>(written);
    }
    // A failing close is reported as well.
    if (close(fd) != 0) Fail("close", path, errno);
}

std::string ExtractResources(const std::string& tempDir) {
    const std::string folder = AddBackslash(tempDir);
    WriteWholeFile(folder + "bassmod.dll", GetResourceData("bassmod"));
    WriteWholeFile(folder + "sound.xm", GetResourceData("sound"));
    return folder + "sound.xm";
}
