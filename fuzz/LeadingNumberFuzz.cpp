// leadingNumber in a fuzzed locale against strtod on the run of the text that it reads.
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

// The leading run of the form [+-]digits[.digits][(E|e)[+-]digits] once blanks, tabs and line
// feeds are gone and the locale's decimal separator is spelled "."; empty when it holds no digit
// before the exponent.
std::string numberRun(std::string_view text, std::string_view separator) {
    const std::string packed = pointSpelled(text, separator);
    std::size_t at = packed.starts_with('+') || packed.starts_with('-') ? 1 : 0;
    std::size_t digits = digitRun(packed, at);
    at += digits;
    if (at < packed.size() && packed[at] == '.') {
        const std::size_t fraction = digitRun(packed, at + 1);
        digits += fraction;
        at += 1 + fraction;
    }
    if (digits == 0) {
        return {};
    }
    if (at < packed.size() && (packed[at] == 'e' || packed[at] == 'E')) {
        std::size_t sign =
            at + 1 < packed.size() && (packed[at + 1] == '+' || packed[at + 1] == '-');
        const std::size_t exponent = digitRun(packed, at + 1 + sign);
        if (exponent > 0) {
            at += 1 + sign + exponent;
        }
    }
    return packed.substr(0, at);
}

} // namespace

// Only the locale's decimal separator matters here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TextInput> input = textInput(data, size);
    if (!input) {
        return 0;
    }
    const quenlor::NumberLocale& locale = input->locale;
    const std::string_view text = input->text;
    // Written only for a failed check: quoting every input would slow the run down threefold.
    const auto context = [&] {
        return quoted(text) + " with separator " + quoted(locale.decimalSeparator);
    };
    const double value = quenlor::leadingNumber(text, locale);
    const std::string run = numberRun(text, locale.decimalSeparator);
    if (run.empty()) {
        FUZZ_CHECK(value == 0, "no number in " + context() + " but read " + exactText(value));
        return 0;
    }
    const double expected = std::strtod(run.c_str(), nullptr);
    FUZZ_CHECK(sameDouble(value, expected), context() + " read as " + exactText(value) +
                                                ", strtod of " + quoted(run) + " gives " +
                                                exactText(expected));
    return 0;
}
