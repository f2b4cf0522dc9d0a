/*
 * Tests the music library through its C entry points. SDL's disk driver records everything the
 * library mixes into a raw file, which the tests read back as 16-bit samples. BassmodTest extracts
 * the game's "sound" module into a scratch folder and initialises the library at 44100 Hz, writing
 * to music.raw with no delay. Time is measured in output bytes: kSecond is one second of two
 * 16-bit channels, and WaitForOutput polls the file size. Heard frees the library before reading,
 * so the file has stopped growing.
 */
#include "audio/bassmod/bassmod.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "disk_audio.h"
#include "platform/resources.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t kLoop = BASSMOD_MUSIC_LOOP;

// The order count stored in an XM header (song length, little-endian at byte 64).
std::uint32_t XmSongLength(std::span<const std::uint8_t> xm) { return xm[64] | (xm[65] << 8); }

}  // namespace

TEST(BassmodVersionTest, Is3Point1) { EXPECT_EQ(BASSMOD_GetVersion(), 0x00030001u); }

TEST(BassmodInitTest, FailsCleanlyWithoutAnyOutput) {
    // Each BassmodTest SetUp selects the disk driver again, so this unknown driver name affects
    // only this test.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);

    EXPECT_EQ(BASSMOD_Init(-1, 44100, 32), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_NO_DEVICE);
    // A failed Init leaves the library uninitialised, so Free and MusicPlay fail as well.
    EXPECT_EQ(BASSMOD_Free(), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_NOT_INITIALISED);
    EXPECT_EQ(BASSMOD_MusicPlay(), 0);
    EXPECT_EQ(BASSMOD_MusicIsActive(), 0u);
}

// An initialised library writing to a file through the disk driver, with the
// game's module extracted next to it.
class BassmodTest : public testing::Test {
protected:
    void SetUp() override {
        UseDiskAudio();
        // With Fast, the writer adds no real-time delay, so waits for several seconds of output
        // end quickly.
        WriteOutputTo(Output, Fast);
        const auto module = GetResourceData("sound");
        // Written to disk because most tests load the module by path (mem 0).
        std::ofstream(ModuleFile, std::ios::binary).write(reinterpret_cast<const char*>(module.data()), module.size());
        ASSERT_EQ(BASSMOD_Init(-1, 44100, 32), 1);
    }
    void TearDown() override {
        BASSMOD_Free();
        BASSMOD_SetVolume(100);
    }

    std::size_t Written() const { return fs::file_size(Output); }
    // Waits, with a generous limit, until the output holds `bytes`.
    bool WaitForOutput(std::uintmax_t bytes) {
        // The 300 s is only a ceiling; the loop returns as soon as the size is reached.
        const auto deadline = std::chrono::steady_clock::now() + 300s;
        while (fs::file_size(Output) < bytes && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        // Checked again after the loop, so a timeout gives false and the caller's ASSERT stops
        // before reading short output.
        return fs::file_size(Output) >= bytes;
    }
    std::vector<std::int16_t> Heard(std::size_t fromByte) {
        // Freeing first stops the mixing, so the samples read are final.
        BASSMOD_Free();
        return ReadSamples(Output, fromByte);
    }

    bool Fast = true;
    TScratchFolder Scratch;
    // Declared after Scratch, and members initialise in declaration order, so the folder exists
    // when these paths are built.
    std::string Output = Scratch / "music.raw";
    std::string ModuleFile = Scratch / "sound.xm";
    // 44100 frames of 4 bytes each, that is 176400 bytes.
    static constexpr std::size_t kSecond = 44100 * 4;
};

TEST_F(BassmodTest, InitTwiceIsRefused) {
    // The fixture has already initialised, so a second Init is refused.
    EXPECT_EQ(BASSMOD_Init(-1, 44100, 32), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_ALREADY);
}

struct TBadLoadCase {
    std::string Content;  // empty: no file at all
    int Error;
};

void PrintTo(const TBadLoadCase& c, std::ostream* os) { *os << (c.Content.empty() ? "missing" : "garbage"); }

class BassmodBadLoadTest : public BassmodTest, public testing::WithParamInterface<TBadLoadCase> {};

TEST_P(BassmodBadLoadTest, IsRefusedWithItsReason) {
    const std::string path = Scratch / "bad.xm";
    // Empty content writes no file, which gives FILE; 4000 'x' bytes make a file that is no
    // module, which gives FORMAT.
    if (!GetParam().Content.empty()) std::ofstream(path) << GetParam().Content;

    EXPECT_EQ(BASSMOD_MusicLoad(0, path.c_str(), 0, 0, 262), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), GetParam().Error);
    EXPECT_EQ(BASSMOD_MusicPlay(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BassmodBadLoadTest,
                         testing::Values(TBadLoadCase{"", BASSMOD_ERROR_FILE},
                                         TBadLoadCase{std::string(4000, 'x'), BASSMOD_ERROR_FORMAT}));

TEST_F(BassmodTest, PlayStopPauseAndResume) {
    ASSERT_EQ(BASSMOD_MusicLoad(0, ModuleFile.c_str(), 0, 0, 262), 1);
    EXPECT_EQ(BASSMOD_MusicIsActive(), 0u);

    BASSMOD_MusicPlay();
    EXPECT_NE(BASSMOD_MusicIsActive(), 0u);
    // The wait is one second beyond what the file already held, so at least a second was mixed
    // while playing.
    ASSERT_TRUE(WaitForOutput(Written() + kSecond));
    BASSMOD_MusicStop();
    EXPECT_EQ(BASSMOD_MusicIsActive(), 0u);
    const std::uint32_t stoppedAt = BASSMOD_MusicGetPosition();
    // Stop keeps the position, so MusicPlay below resumes from it.
    EXPECT_GT(stoppedAt, 0u);

    BASSMOD_MusicPlay();
    EXPECT_NE(BASSMOD_MusicIsActive(), 0u);
    EXPECT_GE(BASSMOD_MusicGetPosition(), stoppedAt);  // resumed, not started over
    BASSMOD_MusicPause();
    EXPECT_EQ(BASSMOD_MusicIsActive(), 0u);
    BASSMOD_MusicFree();
    // After MusicFree there is no module to play, hence NO_MUSIC.
    EXPECT_EQ(BASSMOD_MusicPlay(), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_NO_MUSIC);
}

TEST_F(BassmodTest, OutputIsSilentOncePauseReturns) {
    ASSERT_EQ(BASSMOD_MusicLoad(0, ModuleFile.c_str(), 0, 0, 262), 1);
    BASSMOD_MusicPlay();
    ASSERT_TRUE(WaitForOutput(Written() + kSecond));
    BASSMOD_MusicPause();
    const std::size_t paused = Written();
    // Waiting past the writer slack means the tail read below was all mixed after Pause returned.
    ASSERT_TRUE(WaitForOutput(paused + kDiskWriterSlack + kSecond));

    const std::vector<std::int16_t> all = Heard(0);
    // Byte offsets halve into sample indices, for example 176400 bytes is 88200 samples.
    EXPECT_GT(Peak(std::span(all).first(paused / 2)), kAudiblePeak);
    EXPECT_EQ(Peak(std::span(all).subspan((paused + kDiskWriterSlack) / 2)), 0);
}

struct TVolumeCase {
    std::uint32_t Volume;
    bool Audible;
};

void PrintTo(const TVolumeCase& c, std::ostream* os) { *os << "volume " << c.Volume; }

class BassmodVolumeTest : public BassmodTest, public testing::WithParamInterface<TVolumeCase> {};

TEST_P(BassmodVolumeTest, ScalesTheOutput) {
    ASSERT_EQ(BASSMOD_SetVolume(GetParam().Volume), 1);
    EXPECT_EQ(BASSMOD_GetVolume(), static_cast<int>(GetParam().Volume));
    ASSERT_EQ(BASSMOD_MusicLoad(0, ModuleFile.c_str(), 0, 0, 262), 1);
    BASSMOD_MusicPlay();
    ASSERT_TRUE(WaitForOutput(Written() + 3 * kSecond));

    // At 100 the peak passes kAudiblePeak; at 0 it must stay at or below it.
    EXPECT_EQ(Peak(Heard(0)) > kAudiblePeak, GetParam().Audible);
}

INSTANTIATE_TEST_SUITE_P(Volumes, BassmodVolumeTest,
                         testing::Values(TVolumeCase{100, true}, TVolumeCase{0, false}));

TEST_F(BassmodTest, HalfVolumeHalvesEverySample) {
    // Index 0 holds the full-volume pass and index 1 the half-volume pass, selected by volume ==
    // 50u.
    std::vector<std::int16_t> passes[2];
    for (std::uint32_t volume : {100u, 50u}) {
        BASSMOD_SetVolume(volume);
        ASSERT_EQ(BASSMOD_MusicLoad(0, ModuleFile.c_str(), 0, 0, 262), 1);
        const std::size_t start = Written();
        BASSMOD_MusicPlay();
        ASSERT_TRUE(WaitForOutput(start + 2 * kSecond));
        BASSMOD_MusicStop();
        // Waits past the writer slack, so the whole pass is in the file before it is read.
        ASSERT_TRUE(WaitForOutput(Written() + kDiskWriterSlack));  // the pass is in the file whole
        passes[volume == 50u] = ReadSamples(Output, start);
    }
    // Both passes render the module from its start; line them up at the first
    // sample the halving cannot round to near zero (|full| >= 4 exactly when |half| >= 2).
    const auto firstAtLeast = [](const std::vector<std::int16_t>& samples, int level) {
        return std::find_if(samples.begin(), samples.end(), [level](std::int16_t v) { return std::abs(v) >= level; });
    };
    auto full = firstAtLeast(passes[0], 4);
    auto half = firstAtLeast(passes[1], 2);
    // At least half a second must follow each aligned start, or the loop below would run past the
    // end.
    ASSERT_GE(passes[0].end() - full, static_cast<long>(kSecond / 2));
    ASSERT_GE(passes[1].end() - half, static_cast<long>(kSecond / 2));
    for (std::size_t i = 0; i < kSecond / 2; ++i, ++full, ++half) {
        // Integer halving truncates toward zero, so a full sample of -7 expects -3.
        ASSERT_EQ(*half, *full / 2) << "sample " << i;
    }
}

TEST_F(BassmodTest, VolumeAbove100IsRefused) {
    BASSMOD_SetVolume(70);
    // The refused value leaves the earlier 70 in place.
    EXPECT_EQ(BASSMOD_SetVolume(101), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_PARAMETER);
    EXPECT_EQ(BASSMOD_GetVolume(), 70);
}

struct TLoopCase {
    std::uint32_t Flags;
    bool StillPlaying;
};

void PrintTo(const TLoopCase& c, std::ostream* os) { *os << "flags " << c.Flags; }

class BassmodLoopTest : public BassmodTest, public testing::WithParamInterface<TLoopCase> {};

TEST_P(BassmodLoopTest, PlaysOnPastTheModulesEndOnlyWhenLooping) {
    ASSERT_EQ(BASSMOD_MusicLoad(0, ModuleFile.c_str(), 0, 0, GetParam().Flags), 1);
    std::atomic<int> ends{0};
    // Counts end events through the user pointer; atomic because the test reads the count while
    // the callback may still run.
    ASSERT_NE(BASSMOD_MusicSetSync(BASSMOD_SYNC_END, 0, [](std::uint32_t, std::uint32_t, void* count) {
                  ++*static_cast<std::atomic<int>*>(count);
              }, &ends), 0u);
    // The length of one pass, added to byte counts below; 0xFFFFFFFF is the failure answer.
    const std::uint32_t passBytes = BASSMOD_MusicGetLength(1);
    ASSERT_NE(passBytes, 0xFFFFFFFFu);
    // The output runs ahead while nothing plays; one pass ends by this point at the latest.
    const std::size_t passEnd = Written() + kDiskWriterSlack + passBytes;
    BASSMOD_MusicPlay();
    ASSERT_TRUE(WaitForOutput(passEnd + 2 * kSecond));

    EXPECT_EQ(BASSMOD_MusicIsActive() != 0, GetParam().StillPlaying);
    EXPECT_GE(ends.load(), 1);
    // One second after the latest possible end of the first pass, sound remains only when the
    // module loops.
    const std::vector<std::int16_t> afterOnePass = Heard(passEnd + kSecond);
    EXPECT_EQ(Peak(afterOnePass) > kAudiblePeak, GetParam().StillPlaying);
}

// Flags 262 loop, like the game's own load; flags 0 stop at the end.
INSTANTIATE_TEST_SUITE_P(Flags, BassmodLoopTest,
                         testing::Values(TLoopCase{262, true}, TLoopCase{0, false}));

TEST_F(BassmodTest, LengthAndPositionFollowTheModule) {
    const auto module = GetResourceData("sound");
    // mem 1 loads from the in-memory copy, with the length taken from its size.
    ASSERT_EQ(BASSMOD_MusicLoad(1, module.data(), 0, static_cast<std::uint32_t>(module.size()), kLoop), 1);

    const std::uint32_t orders = BASSMOD_MusicGetLength(0);
    EXPECT_EQ(orders, XmSongLength(module));
    EXPECT_EQ(BASSMOD_MusicSetPosition(orders - 1), 1);
    // Only the low 16 bits are compared; they hold the order set above.
    EXPECT_EQ(BASSMOD_MusicGetPosition() & 0xFFFF, orders - 1);
    // The order count is one past the last valid order, so it is refused with POSITION.
    EXPECT_EQ(BASSMOD_MusicSetPosition(orders), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_POSITION);
}

TEST_F(BassmodTest, SyncsCanBeRemovedOnlyOnce) {
    ASSERT_EQ(BASSMOD_MusicLoad(0, ModuleFile.c_str(), 0, 0, kLoop), 1);
    const std::uint32_t sync = BASSMOD_MusicSetSync(BASSMOD_SYNC_POSITION, 0, [](std::uint32_t, std::uint32_t, void*) {}, nullptr);
    ASSERT_NE(sync, 0u);

    EXPECT_EQ(BASSMOD_MusicRemoveSync(sync), 1);
    // A handle already removed is refused with NO_SYNC.
    EXPECT_EQ(BASSMOD_MusicRemoveSync(sync), 0);
    EXPECT_EQ(BASSMOD_ErrorGetCode(), BASSMOD_ERROR_NO_SYNC);
}
