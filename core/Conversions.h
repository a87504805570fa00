#pragma once

#include "core/NumberLocale.h"
#include "core/Units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenlor {

// Each takes the list index of the selected entry (-1 when none) and the text of the panel's text
// box, and gives the result texts in the order of the result labels; nullopt for an index
// outside the list. The value is read with leadingNumber in the given locale and every result
// written with numberText.

// A unit's result is the value times its factor in the source unit's row of lengthFactors, one
// multiplication; the source unit's own result is the value itself.
//   convertLength(3, "2", pointLocale) -> {"1.4224", "56", "5600", "2", "0.573548386",
//                                          "1.5555554", "0.00076762", "0.00648", "0.00076762"}
//   convertLength(-1, "1", pointLocale) -> nullopt
std::optional<std::array<std::string, lengthUnitCount>>
convertLength(std::int16_t index, std::string_view text, const NumberLocale& locale);

// As convertLength, with massFactors.
//   convertMass(1, "2,5", {",", "\u00A0"}) -> {"0,0025", "2,5", "0,1953125", "0,006104857",
//                                               "0,0881834215", "12,5"}
//   convertMass(1, "2,5", pointLocale) -> {"0.002", "2", "0.15625", "0.0048838856",
//                                          "0.0705467372", "10"}
std::optional<std::array<std::string, massUnitCount>>
convertMass(std::int16_t index, std::string_view text, const NumberLocale& locale);

// Celsius to Fahrenheit as t * 9 / 5 + 32, Fahrenheit to Celsius as (t - 32) * 5 / 9, each step
// rounded in this order.
//   convertTemperature(1, "-147.9", pointLocale) -> {"-99.9444444444444", "-147.9"}
std::optional<std::array<std::string, temperatureUnitCount>>
convertTemperature(std::int16_t index, std::string_view text, const NumberLocale& locale);

// As convertLength, with speedFactors.
//   convertSpeed(0, "36", pointLocale) -> {"36", "10.000008", "19.4552684824903"}
std::optional<std::array<std::string, speedUnitCount>>
convertSpeed(std::int16_t index, std::string_view text, const NumberLocale& locale);

} // namespace quenlor
