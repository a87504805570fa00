#pragma once

#include <cstddef>
#include <cstdint>

namespace quenlor {

// The number of members of an enumeration numbered from 0 without gaps, given its last member.
template <typename Enum> constexpr std::size_t countThrough(Enum last) {
    return static_cast<std::size_t>(last) + 1;
}

// Whether a list index names one of the count members of its enumeration.
constexpr bool isMemberIndex(std::int16_t index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

} // namespace quenlor
