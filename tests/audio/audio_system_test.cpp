/*
 * Drives TAudioSystem through the main window's start-up and close with the disk audio driver,
 * which writes sound into files in a scratch folder. Each test points TMPDIR at a fresh tmp
 * folder, then checks music playback and looping, running with no music output, failed extraction
 * and closing without a run folder, and what each leaves on disk.
 */
#include "audio/audio_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "audio/bassmod_dynamic.h"
#include "disk_audio.h"
#include "platform/random.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The main window's start-up and close as they drive sound and music, heard
// through the disk driver, with the run folder made under a scratch TMPDIR.
class AudioSystemTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(TmpDir);
        // Set before any run folder is made, so the checks that TmpDir ends empty cover the run
        // folder; TearDown unsets it.
        setenv("TMPDIR", TmpDir.c_str(), 1);
        UseDiskAudio();
        WriteOutputTo(Scratch / "effects.raw");
        Audio = std::make_unique<TAudioSystem>([] { return nullptr; });
        Random.Seed(20240601);
    }
    void TearDown() override { unsetenv("TMPDIR"); }

    void StartUp() {
        Audio->MakeRunFolder(Random);
        Audio->ExtractResources();
        Audio->StartMusic();
        // As n falls from 25 to 0 the volume goes 0, 4, ... 100.
        for (int n = 25; n >= 0; --n) Audio->FadeInVolumeStep(100 - 4 * n);
        Audio->StartRampIfPlaying();
        while (Audio->SndTimerEnabled()) Audio->SndTimerTick();
        Audio->PlayWave("welcome");
    }

    void Close() {
        for (int n = 25; n >= 0; --n) Audio->FadeOutVolumeStep();
        Audio->CloseMusic();
        Audio->UnloadLibrary();
        Audio->DeleteRunFolder();
    }

    TScratchFolder Scratch;
    std::string TmpDir = Scratch / "tmp";
    std::string MusicOutput = Scratch / "music.raw";
    std::unique_ptr<TAudioSystem> Audio;
    TRandom Random;
};

TEST_F(AudioSystemTest, MusicPlaysAudiblyAndLoopsAndCloseLeavesNothingOnDisk) {
    WriteOutputTo(MusicOutput, true);
    StartUp();
    ASSERT_TRUE(Audio->MusicControl().MusicReady());
    EXPECT_EQ(Audio->MusicFile(), Audio->TempDir() + "/sound.xm");

    // The music started before the output's file reached its present size
    // plus the writer's slack. Wait for a whole pass through the module
    // after that, and two seconds more.
    const std::uint32_t passBytes = bassmod::BASSMOD_MusicGetLength(1);
    ASSERT_GT(passBytes, 0u);
    // A byte position in the music output: what is there now, plus the writer's slack, plus one
    // pass through the module.
    const std::uintmax_t passEnd = fs::file_size(MusicOutput) + kDiskWriterSlack + passBytes;
    // Two seconds of 44100 frames a second at 4 bytes each, 352800 bytes.
    const std::uintmax_t target = passEnd + 2u * 44100 * 4;
    // The 300-second bound makes a stalled output fail the assertion below instead of hanging the
    // test.
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    while (fs::file_size(MusicOutput) < target && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_GE(fs::file_size(MusicOutput), target);
    EXPECT_TRUE(Audio->MusicActive());

    Close();

    EXPECT_FALSE(fs::exists(Audio->TempDir()));
    EXPECT_TRUE(fs::is_empty(TmpDir));
    EXPECT_EQ(BassmodHandle, nullptr);
    // Samples from passEnd on come after one full pass, so sound there shows the module looped.
    EXPECT_GT(Peak(ReadSamples(MusicOutput, passEnd)), kAudiblePeak);
    Audio.reset();
    EXPECT_GT(Peak(ReadSamples(Scratch / "effects.raw")), kAudiblePeak);
}

TEST_F(AudioSystemTest, WithoutAMusicOutputTheGameRunsWithoutMusicAndStillCleansUp) {
    WriteOutputTo(Scratch.Path);  // a folder: the music's output cannot be opened
    StartUp();

    EXPECT_TRUE(Audio->MusicControl().BassmodLoaded());
    EXPECT_FALSE(Audio->MusicControl().MusicReady());
    EXPECT_FALSE(Audio->MusicActive());
    Close();

    EXPECT_EQ(BassmodHandle, nullptr);
    EXPECT_FALSE(fs::exists(Audio->TempDir()));
    EXPECT_TRUE(fs::is_empty(TmpDir));
}

TEST_F(AudioSystemTest, FailedExtractionLeavesTheModulePathEmpty) {
    Audio->MakeRunFolder(Random);
    fs::create_directory(Audio->TempDir() + "/sound.xm");

    // A folder already at sound.xm makes extraction throw; MusicFile must then stay empty and
    // StartMusic must not load BASSMOD.
    EXPECT_THROW(Audio->ExtractResources(), std::runtime_error);
    EXPECT_EQ(Audio->MusicFile(), "");
    Audio->StartMusic();
    EXPECT_FALSE(Audio->MusicControl().BassmodLoaded());
    Close();
    EXPECT_TRUE(fs::is_empty(TmpDir));
}

// No MakeRunFolder here: Close must leave the unrelated folder in TmpDir alone.
TEST_F(AudioSystemTest, CloseWithoutARunFolderDeletesNothing) {
    fs::create_directory(TmpDir + "/other");

    Close();

    EXPECT_TRUE(fs::exists(TmpDir + "/other"));
}
