/*
 * Pins down how text becomes a number and how a number becomes text. leadingNumber takes the
 * numeric start of any text and falls back to 0, while strictNumber needs the whole text to be a
 * number and otherwise yields no value. numberText, wholeNumberText and spacedNumberText go the
 * other way. Most tests walk a table and check each row, with the input streamed into the failure
 * message so that the failing row can be found. The tests share no changing state, so they can run
 * in any order.
 */
#include "core/NumberText.h"

#include "core/tests/Locales.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace quenlor {
namespace {

using testing::commaDotLocale;
using testing::commaLocale;
using testing::commaNarrowLocale;
using testing::withComma;

// One expected value per locale: en_US reads "." alone, ru_RU and de_DE "," and "." alike.
struct ReadCase {
    const char* text;
    // Compared with ==, for which -0.0 equals 0.0: a row with -0.0 documents the sign but would
    // also accept a plain zero. The sign of a zero is checked with signbit in the saturation test.
    double enUS;
    double ruRU;
    double deDE;
};

// Blanks, tabs and line breaks are skipped wherever they stand, even inside the number, so " - 4 2
// " is -42 and "1e 3" is 1000. The run ends at the first character that cannot continue it, such
// as a second separator: "1.2,3" is 1.2. An exponent counts only once it has a digit, so "1e+" is
// 1 but "2E+2x" is 200. Without a digit before the exponent there is no number, and ".e5" is 0.
TEST(LeadingNumber, ReadsTheLeadingRunWithPointOrTheLocalesSeparator) {
    // clang-format off
    const ReadCase cases[] = {
        // text                 en_US    ru_RU      de_DE
        {"",                    0,       0,         0},
        {"12.5",                12.5,    12.5,      12.5},
        {" 12.5 m",             12.5,    12.5,      12.5},
        {"1 000",               1000,    1000,      1000},
        {"2,5",                 2,       2.5,       2.5},
        {"2.5",                 2.5,     2.5,       2.5},
        {".5",                  0.5,     0.5,       0.5},
        {",5",                  0,       0.5,       0.5},
        {"-0.5",                -0.5,    -0.5,      -0.5},
        {"-0,5e2",              -0.0,    -50,       -50},
        {"+3",                  3,       3,         3},
        {"1e3",                 1000,    1000,      1000},
        {"1.5E-2",              0.015,   0.015,     0.015},
        {"1,5E-2",              1,       0.015,     0.015},
        {"1.2.3",               1.2,     1.2,       1.2},
        {"1,2,3",               1,       1.2,       1.2},
        {"1,2.3",               1,       1.2,       1.2},
        {"1.2,3",               1.2,     1.2,       1.2},
        {"abc",                 0,       0,         0},
        {" - 4 2 ",             -42,     -42,       -42},
        {" - 0 , 5 ",           -0.0,    -0.5,      -0.5},
        {"\t1\n2",              12,      12,        12},
        {"-",                   0,       0,         0},
        {".",                   0,       0,         0},
        {",",                   0,       0,         0},
        {"+",                   0,       0,         0},
        {"5.",                  5,       5,         5},
        {"5,",                  5,       5,         5},
        {"1e",                  1,       1,         1},
        {"1e+",                 1,       1,         1},
        {"2E+2x",               200,     200,       200},
        {"7e-",                 7,       7,         7},
        {"1e 3",                1000,    1000,      1000},
        {"1e2,5",               100,     100,       100},
        {"--1",                 0,       0,         0},
        {"30°",                 30,      30,        30},
        {"30abc",               30,      30,        30},
        {"e5",                  0,       0,         0},
        {".e5",                 0,       0,         0},
        {",e5",                 0,       0,         0},
        {"19,685039",           19,      19.685039, 19.685039},
        {"156,25",              156,     156.25,    156.25},
        {"0x10",                0,       0,         0},
        {"1_000",               1,       1,         1},
        {"+.25",                0.25,    0.25,      0.25},
        {"+,25",                0,       0.25,      0.25},
        // No digit grouping in any locale: a grouping character is a mark or ends the number.
        {"1,000",               1,       1,         1},
        {"1.000,5",             1,       1,         1},
        {"1 000,5",             1000,    1000.5,    1000.5},
        {"1,000\u00A0",         1,       1,         1},
        // Pasted: no-break spaces are blanks, the printed minus sign is "-"; no other character
        // of either kind is.
        {"1\u00A0000",          1000,    1000,      1000},
        {"1\u00A0000,5",        1000,    1000.5,    1000.5},
        {"1\u202F000,5",        1000,    1000.5,    1000.5},
        {"\u00A0\u202F7\u00A0",  7,       7,         7},
        {"1\u00A0,\u202F5",     1,       1.5,       1.5},
        {"\u22120,5",           -0.0,    -0.5,      -0.5},
        {"\u22120.5",           -0.5,    -0.5,      -0.5},
        {"\u2212 4\u00A02",     -42,     -42,       -42},
        {"\u00A0\u2212\u202F3", -3,      -3,        -3},
        {"1e\u22123",           0.001,   0.001,     0.001},
        {"2,5E\u22122",         2,       0.025,     0.025},
        {"\u2212\u22121",       0,       0,         0},
        {"-\u22121",            0,       0,         0},
        {"\u2212",              0,       0,         0},
        {"5\u2212",             5,       5,         5},
        {"\u20135",             0,       0,         0},
        {"\u20125",             0,       0,         0},
        {"1\u20095",            1,       1,         1},
        {"1\u30005",            1,       1,         1},
        {"\xE2\x88" "5",        0,       0,         0},
        {"1\xC2 5",             1,       1,         1},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The comparison is exact, with no tolerance: the digits must convert to the same double
        // that the compiler makes of the literal in the table.
        EXPECT_EQ(leadingNumber(c.text, pointLocale), c.enUS) << '"' << c.text << "\" in en_US";
        EXPECT_EQ(leadingNumber(c.text, commaLocale), c.ruRU) << '"' << c.text << "\" in ru_RU";
        EXPECT_EQ(leadingNumber(c.text, commaDotLocale), c.deDE) << '"' << c.text << "\" in de_DE";
    }
}

TEST(LeadingNumber, ReadsASeparatorOfMoreThanOneByte) {
    // The first member is the decimal separator, the second the grouping character. Each of these
    // two takes two bytes in UTF-8, so matching a single char would not find them.
    const NumberLocale arabic{"\u066B", "\u066C"};
    EXPECT_EQ(leadingNumber("2\u066B5", arabic), 2.5);
    EXPECT_EQ(leadingNumber("\u066B5", arabic), 0.5);
    // The first separator uses up the number's only decimal place, whichever kind it is. A second
    // one ends the run here, and so it does after a point in the next case.
    EXPECT_EQ(leadingNumber("2\u066B5\u066B7", arabic), 2.5);
    EXPECT_EQ(leadingNumber("2.5\u066B7", arabic), 2.5);
    EXPECT_EQ(leadingNumber("2\u066B", arabic), 2);
    EXPECT_EQ(leadingNumber("2\xD9", arabic), 2); // the separator's first byte alone
    // In a locale with another separator the same character is an ordinary mark and ends the
    // number at 2.
    EXPECT_EQ(leadingNumber("2\u066B5", pointLocale), 2);
}

// Text beyond the range still gives a number: too large becomes an infinity with the text's sign,
// too small becomes a zero.
TEST(LeadingNumber, BeyondTheRangeOfADoubleSaturates) {
    EXPECT_EQ(leadingNumber("1e999", pointLocale), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("-1e400", pointLocale), -std::numeric_limits<double>::infinity());
    // This exponent has twenty digits, more than a 64-bit integer holds. Collecting it in an
    // integer without a limit would overflow and could turn a huge number into a small one.
    EXPECT_EQ(leadingNumber("1e99999999999999999999", pointLocale),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("0.000001e-99999999999", pointLocale), 0.0);
    // Overflow without any exponent: 400 nines are close to 1e400, while the largest double is
    // about 1.8e308.
    EXPECT_EQ(leadingNumber(std::string(400, '9'), pointLocale),
              std::numeric_limits<double>::infinity());

    const double tiny = leadingNumber("1e-400", pointLocale);
    EXPECT_EQ(tiny, 0.0);
    // The comparison above cannot tell 0.0 from -0.0, so the sign needs its own check. A number
    // that underflows keeps the sign of its text.
    EXPECT_FALSE(std::signbit(tiny));
    const double negativeTiny = leadingNumber("-1e-400", pointLocale);
    EXPECT_EQ(negativeTiny, 0.0);
    EXPECT_TRUE(std::signbit(negativeTiny));

    // The smallest value above zero that a double can hold must survive and not be flushed to zero
    // with the smaller ones.
    EXPECT_EQ(leadingNumber("4.9e-324", pointLocale), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(leadingNumber("1e-300000", pointLocale), 0.0);
    // Leading zeros add length but no magnitude, so neither a digit count nor a buffer of fixed
    // size may decide the result: a thousand zeros before "1.5" still give 1.5.
    EXPECT_EQ(leadingNumber(std::string(1000, '0') + "1.5", pointLocale), 1.5);
}

// Unlike leadingNumber, this one accepts the locale's grouping character between digits, so
// "1,000" is 1000 with pointLocale where leadingNumber stops at 1. Spaces are dropped only at the
// two ends.
TEST(StrictNumber, AcceptsOnlyAWholeNumberOfTheLocale) {
    EXPECT_EQ(strictNumber("90", pointLocale), 90);
    EXPECT_EQ(strictNumber(" -270 ", pointLocale), -270);
    EXPECT_EQ(strictNumber(" 90 ", pointLocale), 90);
    EXPECT_EQ(strictNumber("+180", pointLocale), 180);
    EXPECT_EQ(strictNumber("180.0", pointLocale), 180);
    EXPECT_EQ(strictNumber("1.8e2", pointLocale), 180);
    EXPECT_EQ(strictNumber("1,000", pointLocale), 1000);
    EXPECT_EQ(strictNumber("30,5", commaLocale), 30.5);
    EXPECT_EQ(strictNumber("1\u00A0000,5", commaLocale), 1000.5);
    EXPECT_EQ(strictNumber("1.000,5", commaDotLocale), 1000.5);
    // The point is this locale's grouping character, so it is dropped and the digits join to 305.
    // The group after it need not have three digits.
    EXPECT_EQ(strictNumber("30.5", commaDotLocale), 305);
    EXPECT_EQ(strictNumber("1\u202F000", commaNarrowLocale), 1000);

    // Each row breaks one rule in the locale beside it. A grouping character may not lead or trail
    // (",1000", "1000,"), a decimal separator may come once ("1,2,3" with commaLocale), and an
    // exponent needs digits ("1e+"). A plain space inside the number is refused even where a
    // no-break space groups ("9 0"), and a tab is not trimmed, though leadingNumber skips it.
    const struct {
        const char* text;
        const NumberLocale& locale;
    } failures[] = {
        {"", pointLocale},           {"   ", pointLocale},   {"90abc", pointLocale},
        {"90°", pointLocale},        {"30abc", pointLocale}, {"30.5", commaLocale},
        {"30.5", commaNarrowLocale}, {"1e", pointLocale},    {"1e+", pointLocale},
        {",5,", commaLocale},        {"1,2,3", commaLocale}, {"-", pointLocale},
        {"1 000", pointLocale},      {",1000", pointLocale}, {"1000,", pointLocale},
        {"1\u00A0000", pointLocale}, {"\t90", pointLocale},  {"9 0", commaLocale},
        {"1,5e3,", commaLocale},     {"1.5.", pointLocale},  {"--1", pointLocale},
    };
    for (const auto& c : failures) {
        // A failure is the absence of a value, not 0, so a caller can tell it from a text that
        // really says zero.
        EXPECT_FALSE(strictNumber(c.text, c.locale).has_value()) << '"' << c.text << '"';
    }
}

// One expected value per locale, nullopt for a failure.
struct StrictCase {
    const char* text;
    std::optional<double> enUS;
    std::optional<double> ruRU;
    std::optional<double> deDE;
};

TEST(StrictNumber, TrimsNoBreakSpacesAndReadsThePrintedMinusSign) {
    const std::nullopt_t fails = std::nullopt;
    // clang-format off
    const StrictCase cases[] = {
        // text                         en_US    ru_RU     de_DE
        {"\u221290",                    -90,     -90,      -90},
        {"\u00A090\u202F",              90,      90,       90},
        {"\u202F \u00A090 \u00A0",      90,      90,       90},
        {"\u00A0\u22121\u00A0000,5\u202F", fails, -1000.5,  fails},
        {"\u22121.000,5",               fails,   fails,    -1000.5},
        {"1e\u22122",                   0.01,    0.01,     0.01},
        {"+\u22121",                    fails,   fails,    fails},
        {"\u2212\u22121",               fails,   fails,    fails},
        {"\u2212",                      fails,   fails,    fails},
        {"\u00A0",                      fails,   fails,    fails},
        {"\u2212\u00A01",               fails,   fails,    fails},
        {"1\u202F000",                  fails,   fails,    fails},
        {"9\u00A00",                    fails,   90,       fails},
        {"\u201390",                    fails,   fails,    fails},
        {"\u200990",                    fails,   fails,    fails},
        {"90\u2212",                    fails,   fails,    fails},
        {"\t90\u00A0",                  fails,   fails,    fails},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Two optionals are equal when both are empty or both hold equal values, so one comparison
        // covers success and failure, and an unexpected 0 does not pass for a failure.
        EXPECT_EQ(strictNumber(c.text, pointLocale), c.enUS) << '"' << c.text << "\" in en_US";
        EXPECT_EQ(strictNumber(c.text, commaLocale), c.ruRU) << '"' << c.text << "\" in ru_RU";
        EXPECT_EQ(strictNumber(c.text, commaDotLocale), c.deDE) << '"' << c.text << "\" in de_DE";
    }
}

// Shared by the tables of numberText and spacedNumberText; the text is written with a decimal
// point.
struct WriteCase {
    double value;
    const char* text;
};

TEST(NumberText, WritesFifteenSignificantDigitsInTheLocale) {
    const WriteCase cases[] = {
        {1, "1"},
        {39.370078, "39.370078"},
        {0.0005396654, "0.0005396654"},
        {1.370750134E-05, "1.370750134E-05"},
        {1.3707501E-07, "1.3707501E-07"},
        {7295275.59, "7295275.59"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1.1 * 100, "110"},
        {0.7 * 2800, "1960"},
        {-2 * 0.7112, "-1.4224"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::nextafter(1.0, 0.0), "1"},
        {9.999999999999999e-5, "0.0001"},
        {1e100, "1E+100"},
        {-1.5e-300, "-1.5E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {100, "100"},
        {-0.5, "-0.5"},
        {12345.678, "12345.678"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value, pointLocale), c.text) << c.value;
        // The expected text is derived from the point form, so a row needs writing only once.
        // Apart from the separator, both locales must give the same digits and exponent.
        EXPECT_EQ(numberText(c.value, commaLocale), withComma(c.text)) << c.value;
    }
}

// Infinities and NaN share one fixed word, with no sign and no change by locale, so negative
// infinity is not told apart from positive.
TEST(NumberText, ValueThatIsNotFiniteIsAnError) {
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity(), pointLocale), "error");
    EXPECT_EQ(numberText(-std::numeric_limits<double>::infinity(), commaLocale), "error");
    EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN(), pointLocale), "error");
}

TEST(NumberText, SeparatorMayBeLongerThanOneByte) {
    const NumberLocale arabic{"\u066B", "\u066C"};
    // The whole separator goes in, not just its first byte, and the exponent part in the next case
    // stays in plain ASCII.
    EXPECT_EQ(numberText(2.5, arabic), "2\u066B5");
    EXPECT_EQ(numberText(2.5e-7, arabic), "2\u066B5E-07");
}

TEST(WholeNumberText, WritesDigitsAndSign) {
    EXPECT_EQ(wholeNumberText(0), "0");
    EXPECT_EQ(wholeNumberText(90), "90");
    EXPECT_EQ(wholeNumberText(-90), "-90");
    EXPECT_EQ(wholeNumberText(180), "180");
    // The lowest signed 16-bit value is the edge case for the sign: its positive counterpart,
    // 32768, does not fit in that type, so negating first in 16 bits would overflow.
    EXPECT_EQ(wholeNumberText(-32768), "-32768");
}

// A blank takes the place of the sign, so 5 gives " 5" and -3 gives "-3". The blank depends on the
// written sign, so -0.0 gets one and reads " 0". No locale is passed: 0.25 comes out with a point,
// and rounding and exponents match those of numberText.
TEST(SpacedNumberText, LeadsWithABlankUnlessNegative) {
    const WriteCase cases[] = {
        {0, " 0"},        {5, " 5"},        {12, " 12"},  {5.0 / 12 * 100, " 41.6666666666667"},
        {100, " 100"},    {-3, "-3"},       {-0.0, " 0"}, {0.25, " 0.25"},
        {-0.25, "-0.25"}, {1e20, " 1E+20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spacedNumberText(c.value), c.text) << c.value;
    }
}

} // namespace
} // namespace quenlor
