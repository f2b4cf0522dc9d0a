/*
 * ComposeScore builds the game's music as tracker patterns. It counts the bars of every section in
 * kSong to size one Timeline, then for each section in turn lets the writers put lead and echo or
 * arpeggio, bass, harmony and drum cells into their channels from the section's start row.
 * Timeline holds the song as one run of rows and only at the end cuts it into patterns. Since
 * sections are written in order, a later section's cell replaces anything an earlier one spilled
 * onto the same spot.
 */
#include "music_score.h"

#include <stdexcept>
#include <string_view>

#include "music_instruments.h"
#include "music_notation.h"

namespace {

// Two rows per sixteenth make a beat 8 rows and a bar 32; the echo lags by 3 rows, one and a half
// sixteenths.
constexpr int kRowsPerStep = 2;  // a sixteenth note
constexpr int kStepsPerBar = 16;
constexpr int kRowsPerBeat = 4 * kRowsPerStep;
constexpr int kRowsPerBar = kStepsPerBar * kRowsPerStep;
constexpr int kEchoDelayRows = 3;

// Channel numbers: lead 0, echo 1, bass 2, chord tones 3 to 5, kick 6, snare and toms 7, all hats
// and the crash 8.
enum Channel {
    kLeadChannel,
    kEchoChannel,  // the lead's echo, or chord arpeggios
    kBassChannel,
    kFirstChordChannel,  // three channels, one per chord tone
    kKickChannel = kFirstChordChannel + 3,
    kSnareChannel,
    kHatChannel,
};

// MIDI note numbers; XM's note C-4 (49) sounds as middle C (60) with our samples.
std::uint8_t XmNote(int midiNote) {
    // E.g. A4, MIDI 69, becomes XM note 58.
    return static_cast<std::uint8_t>(midiNote - 11);
}

XmCell Play(int midiNote, MusicInstrument instrument, int volume) {
    return XmCell{XmNote(midiNote), instrument, XmVolume(volume), 0, 0};
}

XmCell KeyOff() {
    return XmCell{kXmKeyOff, 0, 0, 0, 0};
}

// The whole song as one long run of rows, cut into patterns at the end, so
// that echoes and held notes may cross pattern boundaries.
class Timeline {
public:
    explicit Timeline(int rows) : Rows(rows), Cells(static_cast<std::size_t>(rows) * kMusicChannels) {}

    // Notes past the end of the song are dropped.
    void Put(int row, int channel, const XmCell& cell) {
        // Rows at or past Rows are dropped; a later Put to the same row and channel overwrites an
        // earlier one.
        if (row < Rows) {
            Cells[static_cast<std::size_t>(row) * kMusicChannels + channel] = cell;
        }
    }

    // Each pattern copies kMusicPatternRows full rows, so Rows must be a whole multiple of
    // kMusicPatternRows for the last copy to stay inside Cells.
    std::vector<XmPattern> Patterns() const {
        std::vector<XmPattern> patterns;
        for (int first = 0; first < Rows; first += kMusicPatternRows) {
            XmPattern pattern(kMusicPatternRows, kMusicChannels);
            for (int row = 0; row < kMusicPatternRows; ++row) {
                for (int channel = 0; channel < kMusicChannels; ++channel) {
                    pattern.At(row, channel) = Cells[static_cast<std::size_t>(first + row) * kMusicChannels + channel];
                }
            }
            patterns.push_back(pattern);
        }
        return patterns;
    }

private:
    int Rows;
    std::vector<XmCell> Cells;
};

enum class Companion { Echo, Arpeggio };
enum class BassLine { Octaves, Driving, Held };
enum class Harmony { Stabs, Pad };
enum class Groove { Sparse, Backbeat, FourOnTheFloor, HalfTime };

// Its chord count sets the section's length in bars, and a non-empty Melody must fill exactly
// those bars.
struct Section {
    std::string_view Chords;  // one chord per bar
    std::string_view Melody;  // empty: no lead
    Companion EchoPart;
    BassLine BassPart;
    Harmony ChordPart;
    Groove DrumPart;
};

constexpr std::string_view kVerseChords = "Am F C G Am F C G";
constexpr std::string_view kChorusChords = "F G C Am F G E E";

constexpr std::string_view kVerseMelody =
    "E5:4 A4:2 C5:2 E5:4 D5:2 C5:2 | A4:4 C5:4 F5:6 E5:2 | E5:4 G5:4 E5:2 D5:2 C5:4 | D5:6 B4:2 G4:4 -:4 | "
    "E5:4 A4:2 C5:2 E5:4 G5:2 A5:2 | A5:4 G5:2 F5:2 E5:4 C5:4 | G5:4 E5:2 C5:2 D5:4 E5:4 | D5:8 -:4 B4:2 D5:2";
constexpr std::string_view kSecondVerseMelody =
    "E5:4 A4:2 C5:2 E5:4 D5:2 C5:2 | A4:4 C5:4 F5:6 E5:2 | E5:4 G5:4 E5:2 D5:2 C5:4 | D5:6 B4:2 G4:4 -:4 | "
    "E5:4 A4:2 C5:2 E5:4 G5:2 A5:2 | A5:4 G5:2 F5:2 E5:4 C5:4 | G5:4 A5:2 G5:2 E5:4 D5:4 | D5:6 E5:2 D5:4 -:4";
constexpr std::string_view kChorusMelody =
    "A5:6 G5:2 F5:4 C5:4 | D5:4 G5:4 B5:4 A5:2 G5:2 | G5:6 E5:2 C5:4 E5:4 | A5:8 -:4 E5:2 G5:2 | "
    "A5:6 G5:2 F5:4 A5:4 | B5:4 D6:4 B5:4 G5:4 | G#5:6 B5:2 E6:4 D6:2 B5:2 | G#5:8 E5:4 -:4";
constexpr std::string_view kBridgeMelody =
    "F5:8 E5:4 D5:4 | E5:12 C5:4 | D5:8 F5:4 A5:4 | G#5:12 -:4 | "
    "A5:8 C6:4 A5:4 | G5:12 E5:4 | D5:8 G5:4 B5:4 | B5:8 G#5:4 E5:4";
constexpr std::string_view kOutroMelody = "A5:4 G5:4 F5:4 E5:4 | D5:4 E5:4 G5:4 -:4";

// Intro, verse, chorus, verse, chorus, bridge, last chorus and a turn back to the start.
constexpr Section kSong[] = {
    {"Am F C G", "", Companion::Arpeggio, BassLine::Octaves, Harmony::Pad, Groove::Sparse},
    {kVerseChords, kVerseMelody, Companion::Echo, BassLine::Octaves, Harmony::Stabs, Groove::Backbeat},
    {kChorusChords, kChorusMelody, Companion::Echo, BassLine::Driving, Harmony::Pad, Groove::FourOnTheFloor},
    {kVerseChords, kSecondVerseMelody, Companion::Echo, BassLine::Octaves, Harmony::Stabs, Groove::Backbeat},
    {kChorusChords, kChorusMelody, Companion::Arpeggio, BassLine::Driving, Harmony::Pad, Groove::FourOnTheFloor},
    {"Dm Am Dm E F C G E", kBridgeMelody, Companion::Arpeggio, BassLine::Held, Harmony::Pad, Groove::HalfTime},
    {kChorusChords, kChorusMelody, Companion::Echo, BassLine::Driving, Harmony::Stabs, Groove::FourOnTheFloor},
    {"F G", kOutroMelody, Companion::Echo, BassLine::Octaves, Harmony::Stabs, Groove::Backbeat},
};

// A rest writes a key-off only straight after a sounding note, so leading or repeated rests leave
// the channel alone. With echo, each written cell is copied kEchoDelayRows later onto
// kEchoChannel. Rows advance by Steps * 2, and the final row must land exactly at the section end:
// eight bars need 256 rows.
void WriteLead(Timeline& song, int start, std::string_view melody, bool echo, int bars) {
    int row = start;
    bool sounding = false;
    for (const MelodyNote& note : ParseMelody(melody)) {
        XmCell cell = KeyOff();
        if (note.Pitch != MelodyNote::kRest) {
            cell = Play(note.Pitch, kLead, 52);
        }
        if (note.Pitch != MelodyNote::kRest || sounding) {
            song.Put(row, kLeadChannel, cell);
            if (echo) {
                // Only played notes are softened to 14; a key-off is echoed as it is.
                if (cell.Note != kXmKeyOff) {
                    cell.Volume = XmVolume(14);
                }
                song.Put(row + kEchoDelayRows, kEchoChannel, cell);
            }
        }
        sounding = note.Pitch != MelodyNote::kRest;
        row += note.Steps * kRowsPerStep;
    }
    if (row != start + bars * kRowsPerBar) {
        throw std::runtime_error("score: a melody does not fill its section");
    }
}

// The chord's root repeated every beat with the tracker's arpeggio effect,
// which cycles root, third and fifth on every tick.
void WriteArpeggios(Timeline& song, int start, const std::vector<Chord>& chords) {
    // Every row of the bar carries the arpeggio parameter, because a tracker effect lasts only its
    // row; the root is struck again on each beat (rows 0, 8, 16, 24), louder on the downbeat. The
    // high nibble of param is the third (3 or 4) and the low one the fifth (7), so Am gives 0x37,
    // and an F root lands at MIDI 77.
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& chord = chords[bar];
        const auto param = static_cast<std::uint8_t>(((chord.Minor ? 3 : 4) << 4) | 7);
        const int barStart = start + static_cast<int>(bar) * kRowsPerBar;
        for (int row = 0; row < kRowsPerBar; ++row) {
            XmCell cell{0, 0, 0, 0, param};
            if (row % kRowsPerBeat == 0) {
                cell = Play(PitchInRange(chord.Root, 69), kArp, row == 0 ? 26 : 20);
                cell.Param = param;
            }
            song.Put(barStart + row, kEchoChannel, cell);
        }
    }
    // Silences the last arpeggio note at the first row after the section, unless the next section
    // overwrites that cell.
    song.Put(start + static_cast<int>(chords.size()) * kRowsPerBar, kEchoChannel, KeyOff());
}

void WriteBass(Timeline& song, int start, const std::vector<Chord>& chords, BassLine line) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        // Roots lie in MIDI 40 to 51; Am gives 45, with its fifth at 52.
        const int root = PitchInRange(chords[bar].Root, 40);
        const int fifth = root + 7;
        const int barStart = start + static_cast<int>(bar) * kRowsPerBar;
        if (line == BassLine::Held) {
            // Dotted quarters: root, root, then the fifth.
            song.Put(barStart, kBassChannel, Play(root, kBass, 46));
            song.Put(barStart + 6 * kRowsPerStep, kBassChannel, Play(root, kBass, 40));
            song.Put(barStart + 12 * kRowsPerStep, kBassChannel, Play(fifth, kBass, 40));
            continue;
        }
        // Eight eighths, one every 4 rows, stronger on even ones: Octaves alternates root and
        // upper octave, Driving keeps the root but plays the fifth on the seventh eighth and the
        // octave on the last.
        for (int eighth = 0; eighth < 8; ++eighth) {
            int pitch = root;
            if (line == BassLine::Octaves) {
                pitch = eighth % 2 == 0 ? root : root + 12;
            } else if (eighth == 6) {
                pitch = fifth;
            } else if (eighth == 7) {
                pitch = root + 12;
            }
            song.Put(barStart + eighth * 2 * kRowsPerStep, kBassChannel, Play(pitch, kBass, eighth % 2 == 0 ? 46 : 38));
        }
    }
}

void WriteHarmony(Timeline& song, int start, const std::vector<Chord>& chords, Harmony harmony) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const auto tones = chords[bar].PitchClasses();
        const int barStart = start + static_cast<int>(bar) * kRowsPerBar;
        for (int voice = 0; voice < 3; ++voice) {
            // Each chord tone gets its own channel, placed in MIDI 55 to 66; a pad note is struck
            // once at the bar's start and held, while stabs pluck on steps 2, 6, 10 and 14, rows
            // 4, 12, 20 and 28.
            const int pitch = PitchInRange(tones[voice], 55);
            if (harmony == Harmony::Pad) {
                song.Put(barStart, kFirstChordChannel + voice, Play(pitch, kPad, 30));
                continue;
            }
            for (int offbeat = 2; offbeat < kStepsPerBar; offbeat += 4) {
                song.Put(barStart + offbeat * kRowsPerStep, kFirstChordChannel + voice, Play(pitch, kPluck, 28));
            }
        }
    }
}

// One bar of a drum part, one character per sixteenth: '.' silent, 'x' soft,
// 'X' loud; on the snare line 'h', 'm' and 'l' are high, middle and low toms.
struct DrumBar {
    std::string_view Kick;
    std::string_view Snare;
    std::string_view ClosedHat;
    std::string_view OpenHat;
};

DrumBar GrooveBar(Groove groove) {
    switch (groove) {
        case Groove::Sparse:
            return {"X...X...X...X...", "................", "x.x.x.x.x.x.x.x.", "................"};
        case Groove::Backbeat:
            return {"X.....X.X.....x.", "....X.......X...", "XxXxXxXxXxXxXxXx", "................"};
        case Groove::FourOnTheFloor:
            return {"X...X...X...X...", "....X.......X...", "Xx.xXx.xXx.xXx.x", "..X...X...X...X."};
        case Groove::HalfTime:
            return {"X.........X.....", "........X.......", "x.x.x.x.x.x.x.x.", "..............X."};
    }
    throw std::logic_error("unknown groove");
}

// The last bar of every section rolls over the toms into the next one.
constexpr DrumBar kFillBar = {"X.....X.X.......", "....X...hhmmlXXX", "x.x.x.x.........", "................"};

// Any mark but 'X' counts as soft. Callers subtract per drum: a loud snare plays at 52, an open
// hat at 36 or 12, a closed hat at 48 or 24.
int DrumVolume(char mark) {
    return mark == 'X' ? 60 : 36;
}

void WriteDrumBar(Timeline& song, int barStart, const DrumBar& bar, bool crash) {
    for (int step = 0; step < kStepsPerBar; ++step) {
        const int row = barStart + step * kRowsPerStep;
        if (bar.Kick[step] != '.') {
            song.Put(row, kKickChannel, Play(60, kKick, DrumVolume(bar.Kick[step])));
        }
        const char snare = bar.Snare[step];
        // Toms share the snare channel at a fixed volume: h, m and l play MIDI 67, 62 and 57.
        if (snare == 'h' || snare == 'm' || snare == 'l') {
            const int pitch = snare == 'h' ? 67 : snare == 'm' ? 62 : 57;
            song.Put(row, kSnareChannel, Play(pitch, kTom, 54));
        } else if (snare != '.') {
            song.Put(row, kSnareChannel, Play(60, kSnare, DrumVolume(snare) - 8));
        }
        // A crash rings over the first beat, so no hat cuts it off there.
        if (crash && step < 4) {
            // On steps 1 to 3 of a crash bar the hat lines are skipped entirely.
            if (step == 0) {
                song.Put(row, kHatChannel, Play(60, kCrash, 44));
            }
        } else if (bar.OpenHat[step] != '.') {
            // The hats share one channel, so an open hat takes the step and a closed hat mark
            // there is ignored.
            song.Put(row, kHatChannel, Play(60, kOpenHat, DrumVolume(bar.OpenHat[step]) - 24));
        } else if (bar.ClosedHat[step] != '.') {
            song.Put(row, kHatChannel, Play(60, kClosedHat, DrumVolume(bar.ClosedHat[step]) - 12));
        }
    }
}

void WriteDrums(Timeline& song, int start, int bars, Groove groove) {
    for (int bar = 0; bar < bars; ++bar) {
        // The last bar is the fill and the first gets the crash; the two-bar outro plays its
        // groove under the crash, then the fill.
        const DrumBar& pattern = bar == bars - 1 ? kFillBar : GrooveBar(groove);
        WriteDrumBar(song, start + bar * kRowsPerBar, pattern, bar == 0);
    }
}

}  // namespace

std::vector<XmPattern> ComposeScore() {
    // Sections are parsed twice, first only to size the timeline: 4 + 8 × 6 + 2 = 54 bars, or 1728
    // rows.
    int totalBars = 0;
    for (const Section& section : kSong) {
        totalBars += static_cast<int>(ParseChords(section.Chords).size());
    }
    Timeline song(totalBars * kRowsPerBar);

    int start = 0;
    for (const Section& section : kSong) {
        const std::vector<Chord> chords = ParseChords(section.Chords);
        const int bars = static_cast<int>(chords.size());
        // Only the intro has no melody, so it runs without lead or echo.
        if (!section.Melody.empty()) {
            WriteLead(song, start, section.Melody, section.EchoPart == Companion::Echo, bars);
        }
        if (section.EchoPart == Companion::Arpeggio) {
            WriteArpeggios(song, start, chords);
        }
        WriteBass(song, start, chords, section.BassPart);
        WriteHarmony(song, start, chords, section.ChordPart);
        WriteDrums(song, start, bars, section.DrumPart);
        start += bars * kRowsPerBar;
    }
    return song.Patterns();
}
