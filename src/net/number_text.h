#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text forms numbers take in game messages.

// The decimal separator of the user's regional settings, "," or ".". It is
// read from the user's locale (LANG / LC_ALL / LC_NUMERIC) without changing
// the program's own locale, which stays "C" for every other purpose. A
// locale whose separator is neither gives ".", since a peer reads only those two.
char UserDecimalSeparator();

// A finite double with at most 15 significant digits: fixed notation when the
// decimal exponent e of 0.d1d2... x 10^e lies in -3..15, else scientific
// (1.5E20, 5E-5). No grouping, no plus sign, trailing zeros dropped.
std::string FloatToText(double value, char separator);

// A 32-bit integer in decimal, with a minus sign when negative.
std::string IntToText(std::int32_t value);

// The Index-th field of text (counted from 1), fields split by separator,
// stripped of leading and trailing characters up to code 32. A field that
// is not there comes back empty.
std::string GetField(std::string_view text, int index, char separator);

// Accepts, after optional leading spaces, the whole text as: an optional
// sign, digits, optionally "." and digits, optionally E or e with an optional
// sign and digits. A value beyond the range of a double is refused too, so no
// infinity ever reaches a sprite position.
std::optional<double> ParseNumber(std::string_view text);

// Accepts, after optional leading spaces, an optional sign and digits that
// fit a 32-bit signed integer.
std::optional<std::int32_t> ParseInteger(std::string_view text);
