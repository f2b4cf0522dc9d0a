/*
 * Tests TMusicControl against the fake music library through its call log. BindFake copies a fake
 * build into the scratch run folder as bassmod.dll and binds it with LoadBassmod. It then opens a
 * TFakeLibrary on the same file to set the Init and load results and the starting volume. The
 * binding is already in place, so Music.Start reuses it, and the log shows every call the control
 * makes, in order. Assertions compare whole logs, so they fix both which entry points are called
 * and their sequence. TearDown unloads the binding so each test binds afresh.
 */
#include "audio/music_control.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio/bassmod_dynamic.h"
#include "fake_library.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

// A run folder holding a fake music library as bassmod.dll and a module file.
// The test binds the library first so it can set the fake up; the control's
// own binding then finds it loaded.
class MusicControlTest : public testing::Test {
protected:
    void SetUp() override { std::ofstream(MusicFile) << "module"; }
    void TearDown() override { UnloadBassmod(); }

    void BindFake(const std::string& name, int initResult = 1, int loadResult = 1, int volume = 80) {
        fs::copy_file(FakeLibraryPath(name), Scratch / "bassmod.dll");
        ASSERT_TRUE(LoadBassmod(Scratch.Path, "bassmod.dll"));
        // dlopen of an already mapped file gives the same library, so these controls act on the
        // instance the control code calls.
        Fake = std::make_unique<TFakeLibrary>(Scratch / "bassmod.dll");
        // Configure also clears the log, so it starts with Start's own calls.
        Fake->Configure(initResult, loadResult, volume);
    }

    // Starts the music and clears the log of the start-up calls.
    void StartPlaying(int volume = 80) {
        BindFake("fake_bassmod", 1, 1, volume);
        Music.Start(Scratch.Path, MusicFile);
        ASSERT_TRUE(Music.MusicReady());
        // Later checks then see only the calls of the action under test.
        Fake->ClearLog();
    }

    void SetVolume(int volume) {
        // Goes straight to the library, bypassing the control, to give each case its starting
        // volume.
        bassmod::BASSMOD_SetVolume(static_cast<std::uint32_t>(volume));
        Fake->ClearLog();
    }

    TScratchFolder Scratch;
    std::string MusicFile = Scratch / "sound.xm";
    std::unique_ptr<TFakeLibrary> Fake;
    TMusicControl Music;
};

TEST_F(MusicControlTest, StartsSilentlyInTheGivenOrder) {
    BindFake("fake_bassmod");

    Music.Start(Scratch.Path, MusicFile);

    // Start checks the version, opens output, saves the user's volume (80), frees any module, and
    // sets volume 0 before loading with flags 262. It sets 0 again after loading and after
    // playing, so the music starts silent.
    EXPECT_EQ(Fake->Log(),
              "GetVersion Init(-1,44100,32) GetVolume MusicFree SetVolume(0) MusicLoad(0," + MusicFile +
                  ",0,0,262) SetVolume(0) MusicPlay SetVolume(0)");
    EXPECT_TRUE(Music.MusicReady());
    EXPECT_TRUE(Music.BassmodLoaded());
    EXPECT_EQ(Music.SavedVolume(), 80);
    EXPECT_TRUE(Music.MusicActive());
}

TEST_F(MusicControlTest, NoModuleFileMeansTheLibraryIsNotEvenBound) {
    // An empty name and a missing file both make Start return before any binding.
    Music.Start(Scratch.Path, "");
    Music.Start(Scratch.Path, Scratch / "missing.xm");

    EXPECT_FALSE(Music.BassmodLoaded());
    EXPECT_EQ(BassmodHandle, nullptr);
}

TEST_F(MusicControlTest, UnbindableLibraryMeansNoMusic) {
    // The test does not bind this copy, so Start's own LoadBassmod runs and fails on the missing
    // export.
    fs::copy_file(FakeLibraryPath("fake_bassmod_no_MusicRemoveSync"), Scratch / "bassmod.dll");

    Music.Start(Scratch.Path, MusicFile);

    EXPECT_FALSE(Music.BassmodLoaded());
    EXPECT_FALSE(Music.MusicReady());
}

TEST_F(MusicControlTest, WrongVersionMeansNoMusicButTheLibraryStaysUntilClose) {
    BindFake("fake_bassmod_version_3_2");

    Music.Start(Scratch.Path, MusicFile);

    // Only the version is read before Start gives up.
    EXPECT_EQ(Fake->Log(), "GetVersion");
    EXPECT_FALSE(Music.MusicReady());
    EXPECT_FALSE(Music.MusicActive());
    Music.CloseMusic();
    // CloseMusic keeps the library bound; only UnloadLibrary calls MusicFree and releases it.
    EXPECT_NE(BassmodHandle, nullptr);
    Music.UnloadLibrary();
    EXPECT_EQ(Fake->Log(), "GetVersion MusicFree");
    EXPECT_EQ(BassmodHandle, nullptr);
}

TEST_F(MusicControlTest, NoOutputMeansNoMusicAndACloseThatOnlyUnloads) {
    // Init answers 0, so no output is open: close skips Free and unloading only calls MusicFree.
    BindFake("fake_bassmod", 0);

    Music.Start(Scratch.Path, MusicFile);
    Music.CloseMusic();
    Music.UnloadLibrary();

    EXPECT_EQ(Fake->Log(), "GetVersion Init(-1,44100,32) MusicFree");
    EXPECT_FALSE(Music.MusicReady());
}

TEST_F(MusicControlTest, UnloadableModuleStillClosesTheOpenedOutput) {
    // The load fails after output opened, so close still restores the saved 65 and frees the
    // output.
    BindFake("fake_bassmod", 1, 0, 65);

    Music.Start(Scratch.Path, MusicFile);
    EXPECT_FALSE(Music.MusicReady());
    Fake->ClearLog();
    Music.CloseMusic();
    Music.UnloadLibrary();

    EXPECT_EQ(Fake->Log(), "SetVolume(65) Free MusicFree");
}

TEST_F(MusicControlTest, FadeInVolumeFollowsTheOpacity) {
    StartPlaying();
    for (int n = 25; n >= 0; --n) {
        // Each opacity is set as the volume unchanged: n = 25 gives 0, and n = 0 gives 100.
        Music.FadeInVolumeStep(100 - 4 * n);
        EXPECT_EQ(bassmod::BASSMOD_GetVolume(), 100 - 4 * n);
    }
}

TEST_F(MusicControlTest, WithoutMusicNothingReachesTheLibrary) {
    // With the wrong version the music is never ready, so every call below returns without
    // reaching the library.
    BindFake("fake_bassmod_version_3_2");
    Music.Start(Scratch.Path, MusicFile);
    Fake->ClearLog();

    Music.FadeInVolumeStep(40);
    Music.StartRampIfPlaying();
    Music.SndTimerTick();
    Music.ToggleMusic();
    Music.ApplyMusicOption(true);
    Music.ApplyMusicOption(false);
    Music.FadeOutVolumeStep();
    Music.CloseMusic();

    EXPECT_EQ(Fake->Log(), "");
    EXPECT_FALSE(Music.SndTimerEnabled());
}

struct TRampCase {
    int StartVolume;
    int Ticks;  // ticks the ramp runs until it stops itself
    int EndVolume;
};

void PrintTo(const TRampCase& c, std::ostream* os) { *os << "from " << c.StartVolume; }

class SndTimerTest : public MusicControlTest, public testing::WithParamInterface<TRampCase> {};

TEST_P(SndTimerTest, RaisesByTwoPerTickUntilOverHundred) {
    StartPlaying();
    SetVolume(GetParam().StartVolume);
    Music.StartRampIfPlaying();

    int ticks = 0;
    // The cap of 1000 ends the loop even if the ramp never stops itself.
    while (Music.SndTimerEnabled() && ticks < 1000) {
        const int before = bassmod::BASSMOD_GetVolume();
        Music.SndTimerTick();
        ++ticks;
        if (Music.SndTimerEnabled()) {
            // Only ticks that leave the ramp running must add 2; the tick that stops it may not.
            EXPECT_EQ(bassmod::BASSMOD_GetVolume(), before + 2);
        }
    }

    EXPECT_EQ(ticks, GetParam().Ticks);
    EXPECT_EQ(bassmod::BASSMOD_GetVolume(), GetParam().EndVolume);
    Music.SndTimerTick();  // a stopped ramp stays stopped
    EXPECT_EQ(bassmod::BASSMOD_GetVolume(), GetParam().EndVolume);
}

// A tick whose raise would pass 100 stops the ramp with the volume unchanged: 0 reaches 100 after
// 50 ticks and stops on the 51st; 97 reaches 99, then stops.
INSTANTIATE_TEST_SUITE_P(StartVolumes, SndTimerTest,
                         testing::Values(TRampCase{0, 51, 100}, TRampCase{100, 1, 100}, TRampCase{99, 1, 99},
                                         TRampCase{97, 2, 99}));

TEST_F(MusicControlTest, RampStartsOnlyWhileTheMusicPlays) {
    StartPlaying();
    Music.ToggleMusic();

    Music.StartRampIfPlaying();

    // Music stopped by the toggle gives no ramp.
    EXPECT_FALSE(Music.SndTimerEnabled());
}

TEST_F(MusicControlTest, SwitchingTheMusicOffDoesNotStopTheRamp) {
    StartPlaying();
    Music.StartRampIfPlaying();
    Music.ToggleMusic();
    Fake->ClearLog();

    Music.SndTimerTick();

    // A ramp already started keeps raising the stopped music's volume, here from the start-up 0 to
    // 2.
    EXPECT_EQ(Fake->Log(), "GetVolume SetVolume(2)");
    EXPECT_TRUE(Music.SndTimerEnabled());
}

struct TFadeOutCase {
    int StartVolume;
    bool Playing;
    std::vector<int> FirstVolumes;
    int EndVolume;
};

void PrintTo(const TFadeOutCase& c, std::ostream* os) {
    *os << "from " << c.StartVolume << (c.Playing ? " playing" : " stopped");
}

class FadeOutTest : public MusicControlTest, public testing::WithParamInterface<TFadeOutCase> {};

TEST_P(FadeOutTest, LowersByFourWhileNotNegative) {
    StartPlaying();
    SetVolume(GetParam().StartVolume);
    if (!GetParam().Playing) Music.ToggleMusic();

    std::vector<int> volumes;
    for (int n = 25; n >= 0; --n) {
        Music.FadeOutVolumeStep();
        volumes.push_back(bassmod::BASSMOD_GetVolume());
    }

    const std::vector<int> first(volumes.begin(), volumes.begin() + GetParam().FirstVolumes.size());
    EXPECT_EQ(first, GetParam().FirstVolumes);
    EXPECT_EQ(volumes.back(), GetParam().EndVolume);
}

// Each step lowers by 4 unless the result would go negative: 10 gives 6, then 2, then stays at 2;
// stopped music keeps 100.
INSTANTIATE_TEST_SUITE_P(Volumes, FadeOutTest,
                         testing::Values(TFadeOutCase{100, true, {96, 92, 88}, 0},
                                         TFadeOutCase{10, true, {6, 2, 2}, 2},
                                         TFadeOutCase{100, false, {100, 100}, 100}));

TEST_F(MusicControlTest, ToggleStopsPlayingMusicAndStartsStoppedMusic) {
    StartPlaying();

    Music.ToggleMusic();
    // Toggling asks IsActive first, then stops or plays the opposite way.
    EXPECT_EQ(Fake->Log(), "IsActive MusicStop");
    EXPECT_FALSE(Music.MusicActive());
    Fake->ClearLog();

    Music.ToggleMusic();
    EXPECT_EQ(Fake->Log(), "IsActive MusicPlay");
}

struct TOptionCase {
    bool Playing;
    bool Checked;
    std::string Calls;
};

void PrintTo(const TOptionCase& c, std::ostream* os) {
    *os << (c.Playing ? "playing" : "stopped") << (c.Checked ? ", checked" : ", clear");
}

class MusicOptionTest : public MusicControlTest, public testing::WithParamInterface<TOptionCase> {};

TEST_P(MusicOptionTest, ChangesOnlyWhatDiffers) {
    StartPlaying();
    if (!GetParam().Playing) Music.ToggleMusic();
    Fake->ClearLog();

    Music.ApplyMusicOption(GetParam().Checked);

    EXPECT_EQ(Fake->Log(), GetParam().Calls);
}

// The option only calls MusicPlay or MusicStop when the box and the playing state differ.
INSTANTIATE_TEST_SUITE_P(BoxAndState, MusicOptionTest,
                         testing::Values(TOptionCase{true, true, "IsActive"},
                                         TOptionCase{true, false, "IsActive MusicStop"},
                                         TOptionCase{false, true, "IsActive MusicPlay"},
                                         TOptionCase{false, false, "IsActive"}));

TEST_F(MusicControlTest, ClosePausesRestoresTheSavedVolumeFreesAndUnloads) {
    StartPlaying(73);
    Music.FadeInVolumeStep(100);
    Music.StartRampIfPlaying();
    Fake->ClearLog();

    Music.CloseMusic();
    Music.UnloadLibrary();

    // Close pauses, restores the 73 saved at start, and frees the output; unloading adds
    // MusicFree. The running ramp ends as well.
    EXPECT_EQ(Fake->Log(), "MusicPause SetVolume(73) Free MusicFree");
    EXPECT_FALSE(Music.SndTimerEnabled());
    EXPECT_FALSE(Music.MusicActive());
    EXPECT_EQ(BassmodHandle, nullptr);
}

TEST_F(MusicControlTest, CloseRestoresTheVolumeAlsoWhenTheMusicWasSwitchedOff) {
    StartPlaying(73);
    Music.ToggleMusic();
    Fake->ClearLog();

    Music.FadeOutVolumeStep();
    Music.CloseMusic();

    // With the music stopped, the fade-out step only asks IsActive; close still pauses and
    // restores 73.
    EXPECT_EQ(Fake->Log(), "IsActive MusicPause SetVolume(73) Free");
}
