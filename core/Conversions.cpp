/*
 * Turns one entered text into the result texts for every unit of a quantity. Length, mass and
 * speed share one table-driven routine, where the index picks the row of the source unit.
 * Temperature has its own formulas, because its two scales differ by an offset as well as a
 * factor.
 */
#include "core/Conversions.h"

#include "core/FactorTables.h"
#include "core/NumberText.h"

namespace quenlor {
namespace {

template <std::size_t N>
std::optional<std::array<std::string, N>> convertByTable(const FactorTable<N>& table,
                                                         std::int16_t index, std::string_view text,
                                                         const NumberLocale& locale) {
    // The check comes before the cast to size_t, which would turn -1 into a huge row number.
    if (!isMemberIndex(index, N)) {
        return std::nullopt;
    }
    const double value = leadingNumber(text, locale);
    const auto& row = table[static_cast<std::size_t>(index)];
    std::array<std::string, N> texts;
    for (std::size_t unit = 0; unit < N; ++unit) {
        // For speed index 1 and the text "2", the row gives 2 * 3.6 = "7.2", then "2" from the
        // empty cell, then "3.8910505836576".
        texts[unit] = numberText(row[unit] ? value * *row[unit] : value, locale);
    }
    return texts;
}

} // namespace

std::optional<std::array<std::string, lengthUnitCount>>
convertLength(std::int16_t index, std::string_view text, const NumberLocale& locale) {
    return convertByTable(lengthFactors, index, text, locale);
}

std::optional<std::array<std::string, massUnitCount>>
convertMass(std::int16_t index, std::string_view text, const NumberLocale& locale) {
    return convertByTable(massFactors, index, text, locale);
}

std::optional<std::array<std::string, speedUnitCount>>
convertSpeed(std::int16_t index, std::string_view text, const NumberLocale& locale) {
    return convertByTable(speedFactors, index, text, locale);
}

std::optional<std::array<std::string, temperatureUnitCount>>
convertTemperature(std::int16_t index, std::string_view text, const NumberLocale& locale) {
    const double t = leadingNumber(text, locale);
    // An index that matches neither case, -1 included, reaches the nullopt at the end.
    switch (static_cast<TemperatureUnit>(index)) {
    case TemperatureUnit::Cel:
        // Multiply by 9, divide by 5, add 32: in this order, not as a factor of 1.8.
        return std::array{numberText(t, locale), numberText(t * 9 / 5 + 32, locale)};
    case TemperatureUnit::Fahr:
        // "212" gives 180, then 900, then "100".
        return std::array{numberText((t - 32) * 5 / 9, locale), numberText(t, locale)};
    }
    return std::nullopt;
}

} // namespace quenlor
