/*
 * Serialises an in-memory XM module to file bytes. EncodeXm checks the module-wide limits, then
 * writes the song header with a zero-filled 256-entry order table, each pattern through
 * WritePattern and each instrument through WriteInstrument. WritePattern packs cells with PackCell
 * into a scratch writer so the packed length can precede them. WriteInstrument writes a padded
 * instrument header, then its single sample's header and delta-coded data. Every failed check
 * throws through Require.
 */
#include "xm_writer.h"

#include <stdexcept>
#include <string>

#include "audio_byte_writer.h"

namespace {

constexpr std::uint16_t kFormatVersion = 0x0104;
constexpr std::uint32_t kSongHeaderSize = 276;  // counted from the size field; holds a 256-entry order table
constexpr std::size_t kOrderTableSize = 256;
constexpr std::uint32_t kPatternHeaderSize = 9;
constexpr std::uint32_t kInstrumentHeaderSize = 263;
constexpr std::uint32_t kEmptyInstrumentHeaderSize = 29;
constexpr std::uint32_t kSampleHeaderSize = 40;
constexpr std::size_t kEnvelopePoints = 12;
constexpr std::size_t kNoteCount = 96;
constexpr std::uint16_t kLinearFrequencies = 1;

void Require(bool condition, const std::string& message) {
    if (!condition) {
        throw std::runtime_error("XM module: " + message);
    }
}

// A cell is stored whole (five bytes) when every field is used, otherwise as
// a flag byte naming the fields that follow.
void PackCell(const XmCell& cell, ByteWriter& out) {
    // Field order sets the flag bits, bit 0 for the note through bit 4 for the parameter: note 49
    // with volume column 0x50 becomes 0x85, 49, 0x50, and an empty cell is the single byte 0x80.
    const std::uint8_t fields[] = {cell.Note, cell.Instrument, cell.Volume, cell.Effect, cell.Param};
    std::uint8_t present = 0;
    for (int i = 0; i < 5; ++i) {
        if (fields[i] != 0) {
            present |= static_cast<std::uint8_t>(1 << i);
        }
    }
    // Five fields plus a flag would take six bytes, so a full cell goes raw; its first byte is the
    // note, which WritePattern limits to 97, so its top bit stays clear and it cannot be read as a
    // flag byte.
    if (present == 0x1f) {
        for (std::uint8_t f : fields) {
            out.U8(f);
        }
        return;
    }
    out.U8(0x80 | present);
    for (int i = 0; i < 5; ++i) {
        if (present & (1 << i)) {
            out.U8(fields[i]);
        }
    }
}

void WritePattern(const XmPattern& pattern, int channels, ByteWriter& out) {
    Require(pattern.Channels() == channels, "pattern channel count differs from the module's");
    Require(pattern.Rows() >= 1 && pattern.Rows() <= 256, "pattern rows must be 1 to 256");

    // Packed into a scratch writer first because the packed size is written before the data.
    ByteWriter packed;
    bool anyNote = false;
    for (int row = 0; row < pattern.Rows(); ++row) {
        for (int channel = 0; channel < channels; ++channel) {
            const XmCell& cell = pattern.At(row, channel);
            Require(cell.Note <= kXmKeyOff, "note out of range");
            // Set by any non-empty cell, not only by notes.
            anyNote = anyNote || !cell.Empty();
            PackCell(cell, packed);
        }
    }
    // The size field is 16 bits.
    Require(packed.Size() <= 0xffff, "packed pattern too large");

    out.U32(kPatternHeaderSize);
    out.U8(0);  // packing type
    out.U16(static_cast<std::uint16_t>(pattern.Rows()));
    // An all-empty pattern is stored without data.
    out.U16(anyNote ? static_cast<std::uint16_t>(packed.Size()) : 0);
    if (anyNote) {
        out.Bytes(packed.Result());
    }
}

void WriteEnvelope(const XmEnvelope& envelope, ByteWriter& out) {
    Require(envelope.Points.size() <= kEnvelopePoints, "too many envelope points");
    // All 12 slots are written; unused ones are zeros.
    for (std::size_t i = 0; i < kEnvelopePoints; ++i) {
        const XmEnvelopePoint point = i < envelope.Points.size() ? envelope.Points[i] : XmEnvelopePoint{0, 0};
        Require(point.Value <= 64, "envelope value above 64");
        out.U16(point.Tick);
        out.U16(point.Value);
    }
}

std::uint8_t EnvelopeType(const XmEnvelope& envelope) {
    if (envelope.Points.empty()) {
        return 0;
    }
    return envelope.SustainPoint ? 0x03 : 0x01;  // on, with or without a sustain point
}

void WriteSampleHeader(const XmSample& sample, ByteWriter& out) {
    const auto length = static_cast<std::uint32_t>(sample.Data.size());
    // Loop bounds are checked only for looping samples; a non-looping sample writes zero loop
    // fields whatever it stores.
    if (sample.Loop != XmLoop::None) {
        Require(sample.LoopLength > 0 && sample.LoopStart + sample.LoopLength <= length,
                "sample loop of '" + sample.Name + "' outside its data");
    }
    Require(sample.Volume <= 64, "sample volume above 64");
    out.U32(length);
    out.U32(sample.Loop == XmLoop::None ? 0 : sample.LoopStart);
    out.U32(sample.Loop == XmLoop::None ? 0 : sample.LoopLength);
    out.U8(sample.Volume);
    out.U8(static_cast<std::uint8_t>(sample.FineTune));
    out.U8(static_cast<std::uint8_t>(sample.Loop));  // 8-bit data
    out.U8(sample.Panning);
    out.U8(static_cast<std::uint8_t>(sample.RelativeNote));
    out.U8(0);  // reserved
    out.FixedText(sample.Name, 22);
}

// Sample data is stored as the difference of each value to the one before.
void WriteSampleData(const XmSample& sample, ByteWriter& out) {
    std::int8_t previous = 0;
    for (std::int8_t value : sample.Data) {
        // The int difference wraps modulo 256 on the cast: going from 100 to -100, -200 is stored
        // as 56, and 100 + 56 wraps back to -100 as a signed byte.
        out.U8(static_cast<std::uint8_t>(value - previous));
        previous = value;
    }
}

void WriteInstrument(const XmInstrument& instrument, ByteWriter& out) {
    // Remembered so the reserved field can be sized to make the header 263 bytes from its size
    // field; the fields before it take 241, leaving 22.
    const std::size_t start = out.Size();
    // An empty slot ends after size, name, type and sample count: 4 + 22 + 1 + 2 = 29 bytes.
    out.U32(instrument.Sample ? kInstrumentHeaderSize : kEmptyInstrumentHeaderSize);
    out.FixedText(instrument.Name, 22);
    out.U8(0);  // instrument type
    out.U16(instrument.Sample ? 1 : 0);
    if (!instrument.Sample) {
        return;
    }
    const XmEnvelope& volume = instrument.VolumeEnvelope;
    out.U32(kSampleHeaderSize);
    out.FixedText("", kNoteCount);  // every note plays sample 0
    WriteEnvelope(volume, out);
    WriteEnvelope(XmEnvelope{}, out);  // panning envelope unused
    out.U8(static_cast<std::uint8_t>(volume.Points.size()));
    // Panning envelope point count.
    out.U8(0);
    out.U8(volume.SustainPoint.value_or(0));
    out.U8(0);  // volume loop start
    out.U8(0);  // volume loop end
    out.U8(0);  // panning sustain
    out.U8(0);  // panning loop start
    out.U8(0);  // panning loop end
    out.U8(EnvelopeType(volume));
    out.U8(0);  // panning envelope type
    out.U8(0);  // vibrato type
    out.U8(0);  // vibrato sweep
    out.U8(0);  // vibrato depth
    out.U8(0);  // vibrato rate
    out.U16(instrument.FadeOut);
    out.FixedText("", kInstrumentHeaderSize - (out.Size() - start));  // reserved
    WriteSampleHeader(*instrument.Sample, out);
    WriteSampleData(*instrument.Sample, out);
}

}  // namespace

std::vector<std::uint8_t> EncodeXm(const XmModule& module) {
    Require(module.Channels >= 1 && module.Channels <= 32, "channels must be 1 to 32");
    // All limits are checked before any byte is written, so a failing module gives an exception
    // and no output.
    Require(!module.Order.empty() && module.Order.size() <= kOrderTableSize, "order list must have 1 to 256 entries");
    Require(module.RestartPosition < module.Order.size(), "restart position beyond the order list");
    Require(module.Patterns.size() <= 256, "more than 256 patterns");
    Require(module.Instruments.size() <= 128, "more than 128 instruments");
    for (std::uint8_t pattern : module.Order) {
        Require(pattern < module.Patterns.size(), "order list names a missing pattern");
    }

    ByteWriter out;
    out.FixedText("Extended Module: ", 17);
    out.FixedText(module.Name, 20);
    out.U8(0x1a);
    out.FixedText(module.TrackerName, 20);
    out.U16(kFormatVersion);
    // 276 covers this size field (4), eight 16-bit fields (16) and the order table (256).
    out.U32(kSongHeaderSize);
    out.U16(static_cast<std::uint16_t>(module.Order.size()));
    out.U16(module.RestartPosition);
    out.U16(static_cast<std::uint16_t>(module.Channels));
    out.U16(static_cast<std::uint16_t>(module.Patterns.size()));
    out.U16(static_cast<std::uint16_t>(module.Instruments.size()));
    out.U16(kLinearFrequencies);
    out.U16(module.Speed);
    out.U16(module.Bpm);
    // Entries past the order list are zero-filled.
    for (std::size_t i = 0; i < kOrderTableSize; ++i) {
        out.U8(i < module.Order.size() ? module.Order[i] : 0);
    }
    // Patterns are written in list order, so their index in Patterns is what the order list refers
    // to.
    for (const XmPattern& pattern : module.Patterns) {
        WritePattern(pattern, module.Channels, out);
    }
    for (const XmInstrument& instrument : module.Instruments) {
        WriteInstrument(instrument, out);
    }
    return out.Result();
}
