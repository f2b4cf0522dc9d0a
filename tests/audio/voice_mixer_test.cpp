/*
 * Tests TVoiceMixer. Play starts a copy of a sound. Each Mix call overwrites the whole output
 * buffer with the sum of all sounding copies, clamped to 16 bits, and moves each copy on by the
 * buffer's length. A finished copy of the same sound is reused from its start, copies of other
 * sounds are not, and nothing limits the number of copies. CopyCount reports the copies held, and
 * ReleaseVoices drops them all at once.
 */
#include "audio/voice_mixer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using TSamples = TVoiceMixer::TSamples;

// Consecutive values from start, so a shifted, repeated or skipped sample shows; for example
// Ramp(1500, -700) runs from -700 to 799.
TSamples Ramp(std::size_t length, int start) {
    TSamples samples(length);
    std::iota(samples.begin(), samples.end(), static_cast<std::int16_t>(start));
    return samples;
}

}  // namespace

class VoiceMixerTest : public testing::Test {
protected:
    TSamples MixOut(std::size_t length) {
        // A mixer that added into the buffer instead of overwriting it would leave 12345 showing.
        TSamples out(length, 12345);  // whatever the output held before
        Mixer.Mix(out);
        return out;
    }

    TVoiceMixer Mixer;
};

TEST_F(VoiceMixerTest, SilenceWhenNothingPlays) { EXPECT_EQ(MixOut(64), TSamples(64, 0)); }

TEST_F(VoiceMixerTest, PlaysASoundOnceAcrossBuffersThenSilence) {
    const TSamples sound = Ramp(1500, -700);  // longer than one mixing chunk
    Mixer.Play(sound);

    // Two 1000-sample buffers cover the 1500-sample sound; the last 500 samples of the second must
    // be zero.
    TSamples heard = MixOut(1000);
    const TSamples rest = MixOut(1000);
    heard.insert(heard.end(), rest.begin(), rest.end());

    TSamples expected = sound;
    expected.resize(2000, 0);
    EXPECT_EQ(heard, expected);
}

struct TSaturationCase {
    std::int16_t A;
    std::int16_t B;
    std::int16_t Sum;
};

void PrintTo(const TSaturationCase& c, std::ostream* os) { *os << c.A << " + " << c.B; }

class SaturationTest : public VoiceMixerTest, public testing::WithParamInterface<TSaturationCase> {};

TEST_P(SaturationTest, SumOfTwoSoundsIsClampedTo16Bits) {
    const TSamples a(8, GetParam().A);
    const TSamples b(8, GetParam().B);
    Mixer.Play(a);
    Mixer.Play(b);

    EXPECT_EQ(MixOut(8), TSamples(8, GetParam().Sum));
}

// 30000 + 30000 = 60000 clamps to 32767 and -60000 clamps to -32768. 32767 + -32768 = -1 and 1000
// + -3000 = -2000 are in range and pass unchanged.
INSTANTIATE_TEST_SUITE_P(Sums, SaturationTest,
                         testing::Values(TSaturationCase{30000, 30000, 32767}, TSaturationCase{-30000, -30000, -32768},
                                         TSaturationCase{32767, -32768, -1}, TSaturationCase{1000, -3000, -2000}));

TEST_F(VoiceMixerTest, SecondPlayOfASoundingSoundOverlapsAsANewCopy) {
    const TSamples sound = Ramp(100, 1);
    Mixer.Play(sound);
    // After 50 samples the first copy is halfway, so the new copy starts alongside it. Sample i
    // sums sound[50 + i] and sound[i], for example 51 + 1 = 52 at i = 0.
    const TSamples firstHalf = MixOut(50);
    Mixer.Play(sound);

    const TSamples overlap = MixOut(50);

    EXPECT_EQ(Mixer.CopyCount(), 2u);
    EXPECT_EQ(firstHalf, Ramp(50, 1));
    for (std::size_t i = 0; i < overlap.size(); ++i) EXPECT_EQ(overlap[i], sound[50 + i] + sound[i]) << i;
}

TEST_F(VoiceMixerTest, FinishedCopyIsReusedFromItsStart) {
    const TSamples sound = Ramp(10, 1);
    Mixer.Play(sound);
    // All 10 samples are mixed, so the copy is finished; replaying reuses it from the first sample
    // and the count stays 1.
    MixOut(10);

    Mixer.Play(sound);

    EXPECT_EQ(Mixer.CopyCount(), 1u);
    EXPECT_EQ(MixOut(10), sound);
}

TEST_F(VoiceMixerTest, CopiesOfOtherSoundsAreNotTaken) {
    const TSamples first = Ramp(4, 1);
    const TSamples second = Ramp(4, 100);
    Mixer.Play(first);
    // The first sound has finished, but its copy is not taken for a different sound, so a second
    // copy is made.
    MixOut(4);

    Mixer.Play(second);

    EXPECT_EQ(Mixer.CopyCount(), 2u);
    EXPECT_EQ(MixOut(4), second);
}

TEST_F(VoiceMixerTest, ManyCopiesOverlapWithoutLimit) {
    const TSamples sound(16, 1);
    // 300 copies of a constant 1 sum to 300 in every sample, well inside the clamp.
    for (int i = 0; i < 300; ++i) Mixer.Play(sound);

    EXPECT_EQ(Mixer.CopyCount(), 300u);
    EXPECT_EQ(MixOut(16), TSamples(16, 300));
}

TEST_F(VoiceMixerTest, ReleasingSilencesEverythingAtOnceAndPlayStartsAfresh) {
    const TSamples sound = Ramp(100, 1);
    Mixer.Play(sound);
    Mixer.Play(sound);
    MixOut(10);

    // Both copies are 10 samples in; after release the remaining 90 are silent, and a new Play
    // starts from sample 0.
    Mixer.ReleaseVoices();

    EXPECT_EQ(Mixer.CopyCount(), 0u);
    EXPECT_EQ(MixOut(90), TSamples(90, 0));
    Mixer.Play(sound);
    EXPECT_EQ(MixOut(100), sound);
}
