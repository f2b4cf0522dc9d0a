#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A fresh temporary folder that is removed again when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }

private:
    std::filesystem::path Folder;
};

// The folder into which GenerateAudio wrote its files, once for the whole test run.
const std::filesystem::path& GeneratedAudioFolder();

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// The names of every file GenerateAudio writes.
const std::vector<std::string>& GeneratedAudioFiles();
