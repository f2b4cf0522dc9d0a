#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Small building blocks for synthesising sounds as floating-point samples in
// the range -1 to 1. Everything is deterministic: the same calls give the same
// samples on every run.

using Signal = std::vector<float>;

constexpr double kTwoPi = 6.283185307179586;

// Waveforms of one cycle, phase measured in cycles (any real number).
double SineWave(double phase);
double TriangleWave(double phase);
double SawWave(double phase);
double PulseWave(double phase, double duty);

// Frequency in hertz of a MIDI note number (69 is A above middle C, 440 Hz).
double NoteFrequency(double midiNote);

// White noise from a fixed-seed generator, so every run hears the same noise.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : State(seed) {}
    double Next();  // in [-1, 1)

private:
    std::uint32_t State;
};

// One-pole filters, enough to darken noise or take away rumble.
class LowPass {
public:
    LowPass(double cutoffHz, double sampleRate);
    void SetCutoff(double cutoffHz);
    double Process(double x);

private:
    double SampleRate;
    double Coefficient = 0.0;
    double Last = 0.0;
};

class HighPass {
public:
    HighPass(double cutoffHz, double sampleRate);
    double Process(double x);

private:
    LowPass Low;
};

// Adds source into target starting at offset, scaled by gain; samples past
// the target's end are dropped.
void MixInto(Signal& target, const Signal& source, std::size_t offset, double gain);

// Scales the signal so that its largest absolute sample equals peak.
void NormalizePeak(Signal& signal, double peak);

// Ramps the first fadeIn and the last fadeOut samples linearly from and to zero,
// so the sound starts and ends without a click.
void FadeEdges(Signal& signal, std::size_t fadeIn, std::size_t fadeOut);
