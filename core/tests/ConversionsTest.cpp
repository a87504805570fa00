#include "core/Conversions.h"

#include "core/tests/Locales.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quenlor {
namespace {

using testing::commaDotLocale;
using testing::commaLocale;
using testing::withComma;

template <std::size_t N>
std::vector<std::string> asVector(const std::optional<std::array<std::string, N>>& texts) {
    if (!texts) {
        return {};
    }
    return {texts->begin(), texts->end()};
}

struct ConversionCase {
    std::int16_t index;
    const char* text;
    std::vector<std::string> expected; // in en_US
    // In ru_RU and de_DE, written with "." here, where "," makes the text read differently
    // there; empty when it reads the same.
    std::vector<std::string> inCommaLocales = {};
};

// Each case runs in en_US and in the two comma locales, whose results show ",".
template <typename Convert>
void expectConversions(Convert convert, const std::vector<ConversionCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(asVector(convert(c.index, c.text, pointLocale)), c.expected)
            << c.index << " \"" << c.text << "\" in en_US";
        std::vector<std::string> comma;
        for (const auto& text : c.inCommaLocales.empty() ? c.expected : c.inCommaLocales) {
            comma.push_back(withComma(text));
        }
        EXPECT_EQ(asVector(convert(c.index, c.text, commaLocale)), comma)
            << c.index << " \"" << c.text << "\" in ru_RU";
        EXPECT_EQ(asVector(convert(c.index, c.text, commaDotLocale)), comma)
            << c.index << " \"" << c.text << "\" in de_DE";
    }
}

const std::vector<std::string> nineZeros(9, "0");

// The expected texts below were worked out apart from this code, in Python: for a table, the
// double nearest to the published factor times the double read, rounded once to a double (the
// exact decimal product of the two doubles rounded back, checked against float multiplication);
// for a temperature, the three steps in their order on doubles. Each result was then written
// with 15 significant digits rounded half-even, trailing zeros dropped, fixed form for decimal
// exponents -4 to 14. Every row of each table runs with a value whose products keep all the
// digits of their factors, so a changed digit or two swapped cells change a text.

TEST(ConvertLength, GivesAllNineUnits) {
    const auto mile = std::vector<std::string>{"1853",     "72952.7559", "7295275.59",
                                               "2605.455", "747.17741",  "2026.46542637",
                                               "1",        "8.44191",    "1"};
    // One case a line, so that each reads against its row of the factor table.
    // clang-format off
    expectConversions(convertLength, {
        //        Metr        Dy            Calibr        Ar            Kossa          Yard             Mile               Cabelt         Ry
        {0, "1", {"1",        "39.370078",  "3937.0078",  "1.406074",   "0.4032258",   "1.09361329",    "0.0005396654",    "0.0045558",   "0.0005396654"}},
        {1, "3", {"0.0762",   "3",          "300",        "0.107142",   "0.030723",    "0.0833331",     "4.112250402E-05", "0.000347151", "4.112250402E-05"}},
        {2, "1", {"0.000254", "0.01",       "1",          "0.00035714", "0.00010241",  "0.000277777",   "1.3707501E-07",   "1.15717E-06", "1.3707501E-07"}},
        {3, "2", {"1.4224",   "56",         "5600",       "2",          "0.573548386", "1.5555554",     "0.00076762",      "0.00648",     "0.00076762"}},
        {4, "1", {"2.48",     "97.63779",   "9763.779",   "3.487",      "1",           "2.71216",       "0.00133837",      "0.0112984",   "0.00133837"}},
        {5, "2", {"1.8288",   "72",         "7200",       "2.5714284",  "0.73741934",  "2",             "0.00098694",      "0.008331662", "0.00098694"}},
        {6, "1", mile},
        {7, "1", {"219.5",    "8641.73228", "864173.228", "308.63329",  "88.5080645",  "240.048117155", "0.11845655693",   "1",           "0.11845655693"}},
        {8, "1", mile},
        {0, "", nineZeros},
        {4, "abc", nineZeros},
        {0, "2,5", {"2",      "78.740156",  "7874.0156",  "2.812148",   "0.8064516",   "2.18722658",    "0.0010793308",    "0.0091116",   "0.0010793308"},
                   {"2.5",    "98.425195",  "9842.5195",  "3.515185",   "1.0080645",   "2.734033225",   "0.0013491635",    "0.0113895",   "0.0013491635"}},
    });
    // clang-format on
}

TEST(ConvertLength, SingleCellsOfTheEdgeCases) {
    EXPECT_EQ(convertLength(0, "2,5", pointLocale)->at(1), "78.740156");
    EXPECT_EQ(convertLength(0, "2,5", commaLocale)->at(1), "98,425195");
    // A result shown in a comma locale, typed back in, reads as the number it shows.
    EXPECT_EQ(convertLength(1, "19,685039", commaLocale)->at(1), "19,685039");
    EXPECT_EQ(convertLength(1, "19,685039", pointLocale)->at(1), "19");
    EXPECT_EQ(convertLength(1, "1.1", pointLocale)->at(2), "110");
    EXPECT_EQ(convertLength(3, "0.7", pointLocale)->at(1), "19.6");
    EXPECT_EQ(convertLength(3, "0.7", pointLocale)->at(2), "1960");
    EXPECT_EQ(convertLength(5, "-1", pointLocale)->at(0), "-0.9144");
    EXPECT_EQ(convertLength(5, "-1", pointLocale)->at(5), "-1");
    const auto big = convertLength(0, "1e15", pointLocale);
    EXPECT_EQ(big->at(0), "1E+15");
    EXPECT_EQ(big->at(1), "3.9370078E+16");
    EXPECT_EQ(big->at(4), "403225800000000");
    EXPECT_EQ(convertLength(0, "0.5", commaLocale)->at(1), "19,685039");
}

TEST(ConvertLength, ProductBeyondTheDoubleRangeIsAnError) {
    const auto texts = convertLength(0, "1e308", pointLocale);
    EXPECT_EQ(texts->at(0), "1E+308");
    EXPECT_EQ(texts->at(2), "error");
    EXPECT_EQ(texts->at(4), "4.032258E+307");
    EXPECT_EQ(asVector(convertLength(1, "1e999", pointLocale)),
              std::vector<std::string>(9, "error"));
}

TEST(Conversions, IndexOutsideTheListGivesNoResult) {
    for (const std::int16_t index : {-1, -32768, 9, 32767}) {
        EXPECT_FALSE(convertLength(index, "1", pointLocale)) << index;
    }
    for (const std::int16_t index : {-1, 6}) {
        EXPECT_FALSE(convertMass(index, "1", pointLocale)) << index;
    }
    for (const std::int16_t index : {-1, 2}) {
        EXPECT_FALSE(convertTemperature(index, "1", pointLocale)) << index;
    }
    for (const std::int16_t index : {-1, 3}) {
        EXPECT_FALSE(convertSpeed(index, "1", pointLocale)) << index;
    }
}

TEST(ConvertMass, GivesAllSixUnits) {
    expectConversions(
        convertMass,
        {
            {0, "1", {"1", "1000", "78.125", "2.4419428", "35.2733686", "5000"}},
            {3, "1", {"0.40951", "409.51", "31.9929", "1", "14.4447971", "2047.55"}},
            {4, "1", {"0.02835", "28.35", "2.21484375", "0.0692290786", "1", "141.75"}},
            {2, "3", {"0.0384", "38.4", "3", "0.0937706037", "1.3544973543", "192"}},
            {1,
             "2,5",
             {"0.002", "2", "0.15625", "0.0048838856", "0.0705467372", "10"},
             {"0.0025", "2.5", "0.1953125", "0.006104857", "0.0881834215", "12.5"}},
            {0, "2.5", {"2.5", "2500", "195.3125", "6.104857", "88.1834215", "12500"}},
            {0,
             "2,5",
             {"2", "2000", "156.25", "4.8838856", "70.5467372", "10000"},
             {"2.5", "2500", "195.3125", "6.104857", "88.1834215", "12500"}},
            {0,
             "1,2.3",
             {"1", "1000", "78.125", "2.4419428", "35.2733686", "5000"},
             {"1.2", "1200", "93.75", "2.93033136", "42.32804232", "6000"}},
            {0, "", std::vector<std::string>(6, "0")},
            {5, "кг", std::vector<std::string>(6, "0")},
            {0, "-1", {"-1", "-1000", "-78.125", "-2.4419428", "-35.2733686", "-5000"}},
            {5, "1", {"0.0002", "0.2", "0.015625", "0.000488388561", "0.007054673721", "1"}},
        });
}

// The last three cases tell the order of the steps apart: t * 1.8 + 32 turns -23.1 into
// "-9.58000000000001", t / 5 * 9 + 32 turns -22.6 into "-8.68000000000001", and (t - 32) / 9 * 5
// or (t - 32) * (5 / 9) turns -147.9 into "-99.9444444444445".
TEST(ConvertTemperature, UsesNineFifthsAndThirtyTwo) {
    expectConversions(convertTemperature,
                      {
                          {0, "100", {"100", "212"}},
                          {1, "212", {"100", "212"}},
                          {0, "-40", {"-40", "-40"}},
                          {1, "-40", {"-40", "-40"}},
                          {1, "98.6", {"37", "98.6"}},
                          {0, "36.6", {"36.6", "97.88"}},
                          {1, "33", {"0.555555555555556", "33"}},
                          {0, "", {"0", "32"}},
                          {1, "", {"-17.7777777777778", "0"}},
                          {0, "-23.1", {"-23.1", "-9.58"}},
                          {0, "-22.6", {"-22.6", "-8.68"}},
                          {1, "-147.9", {"-99.9444444444444", "-147.9"}},
                          {0, "2,5", {"2", "35.6"}, {"2.5", "36.5"}},
                          {1, "98,6", {"36.6666666666667", "98"}, {"37", "98.6"}},
                      });
}

TEST(ConvertSpeed, GivesAllThreeUnits) {
    expectConversions(
        convertSpeed,
        {
            {0, "36", {"36", "10.000008", "19.4552684824903"}},
            {1, "10", {"36", "10", "19.455252918288"}},
            {2, "1", {"1.8503985196812", "0.514", "1"}},
            {2, "2,5", {"3.7007970393624", "1.028", "2"}, {"4.625996299203", "1.285", "2.5"}},
            {0,
             "2,5",
             {"2", "0.555556", "1.08084824902724"},
             {"2.5", "0.694445", "1.35106031128405"}},
            {1, "", {"0", "0", "0"}},
        });
}

} // namespace
} // namespace quenlor
