/*
 * Both calculations follow one path: check the index, read the typed number, pick the function,
 * and format the result as text. An empty optional means the index names no function, while
 * "error" means the function has no value for that number. Fixed texts answer the arguments where
 * rounded arithmetic would show a tiny remainder or divide by zero.
 */
#include "core/Angles.h"

#include "core/NumberText.h"

#include <cmath>

namespace quenlor {
namespace {

// Exact comparison works because the value comes straight from the text, with no arithmetic before
// it. Other multiples, such as 540, are computed normally.
bool isHalfOrWholeTurn(double t) {
    return t == 180 || t == -180 || t == 360 || t == -360;
}

bool isQuarterTurn(double t) {
    return t == 90 || t == -90 || t == 270 || t == -270;
}

} // namespace

double toRadians(double degrees) {
    return degrees / 180 * shortPi;
}

double toDegrees(double radians) {
    return radians * 180 / shortPi;
}

std::optional<std::string> computeAngleFunction(std::int16_t index, std::string_view text,
                                                const NumberLocale& locale) {
    if (!isMemberIndex(index, angleFunctionCount)) {
        return std::nullopt;
    }
    const double angle = leadingNumber(text, locale);
    const double radians = toRadians(angle);
    // A text the locale cannot read as one number is tested with the angle actually computed.
    const double test = strictNumber(text, locale).value_or(angle);

    switch (static_cast<AngleFunction>(index)) {
    case AngleFunction::Sin:
        return isHalfOrWholeTurn(test) ? wholeNumberText(0) : numberText(std::sin(radians), locale);
    case AngleFunction::Cos:
        return isQuarterTurn(test) ? wholeNumberText(0) : numberText(std::cos(radians), locale);
    case AngleFunction::Tg:
        // Must come before the division: the rounded cosine here need not be exactly zero, so the
        // quotient could be a huge number.
        if (isQuarterTurn(test)) {
            return "error";
        }
        if (isHalfOrWholeTurn(test)) {
            return wholeNumberText(0);
        }
        return numberText(std::sin(radians) / std::cos(radians), locale);
    }
    return std::nullopt;
}

std::optional<std::string> computeInverseAngleFunction(std::int16_t index, std::string_view text,
                                                       const NumberLocale& locale) {
    if (!isMemberIndex(index, inverseAngleFunctionCount)) {
        return std::nullopt;
    }
    const double x = leadingNumber(text, locale);
    // Applies to all three functions, so the arctangent of 2 is "error" too. It also keeps the
    // square root's argument from going negative.
    if (x > 1 || x < -1) {
        return "error";
    }
    // Zero at 1 and -1, which is why both cases below return before dividing by it.
    const auto root = [x] { return std::sqrt(-x * x + 1); };

    switch (static_cast<InverseAngleFunction>(index)) {
    case InverseAngleFunction::Arcsin:
        if (x == 0) {
            return wholeNumberText(0);
        }
        if (x == 1) {
            return wholeNumberText(90);
        }
        if (x == -1) {
            return wholeNumberText(-90);
        }
        return numberText(toDegrees(std::atan(x / root())), locale);
    case InverseAngleFunction::Arccos: {
        if (x == 1) {
            return wholeNumberText(0);
        }
        if (x == -1) {
            return wholeNumberText(180);
        }
        // Twice the arctangent of 1 is a quarter turn. For 0.5 the first term is about -30
        // degrees, giving 60; for -0.5 it is about 30, giving 120.
        const double quarter = std::atan(1.0);
        return numberText(toDegrees(std::atan(-x / root()) + (quarter + quarter)), locale);
    }
    case InverseAngleFunction::Arctg: {
        const double degrees = toDegrees(std::atan(x));
        return numberText(x < 0 ? -degrees : degrees, locale);
    }
    }
    return std::nullopt;
}

} // namespace quenlor
