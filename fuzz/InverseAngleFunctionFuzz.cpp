// computeInverseAngleFunction on a fuzzed index, locale and text.
#include "core/Angles.h"
#include "core/NumberText.h"
#include "fuzz/AngleChecks.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/TextChecks.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using namespace quenlor::fuzz;

namespace {

// Both ends are allowed results. The fuzzed index picks the row, so the rows must stay in index
// order.
struct Range {
    double low;
    double high;
};

// Arcsine, arccosine and arctangent, the last shown without its sign, in degrees.
constexpr Range ranges[] = {{-90, 90}, {0, 180}, {0, 45}};

// Flips the sign in the text alone, so the digits stay as written: "30" gives "-30" and back. "0"
// would give "-0", so the caller keeps zero out.
std::string negated(const std::string& text) {
    return text.starts_with('-') ? text.substr(1) : "-" + text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<AngleCase> angleCase =
        checkAngleFunction(data, size, quenlor::computeInverseAngleFunction);
    if (!angleCase) {
        return 0;
    }
    const auto& [input, result, context] = *angleCase;
    const auto [index, locale, text] = input;
    const std::string& separator = locale.decimalSeparator;
    FUZZ_CHECK(quenlor::computeInverseAngleFunction(index, pointSpelled(text, separator),
                                                    quenlor::pointLocale) ==
                   replaced(result, separator, "."),
               context + ", differs in a point locale");

    const double x = quenlor::leadingNumber(text, locale);
    // Holds both ways and for the arctangent too, whose range ends at 45 because no number beyond
    // 1 gets past here.
    FUZZ_CHECK((result == "error") == (x > 1 || x < -1), context + ", number read " + exactText(x));
    if (result == "error") {
        return 0;
    }
    // A negative zero also compares equal to 0, so it too must give "0".
    if (index == 0 && (x == 0 || x == 1 || x == -1)) {
        FUZZ_CHECK(result == (x == 0 ? "0" : x == 1 ? "90" : "-90"), context);
    }
    if (index == 1 && (x == 1 || x == -1)) {
        FUZZ_CHECK(result == (x == 1 ? "0" : "180"), context);
    }
    // Needs the return above: "error" would read as 0, which lies in every range.
    const double shown = shownValue(result, separator);
    FUZZ_CHECK(shown >= ranges[index].low && shown <= ranges[index].high, context);

    // The arctangent is shown without its sign, the arcsine keeps it; "%.17G" reads back exactly.
    if (index != 1) {
        const std::string mirror = exactText(-x);
        const std::optional<std::string> mirrored =
            quenlor::computeInverseAngleFunction(index, mirror, locale);
        // An arcsine of "30" for 0.5 demands "-30" for -0.5. The arccosine is left out, since its
        // mirror is 180 minus the result.
        const std::string expected = index == 2 || x == 0 ? result : negated(result);
        FUZZ_CHECK(mirrored == expected,
                   context + ", of " + mirror + ": " + quoted(mirrored.value_or("no result")));
    }
    return 0;
}
