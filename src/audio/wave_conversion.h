#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Decodes a whole RIFF/WAVE file and converts its samples to 16-bit signed
// samples at the output's rate and channel count. Throws std::runtime_error
// naming `name` when the file cannot be decoded or converted.
std::vector<std::int16_t> ConvertWave(const std::string& name, std::span<const std::uint8_t> wavFile,
                                      const SDL_AudioSpec& output);
