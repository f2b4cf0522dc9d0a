/*
 * Checks each generated recording on disk against its expected sample count. Each case names a
 * .wav file in the generated audio folder, which the fixture reads as bytes and ReadPcmWave
 * parses. Three tests then check the header fields, the loudness and centring, and that the sound
 * starts and ends on the centre line. The instantiation names each test instance after its
 * recording.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "generated_audio.h"
#include "pcm_reader.h"

namespace {

// Name is the file stem. Samples is the expected data size in bytes, which for 8-bit mono also
// equals the frame count.
struct RecordingCase {
    const char* Name;
    std::size_t Samples;
};

// Lets gtest print a case as its name and count in failure output instead of raw bytes.
void PrintTo(const RecordingCase& c, std::ostream* out) {
    *out << c.Name << " (" << c.Samples << " samples)";
}

class RecordingFile : public testing::TestWithParam<RecordingCase> {
protected:
    // Builds the path as the folder joined with Name plus ".wav", and each test reads the file
    // again.
    std::vector<std::uint8_t> File() const { return ReadBytes(GeneratedAudioFolder() / (std::string(GetParam().Name) + ".wav")); }
};

TEST_P(RecordingFile, IsEightBitMonoPcmOfItsExactLength) {
    const std::vector<std::uint8_t> file = File();
    const PcmSound sound = ReadPcmWave(file);
    EXPECT_EQ(sound.FormatTag, 1);
    EXPECT_EQ(sound.Channels, 1);
    // At 22050 Hz with one byte per frame, ByteRate equals SampleRate and BlockAlign is 1.
    EXPECT_EQ(sound.SampleRate, 22050u);
    EXPECT_EQ(sound.ByteRate, 22050u);
    EXPECT_EQ(sound.BlockAlign, 1);
    EXPECT_EQ(sound.BitsPerSample, 8);
    EXPECT_EQ(sound.DataSize, GetParam().Samples);
    EXPECT_EQ(sound.Frames(), GetParam().Samples);
    // The RIFF size counts everything after the 8-byte tag and size field, so it must be the file
    // length minus 8.
    EXPECT_EQ(sound.RiffSize, file.size() - 8);
}

TEST_P(RecordingFile, IsAudibleCentredAndBelowClipping) {
    const PcmSound sound = ReadPcmWave(File());
    const std::size_t n = sound.Samples.size();
    // An RMS of 0.05 is about 6.4 steps of 1/128 in 8-bit terms.
    EXPECT_GT(Rms(sound.Samples, 0, n), 0.05) << "too quiet";
    EXPECT_LT(std::abs(Mean(sound.Samples, 0, n)), 0.02) << "off centre";
    // Raw bytes 0 and 255 are the 8-bit extremes, so any sample reaching them counts as clipped.
    // ASSERT stops the test at the first such byte.
    for (std::uint8_t byte : sound.RawData) {
        ASSERT_GT(byte, 0) << "clipped at the bottom";
        ASSERT_LT(byte, 255) << "clipped at the top";
    }
}

// A sound that starts or stops away from the centre line clicks.
TEST_P(RecordingFile, StartsAndEndsAtTheCentre) {
    const PcmSound sound = ReadPcmWave(File());
    // One 8-bit step after the division by 128. It allows only raw values 127, 128 and 129 at
    // either end.
    constexpr double kOneStep = 1.0 / 128.0;
    EXPECT_LE(std::abs(sound.Samples.front()), kOneStep);
    EXPECT_LE(std::abs(sound.Samples.back()), kOneStep);
}

// The name generator gives instance names such as
// AllRecordings/RecordingFile.StartsAndEndsAtTheCentre/bang1.
INSTANTIATE_TEST_SUITE_P(AllRecordings, RecordingFile,
                         testing::Values(RecordingCase{"bang1", 4640}, RecordingCase{"welcome", 13340},
                                         RecordingCase{"lose", 23424}, RecordingCase{"won", 19158},
                                         RecordingCase{"bang2", 1586}, RecordingCase{"bang3", 3146},
                                         RecordingCase{"bang4", 8948}, RecordingCase{"bang5", 9100}),
                         [](const testing::TestParamInfo<RecordingCase>& info) { return std::string(info.param.Name); });

}  // namespace
