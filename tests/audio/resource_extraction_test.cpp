/*
 * Checks that WriteWholeFile stores bytes exactly, replaces an existing file whole and names any
 * path it cannot create. It also checks that ExtractResources writes the "bassmod" and "sound"
 * resources into a folder as bassmod.dll and sound.xm and returns the module's path. The library
 * is written before the module, so a failure on the module leaves the library in place.
 */
#include "audio/resource_extraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "file_bytes.h"
#include "platform/resources.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Copies a resource span into a vector so it compares directly with what ReadFileBytes returns.
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> data) { return {data.begin(), data.end()}; }

bool HasByte(std::span<const std::uint8_t> data, std::uint8_t value) {
    return std::find(data.begin(), data.end(), value) != data.end();
}

}  // namespace

TEST(WriteWholeFileTest, WritesEveryByteValueUnchanged) {
    TScratchFolder scratch;
    std::vector<std::uint8_t> data;
    // Three passes over all 256 byte values, then CR, LF, Ctrl-Z and NUL runs, so a write that
    // translated line ends or stopped at 0 or 26 would change the file.
    for (int round = 0; round < 3; ++round) {
        for (int value = 0; value < 256; ++value) data.push_back(static_cast<std::uint8_t>(value));
    }
    data.insert(data.end(), {13, 10, 10, 13, 26, 0, 0, 26});

    WriteWholeFile(scratch / "blob", data);

    EXPECT_EQ(ReadFileBytes(scratch / "blob"), data);
}

TEST(WriteWholeFileTest, ReplacesALongerFileWhole) {
    TScratchFolder scratch;
    // The 1000-byte file must shrink to 3 bytes; overwriting only its start would leave the x's
    // behind.
    std::ofstream(scratch / "blob") << std::string(1000, 'x');
    const std::vector<std::uint8_t> data{1, 2, 3};

    WriteWholeFile(scratch / "blob", data);

    EXPECT_EQ(ReadFileBytes(scratch / "blob"), data);
}

TEST(WriteWholeFileTest, NamesTheFileThatCannotBeCreated) {
    TScratchFolder scratch;
    // One path lacks its parent folder and the other is a directory; each must throw with the path
    // in the message.
    for (const std::string& path : {scratch / "missing/blob", scratch.Path}) {
        try {
            WriteWholeFile(path, std::vector<std::uint8_t>{1});
            ADD_FAILURE() << "no error for " << path;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
}

TEST(ExtractResourcesTest, WritesLibraryAndModuleByteIdenticalAndNamesTheModule) {
    TScratchFolder scratch;
    const auto library = GetResourceData("bassmod");
    const auto module = GetResourceData("sound");
    // Without these bytes in both resources, the byte-identical checks below would not exercise
    // them.
    for (std::uint8_t special : {0, 10, 13, 26}) {
        EXPECT_TRUE(HasByte(library, special) && HasByte(module, special)) << "byte " << int(special);
    }

    const std::string musicFile = ExtractResources(scratch.Path);

    EXPECT_EQ(musicFile, scratch / "sound.xm");
    EXPECT_EQ(ReadFileBytes(scratch / "bassmod.dll"), Bytes(library));
    EXPECT_EQ(ReadFileBytes(scratch / "sound.xm"), Bytes(module));
}

TEST(ExtractResourcesTest, StopsAtTheFirstFailureLeavingWhatWasWritten) {
    TScratchFolder scratch;
    fs::create_directory(scratch / "sound.xm");  // the module's name is taken by a folder

    EXPECT_THROW(ExtractResources(scratch.Path), std::runtime_error);
    EXPECT_EQ(ReadFileBytes(scratch / "bassmod.dll"), Bytes(GetResourceData("bassmod")));
}
