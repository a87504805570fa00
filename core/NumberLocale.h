#pragma once

#include <string>

namespace quenlor {

// The two characters of the user's locale that number text depends on. Each is a UTF-8 string
// because common grouping characters (U+00A0, U+202F) take more than one byte.
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// A locale whose decimal separator is "." and whose grouping character is ",", as en_US.
inline const NumberLocale pointLocale{};

} // namespace quenlor
