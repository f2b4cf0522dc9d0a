#pragma once

#include <string>
#include <string_view>

constexpr std::size_t MaxPlayerNameBytes = 255;

// A name as the session carries and shows it: valid UTF-8 without control
// characters (anything else becomes "?"), at most 255 bytes, never cut
// inside a character.
std::string CleanPlayerName(std::string_view name);
