#include "core/NumberText.h"
#include "core/tests/Locales.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>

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

// What strtod in the "C" locale gives for a text of optional sign, digits, "." and exponent, as
// the C standard defines it, whatever C library the test runs on: the longest leading number,
// correctly rounded; +0 when there is none, the sign included ("-." reads as +0 with glibc and
// as -0 with Windows' C library); an infinity past the largest double and a zero below the
// smallest. The digits are read by from_chars, which the C++ library does itself.
double strtodReference(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) {
        return 0.0;
    }
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value as it was; the number's order tells which end it passed.
        const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        const std::size_t exponentAt = number.find_first_of("eE");
        const std::string_view mantissa = number.substr(0, exponentAt);
        int exponent = 0;
        if (exponentAt != std::string_view::npos) {
            std::string_view digits = number.substr(exponentAt + 1);
            const bool negativeExponent = digits.front() == '-';
            if (digits.front() == '-' || digits.front() == '+') {
                digits.remove_prefix(1);
            }
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
            exponent = negativeExponent ? -exponent : exponent;
        }
        // The order of the first significant digit: digits before the point, or minus the zeros
        // after it.
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_not_of("0.");
        const long order = first < point ? static_cast<long>(point - first)
                                         : -static_cast<long>(first - point - 1);
        value = order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

TEST(StrtodReference, ReadsAsTheCStandardSays) {
    const struct {
        const char* text;
        double value;
        bool negative;
    } cases[] = {
        {"-.", 0.0, false},
        {"-", 0.0, false},
        {"+,5", 0.0, false},
        {"-0", 0.0, true},
        {"-0.e5", 0.0, true},
        {"+12.5e1x", 125.0, false},
        {"7.", 7.0, false},
        {".25", 0.25, false},
        {"3e", 3.0, false},
        {"3e+", 3.0, false},
        {"1.5.5", 1.5, false},
        {"-2,5", -2.0, true},
        {"1e309", HUGE_VAL, false},
        {"-00012e699", -HUGE_VAL, true},
        {"0.0001e-320", 0.0, false},
        {"-1e-400", 0.0, true},
        {"4.9406564584124654e-324", 4.9406564584124654e-324, false},
        {"0.1", 0.1, false},
        {"179769313486231570000000e285", 1.7976931348623157e308, false},
    };
    for (const auto& c : cases) {
        const double read = strtodReference(c.text);
        EXPECT_EQ(read, c.value) << c.text;
        EXPECT_EQ(std::signbit(read), c.negative) << c.text;
    }
}

// Numeric texts of the forms a pupil types, with "." or "," as the decimal mark and sometimes a
// second mark behind, read against strtod's reading of them. That reads "." as the decimal
// point and stops at ","; where the locale's separator is "," too, it is given the text with
// every "," spelled "." (its first mark is then the point, and a second ends the number, as in
// the reader).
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
            const double expected = strtodReference(reading.strtodText);
            const double actual = leadingNumber(text, reading.locale);
            ASSERT_EQ(actual, expected) << text << " in " << reading.name;
            ASSERT_EQ(std::signbit(actual), std::signbit(expected))
                << text << " in " << reading.name;
        }
    }
}

} // namespace
} // namespace quenlor
