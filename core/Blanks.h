#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quenlor {

// What a pasted number brings as blanks besides U+0020: the no-break space that ru_RU groups
// digits with, as Qt writes it, and the narrow no-break space of word processors. Each is read
// as a blank wherever U+0020 is.
inline constexpr std::array<std::string_view, 2> noBreakSpaces{"\u00A0", "\u202F"};

// The minus sign of textbooks and word processors, read as "-".
inline constexpr std::string_view minusSign = "\u2212";

// The length in bytes of the blank the text starts with: one of the one-byte blanks given, or a
// no-break space; 0 when it starts with none.
std::size_t blankLength(std::string_view text, std::string_view oneByteBlanks);

// The text without the blanks (as above) at its start and its end.
std::string_view withoutBlanksAround(std::string_view text, std::string_view oneByteBlanks);

} // namespace quenlor
