/*
 * Implements the synthesis helpers: waveforms of a phase in cycles, note-to-frequency conversion,
 * a seeded xorshift noise source, one-pole filters that keep their last output between calls, and
 * in-place edits of whole signals.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace {

double Fraction(double phase) {
    // Maps any phase into [0, 1), negatives included: -0.25 gives 0.75.
    return phase - std::floor(phase);
}

}  // namespace

double SineWave(double phase) {
    return std::sin(kTwoPi * phase);
}

double TriangleWave(double phase) {
    const double f = Fraction(phase);
    // Rises from -1 at f = 0 to 1 at f = 0.5, then falls back towards -1.
    return f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f;
}

double SawWave(double phase) {
    return 2.0 * Fraction(phase) - 1.0;
}

double PulseWave(double phase, double duty) {
    return Fraction(phase) < duty ? 1.0 : -1.0;
}

double NoteFrequency(double midiNote) {
    // Each 12 semitones doubles the frequency: note 81 gives 880 Hz.
    return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

double NoiseSource::Next() {
    // xorshift32: tiny, fast and the same everywhere.
    State ^= State << 13;
    // A zero state stays zero, so a seed of 0 returns -1 on every call.
    State ^= State >> 17;
    State ^= State << 5;
    return static_cast<double>(State) / 2147483648.0 - 1.0;
}

LowPass::LowPass(double cutoffHz, double sampleRate) : SampleRate(sampleRate) {
    SetCutoff(cutoffHz);
}

void LowPass::SetCutoff(double cutoffHz) {
    // A cutoff of 0 gives coefficient 0, which holds the output at its last value.
    Coefficient = 1.0 - std::exp(-kTwoPi * cutoffHz / SampleRate);
}

double LowPass::Process(double x) {
    Last += Coefficient * (x - Last);
    return Last;
}

HighPass::HighPass(double cutoffHz, double sampleRate) : Low(cutoffHz, sampleRate) {}

double HighPass::Process(double x) {
    // Removing the smoothed copy leaves what changes faster than the cutoff.
    return x - Low.Process(x);
}

void MixInto(Signal& target, const Signal& source, std::size_t offset, double gain) {
    for (std::size_t i = 0; i < source.size() && offset + i < target.size(); ++i) {
        target[offset + i] += static_cast<float>(gain * source[i]);
    }
}

void NormalizePeak(Signal& signal, double peak) {
    float largest = 0.0f;
    for (float s : signal) {
        largest = std::max(largest, std::abs(s));
    }
    // A silent or empty signal is left unchanged rather than divided by zero.
    if (largest == 0.0f) {
        return;
    }
    const double scale = peak / largest;
    for (float& s : signal) {
        s = static_cast<float>(s * scale);
    }
}

void FadeEdges(Signal& signal, std::size_t fadeIn, std::size_t fadeOut) {
    const std::size_t n = signal.size();
    for (std::size_t i = 0; i < fadeIn && i < n; ++i) {
        // The first sample becomes 0 and sample fadeIn - 1 keeps (fadeIn - 1) / fadeIn; on short
        // signals both ramps can overlap and multiply.
        signal[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut && i < n; ++i) {
        signal[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}
