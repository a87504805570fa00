#pragma once

#include "core/MemberCount.h"

#include <cstddef>

namespace quenlor {

// Members are numbered as the entries of their list, so a list index is a member's number, and
// each bears the name of the result label that shows its value.

enum class LengthUnit {
    Metr,   // metre
    Dy,     // inch ("дюйм")
    Calibr, // caliber, a hundredth of an inch
    Ar,     // arshin
    Kossa,  // oblique sazhen ("косая сажень")
    Yard,   // yard
    Mile,   // nautical mile, 1853 m here
    Cabelt, // cable ("кабельтов"), 219.5 m
    Ry,     // Japanese nautical ri, one nautical mile
};
enum class MassUnit {
    Kilo,  // kilogram
    Gram,  // gram
    Lot,   // lot, an old Russian weight
    Funt,  // funt, the Russian pound
    Unc,   // trade ounce ("унция торговая")
    Karat, // carat
};
enum class TemperatureUnit {
    Cel,  // degree Celsius
    Fahr, // degree Fahrenheit
};
enum class SpeedUnit {
    km4, // kilometre per hour ("километр/час")
    ms,  // metre per second
    uz,  // knot ("узел")
};

inline constexpr std::size_t lengthUnitCount = countThrough(LengthUnit::Ry);
inline constexpr std::size_t massUnitCount = countThrough(MassUnit::Karat);
inline constexpr std::size_t temperatureUnitCount = countThrough(TemperatureUnit::Fahr);
inline constexpr std::size_t speedUnitCount = countThrough(SpeedUnit::uz);

} // namespace quenlor
