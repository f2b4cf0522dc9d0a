/*
 * Gives each test a new mkdtemp folder under the system temporary directory, removed with its
 * contents on destruction; operator/ builds paths inside it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards.
class TScratchFolder {
public:
    TScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelto-test-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TScratchFolder() {
        std::error_code ignored;
        // Restores owner permissions before removing and ignores every error, so a changed mode
        // does not stop cleanup and the destructor never throws.
        std::filesystem::permissions(Path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(Path, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return Path + "/" + name; }
    std::string Path;
};
