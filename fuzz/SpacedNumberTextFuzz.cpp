// spacedNumberText of raw doubles: numberText's digits with "." and a blank in place of a "-".
#include "core/NumberText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/TextChecks.h"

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
    const std::string text = quenlor::spacedNumberText(value);
    FUZZ_CHECK(text == quenlor::spacedNumberText(value),
               exactText(value) + " written differently the second time");

    if (!std::isfinite(value)) {
        // Which of the two an infinity or a NaN gets is free; the self-check never writes one.
        FUZZ_CHECK(text == "error" || text == " error",
                   exactText(value) + " written as " + quoted(text));
        return 0;
    }
    std::string expected = value == 0 ? "0" : printfText(value);
    if (value >= 0) {
        expected.insert(0, " ");
    }
    FUZZ_CHECK(text == expected,
               exactText(value) + " written as " + quoted(text) + ", expected " + quoted(expected));
    return 0;
}
