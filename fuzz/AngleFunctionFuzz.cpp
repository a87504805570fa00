// computeAngleFunction on a fuzzed index, locale and text, checked against what holds apart from
// how it is computed: the fixed texts of the special angles, the ranges of sine and cosine,
// sin² + cos² = 1, the tangent as the shown sine over the shown cosine, the sine of the angle in
// radians as the C library gives it, and the symmetries of the three functions.
#include "core/Angles.h"
#include "core/NumberText.h"
#include "fuzz/AngleChecks.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/TextChecks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using namespace quenlor::fuzz;

namespace {

constexpr int Sin = 0, Cos = 1, Tg = 2;

struct SpecialAngle {
    int function;
    double angle;
    const char* text;
};

// The whole-number angles with fixed texts, matched against the whole text read in the locale.
constexpr SpecialAngle specialAngles[] = {
    {Sin, 180, "0"},   {Sin, -180, "0"},   {Sin, 360, "0"},    {Sin, -360, "0"},
    {Cos, 90, "0"},    {Cos, -90, "0"},    {Cos, 270, "0"},    {Cos, -270, "0"},
    {Tg, 90, "error"}, {Tg, -90, "error"}, {Tg, 270, "error"}, {Tg, -270, "error"},
    {Tg, 180, "0"},    {Tg, -180, "0"},    {Tg, 360, "0"},     {Tg, -360, "0"},
};

const char* fixedText(int function, double angle) {
    for (const SpecialAngle& special : specialAngles) {
        if (special.function == function && special.angle == angle) {
            return special.text;
        }
    }
    return nullptr;
}

bool isSpecialForAny(double angle) {
    return fixedText(Sin, angle) || fixedText(Cos, angle) || fixedText(Tg, angle);
}

// A shown result carries 15 significant digits: within half a unit of the 15th of the value, and
// a little for reading the text back.
bool withinShownRounding(double shown, double value, double units = 1) {
    return std::fabs(shown - value) <= units * 5.5e-15 * std::fabs(value) + 1e-320;
}

std::string negated(const std::string& text) {
    return text == "0" ? text : text.starts_with('-') ? text.substr(1) : "-" + text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<AngleCase> angleCase =
        checkAngleFunction(data, size, quenlor::computeAngleFunction);
    if (!angleCase) {
        return 0;
    }
    const auto& [input, result, context] = *angleCase;
    const auto [index, locale, text] = input;
    const std::string& separator = locale.decimalSeparator;

    const std::optional<double> test = quenlor::strictNumber(text, locale);
    if (!test) {
        // What a text the locale rejects gives is free, but a sine or cosine stays within 1.
        if (index != Tg && result != "error") {
            FUZZ_CHECK(std::fabs(shownValue(result, separator)) <= 1, context);
        }
        return 0;
    }
    if (const char* fixed = fixedText(index, *test)) {
        FUZZ_CHECK(result == fixed, context + ", expected " + quoted(fixed));
        return 0;
    }
    const double angle = quenlor::leadingNumber(text, locale);
    const double radians = quenlor::toRadians(angle);
    if (!std::isfinite(radians)) {
        return 0; // the text of an angle beyond the doubles is free
    }
    FUZZ_CHECK(result != "error", context);
    const double shown = shownValue(result, separator);
    if (index != Tg) {
        FUZZ_CHECK(std::fabs(shown) <= 1, context);
        const double libm = index == Sin ? std::sin(radians) : std::cos(radians);
        FUZZ_CHECK(withinShownRounding(shown, libm),
                   context + ", the C library gives " + exactText(libm));
    }

    // Away from every special angle the three results are all computed and agree.
    if (!isSpecialForAny(*test)) {
        const double sine =
            shownValue(*quenlor::computeAngleFunction(Sin, text, locale), separator);
        const double cosine =
            shownValue(*quenlor::computeAngleFunction(Cos, text, locale), separator);
        FUZZ_CHECK(std::fabs(sine * sine + cosine * cosine - 1) <= 2e-14,
                   context + ", sin " + exactText(sine) + ", cos " + exactText(cosine));
        if (index == Tg) {
            FUZZ_CHECK(withinShownRounding(shown, sine / cosine, 4),
                       context + ", shown sin / cos " + exactText(sine / cosine));
        }
    }

    // The mirrored angle, typed with a point: sine and tangent change sign, cosine does not.
    if (!isSpecialForAny(angle)) {
        const std::string mirror = exactText(-angle);
        const std::optional<std::string> mirrored =
            quenlor::computeAngleFunction(index, mirror, quenlor::pointLocale);
        const std::string pointed = replaced(result, separator, ".");
        const std::string expected = index == Cos ? pointed : negated(pointed);
        FUZZ_CHECK(mirrored == expected,
                   context + ", of " + mirror + ": " + quoted(mirrored.value_or("no result")));
    }
    return 0;
}
