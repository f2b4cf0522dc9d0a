/*
 * Provides the support shared by the asset tests. TemporaryFolder makes an mkdtemp folder and
 * removes it with its contents on destruction. GeneratedAudioFolder runs GenerateAudio once per
 * test run into such a folder. ReadBytes reads a file whole in binary. GeneratedAudioFiles lists
 * the names expected in the output.
 */
#include "generated_audio.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "generators.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelto_audio_XXXXXX").string();
    // mkdtemp fills in the XXXXXX in the buffer and returns null on failure.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    Folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

const std::filesystem::path& GeneratedAudioFolder() {
    static const TemporaryFolder folder;
    // Function-local statics: the folder is made and filled on the first call only, and later
    // calls reuse it. If GenerateAudio throws, the initialisation is tried again on the next call.
    // The folder is removed at program exit.
    static const bool generated = (GenerateAudio(folder.Path().string()), true);
    (void)generated;
    return folder.Path();
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::vector<std::string>& GeneratedAudioFiles() {
    static const std::vector<std::string> files = {"bang1.wav", "bang2.wav", "bang3.wav", "bang4.wav", "bang5.wav",
                                                   "welcome.wav", "won.wav", "lose.wav", "sound.xm"};
    return files;
}
