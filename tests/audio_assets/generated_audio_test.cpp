/*
 * Checks that GenerateAudio is deterministic by writing a second set into a new folder and
 * comparing every listed file byte for byte with the shared set, none of them empty. Also checks
 * that a missing output folder makes it throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "generated_audio.h"
#include "generators.h"

TEST(GeneratedAudio, EveryRunWritesTheSameBytes) {
    const TemporaryFolder second;
    GenerateAudio(second.Path().string());
    for (const std::string& name : GeneratedAudioFiles()) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> first = ReadBytes(GeneratedAudioFolder() / name);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, ReadBytes(second.Path() / name));
    }
}

TEST(GeneratedAudio, MissingFolderIsAnError) {
    const TemporaryFolder parent;
    // The parent exists but "missing" does not; GenerateAudio must not create it.
    EXPECT_THROW(GenerateAudio((parent.Path() / "missing").string()), std::runtime_error);
}
