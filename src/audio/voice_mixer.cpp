/*
 * Keeps a singly linked list of voices that only grows until ReleaseVoices, written by the game
 * thread and read by the output thread. Each voice's Sounding flag hands its Position back and
 * forth: Play may rewind only a voice it sees finished, and Mix advances only sounding ones.
 */
#include "audio/voice_mixer.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kChunk = 512;  // samples summed per pass, on the stack

}  // namespace

TVoiceMixer::~TVoiceMixer() { ReleaseVoices(); }

void TVoiceMixer::Play(const TSamples& sound) {
    for (TVoice* voice = Head.load(std::memory_order_relaxed); voice != nullptr;
         voice = voice->Next.load(std::memory_order_relaxed)) {
        // The game thread is the only writer of the list, so its own link loads need no ordering;
        // the acquire on Sounding sees the output thread's last Position write.
        if (voice->Sound == &sound && !voice->Sounding.load(std::memory_order_acquire)) {
            voice->Position = 0;
            voice->Sounding.store(true, std::memory_order_release);
            return;
        }
    }
    auto* voice = new TVoice;
    voice->Sound = &sound;
    voice->Sounding.store(true, std::memory_order_relaxed);
    // The release store publishes the whole voice to the output thread.
    (Tail != nullptr ? Tail->Next : Head).store(voice, std::memory_order_release);
    Tail = voice;
    ++Copies;
}

void TVoiceMixer::Mix(std::span<std::int16_t> out) {
    // A 32-bit accumulator lets copies sum past the 16-bit range before clamping: three copies at
    // 20000 give 60000, written as 32767.
    std::array<std::int32_t, kChunk> mix;
    for (std::size_t start = 0; start < out.size(); start += kChunk) {
        const std::size_t count = std::min(kChunk, out.size() - start);
        std::span<std::int32_t> chunk(mix.data(), count);
        std::fill(chunk.begin(), chunk.end(), 0);
        for (TVoice* voice = Head.load(std::memory_order_acquire); voice != nullptr;
             voice = voice->Next.load(std::memory_order_acquire)) {
            if (!voice->Sounding.load(std::memory_order_acquire)) continue;
            const TSamples& sound = *voice->Sound;
            // A copy with 100 samples left in a 512-sample chunk adds those 100 and contributes
            // nothing to the rest.
            const std::size_t take = std::min(count, sound.size() - voice->Position);
            AccumulateSamples(chunk.first(take), std::span(sound).subspan(voice->Position, take));
            voice->Position += take;
            // Clearing Sounding with release hands Position back to the game thread for reuse.
            if (voice->Position == sound.size()) voice->Sounding.store(false, std::memory_order_release);
        }
        SaturateSamples(chunk, out.subspan(start, count));
    }
}

void TVoiceMixer::ReleaseVoices() {
    TVoice* voice = Head.exchange(nullptr);
    while (voice != nullptr) {
        TVoice* next = voice->Next.load();
        delete voice;
        voice = next;
    }
    Tail = nullptr;
    Copies = 0;
}

void AccumulateSamples(std::span<std::int32_t> mix, std::span<const std::int16_t> source) {
    for (std::size_t i = 0; i < source.size(); ++i) mix[i] += source[i];
}

void SaturateSamples(std::span<const std::int32_t> mix, std::span<std::int16_t> out) {
    for (std::size_t i = 0; i < mix.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(mix[i], -32768, 32767));
    }
}
