#pragma once

#include <array>
#include <string_view>
#include <vector>

// Reading the short text notation the score is written in.

// A note of a melody: Pitch is a MIDI note number (60 is middle C) or kRest;
// Steps is its length in sixteenth notes.
struct MelodyNote {
    static constexpr int kRest = -1;
    int Pitch;
    int Steps;
};

// Reads space-separated tokens "pitch:steps", e.g. "E5:4 G#5:2 -:4" ("-" is a
// rest); a "|" token marks a bar line and is skipped.
std::vector<MelodyNote> ParseMelody(std::string_view text);

// A triad: the pitch class of its root (0 is C) and the steps of its third and fifth.
struct Chord {
    int Root;
    bool Minor;

    std::array<int, 3> PitchClasses() const;
};

// Reads space-separated chord names such as "Am F C G" or "G#m".
std::vector<Chord> ParseChords(std::string_view text);

// The MIDI note of a pitch class inside the octave that starts at lowest.
int PitchInRange(int pitchClass, int lowest);
