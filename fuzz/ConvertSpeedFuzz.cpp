// convertSpeed on a fuzzed index, locale and text.
#include "core/Conversions.h"
#include "fuzz/ConversionChecks.h"

#include <cstddef>
#include <cstdint>

using namespace quenlor::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<OperationInput> input = operationInput(data, size)) {
        // km4, ms and uz; a result of another size does not compile.
        checkTableConversion<3>(
            *input, [](auto... arguments) { return quenlor::convertSpeed(arguments...); });
    }
    return 0;
}
