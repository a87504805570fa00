#pragma once

#include "core/NumberLocale.h"
#include "fuzz/FuzzCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quenlor::fuzz {

// Separators that real locales use for decimals or digit grouping; the multi-byte ones catch
// code that assumes a one-byte separator.
inline constexpr std::array<std::string_view, 5> separators{".", ",", "\u00A0", "\u202F", "'"};

// One byte picks a decimal separator and a different grouping character (20 locales).
inline NumberLocale localeFrom(std::uint8_t selector) {
    const std::size_t decimal = selector % separators.size();
    const std::size_t group = (decimal + 1 + selector / separators.size() % 4) % separators.size();
    return NumberLocale{std::string(separators[decimal]), std::string(separators[group])};
}

// Input of the reader targets: a locale byte, then the text.
struct TextInput {
    NumberLocale locale;
    std::string_view text;
};

inline std::optional<TextInput> textInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return std::nullopt;
    }
    return TextInput{localeFrom(data[0]),
                     std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

// Input of the operation targets: a little-endian 16-bit list index, then a reader's input.
struct OperationInput {
    std::int16_t index;
    NumberLocale locale;
    std::string_view text;
};

inline std::optional<OperationInput> operationInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return std::nullopt;
    }
    const auto index = static_cast<std::int16_t>(data[0] | data[1] << 8);
    std::optional<TextInput> rest = textInput(data + 2, size - 2);
    if (!rest) {
        return std::nullopt;
    }
    return OperationInput{index, std::move(rest->locale), rest->text};
}

// Input of the writer targets: the raw bytes of a double.
inline std::optional<double> doubleInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) {
        return std::nullopt;
    }
    double value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// The input as a failed check reports it.
inline std::string describe(const OperationInput& input) {
    return "index " + std::to_string(input.index) + ", text " + quoted(input.text) +
           ", separators " + quoted(input.locale.decimalSeparator) + " " +
           quoted(input.locale.groupSeparator) + ":";
}

} // namespace quenlor::fuzz
