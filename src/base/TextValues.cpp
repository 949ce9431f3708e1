/*
 * Parses and formats the numbers in data files without the user's locale. ParseLong is written by
 * hand and saturates, ParseDouble uses strtod with a C locale handle made once, and the formatters
 * use to_chars, which consults no locale.
 */
#include "TextValues.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

size_t SkipBlanks(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

#ifdef _WIN32
struct CLocale {
    _locale_t Handle = _create_locale(LC_ALL, "C");
    double StrToD(const char* text) const { return _strtod_l(text, nullptr, Handle); }
};
#else
struct CLocale {
    locale_t Handle = newlocale(LC_ALL_MASK, "C", nullptr);
    double StrToD(const char* text) const { return strtod_l(text, nullptr, Handle); }
};
#endif

} // namespace

int64_t ParseLong(const std::string& text) {
    size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const int64_t limit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // With value 922337203685477580, digit 7 still fits and gives INT64_MAX, while digit 8
        // exceeds (INT64_MAX - 8) / 10 and stops at INT64_MAX.
        if (value > (limit - digit) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + digit;
    }
    // A saturated negative becomes -INT64_MAX, one above INT64_MIN. Digits after the point of
    // saturation are not read.
    return negative ? -value : value;
}

// The C locale handle is made on the first call and kept for the life of the program.
double ParseDouble(const std::string& text) {
    // strtod's own grammar (signs, exponents, inf, hex) in the C locale
    static const CLocale locale;
    return locale.StrToD(text.c_str());
}

int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::string FormatFloat(double value) {
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, result.ptr);
}

std::string FormatFixed(double value, int decimals) {
    char text[400];
    // Room for the largest double's 309 digits and the decimals.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, 20));
    std::string fixed(text, result.ptr);
    // With no digit from 1 to 9, the value rounded to zero: -0.0001 at two decimals gives "-0.00",
    // which becomes "0.00".
    if (fixed[0] == '-' && fixed.find_first_of("123456789") == std::string::npos)
        fixed.erase(0, 1);
    return fixed;
}

std::string FormatInt(int64_t value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void KeepNumbersInCLocale() {
    // Only LC_NUMERIC is reset; the rest of what Qt set stays.
    std::setlocale(LC_NUMERIC, "C");
}

std::string NameForMessage(const std::string& name) {
    // The name is cut by bytes first, then control bytes and DEL become "?". "..." is added only
    // when something was cut.
    std::string shown = name.substr(0, MESSAGE_NAME_LENGTH);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (name.size() > MESSAGE_NAME_LENGTH)
        shown += "...";
    return shown;
}
