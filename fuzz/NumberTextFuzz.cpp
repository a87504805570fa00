// numberText of raw doubles against the C library's "%.15G", in a fuzzed locale.
#include "core/NumberText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/TextChecks.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using namespace quenlor::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<double> input = doubleInput(data, size);
    if (!input) {
        return 0;
    }
    const double value = *input;
    const quenlor::NumberLocale locale =
        size > sizeof(double) ? localeFrom(data[sizeof(double)]) : quenlor::pointLocale;
    const std::string& separator = locale.decimalSeparator;
    const std::string text = quenlor::numberText(value, locale);
    const std::string context =
        exactText(value) + " with separator " + quoted(separator) + " written as " + quoted(text);

    FUZZ_CHECK(text == quenlor::numberText(value, locale),
               context + ", differently the second time");
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text == "error", context);
        return 0;
    }
    const std::string expected = value == 0 ? "0" : replaced(printfText(value), ".", separator);
    FUZZ_CHECK(text == expected, context + ", expected " + quoted(expected));
    // Keeps the form check that the operation targets rely on true to what numberText writes.
    FUZZ_CHECK(isNumberTextForm(text, separator), context + " fails the form check");

    // Fifteen digits are few enough to read back, typed in the same locale, to a double that
    // writes the same (normal doubles only: a 15-digit text of the largest ones reads beyond the
    // range). A no-break space, which no locale writes as its decimal separator, is a blank to
    // the reader.
    const bool separatorIsBlank = separator == noBreakSpace || separator == narrowNoBreakSpace;
    if (std::fabs(value) >= DBL_MIN && std::fabs(value) <= 1e308 && !separatorIsBlank) {
        const double reread = quenlor::leadingNumber(text, locale);
        FUZZ_CHECK(quenlor::numberText(reread, locale) == text,
                   context + " reads back as " + exactText(reread));
    }
    return 0;
}
