#pragma once

#include "xm_module.h"

// The game's looping background music: 9 channels, 34 pattern slots, 31
// instrument slots, 27 positions restarting at the first, speed 3 at 125 BPM.
XmModule ComposeSong();
