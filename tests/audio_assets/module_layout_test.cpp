/*
 * Parses the generated sound.xm byte by byte as an XM module. It checks the fixed header fields,
 * then the 256-byte order table at offset 80. Next come 34 packed patterns, followed directly by
 * 31 instruments with their sample data, which must end exactly at the end of the file. Reader
 * does little-endian reads that report overruns as failures and return zero, so a broken file
 * gives readable failures instead of crashes. The final test checks that every played pattern has
 * notes and uses only instruments that carry a sample.
 */
#include <gtest/gtest.h>

#include <string>

#include "generated_audio.h"

namespace {

// Reads the module's bytes with bounds checks; a read past the end fails the test.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : Bytes(bytes) {}

    // Builds the value from the highest byte down: size 2 over bytes 04 01 gives 0x01, then
    // 0x0104.
    std::uint32_t Le(std::size_t at, int size) const {
        EXPECT_LE(at + size, Bytes.size()) << "read past the end at " << at;
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = (value << 8) | (at + i < Bytes.size() ? Bytes[at + i] : 0);
        }
        return value;
    }
    std::string Text(std::size_t at, std::size_t size) const {
        // Returns an empty string, not a partial one, when the range runs past the end.
        return at + size <= Bytes.size() ? std::string(Bytes.begin() + at, Bytes.begin() + at + size) : std::string();
    }
    std::size_t Size() const { return Bytes.size(); }

private:
    // Only a reference, so the vector must outlive the Reader; each test keeps it in a local.
    const std::vector<std::uint8_t>& Bytes;
};

std::vector<std::uint8_t> Module() {
    return ReadBytes(GeneratedAudioFolder() / "sound.xm");
}

// The header size field at offset 60 holds 276, so the header ends at 336, where the first pattern
// begins.
constexpr std::size_t kHeaderEnd = 60 + 276;
constexpr int kChannels = 9;
constexpr int kPatterns = 34;
constexpr int kInstruments = 31;
constexpr int kOrderLength = 27;

struct HeaderField {
    const char* Name;
    std::size_t Offset;
    int Size;
    std::uint32_t Expected;
};

void PrintTo(const HeaderField& f, std::ostream* out) {
    *out << f.Name << " at " << f.Offset << " = " << f.Expected;
}

class ModuleHeader : public testing::TestWithParam<HeaderField> {};

TEST_P(ModuleHeader, HoldsTheSongsFigure) {
    const std::vector<std::uint8_t> bytes = Module();
    EXPECT_EQ(Reader(bytes).Le(GetParam().Offset, GetParam().Size), GetParam().Expected);
}

// Each field is read at its offset with its byte width; the parameter names become the test names.
INSTANTIATE_TEST_SUITE_P(
    Figures, ModuleHeader,
    testing::Values(HeaderField{"EndOfTextMark", 37, 1, 0x1a}, HeaderField{"FormatVersion", 58, 2, 0x0104},
                    HeaderField{"HeaderSize", 60, 4, 276}, HeaderField{"OrderLength", 64, 2, kOrderLength},
                    HeaderField{"RestartPosition", 66, 2, 0}, HeaderField{"Channels", 68, 2, kChannels},
                    HeaderField{"Patterns", 70, 2, kPatterns}, HeaderField{"Instruments", 72, 2, kInstruments},
                    HeaderField{"LinearFrequencies", 74, 2, 1}, HeaderField{"TicksPerRow", 76, 2, 3},
                    HeaderField{"Bpm", 78, 2, 125}),
    [](const testing::TestParamInfo<HeaderField>& info) { return std::string(info.param.Name); });

TEST(ModuleLayout, StartsWithTheXmSignatureAndTheSongName) {
    const std::vector<std::uint8_t> bytes = Module();
    const Reader in(bytes);
    // A 17-byte signature followed by the 18-byte song name.
    EXPECT_EQ(in.Text(0, 17), "Extended Module: ");
    EXPECT_EQ(in.Text(17, 18), "Zelto for Marvix 6");
}

TEST(ModuleLayout, OrderListNamesOnlyExistingPatterns) {
    const std::vector<std::uint8_t> bytes = Module();
    const Reader in(bytes);
    // 80 + 256 = 336 = kHeaderEnd, so the table fills the rest of the header. Only the first 27
    // positions are used, and the rest must be zero.
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint32_t pattern = in.Le(80 + i, 1);
        if (i < kOrderLength) {
            EXPECT_LT(pattern, static_cast<std::uint32_t>(kPatterns)) << "position " << i;
        } else {
            EXPECT_EQ(pattern, 0u) << "unused position " << i;
        }
    }
}

struct PatternFacts {
    // End is the offset just past the packed data, where the next pattern starts.
    std::size_t End = 0;
    bool HasNotes = false;
    // Instrument numbers in cell order, with repeats; instrument 0 means none and is left out.
    std::vector<int> InstrumentsUsed;
};

// Decodes one packed pattern, checking that it holds exactly rows x channels cells.
PatternFacts WalkPattern(const Reader& in, std::size_t at) {
    PatternFacts facts;
    // Header: a 4-byte length of 9, a packing byte of 0, 2 bytes of row count and 2 bytes of
    // packed size.
    EXPECT_EQ(in.Le(at, 4), 9u) << "pattern header length";
    EXPECT_EQ(in.Le(at + 4, 1), 0u) << "packing type";
    const std::uint32_t rows = in.Le(at + 5, 2);
    EXPECT_EQ(rows, 64u);
    const std::uint32_t packedSize = in.Le(at + 7, 2);
    std::size_t pos = at + 9;
    facts.End = pos + packedSize;
    // A packed size of 0 is an empty pattern: it has no cells to check and HasNotes stays false.
    if (packedSize == 0) {
        return facts;
    }
    // 64 rows × 9 channels = 576 cells.
    for (std::uint32_t cell = 0; cell < rows * kChannels; ++cell) {
        if (pos >= facts.End) {
            ADD_FAILURE() << "packed data ends after " << cell << " cells";
            return facts;
        }
        const std::uint32_t first = in.Le(pos, 1);
        // With the top bit set, the low five bits say which of the five fields follow; 0x83 means
        // two bytes follow. Otherwise the byte is itself the note, all five fields are present,
        // and pos is not advanced so it is read again as fields[0].
        const std::uint32_t present = first & 0x80 ? first & 0x1f : 0x1f;
        pos += first & 0x80 ? 1 : 0;
        std::uint32_t fields[5] = {};
        for (int f = 0; f < 5; ++f) {
            if (present & (1u << f)) {
                fields[f] = in.Le(pos++, 1);
            }
        }
        EXPECT_LE(fields[0], 97u) << "note";
        if (fields[0] != 0) {
            facts.HasNotes = true;
        }
        if (fields[1] != 0) {
            facts.InstrumentsUsed.push_back(static_cast<int>(fields[1]));
        }
    }
    // After every cell the walk must land exactly on End; leftover bytes mean the size field is
    // too large.
    EXPECT_EQ(pos, facts.End) << "packed data longer than its cells";
    return facts;
}

// Walks the instrument headers and sample data; returns where they end and
// which instruments carry a sample.
std::size_t WalkInstruments(const Reader& in, std::size_t at, std::vector<bool>& hasSample) {
    // Instruments are numbered from 1, so hasSample has one spare slot at index 0.
    for (int i = 1; i <= kInstruments; ++i) {
        SCOPED_TRACE("instrument " + std::to_string(i));
        const std::uint32_t headerSize = in.Le(at, 4);
        const std::uint32_t samples = in.Le(at + 27, 2);
        // With no samples only the header is present; it must be at least 29 bytes so that the
        // sample count lies inside it, and it is skipped whole.
        if (samples == 0) {
            EXPECT_GE(headerSize, 29u);
            at += headerSize;
            continue;
        }
        EXPECT_EQ(headerSize, 263u);
        EXPECT_EQ(in.Le(at + 29, 4), 40u) << "sample header size";
        hasSample[i] = true;
        std::size_t sampleHeader = at + headerSize;
        std::size_t dataSize = 0;
        // The 40-byte sample headers come first and all the sample data follows them. For two
        // samples of 100 and 50 bytes the next instrument starts at at + 263 + 80 + 150.
        for (std::uint32_t s = 0; s < samples; ++s, sampleHeader += 40) {
            const std::uint32_t length = in.Le(sampleHeader, 4);
            const std::uint32_t loopStart = in.Le(sampleHeader + 4, 4);
            const std::uint32_t loopLength = in.Le(sampleHeader + 8, 4);
            const std::uint32_t type = in.Le(sampleHeader + 14, 1);
            EXPECT_GT(length, 0u);
            EXPECT_LE(in.Le(sampleHeader + 12, 1), 64u) << "volume";
            // Non-zero low two bits mark a looping sample, whose loop must be non-empty and lie
            // inside the sample.
            if ((type & 3) != 0) {
                EXPECT_GT(loopLength, 0u);
                EXPECT_LE(loopStart + loopLength, length) << "loop outside the sample";
            }
            dataSize += length;
        }
        at = sampleHeader + dataSize;
    }
    return at;
}

TEST(ModuleLayout, PatternsAndInstrumentsFillTheFileExactly) {
    const std::vector<std::uint8_t> bytes = Module();
    const Reader in(bytes);
    // Each pattern starts where the previous one's packed data ends.
    std::size_t at = kHeaderEnd;
    std::vector<PatternFacts> patterns;
    for (int p = 0; p < kPatterns; ++p) {
        SCOPED_TRACE("pattern " + std::to_string(p));
        patterns.push_back(WalkPattern(in, at));
        at = patterns.back().End;
    }
    std::vector<bool> hasSample(kInstruments + 1, false);
    EXPECT_EQ(WalkInstruments(in, at, hasSample), in.Size()) << "the file does not end after the last sample";

    for (std::size_t i = 0; i < kOrderLength; ++i) {
        // at() throws for an order entry of 34 or more, which gtest reports as a failure.
        const PatternFacts& played = patterns.at(in.Le(80 + i, 1));
        EXPECT_TRUE(played.HasNotes) << "position " << i << " plays an empty pattern";
        for (int instrument : played.InstrumentsUsed) {
            // Stops before an instrument number from the file can index past hasSample.
            ASSERT_LE(instrument, kInstruments);
            EXPECT_TRUE(hasSample[instrument]) << "position " << i << " plays instrument " << instrument
                                               << ", which has no sample";
        }
    }
}

}  // namespace
