#pragma once

#include <string>
#include <vector>

#include "synth.h"

constexpr unsigned kRecordingSampleRate = 22050;

// One of the game's short sound effects, with its exact length in samples.
struct Recording {
    std::string Name;
    Signal Samples;
};

// The eight sound effects: five bangs of different character for bounces and
// hits, a chime of welcome, a rising fanfare for a win and a falling phrase for a loss.
std::vector<Recording> MakeRecordings();
