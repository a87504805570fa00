#pragma once

#include "core/NumberLocale.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

// Lenient reader used on every typed value: blanks, tabs, line feeds and the no-break spaces U+00A0
// and U+202F are dropped, the minus sign U+2212 reads as "-", then the longest leading run of the
// form [+-]digits[.digits][(E|e)[+-]digits] is read. Its decimal mark is "." or the locale's
// decimal separator, whichever comes first; the other one, like a second mark, ends the number. No
// digit grouping is read. No number gives 0; overflow gives an infinity, underflow a signed zero.
//   leadingNumber("2,5", {",", "\u00A0"}) -> 2.5     (as in ru_RU; de_DE's {",", "."} reads alike)
//   leadingNumber("2.5", {",", "\u00A0"}) -> 2.5
//   leadingNumber("1,2,3", {",", "\u00A0"}) -> 1.2
//   leadingNumber("1,2.3", {",", "\u00A0"}) -> 1.2
//   leadingNumber("-0,5e2", {",", "\u00A0"}) -> -50
//   leadingNumber(",5", {",", "\u00A0"}) -> 0.5
//   leadingNumber("2,5", pointLocale) -> 2            (as in en_US: "," is no decimal mark)
//   leadingNumber(" - 4 2 ", pointLocale) -> -42
//   leadingNumber("1\u00A0000,5", {",", "\u00A0"}) -> 1000.5   (ru_RU's grouping, as pasted)
//   leadingNumber("\u22120,5", {",", "\u00A0"}) -> -0.5        (the printed minus sign)
double leadingNumber(std::string_view text, const NumberLocale& locale);

// The whole text (leading and trailing blanks and no-break spaces aside) as a number of the given
// locale, or nullopt; the minus sign U+2212 reads as "-".
//   strictNumber("30,5", {",", "\u00A0"}) -> 30.5
//   strictNumber("\u202F\u221230\u00A0", pointLocale) -> -30
//   strictNumber("90abc", pointLocale) -> nullopt
std::optional<double> strictNumber(std::string_view text, const NumberLocale& locale);

// The longest decimal separator numberText writes; a longer one (no locale has one) is cut to
// this many bytes.
inline constexpr std::size_t maxSeparatorLength = 16;
// The longest text numberText gives: a sign, 15 digits, 4 leading zeros, "E+308" and a separator.
inline constexpr std::size_t maxNumberTextLength = 1 + 15 + 4 + 5 + maxSeparatorLength;

// 15 significant digits, fixed form for decimal exponents -4..14, scientific ("1E+15") beyond.
// A value that is not finite gives "error".
//   numberText(1.0 / 3, {",", "\u00A0"}) -> "0,333333333333333"
std::string numberText(double value, const NumberLocale& locale);

// The decimal digits, with "-" for a negative value.
std::string wholeNumberText(std::int16_t value);

// numberText's digits with "." as separator and a leading blank for values that are not negative.
//   spacedNumberText(5.0 / 12 * 100) -> " 41.6666666666667"
std::string spacedNumberText(double value);

} // namespace quenlor
