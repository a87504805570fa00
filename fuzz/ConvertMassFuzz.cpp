// convertMass on a fuzzed index, locale and text.
#include "core/Conversions.h"
#include "fuzz/ConversionChecks.h"

#include <cstddef>
#include <cstdint>

using namespace quenlor::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<OperationInput> input = operationInput(data, size)) {
        // Kilo to Karat; a result of another size does not compile.
        checkTableConversion<6>(
            *input, [](auto... arguments) { return quenlor::convertMass(arguments...); });
    }
    return 0;
}
