#include "core/Angles.h"

#include "core/tests/Locales.h"

#include <gtest/gtest.h>
#include <string>

namespace quenlor {
namespace {

using testing::commaDotLocale;
using testing::commaLocale;
using testing::withComma;

constexpr std::int16_t Sin = 0, Cos = 1, Tg = 2;
constexpr std::int16_t Arcsin = 0, Arccos = 1, Arctg = 2;

struct AngleCase {
    std::int16_t index;
    const char* text;
    const char* expected; // in en_US
    // In ru_RU and de_DE, written with "." here, where "," makes the text read differently
    // there; nullptr when it reads the same.
    const char* inCommaLocales = nullptr;
};

// Each case runs in en_US and in the two comma locales, whose results show ",".
template <typename Compute, std::size_t N>
void expectInBothLocales(Compute compute, const AngleCase (&cases)[N]) {
    for (const auto& c : cases) {
        EXPECT_EQ(compute(c.index, c.text, pointLocale), c.expected)
            << c.index << " \"" << c.text << "\" in en_US";
        const std::string comma = withComma(c.inCommaLocales ? c.inCommaLocales : c.expected);
        EXPECT_EQ(compute(c.index, c.text, commaLocale), comma)
            << c.index << " \"" << c.text << "\" in ru_RU";
        EXPECT_EQ(compute(c.index, c.text, commaDotLocale), comma)
            << c.index << " \"" << c.text << "\" in de_DE";
    }
}

TEST(ComputeAngleFunction, ComputesWithShortPiAndFixedSpecialAngles) {
    const AngleCase cases[] = {
        {Sin, "30", "0.500000000000001"},
        {Cos, "60", "0.499999999999998"},
        {Tg, "45", "1"},
        {Tg, "-45", "-1"},
        {Sin, "10", "0.173648177666931"},
        {Cos, "10", "0.984807753012208"},
        {Tg, "10", "0.176326980708465"},
        {Sin, "0", "0"},
        {Cos, "0", "1"},
        {Tg, "0", "0"},
        {Sin, "90", "1"},
        {Sin, "270", "-1"},
        {Cos, "180", "-1"},
        {Cos, "360", "1"},
        {Sin, "180", "0"},
        {Sin, "-180", "0"},
        {Sin, "360", "0"},
        {Sin, "-360", "0"},
        {Cos, "90", "0"},
        {Cos, "-90", "0"},
        {Cos, "270", "0"},
        {Cos, "-270", "0"},
        {Tg, "90", "error"},
        {Tg, "-90", "error"},
        {Tg, "270", "error"},
        {Tg, "-270", "error"},
        {Tg, "180", "0"},
        {Tg, "-180", "0"},
        {Tg, "360", "0"},
        {Tg, "-360", "0"},
        {Sin, " 180 ", "0"},
        {Sin, "+180", "0"},
        // Texts the locale cannot read as a number: the table is tested with the angle read.
        {Sin, "", "0"},
        {Sin, "30abc", "0.500000000000001"},
        {Sin, "30°", "0.500000000000001"},
        {Tg, "90°", "error"},
        {Sin, "180°", "0"},
        {Sin, "1e999", "error"},
        {Cos, "-1e999", "error"},
        // In a comma locale the angle and the test value both read the comma as the point.
        {Sin, "10,5", "0.173648177666931", "0.182235525492148"},
        {Cos, "10,5", "0.984807753012208", "0.983254907563955"},
        {Tg, "10,5", "0.176326980708465", "0.185339044931535"},
        {Sin, "2,5", "0.034899496702501", "0.0436193873653361"},
    };
    expectInBothLocales(computeAngleFunction, cases);
}

// Results whose exact value is zero or infinite but are not in the table: only their order of
// magnitude is fixed.
TEST(ComputeAngleFunction, AnglesOutsideTheTableAreComputed) {
    const auto magnitude = [](const std::optional<std::string>& text) { return std::stod(*text); };
    const double sin540 = magnitude(computeAngleFunction(Sin, "540", pointLocale));
    EXPECT_LT(sin540, -1e-14);
    EXPECT_GT(sin540, -1e-13);
    const double tan450 = magnitude(computeAngleFunction(Tg, "450", pointLocale));
    EXPECT_LT(tan450, -1e13);
    EXPECT_GT(tan450, -1e14);
    EXPECT_NE(computeAngleFunction(Sin, "-540", pointLocale), "0");
    EXPECT_NE(computeAngleFunction(Cos, "450", pointLocale), "0");
    EXPECT_NE(computeAngleFunction(Sin, "720", pointLocale), "0");
}

std::string pointed(std::string text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    return text;
}

TEST(ComputeAngleFunction, CommaLocaleReadsTheAngleAndTheTestValueAlike) {
    EXPECT_EQ(computeAngleFunction(Sin, "180,5", commaLocale), "-0,00872653549838082");
    EXPECT_EQ(computeAngleFunction(Sin, "180,5", commaDotLocale), "-0,00872653549838082");
    // In en_US the angle stops at the comma, and "," groups digits: the test value 1805 is no
    // special angle, so the sine of 180 is computed.
    const auto sin180 = computeAngleFunction(Sin, "180,5", pointLocale);
    ASSERT_TRUE(sin180);
    EXPECT_NE(*sin180, "0");
    EXPECT_EQ(sin180->find("E-15"), sin180->size() - 4) << *sin180;
    EXPECT_EQ(computeAngleFunction(Sin, "180,0", pointLocale), pointed(*sin180));
    EXPECT_EQ(computeAngleFunction(Cos, "90,0", commaLocale), "0");
    EXPECT_EQ(computeAngleFunction(Tg, "270,0", commaLocale), "error");
    EXPECT_EQ(computeAngleFunction(Sin, "180,0", commaDotLocale), "0");
    // Where "." groups digits (de_DE) the two readings part: "1.80" is the test value 180 but
    // the angle 1.8, "180.0" and "1.8e2" the test values 1800 and 1800 but the angle 180.
    EXPECT_EQ(computeAngleFunction(Sin, "1.80", commaDotLocale), "0");
    EXPECT_EQ(computeAngleFunction(Sin, "1.80", commaLocale), "0,0314107590781284");
    for (const char* text : {"180.0", "1.8e2"}) {
        EXPECT_EQ(computeAngleFunction(Sin, text, pointLocale), "0") << text;
        EXPECT_EQ(computeAngleFunction(Sin, text, commaLocale), "0") << text;
        EXPECT_EQ(computeAngleFunction(Sin, text, commaDotLocale), withComma(pointed(*sin180)))
            << text;
    }
}

TEST(ComputeInverseAngleFunction, GivesDegreesFromMinusOneToOne) {
    const AngleCase cases[] = {
        {Arcsin, "0.5", "29.9999999999999"},
        {Arctg, "0.5", "26.5650511770779"},
        {Arcsin, "-0.5", "-29.9999999999999"},
        {Arccos, "-0.5", "120"},
        {Arctg, "-0.5", "26.5650511770779"},
        {Arcsin, "1", "90"},
        {Arccos, "1", "0"},
        {Arctg, "1", "44.9999999999999"},
        {Arcsin, "-1", "-90"},
        {Arccos, "-1", "180"},
        {Arctg, "-1", "44.9999999999999"},
        {Arcsin, "0", "0"},
        {Arccos, "0", "89.9999999999998"},
        {Arctg, "0", "0"},
        {Arcsin, "", "0"},
        {Arccos, "", "89.9999999999998"},
        {Arctg, "abc", "0"},
        {Arcsin, "0.25", "14.4775121859299"},
        {Arcsin, "2", "error"},
        {Arccos, "2", "error"},
        {Arctg, "2", "error"},
        {Arcsin, "-1.5", "error"},
        {Arccos, "-1.5", "error"},
        {Arctg, "-1.5", "error"},
        {Arcsin, "1.0000001", "error"},
        {Arccos, "1.0000001", "error"},
        {Arctg, "1.0000001", "error"},
        {Arcsin, "0,5", "0", "29.9999999999999"},
        {Arccos, "0,5", "89.9999999999998", "59.9999999999999"},
        {Arctg, "0,5", "0", "26.5650511770779"},
        {Arcsin, "1,5", "90", "error"},
        {Arctg, "-0,5", "0", "26.5650511770779"},
        {Arcsin, "-0,25", "0", "-14.4775121859299"},
        {Arcsin, "-0", "0"},
        {Arctg, "1e999", "error"},
        {Arcsin, "1e-400", "0"},
    };
    expectInBothLocales(computeInverseAngleFunction, cases);
}

TEST(AngleFunctions, IndexOutsideTheListGivesNoResult) {
    for (const std::int16_t index : {-1, 3, -32768, 32767}) {
        EXPECT_FALSE(computeAngleFunction(index, "30", pointLocale)) << index;
        EXPECT_FALSE(computeInverseAngleFunction(index, "0.5", pointLocale)) << index;
    }
}

// Worked out in python3 with its IEEE doubles, as degrees / 180 * 3.1415926535898 and
// radians * 180 / 3.1415926535898. The rows marked "order" give another double when multiplied
// first (radians: divided first); every row gives another double with the full-precision pi.
TEST(AngleConversions, UseShortPiInTheirOwnOrder) {
    struct Case {
        double in;
        double out;
    };
    const Case radians[] = {
        {180, 0x1.921fb54442d28p+1},     // 3.1415926535898, shortPi itself
        {30, 0x1.0c152382d7370p-1},      // 0.5235987755983
        {-45, -0x1.921fb54442d28p-1},    // -0.78539816339745
        {7, 0x1.f46bb9c109338p-4},       // order: 0x1.f46bb9c109337p-4
        {123.456, 0x1.13cda86ccdd93p+1}, // order: 0x1.13cda86ccdd92p+1
    };
    for (const Case& c : radians) {
        EXPECT_EQ(toRadians(c.in), c.out) << c.in;
    }
    const Case degrees[] = {
        {0x1.921fb54442d28p+1, 180},   // shortPi
        {0.5, 0x1.ca5dc1a63c1e6p+4},   // 28.647889756541097
        {-0.7, -0x1.40db3ac12a153p+5}, // order: -0x1.40db3ac12a154p+5
    };
    for (const Case& c : degrees) {
        EXPECT_EQ(toDegrees(c.in), c.out) << c.in;
    }
    EXPECT_NE(shortPi, 3.141592653589793);
}

} // namespace
} // namespace quenlor
