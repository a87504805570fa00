// convertLength on a fuzzed index, locale and text.
#include "core/Conversions.h"
#include "fuzz/ConversionChecks.h"

#include <cstddef>
#include <cstdint>

using namespace quenlor::fuzz;

namespace {

// Nine texts, Metr to Ry; a result of another size does not compile.
constexpr std::size_t lengthTexts = 9;
constexpr std::size_t mile = 6;
constexpr std::size_t ry = 8;
auto convert = [](auto... arguments) { return quenlor::convertLength(arguments...); };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<OperationInput> input = operationInput(data, size);
    if (!input) {
        return 0;
    }
    const auto result = checkTableConversion<lengthTexts>(*input, convert);
    if (!result) {
        return 0;
    }
    // The ri counts as one nautical mile, as a source unit and as a result unit.
    const std::string context = describe(*input, result);
    FUZZ_CHECK((*result)[mile] == (*result)[ry], context);
    if (input->index == mile || input->index == ry) {
        const auto twin =
            static_cast<std::int16_t>(mile + ry - static_cast<std::size_t>(input->index));
        FUZZ_CHECK(quenlor::convertLength(twin, input->text, input->locale) == result,
                   context + ", differs from index " + std::to_string(twin));
    }
    return 0;
}
