#include "core/NumberText.h"
#include "core/tests/Locales.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace quenlor {
namespace {

// The C library's "%.15G" writes the same digits and forms, apart from the negative zero.
std::string printfText(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

TEST(NumberTextDifferential, MatchesPrintfOnAMillionRandomDoubles) {
    std::mt19937_64 random(20101);
    int compared = 0;
    int differences = 0;
    while (compared < 1'000'000) {
        // Random bit patterns cover every exponent evenly.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        ++compared;
        const std::string expected = printfText(value);
        const std::string actual = numberText(value, pointLocale);
        if (actual != expected && ++differences <= 10) {
            ADD_FAILURE() << std::hexfloat << value << ": " << actual << " vs " << expected;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(NumberTextDifferential, MatchesPrintfAroundTheFormBoundaries) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int exponent = -8; exponent <= 18; ++exponent) {
        for (int i = 0; i < 2000; ++i) {
            const double value = mantissa(random) * std::pow(10.0, exponent);
            ASSERT_EQ(numberText(value, pointLocale), printfText(value)) << value;
            ASSERT_EQ(numberText(-value, pointLocale), printfText(-value)) << value;
        }
    }
}

// Numeric texts of the forms a pupil types, with "." or "," as the decimal mark and sometimes a
// second mark behind, read against strtod. The test runs in the "C" locale, so strtod reads "."
// as the decimal point and stops at ","; where the locale's separator is "," too, strtod is
// given the text with every "," spelled "." (its first mark is then the point, and a second
// ends the number, as in the reader).
TEST(LeadingNumberDifferential, MatchesStrtodOnGeneratedTexts) {
    std::mt19937_64 random(42);
    auto digits = [&](int maxCount) {
        std::string text;
        const int count = static_cast<int>(random() % static_cast<unsigned>(maxCount + 1));
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    auto mark = [&] { return random() % 2 ? '.' : ','; };
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        if (random() % 3 == 0) {
            text += random() % 2 ? '-' : '+';
        }
        text += digits(25);
        if (random() % 2) {
            text += mark();
            text += digits(25);
        }
        if (text.find_first_of("0123456789") == std::string::npos) {
            text += '7';
        }
        if (random() % 2) {
            text += random() % 2 ? 'e' : 'E';
            if (random() % 2) {
                text += random() % 2 ? '-' : '+';
            }
            text += std::to_string(random() % 700);
        }
        if (random() % 4 == 0) {
            text += mark();
            text += digits(5);
        }
        std::string pointed = text;
        std::replace(pointed.begin(), pointed.end(), ',', '.');
        const struct {
            const char* name;
            const NumberLocale& locale;
            const std::string& strtodText;
        } readings[] = {
            {"en_US", pointLocale, text},
            {"ru_RU", testing::commaLocale, pointed},
            {"de_DE", testing::commaDotLocale, pointed},
        };
        for (const auto& reading : readings) {
            const double expected = std::strtod(reading.strtodText.c_str(), nullptr);
            const double actual = leadingNumber(text, reading.locale);
            ASSERT_EQ(actual, expected) << text << " in " << reading.name;
            ASSERT_EQ(std::signbit(actual), std::signbit(expected))
                << text << " in " << reading.name;
        }
    }
}

} // namespace
} // namespace quenlor
