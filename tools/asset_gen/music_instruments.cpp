#include "music_instruments.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "synth.h"

namespace {

// Samples play one octave above their stored rate (relative note +12), so a
// note C-4 runs them at 16726 samples per second; a 64-sample cycle then
// sounds at the note's own pitch.
constexpr double kSampleRate = 16726.0;
constexpr std::int8_t kOctaveUp = 12;
constexpr int kCycleLength = 64;

std::vector<std::int8_t> ToSampleData(const Signal& signal) {
    std::vector<std::int8_t> data;
    data.reserve(signal.size());
    for (float s : signal) {
        data.push_back(static_cast<std::int8_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 127.0f)));
    }
    return data;
}

// A sample that loops over all of its data. Its average is taken out, so that
// narrow pulses do not push the mix off centre.
XmSample LoopedSample(const std::string& name, Signal signal) {
    double sum = 0.0;
    for (float s : signal) {
        sum += s;
    }
    const auto mean = static_cast<float>(sum / static_cast<double>(signal.size()));
    for (float& s : signal) {
        s -= mean;
    }
    XmSample sample;
    sample.Name = name;
    sample.Data = ToSampleData(signal);
    sample.Loop = XmLoop::Forward;
    sample.LoopLength = static_cast<std::uint32_t>(signal.size());
    sample.RelativeNote = kOctaveUp;
    return sample;
}

// A looping tone of whole cycles. wave gets the phase within the cycle and the
// position within the whole loop (0 to 1), so the timbre can move along the loop.
XmSample LoopedTone(const std::string& name, int cycles, const std::function<double(double, double)>& wave) {
    const int length = cycles * kCycleLength;
    Signal signal(length);
    for (int i = 0; i < length; ++i) {
        const double cyclePhase = static_cast<double>(i % kCycleLength) / kCycleLength;
        signal[i] = static_cast<float>(wave(cyclePhase, static_cast<double>(i) / length));
    }
    return LoopedSample(name, signal);
}

// Two saws, one a little sharper, softened with a low-pass filter. The loop
// holds 64 cycles of one and 65 of the other, so both join seamlessly.
Signal PadLoop() {
    const int cycles = 64;
    const int length = cycles * kCycleLength;
    Signal raw(length);
    for (int i = 0; i < length; ++i) {
        const double position = static_cast<double>(i) / length;
        raw[i] = static_cast<float>(0.5 * SawWave(position * cycles) + 0.5 * SawWave(position * (cycles + 1)));
    }
    // Filter the loop twice and keep the second pass, so the filter has settled at the seam.
    LowPass filter(1800.0, kSampleRate);
    Signal pad(length);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < length; ++i) {
            pad[i] = static_cast<float>(filter.Process(raw[i]));
        }
    }
    NormalizePeak(pad, 0.8);
    return pad;
}

XmSample OneShot(const std::string& name, Signal signal) {
    NormalizePeak(signal, 0.95);
    FadeEdges(signal, 0, signal.size() / 8);
    XmSample sample;
    sample.Name = name;
    sample.Data = ToSampleData(signal);
    sample.RelativeNote = kOctaveUp;
    return sample;
}

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// A drum skin: a sine whose pitch falls from start to end, with a dull click at the front.
Signal PitchDrop(double seconds, double startHz, double endHz, double dropSeconds, double decaySeconds,
                 std::uint32_t seed) {
    Signal signal(Samples(seconds));
    NoiseSource noise(seed);
    LowPass click(3000.0, kSampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = i / kSampleRate;
        const double frequency = endHz + (startHz - endHz) * std::exp(-t / dropSeconds);
        phase += frequency / kSampleRate;
        const double body = SineWave(phase) * std::exp(-t / decaySeconds);
        const double attack = click.Process(noise.Next()) * std::exp(-t / 0.004);
        signal[i] = static_cast<float>(body + 0.6 * attack);
    }
    return signal;
}

// Bright noise with an exponential decay: hats and cymbals.
Signal Hiss(double seconds, double decaySeconds, double highPassHz, std::uint32_t seed) {
    Signal signal(Samples(seconds));
    NoiseSource noise(seed);
    HighPass filter(highPassHz, kSampleRate);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = i / kSampleRate;
        signal[i] = static_cast<float>(filter.Process(noise.Next()) * std::exp(-t / decaySeconds));
    }
    return signal;
}

Signal Snare() {
    Signal signal(Samples(0.2));
    NoiseSource noise(7);
    LowPass soften(6000.0, kSampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = i / kSampleRate;
        phase += (180.0 + 60.0 * std::exp(-t / 0.01)) / kSampleRate;
        const double tone = SineWave(phase) * std::exp(-t / 0.03);
        const double rattle = soften.Process(noise.Next()) * std::exp(-t / 0.06);
        signal[i] = static_cast<float>(0.7 * tone + rattle);
    }
    return signal;
}

XmEnvelope Envelope(std::vector<XmEnvelopePoint> points, std::optional<std::uint8_t> sustain) {
    return XmEnvelope{std::move(points), sustain};
}

XmInstrument Instrument(const std::string& name, XmSample sample, XmEnvelope envelope = {}, std::uint16_t fadeOut = 0) {
    return XmInstrument{name, std::move(sample), std::move(envelope), fadeOut};
}

XmSample WithPanningAndVolume(XmSample sample, std::uint8_t panning, std::uint8_t volume) {
    sample.Panning = panning;
    sample.Volume = volume;
    return sample;
}

}  // namespace

std::vector<XmInstrument> MakeMusicInstruments() {
    std::vector<XmInstrument> instruments;

    // Lead: a pulse whose width swells and shrinks along the loop, a slow chorus-like shimmer.
    XmSample lead = LoopedTone("pulse lead", 16, [](double phase, double position) {
        const double duty = 0.2 + 0.075 * (TriangleWave(position) + 1.0);
        return 0.55 * PulseWave(phase, duty);
    });
    instruments.push_back(Instrument("pulse lead", WithPanningAndVolume(lead, 128, 56),
                                     Envelope({{0, 0}, {1, 64}, {10, 44}, {24, 0}}, 2), 1024));

    // Bass: a triangle with some square for punch.
    XmSample bass = LoopedTone("bass", 1, [](double phase, double) {
        return 0.75 * TriangleWave(phase) + 0.25 * PulseWave(phase, 0.5);
    });
    instruments.push_back(Instrument("bass", WithPanningAndVolume(bass, 128, 64),
                                     Envelope({{0, 64}, {8, 48}, {40, 32}, {46, 0}}, 2), 1024));

    instruments.push_back(Instrument("pad", WithPanningAndVolume(LoopedSample("pad", PadLoop()), 128, 48),
                                     Envelope({{0, 0}, {12, 48}, {40, 40}, {60, 0}}, 2), 512));

    // Pluck: a square that dies away quickly, for off-beat chord stabs.
    XmSample pluck = LoopedTone("pluck", 1, [](double phase, double) { return 0.5 * PulseWave(phase, 0.5); });
    instruments.push_back(Instrument("pluck", WithPanningAndVolume(pluck, 128, 64),
                                     Envelope({{0, 64}, {6, 24}, {14, 0}}, std::nullopt)));

    instruments.push_back(Instrument("kick", OneShot("kick", PitchDrop(0.3, 160.0, 48.0, 0.03, 0.1, 3))));
    instruments.push_back(Instrument("snare", OneShot("snare", Snare())));
    instruments.push_back(Instrument("closed hat", WithPanningAndVolume(OneShot("closed hat", Hiss(0.06, 0.015, 5000.0, 11)), 160, 64)));
    instruments.push_back(Instrument("open hat", WithPanningAndVolume(OneShot("open hat", Hiss(0.25, 0.08, 4000.0, 13)), 160, 64)));

    // Arp: a thin pulse for fast chord arpeggios.
    XmSample arp = LoopedTone("arp", 1, [](double phase, double) { return 0.45 * PulseWave(phase, 0.125); });
    instruments.push_back(Instrument("arp", WithPanningAndVolume(arp, 96, 48),
                                     Envelope({{0, 64}, {4, 48}, {12, 0}}, 1), 2048));

    instruments.push_back(Instrument("tom", OneShot("tom", PitchDrop(0.3, 220.0, 110.0, 0.05, 0.12, 17))));
    instruments.push_back(Instrument("crash", WithPanningAndVolume(OneShot("crash", Hiss(0.5, 0.25, 3000.0, 19)), 96, 48)));

    instruments.resize(kMusicInstrumentSlots);
    return instruments;
}
