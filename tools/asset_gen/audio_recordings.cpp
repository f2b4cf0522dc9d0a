#include "audio_recordings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace {

constexpr double kRate = kRecordingSampleRate;
constexpr double kPeak = 0.85;             // leaves headroom below the 8-bit limits
constexpr std::size_t kFadeInSamples = 22;  // 1 ms
constexpr std::size_t kFadeOutSamples = 330;  // 15 ms

double Seconds(std::size_t sample) {
    return static_cast<double>(sample) / kRate;
}

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// A sine partial that dies away exponentially.
struct Partial {
    double Hz;
    double Gain;
    double DecaySeconds;
};

Signal Partials(std::size_t length, std::initializer_list<Partial> partials) {
    Signal signal(length);
    for (const Partial& p : partials) {
        for (std::size_t i = 0; i < length; ++i) {
            const double t = Seconds(i);
            signal[i] += static_cast<float>(p.Gain * SineWave(p.Hz * t) * std::exp(-t / p.DecaySeconds));
        }
    }
    return signal;
}

// The short scrape of the impact itself: filtered noise that dies within milliseconds.
Signal Click(std::size_t length, double decaySeconds, double lowPassHz, std::uint32_t seed) {
    Signal signal(length);
    NoiseSource noise(seed);
    LowPass filter(lowPassHz, kRate);
    for (std::size_t i = 0; i < length; ++i) {
        signal[i] = static_cast<float>(filter.Process(noise.Next()) * std::exp(-Seconds(i) / decaySeconds));
    }
    return signal;
}

// A paddle's deep thock: a low thump whose pitch falls as it dies.
Signal PaddleThock(std::size_t length) {
    Signal signal(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = Seconds(i);
        phase += (95.0 + 110.0 * std::exp(-t / 0.03)) / kRate;
        signal[i] = static_cast<float>(SineWave(phase) * std::exp(-t / 0.05) + 0.3 * SineWave(2.3 * phase) * std::exp(-t / 0.02));
    }
    MixInto(signal, Click(length, 0.006, 2500.0, 101), 0, 0.5);
    return signal;
}

// A light tick off the wall: a high, dry knock.
Signal WallTick(std::size_t length) {
    Signal signal = Partials(length, {{1850.0, 0.8, 0.010}, {2950.0, 0.4, 0.006}, {900.0, 0.3, 0.015}});
    MixInto(signal, Click(length, 0.003, 6000.0, 202), 0, 0.6);
    return signal;
}

// A hollow wooden knock.
Signal WoodKnock(std::size_t length) {
    Signal signal = Partials(length, {{520.0, 1.0, 0.035}, {1270.0, 0.5, 0.016}, {2110.0, 0.25, 0.008}});
    MixInto(signal, Click(length, 0.004, 3500.0, 303), 0, 0.5);
    return signal;
}

// A rubbery boing: a tone that wobbles and sags as it fades.
Signal RubberBoing(std::size_t length) {
    Signal signal(length);
    double phase = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = Seconds(i);
        const double wobble = 1.0 + 0.18 * std::sin(kTwoPi * 16.0 * t) * std::exp(-t / 0.15);
        phase += 240.0 * wobble * std::exp(-t * 0.9) / kRate;
        const double tone = 0.7 * SineWave(phase) + 0.3 * TriangleWave(phase);
        signal[i] = static_cast<float>(tone * std::min(1.0, t / 0.004) * std::exp(-t / 0.12));
    }
    return signal;
}

// A metallic clang: inharmonic partials like a struck bar, ringing longer.
Signal MetalClang(std::size_t length) {
    Signal signal = Partials(length, {{587.0, 1.0, 0.12}, {587.0 * 2.76, 0.6, 0.08}, {587.0 * 5.40, 0.35, 0.05},
                                      {587.0 * 8.93, 0.2, 0.03}, {593.0, 0.5, 0.14}});
    MixInto(signal, Click(length, 0.003, 7000.0, 404), 0, 0.4);
    return signal;
}

// A soft bell note: a fundamental with a faint octave and twelfth.
Signal Bell(double hz, std::size_t length) {
    return Partials(length, {{hz, 1.0, 0.25}, {2.0 * hz, 0.25, 0.12}, {3.0 * hz, 0.1, 0.06}});
}

// Three bell notes climbing a major chord.
Signal WelcomeChime(std::size_t length) {
    Signal signal(length);
    const double notes[] = {76, 79, 84};  // E5 G5 C6
    for (int i = 0; i < 3; ++i) {
        const std::size_t start = SampleAt(0.1 * i);
        MixInto(signal, Bell(NoteFrequency(notes[i]), length - start), start, 0.6);
    }
    return signal;
}

// A bright, brassy note: a pulse and a saw with a short swell and a gentle vibrato.
Signal BrassNote(double midiNote, std::size_t length, double vibratoDepth) {
    Signal signal(length);
    LowPass soften(3500.0, kRate);
    double phase = 0.0;
    const double hz = NoteFrequency(midiNote);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = Seconds(i);
        phase += hz * (1.0 + vibratoDepth * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15)) / kRate;
        const double tone = 0.5 * PulseWave(phase, 0.3) + 0.5 * SawWave(phase);
        const double envelope = std::min(1.0, t / 0.012) * (0.75 + 0.25 * std::exp(-t / 0.08));
        signal[i] = static_cast<float>(soften.Process(tone) * envelope);
    }
    FadeEdges(signal, 0, std::min<std::size_t>(length, 440));
    return signal;
}

// Four quick notes up a major chord, then a held chord on top.
Signal WinFanfare(std::size_t length) {
    Signal signal(length);
    const double run[] = {67, 72, 76, 79};  // G4 C5 E5 G5
    const double step = 0.09;
    for (int i = 0; i < 4; ++i) {
        MixInto(signal, BrassNote(run[i], SampleAt(step + 0.02), 0.0), SampleAt(step * i), 0.5);
    }
    const std::size_t chordStart = SampleAt(step * 4);
    for (double note : {84.0, 79.0, 76.0}) {  // C6 over G5 and E5
        MixInto(signal, BrassNote(note, length - chordStart, 0.006), chordStart, note == 84.0 ? 0.5 : 0.3);
    }
    return signal;
}

// A soft, sad "wah": a saw behind a filter that opens and closes.
Signal SadNote(double midiNote, double bendSemitones, std::size_t length, double vibratoDepth) {
    Signal signal(length);
    LowPass filter(300.0, kRate);
    double phase = 0.0;
    const double duration = Seconds(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = Seconds(i);
        const double pitch = midiNote - bendSemitones * (t / duration);
        phase += NoteFrequency(pitch) * (1.0 + vibratoDepth * std::sin(kTwoPi * 6.0 * t)) / kRate;
        const double opening = SineWave(0.5 * std::min(1.0, t / std::min(duration, 0.3)));
        filter.SetCutoff(300.0 + 1700.0 * opening);
        const double envelope = std::min(1.0, t / 0.02) * std::min(1.0, (duration - t) / 0.04);
        signal[i] = static_cast<float>(filter.Process(SawWave(phase)) * envelope);
    }
    return signal;
}

// Four notes stepping down by semitones, the last one drooping further.
Signal LosePhrase(std::size_t length) {
    Signal signal(length);
    const double notes[] = {67, 66, 65};  // G4 F#4 F4
    const std::size_t noteLength = SampleAt(0.2);
    for (int i = 0; i < 3; ++i) {
        MixInto(signal, SadNote(notes[i], 0.0, noteLength, 0.0), noteLength * i, 1.0);
    }
    const std::size_t lastStart = noteLength * 3;
    MixInto(signal, SadNote(64, 1.0, length - lastStart, 0.012), lastStart, 1.0);  // E4 sagging
    return signal;
}

struct RecordingRecipe {
    const char* Name;
    std::size_t Length;
    Signal (*Make)(std::size_t length);
};

constexpr RecordingRecipe kRecipes[] = {
    {"bang1", 4640, PaddleThock},
    {"bang2", 1586, WallTick},
    {"bang3", 3146, WoodKnock},
    {"bang4", 8948, RubberBoing},
    {"bang5", 9100, MetalClang},
    {"welcome", 13340, WelcomeChime},
    {"won", 19158, WinFanfare},
    {"lose", 23424, LosePhrase},
};

// Takes out any offset from the centre line, e.g. of the narrow pulses.
void RemoveOffset(Signal& signal) {
    HighPass filter(20.0, kRate);
    for (float& s : signal) {
        s = static_cast<float>(filter.Process(s));
    }
}

}  // namespace

std::vector<Recording> MakeRecordings() {
    std::vector<Recording> recordings;
    for (const RecordingRecipe& recipe : kRecipes) {
        Signal samples = recipe.Make(recipe.Length);
        RemoveOffset(samples);
        NormalizePeak(samples, kPeak);
        FadeEdges(samples, kFadeInSamples, kFadeOutSamples);
        recordings.push_back({recipe.Name, std::move(samples)});
    }
    return recordings;
}
