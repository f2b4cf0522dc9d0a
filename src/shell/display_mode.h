#pragma once

#include <span>

// True when the program runs in full-screen display: started with the
// switch "FULLSCREEN" (in any case) as its first argument.
extern bool FullScreenMode;

// Whether the command line's first argument (after the program's name)
// selects full-screen display; later arguments are ignored.
bool FullScreenSwitch(std::span<char* const> argv);

// Where the main window stands in full-screen display on the 800 x 600 mode.
constexpr int FullScreenMainLeft = -30;
constexpr int FullScreenMainTop = 70;
