#pragma once

#include "NumberLocale.h"
#include "Units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

// Each takes the list index of the selected entry (-1 when none) and the text of the panel's text
// box, and gives the result texts in the order of the result labels; nullopt for an index
// outside the list.

std::optional<std::array<std::string, lengthUnitCount>>
convertLength(std::int16_t index, std::string_view text, const NumberLocale& locale);

std::optional<std::array<std::string, massUnitCount>>
convertMass(std::int16_t index, std::string_view text, const NumberLocale& locale);

std::optional<std::array<std::string, temperatureUnitCount>>
convertTemperature(std::int16_t index, std::string_view text, const NumberLocale& locale);

std::optional<std::array<std::string, speedUnitCount>>
convertSpeed(std::int16_t index, std::string_view text, const NumberLocale& locale);

} // namespace quenlor
