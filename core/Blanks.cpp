/*
 * Measures the blank at the front of a UTF-8 text and strips blanks from both ends; the front trim
 * repeats that measurement, while the back trim matches suffixes itself.
 */
#include "core/Blanks.h"

namespace quenlor {

std::size_t blankLength(std::string_view text, std::string_view oneByteBlanks) {
    if (text.empty()) {
        return 0;
    }
    if (oneByteBlanks.find(text.front()) != std::string_view::npos) {
        return 1;
    }
    for (const std::string_view blank : noBreakSpaces) {
        if (text.starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

std::string_view withoutBlanksAround(std::string_view text, std::string_view oneByteBlanks) {
    while (const std::size_t length = blankLength(text, oneByteBlanks)) {
        text.remove_prefix(length);
    }
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        if (oneByteBlanks.find(text.back()) != std::string_view::npos) {
            text.remove_suffix(1);
            trimmed = true;
        }
        for (const std::string_view blank : noBreakSpaces) {
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

} // namespace quenlor
