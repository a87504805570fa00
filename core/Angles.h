#pragma once

#include "core/MemberCount.h"
#include "core/NumberLocale.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

// Members are numbered as the entries of their list, so a list index is a member's number.
enum class AngleFunction { Sin, Cos, Tg };
enum class InverseAngleFunction { Arcsin, Arccos, Arctg };

inline constexpr std::size_t angleFunctionCount = countThrough(AngleFunction::Tg);
inline constexpr std::size_t inverseAngleFunctionCount = countThrough(InverseAngleFunction::Arctg);

// The value of pi used for every degree/radian conversion; the full-precision pi would change
// the 15th digit of shown results.
inline constexpr double shortPi = 3.1415926535898;

// Divide first, then multiply.
double toRadians(double degrees);
// Multiply first, then divide.
double toDegrees(double radians);

// Sine, cosine or tangent (sine over cosine) of an angle typed in degrees, with fixed texts at
// the whole-number angles where the exact result is zero or does not exist.
//
// The text is read twice. The angle computed with is leadingNumber(text, locale), which takes
// "." and the locale's decimal separator alike. The special angles (Sin "0" at +-180 and +-360;
// Cos "0" at +-90 and +-270; Tg "error" at +-90 and +-270, "0" at +-180 and +-360) are matched
// exactly against strictNumber(text, locale), the whole text in the locale, or against the angle
// when the locale cannot read the text. A number typed with either decimal mark reads the same
// both ways; only a grouping character that strictNumber takes ("1.80" is 180 in de_DE, 1.8 as
// the angle) sets them apart, and then the table decides on the one, the result on the other.
//   computeAngleFunction(0, "30", pointLocale) -> "0.500000000000001" (sine, with shortPi)
//   computeAngleFunction(0, "10,5", {",", "\u00A0"}) -> "0,182235525492148" (sine of 10.5)
//   computeAngleFunction(0, "10,5", pointLocale) -> "0.173648177666931" (sine of 10)
//   computeAngleFunction(1, "90,0", {",", "\u00A0"}) -> "0" (cosine: the test value is 90)
std::optional<std::string> computeAngleFunction(std::int16_t index, std::string_view text,
                                                const NumberLocale& locale);

// Arcsine, arccosine or arctangent in degrees of a typed number from -1 to 1; "error" outside.
// The arctangent of a negative number is shown without its sign.
//   computeInverseAngleFunction(0, "0.5", pointLocale) -> "29.9999999999999" (arcsine)
//   computeInverseAngleFunction(0, "0,5", {",", "\u00A0"}) -> "29,9999999999999"
//   computeInverseAngleFunction(0, "1,5", {",", "\u00A0"}) -> "error"
//   computeInverseAngleFunction(2, "-0.5", pointLocale) -> "26.5650511770779" (arctangent)
std::optional<std::string> computeInverseAngleFunction(std::int16_t index, std::string_view text,
                                                       const NumberLocale& locale);

} // namespace quenlor
