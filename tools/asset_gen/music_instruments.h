#pragma once

#include <cstdint>
#include <vector>

#include "xm_module.h"

// The instruments of the game's music, numbered as the patterns use them.
enum MusicInstrument : std::uint8_t {
    kLead = 1,
    kBass,
    kPad,
    kPluck,
    kKick,
    kSnare,
    kClosedHat,
    kOpenHat,
    kArp,
    kTom,
    kCrash,
};

// The module's 31 instrument slots: the synthesised instruments above, then unused slots.
constexpr int kMusicInstrumentSlots = 31;

std::vector<XmInstrument> MakeMusicInstruments();
