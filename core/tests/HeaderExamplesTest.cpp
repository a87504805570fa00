// The worked examples of the core's header comments, each as a row, written as the headers write
// them: an example that no longer holds fails here, so the headers cannot drift from the code.

#include "core/Angles.h"
#include "core/Conversions.h"
#include "core/NumberText.h"

#include <array>
#include <charconv>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quenlor {
namespace {

// A result as the headers write it: a text in quotes, a number in its shortest form, a list of
// texts in braces, or nullopt.
std::string shown(const std::string& text) {
    // The quotes keep a text apart from a number: the text 0 is shown as "0" and the double 0 as
    // 0, so a row also fails when a function starts returning the other type. Quotes inside the
    // text are not escaped.
    return '"' + text + '"';
}

// Without a precision argument, to_chars writes the fewest digits that read back as the same
// double. Two different finite doubles therefore give different strings, and comparing the strings
// is as strict as comparing the values: 2.5 gives 2.5, and its nearest neighbours give a longer
// text.
std::string shown(double value) {
    // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so
    // 32 bytes suffice and the error code needs no check.
    std::array<char, 32> buffer{};
    // to_chars writes no terminating null, so the returned end pointer is what bounds the text.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), end};
}

template <std::size_t N> std::string shown(const std::array<std::string, N>& texts) {
    std::string list = "{";
    for (const std::string& text : texts) {
        // The opening brace is one character, so a size above 1 means an element is already there.
        // For "36" and "10" the list grows from { to {"36" without a comma, then to {"36", "10".
        // An empty element still adds its two quotes, so the test holds for it too.
        list += (list.size() > 1 ? ", " : "") + shown(text);
    }
    return list + "}";
}

// This overload must stay below the ones for text, number and array. The inner call finds
// overloads declared above it or in the argument's own namespace, which for these types is std or
// none, so one added further down would not be found.
template <typename T> std::string shown(const std::optional<T>& result) {
    // The test is for presence, not value: an optional holding 0 is shown as 0. The bare nullopt
    // has no quotes, so it cannot be confused with a returned text of that spelling.
    return result ? shown(*result) : "nullopt";
}

struct Example {
    const char* header;
    const char* written;
    // Deferring the call keeps conversions out of the array's static initialisation; they run
    // inside the test.
    std::function<std::string()> result;
    // Written in the form shown gives, so a text result carries its own quotes: "0" for the cosine
    // of 90, but 2.5 for a number read.
    const char* expected;
};

const NumberLocale ruLocale{",", "\u00A0"};

// clang-format off
const Example examples[] = {
    {"NumberText.h", R"(leadingNumber("2,5", {",", "\u00A0"}))",
     [] { return shown(leadingNumber("2,5", ruLocale)); }, "2.5"},
    {"NumberText.h", R"(leadingNumber("2.5", {",", "\u00A0"}))",
     [] { return shown(leadingNumber("2.5", ruLocale)); }, "2.5"},
    {"NumberText.h", R"(leadingNumber("1,2,3", {",", "\u00A0"}))",
     [] { return shown(leadingNumber("1,2,3", ruLocale)); }, "1.2"},
    {"NumberText.h", R"(leadingNumber("1,2.3", {",", "\u00A0"}))",
     [] { return shown(leadingNumber("1,2.3", ruLocale)); }, "1.2"},
    {"NumberText.h", R"(leadingNumber("-0,5e2", {",", "\u00A0"}))",
     [] { return shown(leadingNumber("-0,5e2", ruLocale)); }, "-50"},
    {"NumberText.h", R"(leadingNumber(",5", {",", "\u00A0"}))",
     [] { return shown(leadingNumber(",5", ruLocale)); }, "0.5"},
    {"NumberText.h", R"(leadingNumber("2,5", pointLocale))",
     [] { return shown(leadingNumber("2,5", pointLocale)); }, "2"},
    {"NumberText.h", R"(leadingNumber(" - 4 2 ", pointLocale))",
     [] { return shown(leadingNumber(" - 4 2 ", pointLocale)); }, "-42"},
    {"NumberText.h", R"(leadingNumber("1\u00A0000,5", {",", "\u00A0"}))",
     [] { return shown(leadingNumber("1\u00A0000,5", ruLocale)); }, "1000.5"},
    {"NumberText.h", R"(leadingNumber("\u22120,5", {",", "\u00A0"}))",
     [] { return shown(leadingNumber("\u22120,5", ruLocale)); }, "-0.5"},
    {"NumberText.h", R"(strictNumber("30,5", {",", "\u00A0"}))",
     [] { return shown(strictNumber("30,5", ruLocale)); }, "30.5"},
    {"NumberText.h", R"(strictNumber("\u202F\u221230\u00A0", pointLocale))",
     [] { return shown(strictNumber("\u202F\u221230\u00A0", pointLocale)); }, "-30"},
    {"NumberText.h", R"(strictNumber("90abc", pointLocale))",
     [] { return shown(strictNumber("90abc", pointLocale)); }, "nullopt"},
    {"NumberText.h", R"(numberText(1.0 / 3, {",", "\u00A0"}))",
     [] { return shown(numberText(1.0 / 3, ruLocale)); }, R"("0,333333333333333")"},
    {"NumberText.h", R"(spacedNumberText(5.0 / 12 * 100))",
     [] { return shown(spacedNumberText(5.0 / 12 * 100)); }, R"(" 41.6666666666667")"},
    {"Conversions.h", R"(convertLength(3, "2", pointLocale))",
     [] { return shown(convertLength(3, "2", pointLocale)); },
     R"({"1.4224", "56", "5600", "2", "0.573548386", "1.5555554", "0.00076762", "0.00648", "0.00076762"})"},
    {"Conversions.h", R"(convertLength(-1, "1", pointLocale))",
     [] { return shown(convertLength(-1, "1", pointLocale)); }, "nullopt"},
    {"Conversions.h", R"(convertMass(1, "2,5", {",", "\u00A0"}))",
     [] { return shown(convertMass(1, "2,5", ruLocale)); }, R"({"0,0025", "2,5", "0,1953125", "0,006104857", "0,0881834215", "12,5"})"},
    {"Conversions.h", R"(convertMass(1, "2,5", pointLocale))",
     [] { return shown(convertMass(1, "2,5", pointLocale)); },
     R"({"0.002", "2", "0.15625", "0.0048838856", "0.0705467372", "10"})"},
    {"Conversions.h", R"(convertTemperature(1, "-147.9", pointLocale))",
     [] { return shown(convertTemperature(1, "-147.9", pointLocale)); },
     R"({"-99.9444444444444", "-147.9"})"},
    {"Conversions.h", R"(convertSpeed(0, "36", pointLocale))",
     [] { return shown(convertSpeed(0, "36", pointLocale)); },
     R"({"36", "10.000008", "19.4552684824903"})"},
    {"Angles.h", R"(computeAngleFunction(0, "30", pointLocale))",
     [] { return shown(computeAngleFunction(0, "30", pointLocale)); }, R"("0.500000000000001")"},
    {"Angles.h", R"(computeAngleFunction(0, "10,5", {",", "\u00A0"}))",
     [] { return shown(computeAngleFunction(0, "10,5", ruLocale)); }, R"("0,182235525492148")"},
    {"Angles.h", R"(computeAngleFunction(0, "10,5", pointLocale))",
     [] { return shown(computeAngleFunction(0, "10,5", pointLocale)); }, R"("0.173648177666931")"},
    {"Angles.h", R"(computeAngleFunction(1, "90,0", {",", "\u00A0"}))",
     [] { return shown(computeAngleFunction(1, "90,0", ruLocale)); }, R"("0")"},
    {"Angles.h", R"(computeInverseAngleFunction(0, "0.5", pointLocale))",
     [] { return shown(computeInverseAngleFunction(0, "0.5", pointLocale)); }, R"("29.9999999999999")"},
    {"Angles.h", R"(computeInverseAngleFunction(0, "0,5", {",", "\u00A0"}))",
     [] { return shown(computeInverseAngleFunction(0, "0,5", ruLocale)); }, R"("29,9999999999999")"},
    {"Angles.h", R"(computeInverseAngleFunction(0, "1,5", {",", "\u00A0"}))",
     [] { return shown(computeInverseAngleFunction(0, "1,5", ruLocale)); }, R"("error")"},
    {"Angles.h", R"(computeInverseAngleFunction(2, "-0.5", pointLocale))",
     [] { return shown(computeInverseAngleFunction(2, "-0.5", pointLocale)); }, R"("26.5650511770779")"},
};
// clang-format on

TEST(HeaderExamplesTest, EachWorkedExampleGivesWhatItsHeaderSays) {
    for (const Example& example : examples) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports every stale example.
        // The left side is a std::string, so the comparison is by content, not by pointer.
        EXPECT_EQ(example.result(), example.expected) << example.header << ": " << example.written;
    }
}

} // namespace
} // namespace quenlor
