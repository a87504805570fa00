#pragma once

#include "NumberLocale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

// Lenient reader used on every typed value: blanks, tabs and line feeds are dropped, then the
// longest leading run of the form [+-]digits[.digits][(E|e)[+-]digits] is read, "." being the
// only decimal point. No number gives 0; overflow gives an infinity, underflow a signed zero.
double leadingNumber(std::string_view text);

// The whole text (leading and trailing blanks aside) as a number of the given locale, or nullopt.
std::optional<double> strictNumber(std::string_view text, const NumberLocale& locale);

// 15 significant digits, fixed form for decimal exponents -4..14, scientific ("1E+15") beyond.
// A value that is not finite gives "error".
std::string numberText(double value, const NumberLocale& locale);

std::string wholeNumberText(std::int16_t value);

// numberText's digits with "." as separator and a leading blank for values that are not negative.
std::string spacedNumberText(double value);

} // namespace quenlor
