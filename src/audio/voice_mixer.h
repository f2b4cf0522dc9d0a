#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Mixes any number of sounding copies of recordings that are already in the
// output's sample format (16-bit, interleaved channels). Play runs on the game
// thread and never waits: it takes the first finished copy of that recording
// or appends a new one, and publishes it with one atomic store. Mix runs on
// the output's thread. The copies only point at the recording's samples,
// which must outlive the mixer's use of them.
class TVoiceMixer {
public:
    using TSamples = std::vector<std::int16_t>;

    TVoiceMixer() = default;
    TVoiceMixer(const TVoiceMixer&) = delete;
    TVoiceMixer& operator=(const TVoiceMixer&) = delete;
    ~TVoiceMixer();

    // Game thread: plays sound once from its start, alongside whatever sounds.
    void Play(const TSamples& sound);
    // Output thread: writes the sum of all sounding copies into out,
    // saturated to the 16-bit range, and moves each copy on.
    void Mix(std::span<std::int16_t> out);
    // Drops every copy at once. Only while Mix cannot run (the output locked).
    void ReleaseVoices();

    // Copies made so far (finished ones included), as the game thread sees them.
    std::size_t CopyCount() const { return Copies; }

private:
    struct TVoice {
        const TSamples* Sound = nullptr;
        std::size_t Position = 0;          // owned by whoever the state hands it to
        std::atomic<bool> Sounding{false};  // true: the output thread owns Position
        std::atomic<TVoice*> Next{nullptr};
    };

    std::atomic<TVoice*> Head{nullptr};
    TVoice* Tail = nullptr;  // game thread only
    std::size_t Copies = 0;
};

// Adds source into the 32-bit accumulator, sample by sample.
void AccumulateSamples(std::span<std::int32_t> mix, std::span<const std::int16_t> source);
// Writes the accumulator to out, clamping each sample to -32768..32767.
void SaturateSamples(std::span<const std::int32_t> mix, std::span<std::int16_t> out);
