#pragma once

#include "core/MemberCount.h"

#include <cstddef>

namespace quenlor {

// Members are numbered as the entries of their list, so a list index is a member's number.

enum class LengthUnit { Metr, Dy, Calibr, Ar, Kossa, Yard, Mile, Cabelt, Ry };
enum class MassUnit { Kilo, Gram, Lot, Funt, Unc, Karat };
enum class TemperatureUnit { Cel, Fahr };
enum class SpeedUnit { km4, ms, uz };

inline constexpr std::size_t lengthUnitCount = countThrough(LengthUnit::Ry);
inline constexpr std::size_t massUnitCount = countThrough(MassUnit::Karat);
inline constexpr std::size_t temperatureUnitCount = countThrough(TemperatureUnit::Fahr);
inline constexpr std::size_t speedUnitCount = countThrough(SpeedUnit::uz);

} // namespace quenlor
