/*
 * Converts numbers to and from the text used in game messages. The separator is read once from the
 * user's locale. FloatToText writes up to 15 significant digits in fixed or scientific form. The
 * parsers check the grammar by hand before converting, and GetField splits a message into trimmed
 * fields. Both the separator lookup and number parsing use locale objects of their own, so the
 * global locale is left as it is.
 */
#include "net/number_text.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

char UserDecimalSeparator() {
    // Computed once on the first call and cached; if the user locale cannot be created, the
    // separator stays '.'.
    static const char separator = [] {
        char found = '.';
        if (locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0))) {
            // uselocale switches only the calling thread, and the previous locale is restored
            // before the user locale is freed.
            const locale_t previous = uselocale(user);
            if (localeconv()->decimal_point[0] == ',') found = ',';
            uselocale(previous);
            freelocale(user);
        }
        return found;
    }();
    return separator;
}

std::string FloatToText(double value, char separator) {
    // Zero, negative zero included, gives "0", since the digit extraction below needs a nonzero
    // lead digit.
    if (value == 0) return "0";
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");

    // d.dddddddddddddde+XX: the value rounded to 15 significant digits.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t ePos = scientific.find('e');
    // Joins the lead digit with the 14 after the point, then trailing zeros are dropped; for
    // 123.45 the text 1.23450000000000e+02 gives digits 12345 and exponent 2.
    std::string digits = std::string(1, scientific[0]) + std::string(scientific.substr(2, ePos - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent10 = 0;
    std::string_view exponentText = scientific.substr(ePos + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent10);

    // The value is 0.d1d2... x 10^e.
    const int e = exponent10 + 1;
    std::string text = value < 0 ? "-" : "";
    // In fixed form, e <= 0 puts zeros after "0." (0.00012 has e = -3 and gives 0.00012). When all
    // digits fit before the point they are padded with zeros to e places (1000 gives digit 1 and
    // three zeros). Otherwise the separator goes after e digits (12345 with e = 3 gives 123.45).
    if (e >= -3 && e <= 15) {
        const auto places = static_cast<std::size_t>(e > 0 ? e : 0);
        if (e <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-e), '0');
            text += digits;
        } else if (digits.size() <= places) {
            text += digits;
            text.append(places - digits.size(), '0');
        } else {
            text += digits.substr(0, places);
            text += separator;
            text += digits.substr(places);
        }
    } else {
        // Scientific form uses the exponent of d.ddd, which is e - 1: 1.5e20 has e = 21 and gives
        // 1.5E20, and 5e-5 gives 5E-5.
        text += digits[0];
        if (digits.size() > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        if (e - 1 < 0) text += '-';
        text += std::to_string(std::abs(e - 1));
    }
    return text;
}

std::string IntToText(std::int32_t value) { return std::to_string(value); }

namespace {

bool IsControlOrSpace(char c) { return static_cast<unsigned char>(c) <= 32; }

std::size_t SkipSpaces(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

// Advances i over a run of decimal digits; true when there was at least one.
bool SkipDigits(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
}

void SkipSign(std::string_view text, std::size_t& i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
}

}  // namespace

std::string GetField(std::string_view text, int index, char separator) {
    // Skips index - 1 separators. Once they run out the rest is empty, so a missing field comes
    // back empty; an index of 1 or less takes the first field.
    for (int i = 1; i < index; ++i) {
        const std::size_t at = text.find(separator);
        text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
    }
    text = text.substr(0, text.find(separator));
    while (!text.empty() && IsControlOrSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsControlOrSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    // start keeps the leading spaces out of the text strtod sees.
    const std::size_t start = SkipSpaces(text);
    std::size_t i = start;
    SkipSign(text, i);
    // Digits are required before any point and after it, so ".5" and "5." are both refused.
    if (!SkipDigits(text, i)) return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!SkipDigits(text, i)) return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        SkipSign(text, i);
        if (!SkipDigits(text, i)) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    // The grammar is checked; strtod in the "C" locale does the rounding.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const std::string number(text.substr(start));
    const double value = strtod_l(number.c_str(), nullptr, cLocale);
    // An overflow gives infinity and is refused; a value that underflows stays finite and is
    // accepted.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    std::size_t i = SkipSpaces(text);
    // Only a minus makes the value negative; a plus is skipped by SkipSign.
    const bool negative = i < text.size() && text[i] == '-';
    SkipSign(text, i);
    // Empty text, spaces only, or a lone sign give nothing.
    if (i == text.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    // The negative limit is one larger, so "-2147483648" fits while "2147483648" is refused.
    // Checking after each digit keeps magnitude far below the int64 range.
    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
