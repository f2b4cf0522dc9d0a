/*
 * Tests TSoundEffects through disk audio. UseDiskAudio and WriteOutputTo send the mixed output
 * into a raw file of 16-bit samples in the scratch folder. A test plays named waves and sleeps so
 * mixing runs in real time. It then calls Heard, which destroys the effects object so the file is
 * complete, and measures the samples with Peak or Energy. Written marks how far the file had grown
 * at a given moment, which splits the samples into before and after.
 */
#include "audio/sound_effects.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "disk_audio.h"
#include "scratch_folder.h"

using namespace std::chrono_literals;

class SoundEffectsTest : public testing::Test {
protected:
    // The output is redirected before TSoundEffects is made, and the device must then report open.
    void SetUp() override {
        UseDiskAudio();
        WriteOutputTo(Output);
        Effects = std::make_unique<TSoundEffects>();
        ASSERT_TRUE(Effects->DeviceOpen());
    }

    // Bytes the output has written so far: what was mixed before this moment.
    std::size_t Written() const { return std::filesystem::file_size(Output); }

    // Closes the output so that everything it mixed is in the file.
    std::vector<std::int16_t> Heard(std::size_t fromByte = 0) {
        // Leaves Effects null, so each test calls Heard only once and last.
        Effects.reset();
        return ReadSamples(Output, fromByte);
    }

    TScratchFolder Scratch;
    std::string Output = Scratch / "effects.raw";
    std::unique_ptr<TSoundEffects> Effects;
};

TEST_F(SoundEffectsTest, WelcomeIsHeard) {
    Effects->PlayWave("welcome");
    // Mixing runs in real time, so the wait sets how much of the wave reaches the file.
    std::this_thread::sleep_for(800ms);

    EXPECT_GT(Peak(Heard()), kAudiblePeak);
}

TEST_F(SoundEffectsTest, WithEffectsOffABangIsSilence) {
    Effects->SetEffects(false);
    Effects->PlayWave("bang1");
    std::this_thread::sleep_for(400ms);

    EXPECT_FALSE(Effects->EffectsOn());
    EXPECT_EQ(Peak(Heard()), 0);
}

TEST_F(SoundEffectsTest, SwitchedOffAndOnAgainPlaysNormally) {
    Effects->SetEffects(false);
    Effects->SetEffects(true);
    Effects->PlayWave("bang3");
    std::this_thread::sleep_for(400ms);

    EXPECT_TRUE(Effects->EffectsOn());
    EXPECT_GT(Peak(Heard()), kAudiblePeak);
}

// Switching off, and switching on while on (OK in the options dialog), both
// silence a recording that is still sounding, at once.
class EffectsSwitchTest : public SoundEffectsTest, public testing::WithParamInterface<bool> {};

TEST_P(EffectsSwitchTest, SilencesASoundingRecordingAtOnce) {
    Effects->PlayWave("lose");
    std::this_thread::sleep_for(250ms);
    Effects->SetEffects(GetParam());
    // Samples before this mark must hold sound. Samples from the mark plus kDiskWriterSlack
    // onwards must be silent, allowing for output already mixed at the switch.
    const std::size_t switched = Written();
    EXPECT_EQ(Effects->EffectsOn(), GetParam());
    std::this_thread::sleep_for(400ms);

    const std::vector<std::int16_t> all = Heard();
    const std::size_t afterSwitch = (switched + kDiskWriterSlack) / sizeof(std::int16_t);
    // Ensures there is a tail after the slack to check for silence.
    ASSERT_LT(afterSwitch, all.size());
    EXPECT_GT(Peak(std::span(all).first(switched / sizeof(std::int16_t))), kAudiblePeak);
    EXPECT_EQ(Peak(std::span(all).subspan(afterSwitch)), 0);
}

INSTANTIATE_TEST_SUITE_P(OffAndOnAgain, EffectsSwitchTest, testing::Bool());

TEST_F(SoundEffectsTest, TwoOverlappingBangsBothSound) {
    Effects->PlayWave("bang2");
    std::this_thread::sleep_for(300ms);
    // The second part holds two new copies of bang2 plus the first one's tail, so its energy must
    // clearly exceed the single bang's.
    const std::size_t mark = Written();
    Effects->PlayWave("bang2");
    Effects->PlayWave("bang2");
    std::this_thread::sleep_for(300ms);

    const std::vector<std::int16_t> all = Heard();
    const auto single = std::span(all).first(mark / sizeof(std::int16_t));
    const auto pair = std::span(all).subspan(mark / sizeof(std::int16_t));
    EXPECT_GT(Energy(single), 0.0);
    EXPECT_GT(Energy(pair), 1.5 * Energy(single));
}

TEST_F(SoundEffectsTest, UnknownNameIsAnErrorShowingTheNameVerbatim) {
    try {
        // The printf-style sequences must appear as they are in the message, not be formatted.
        Effects->PlayWave("bang6%s%n");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Wave 'bang6%s%n' not found");
    }
}

TEST(SoundEffectsWithoutOutputTest, StaySilentWithoutAMessageAndStillKnowTheirNames) {
    // A driver name that does not exist keeps the device closed. Names must still be checked and
    // the switch still tracked. The variable stays set after the test.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TSoundEffects effects;

    EXPECT_FALSE(effects.DeviceOpen());
    EXPECT_NO_THROW(effects.PlayWave("welcome"));
    EXPECT_THROW(effects.PlayWave("fanfare"), std::runtime_error);
    effects.SetEffects(false);
    EXPECT_FALSE(effects.EffectsOn());
    effects.SetEffects(true);
    EXPECT_TRUE(effects.EffectsOn());
}
