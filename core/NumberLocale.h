#pragma once

#include <string>

namespace quenlor {

// The two characters of the user's locale that number text depends on. Each is a UTF-8 string
// because common grouping characters (U+00A0, U+202F) take more than one byte.
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// The default locale: the one whose decimal point is the "." that typed values always use.
inline const NumberLocale pointLocale{};

} // namespace quenlor
