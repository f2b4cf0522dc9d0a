#pragma once

#include <vector>

#include "xm_module.h"

constexpr int kMusicChannels = 9;
constexpr int kMusicPatternRows = 64;

// The notes of the game's tune, an upbeat piece in A minor at eight rows per
// beat: one pattern per position of the play order, in play order.
std::vector<XmPattern> ComposeScore();
