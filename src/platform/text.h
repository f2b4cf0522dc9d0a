#pragma once

#include <string>
#include <string_view>

// ASCII-only case helpers: the game's texts and names are compared and
// upper-cased the way its rules say (only a to z change case).
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
std::string UpperCaseAscii(std::string_view text);

// Replaces the single "%s" in pattern with value; the value is never read as a format.
std::string FormatText(std::string_view pattern, std::string_view value);

// The code points of a UTF-8 text; a malformed byte counts as one character.
std::u32string DecodeUtf8(std::string_view text);
