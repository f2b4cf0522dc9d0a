#pragma once

#include <cstdint>
#include <vector>

#include "synth.h"

// A complete RIFF/WAVE file of uncompressed PCM, one channel, 8 bits unsigned,
// holding the samples (range -1 to 1; anything beyond is clamped).
std::vector<std::uint8_t> EncodeWav8(const Signal& samples, std::uint32_t sampleRate);
