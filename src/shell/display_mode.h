#pragma once

#include <string>
#include <vector>

// True when the program runs in full-screen display: started with the
// switch "FULLSCREEN" (in any case) as its first argument.
extern bool FullScreenMode;

// Whether the first command-line argument (the program's name not counted)
// selects full-screen display; later arguments are ignored.
bool FullScreenSwitch(const std::vector<std::string>& arguments);

// Where the main window stands in full-screen display on the 800 x 600 mode.
constexpr int FullScreenMainLeft = -30;
constexpr int FullScreenMainTop = 70;
