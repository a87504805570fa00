#pragma once

#include "core/NumberLocale.h"

namespace quenlor::testing {

inline const NumberLocale commaLocale{",", "\u00A0"};       // as in ru_RU
inline const NumberLocale commaDotLocale{",", "."};         // as in de_DE
inline const NumberLocale commaNarrowLocale{",", "\u202F"}; // as in fr_FR

// The point-locale expectation as it reads in a comma locale.
inline std::string withComma(std::string text) {
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

} // namespace quenlor::testing
