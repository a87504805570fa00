// computeAngleFunction on a fuzzed index, locale and text.
#include "core/Angles.h"
#include "core/NumberText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/TextChecks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using namespace quenlor::fuzz;

namespace {

// Written out here rather than taken from the core, so that a changed constant shows.
constexpr double shortPi = 3.1415926535898;

bool isHalfOrWholeTurn(double t) {
    return t == 180 || t == -180 || t == 360 || t == -360;
}

bool isQuarterTurn(double t) {
    return t == 90 || t == -90 || t == 270 || t == -270;
}

// The text for an angle the locale reads as one number: the special angles by that number,
// everything else computed from the leading number.
std::string expectedText(int index, double angle, double test,
                         const quenlor::NumberLocale& locale) {
    const double radians = angle / 180 * shortPi;
    switch (index) {
    case 0:
        return isHalfOrWholeTurn(test) ? "0" : quenlor::numberText(std::sin(radians), locale);
    case 1:
        return isQuarterTurn(test) ? "0" : quenlor::numberText(std::cos(radians), locale);
    default:
        if (isQuarterTurn(test)) {
            return "error";
        }
        if (isHalfOrWholeTurn(test)) {
            return "0";
        }
        return quenlor::numberText(std::sin(radians) / std::cos(radians), locale);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<OperationInput> input = operationInput(data, size);
    if (!input) {
        return 0;
    }
    const auto [index, locale, text] = *input;
    const std::optional<std::string> result = quenlor::computeAngleFunction(index, text, locale);
    const std::string context = describe(*input) + " " + (result ? quoted(*result) : "no result");
    FUZZ_CHECK(result.has_value() == (index >= 0 && index <= 2), context);
    FUZZ_CHECK(quenlor::computeAngleFunction(index, text, locale) == result,
               context + ", different the second time");
    if (!result) {
        return 0;
    }
    FUZZ_CHECK(isResultText(*result, locale.decimalSeparator), context);

    const double angle = quenlor::leadingNumber(text, locale);
    if (const std::optional<double> test = quenlor::strictNumber(text, locale)) {
        const std::string expected = expectedText(index, angle, *test, locale);
        FUZZ_CHECK(*result == expected, context + ", expected " + quoted(expected));
    } else if (index != 2 && *result != "error") {
        // What a text the locale rejects gives is free, but a sine or cosine stays within 1.
        FUZZ_CHECK(std::fabs(shownValue(*result, locale.decimalSeparator)) <= 1, context);
    }
    return 0;
}
