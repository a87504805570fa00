#pragma once

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/TextChecks.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quenlor::fuzz {

// A fuzzed input of an angle function with the result it gave.
struct AngleCase {
    OperationInput input;
    std::string result;
    std::string context; // the input and result, as a failed check reports them
};

// What holds for both angle functions: a result exactly for the three entries of their list, the
// same result the second time, and a text of the form results take. Gives the case for further
// checks, or nothing when the input is too short or the index gives no result.
template <typename Compute>
std::optional<AngleCase> checkAngleFunction(const std::uint8_t* data, std::size_t size,
                                            Compute compute) {
    const std::optional<OperationInput> input = operationInput(data, size);
    if (!input) {
        return std::nullopt;
    }
    const auto [index, locale, text] = *input;
    const std::optional<std::string> result = compute(index, text, locale);
    const std::string context = describe(*input) + " " + (result ? quoted(*result) : "no result");
    FUZZ_CHECK(result.has_value() == (index >= 0 && index <= 2), context);
    FUZZ_CHECK(compute(index, text, locale) == result, context + ", different the second time");
    if (!result) {
        return std::nullopt;
    }
    FUZZ_CHECK(isResultText(*result, locale.decimalSeparator), context);
    return AngleCase{*input, *result, context};
}

} // namespace quenlor::fuzz
