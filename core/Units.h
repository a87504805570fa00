#pragma once

#include <cstddef>

namespace quenlor {

// Members are numbered as the entries of their list, so a list index is a member's number.

enum class LengthUnit { Metr, Dy, Calibr, Ar, Kossa, Yard, Mile, Cabelt, Ry };
inline constexpr std::size_t lengthUnitCount = 9;

enum class MassUnit { Kilo, Gram, Lot, Funt, Unc, Karat };
inline constexpr std::size_t massUnitCount = 6;

enum class TemperatureUnit { Cel, Fahr };
inline constexpr std::size_t temperatureUnitCount = 2;

enum class SpeedUnit { km4, ms, uz };
inline constexpr std::size_t speedUnitCount = 3;

} // namespace quenlor
