// leadingNumber against strtod on the run of the text that it reads.
#include "core/NumberText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/TextChecks.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace quenlor::fuzz;

// The leading run of the form [+-]digits[.digits][(E|e)[+-]digits] once blanks, tabs and line
// feeds are gone; empty when it holds no digit before the exponent.
std::string numberRun(std::string_view text) {
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            packed += c;
        }
    }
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
    packed.resize(at);
    return packed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = quenlor::leadingNumber(text);
    const std::string run = numberRun(text);
    if (run.empty()) {
        FUZZ_CHECK(value == 0, "no number in " + quoted(text) + " but read " + exactText(value));
        return 0;
    }
    const double expected = std::strtod(run.c_str(), nullptr);
    FUZZ_CHECK(sameDouble(value, expected), quoted(text) + " read as " + exactText(value) +
                                                ", strtod of " + quoted(run) + " gives " +
                                                exactText(expected));
    return 0;
}
