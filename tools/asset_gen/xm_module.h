#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An XM (extended module) song held in memory, ready to be encoded.

// Note numbers: 1 is C-0, 49 is C-4, 96 is B-7; 97 releases the note.
constexpr std::uint8_t kXmKeyOff = 97;
// Volume column values 0x10 to 0x50 set the volume 0 to 64.
constexpr std::uint8_t XmVolume(int volume) { return static_cast<std::uint8_t>(0x10 + volume); }

struct XmCell {
    std::uint8_t Note = 0;
    std::uint8_t Instrument = 0;  // 1-based; 0 keeps the channel's instrument
    std::uint8_t Volume = 0;      // volume column
    std::uint8_t Effect = 0;
    std::uint8_t Param = 0;

    bool Empty() const { return Note == 0 && Instrument == 0 && Volume == 0 && Effect == 0 && Param == 0; }
};

class XmPattern {
public:
    XmPattern(int rows, int channels) : RowCount(rows), ChannelCount(channels), Cells(rows * channels) {}

    XmCell& At(int row, int channel) { return Cells.at(row * ChannelCount + channel); }
    const XmCell& At(int row, int channel) const { return Cells.at(row * ChannelCount + channel); }
    int Rows() const { return RowCount; }
    int Channels() const { return ChannelCount; }

private:
    int RowCount;
    int ChannelCount;
    std::vector<XmCell> Cells;
};

struct XmEnvelopePoint {
    std::uint16_t Tick;
    std::uint16_t Value;  // 0 to 64
};

// An envelope without points is off.
struct XmEnvelope {
    std::vector<XmEnvelopePoint> Points;
    std::optional<std::uint8_t> SustainPoint;
};

enum class XmLoop : std::uint8_t { None = 0, Forward = 1, PingPong = 2 };

// An 8-bit sample. Played at note C-4 with RelativeNote 0 it runs at 8363 samples per second.
struct XmSample {
    std::string Name;
    std::vector<std::int8_t> Data;
    XmLoop Loop = XmLoop::None;
    std::uint32_t LoopStart = 0;
    std::uint32_t LoopLength = 0;
    std::uint8_t Volume = 64;
    std::int8_t FineTune = 0;
    std::uint8_t Panning = 128;
    std::int8_t RelativeNote = 0;
};

// Every note of an instrument plays its one sample; an instrument without a
// sample is an unused slot.
struct XmInstrument {
    std::string Name;
    std::optional<XmSample> Sample;
    XmEnvelope VolumeEnvelope;
    std::uint16_t FadeOut = 0;
};

struct XmModule {
    std::string Name;
    std::string TrackerName;
    int Channels = 0;
    std::uint16_t Speed = 6;  // ticks per row
    std::uint16_t Bpm = 125;
    std::uint16_t RestartPosition = 0;
    std::vector<std::uint8_t> Order;
    std::vector<XmPattern> Patterns;
    std::vector<XmInstrument> Instruments;
};
