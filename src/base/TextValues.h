#pragma once
#include "Saturate.h"

#include <cstdint>
#include <string>

// Value parsing and formatting shared by every data file. All of it is
// independent of the user's locale: files always use a decimal point.

// Like atol: leading blanks, optional sign, digits; anything else ends the
// number; no digits give 0. Saturates instead of overflowing.
int64_t ParseLong(const std::string& text);
// Like strtod in the C locale; no number gives 0.0.
double ParseDouble(const std::string& text);
int32_t ClampToInt32(int64_t value);
// "%f": six decimals, point separator.
std::string FormatFloat(double value);
// The decimals asked for, a point as separator, whatever the C library's
// locale; a value that rounds to zero has no minus sign.
std::string FormatFixed(double value, int decimals);
std::string FormatInt(int64_t value);

// Qt sets the C library's locale from the environment when its application
// is made: numbers that the C library and libraries beside it print or read
// go back to the point. Called right after making the application.
void KeepNumbersInCLocale();

// A name read from a file, fit for a message: control characters become "?"
// and more than MESSAGE_NAME_LENGTH characters are cut short with "...".
constexpr size_t MESSAGE_NAME_LENGTH = 64;
std::string NameForMessage(const std::string& name);
