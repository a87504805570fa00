#pragma once

#include "NumberLocale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

enum class AngleFunction { Sin, Cos, Tg };
enum class InverseAngleFunction { Arcsin, Arccos, Arctg };

// The value of pi used for every degree/radian conversion; the full-precision pi would change
// the 15th digit of shown results.
inline constexpr double shortPi = 3.1415926535898;

// Divide first, then multiply.
double toRadians(double degrees);
// Multiply first, then divide.
double toDegrees(double radians);

// Sine, cosine or tangent (sine over cosine) of an angle typed in degrees, with fixed texts at
// the whole-number angles where the exact result is zero or does not exist.
std::optional<std::string> computeAngleFunction(std::int16_t index, std::string_view text,
                                                const NumberLocale& locale);

// Arcsine, arccosine or arctangent in degrees of a typed number from -1 to 1; "error" outside.
std::optional<std::string> computeInverseAngleFunction(std::int16_t index, std::string_view text,
                                                       const NumberLocale& locale);

} // namespace quenlor
