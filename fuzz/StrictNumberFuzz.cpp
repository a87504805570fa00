// strictNumber in a fuzzed locale against strtod on the text rewritten with "." and no grouping.
#include "core/NumberText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/TextChecks.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace quenlor::fuzz;

// A blank strictNumber trims at the ends of the text: U+0020 or a no-break space; its length.
std::size_t trimmedBlank(std::string_view text, bool atEnd) {
    for (const std::string_view blank : {std::string_view(" "), noBreakSpace, narrowNoBreakSpace}) {
        if (atEnd ? text.ends_with(blank) : text.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

// The text without its leading and trailing blanks, one character per token: digits, signs and
// exponent letters as they are, the printed minus sign as "-", 'D' for the decimal separator,
// 'G' for the grouping character and '?' for anything else.
std::string tokens(std::string_view text, const quenlor::NumberLocale& locale) {
    while (const std::size_t blank = trimmedBlank(text, false)) {
        text.remove_prefix(blank);
    }
    while (const std::size_t blank = trimmedBlank(text, true)) {
        text.remove_suffix(blank);
    }
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(locale.decimalSeparator)) {
            out += 'D';
            at += locale.decimalSeparator.size();
        } else if (text.substr(at).starts_with(locale.groupSeparator)) {
            out += 'G';
            at += locale.groupSeparator.size();
        } else if (text.substr(at).starts_with(printedMinus)) {
            out += '-';
            at += printedMinus.size();
        } else {
            const char c = text[at++];
            out += isDigit(c) || c == '+' || c == '-' || c == 'e' || c == 'E' ? c : '?';
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TextInput> input = textInput(data, size);
    if (!input) {
        return 0;
    }
    const quenlor::NumberLocale& locale = input->locale;
    const std::string_view text = input->text;
    const std::string context = quoted(text) + " with separators " +
                                quoted(locale.decimalSeparator) + " and " +
                                quoted(locale.groupSeparator);

    const std::optional<double> value = quenlor::strictNumber(text, locale);
    const std::optional<double> again = quenlor::strictNumber(text, locale);
    FUZZ_CHECK(value.has_value() == again.has_value() && (!value || sameDouble(*value, *again)),
               context + " read differently twice");

    const std::string token = tokens(text, locale);
    std::string plain;
    for (char c : token) {
        if (c != 'G') {
            plain += c == 'D' ? '.' : c;
        }
    }
    // On this alphabet strtod reads a whole text exactly when it is
    // [+-]digits[.digits][e[+-]digits].
    char* end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    const bool wholeNumber = !plain.empty() && plain.find('?') == std::string::npos &&
                             end == plain.c_str() + plain.size();

    if (!value) {
        FUZZ_CHECK(!wholeNumber || token.find('G') != std::string::npos,
                   context + " is a plain number but was rejected");
        return 0;
    }
    FUZZ_CHECK(wholeNumber, context + " is not a number but read as " + exactText(*value));
    FUZZ_CHECK(sameDouble(*value, expected),
               context + " read as " + exactText(*value) + ", strtod gives " + exactText(expected));
    for (std::size_t at = token.find('G'); at != std::string::npos; at = token.find('G', at + 1)) {
        FUZZ_CHECK(at > 0 && isDigit(token[at - 1]) && at + 1 < token.size() &&
                       isDigit(token[at + 1]),
                   context + " has a grouping character outside the digits");
    }
    return 0;
}
