#pragma once

#include <SDL_ttf.h>

#include <string>

// The dialogs' heavy sans: the system's "Arial Black" or another sans of bold
// or heavier weight that fontconfig offers for it, else DejaVu Sans Bold.
std::string HeavySansFontPath();

// Opens the heavy sans with an em of pixelHeight pixels; throws
// std::runtime_error when no font can be opened. Needs TTF_Init.
TTF_Font* OpenHeavySans(int pixelHeight);
