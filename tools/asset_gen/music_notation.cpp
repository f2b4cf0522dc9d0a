/*
 * Turns the score's text notation into numbers. Tokens splits text at spaces; ParseMelody reads
 * pitch:steps tokens and ParseChords reads chord names, both through TakePitchClass and
 * TakeNumber, and any malformed token throws a runtime_error naming it. PitchInRange places a
 * pitch class in the octave starting at a given MIDI note.
 */
#include "music_notation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Splits only at ' ', so runs of spaces give no empty tokens while tabs stay inside a token; the
// views point into text, which must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find(' ', start), text.size());
        tokens.push_back(text.substr(start, end - start));
        pos = end;
    }
    return tokens;
}

[[noreturn]] void BadToken(std::string_view token) {
    throw std::runtime_error("score: cannot read '" + std::string(token) + "'");
}

// Reads a note letter with an optional sharp from the front of text and
// returns its pitch class, leaving the rest in text.
int TakePitchClass(std::string_view& text, std::string_view token) {
    // Indexed by the letter minus 'A'; a sharp wraps, so B# gives 0.
    static constexpr int kLetterClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        BadToken(token);
    }
    int pitchClass = kLetterClasses[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '#') {
        pitchClass = (pitchClass + 1) % 12;
        text.remove_prefix(1);
    }
    return pitchClass;
}

// The whole rest must be digits, so an empty string, a sign or a trailing letter throws.
int TakeNumber(std::string_view text, std::string_view token) {
    if (text.empty()) {
        BadToken(token);
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            BadToken(token);
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::vector<MelodyNote> ParseMelody(std::string_view text) {
    std::vector<MelodyNote> notes;
    for (std::string_view token : Tokens(text)) {
        if (token == "|") {
            continue;
        }
        // E.g. G#5:2: the colon splits off steps 2, TakePitchClass turns G# into 8 leaving "5",
        // and the pitch is 12 * (5 + 1) + 8 = 80.
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) {
            BadToken(token);
        }
        std::string_view pitchText = token.substr(0, colon);
        const int steps = TakeNumber(token.substr(colon + 1), token);
        if (pitchText == "-") {
            notes.push_back({MelodyNote::kRest, steps});
            continue;
        }
        const int pitchClass = TakePitchClass(pitchText, token);
        const int octave = TakeNumber(pitchText, token);
        notes.push_back({12 * (octave + 1) + pitchClass, steps});
    }
    return notes;
}

std::array<int, 3> Chord::PitchClasses() const {
    // Third 3 or 4 semitones above the root, fifth 7, wrapped into 0 to 11; Am (root 9) gives {9,
    // 0, 4}.
    return {Root, (Root + (Minor ? 3 : 4)) % 12, (Root + 7) % 12};
}

std::vector<Chord> ParseChords(std::string_view text) {
    std::vector<Chord> chords;
    for (std::string_view token : Tokens(text)) {
        std::string_view rest = token;
        const int root = TakePitchClass(rest, token);
        if (rest != "" && rest != "m") {
            BadToken(token);
        }
        chords.push_back({root, rest == "m"});
    }
    return chords;
}

int PitchInRange(int pitchClass, int lowest) {
    // The double modulo keeps negative differences in 0 to 11: class 9 above 40 gives (-31 % 12 +
    // 12) % 12 = 5, so 45.
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}
