#pragma once

#include "core/NumberText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/TextChecks.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quenlor::fuzz {

template <std::size_t N> using ConversionResult = std::optional<std::array<std::string, N>>;

template <std::size_t N>
std::string describe(const OperationInput& input, const ConversionResult<N>& result) {
    std::string out = describe(input);
    if (!result) {
        return out + " no result";
    }
    for (const std::string& text : *result) {
        out += " " + quoted(text);
    }
    return out;
}

// What holds for every conversion: a result exactly for the indices of the list, texts in the
// form numberText writes, the source unit's own text being the number read written back, and
// the locale deciding nothing but how the decimal mark is spelled, in the text as in the results.
// Gives the result for further checks.
template <std::size_t N, typename Convert>
ConversionResult<N> checkConversion(const OperationInput& input, Convert convert) {
    const ConversionResult<N> result = convert(input.index, input.text, input.locale);
    const std::string context = describe(input, result);
    FUZZ_CHECK(result.has_value() == (input.index >= 0 && input.index < static_cast<int>(N)),
               context);
    FUZZ_CHECK(convert(input.index, input.text, input.locale) == result,
               context + ", different the second time");
    if (!result) {
        return result;
    }
    const std::string& separator = input.locale.decimalSeparator;
    for (const std::string& text : *result) {
        FUZZ_CHECK(text == "error" || isNumberTextForm(text, separator), context);
    }
    const double value = leadingNumber(input.text, input.locale);
    FUZZ_CHECK((*result)[static_cast<std::size_t>(input.index)] == numberText(value, input.locale),
               context + ", number read " + exactText(value));
    if (!std::isfinite(value)) {
        for (const std::string& text : *result) {
            FUZZ_CHECK(text == "error", context);
        }
    }
    const ConversionResult<N> inPoint =
        convert(input.index, pointSpelled(input.text, separator), pointLocale);
    for (std::size_t unit = 0; unit < N; ++unit) {
        FUZZ_CHECK((*inPoint)[unit] == replaced((*result)[unit], separator, "."),
                   context + ", with \".\": " + quoted((*inPoint)[unit]));
    }
    return result;
}

// Conversions by a table of positive factors keep the sign of the number read, and a zero read
// gives zeros throughout.
template <std::size_t N, typename Convert>
ConversionResult<N> checkTableConversion(const OperationInput& input, Convert convert) {
    const ConversionResult<N> result = checkConversion<N>(input, convert);
    if (!result) {
        return result;
    }
    const std::string context = describe(input, result);
    const double value = leadingNumber(input.text, input.locale);
    for (const std::string& text : *result) {
        if (value == 0) {
            FUZZ_CHECK(text == "0", context);
        } else if (value > 0) {
            FUZZ_CHECK(!text.starts_with('-'), context);
        } else {
            FUZZ_CHECK(text.starts_with('-') || text == "0" || text == "error", context);
        }
    }
    return result;
}

} // namespace quenlor::fuzz
