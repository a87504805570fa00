#pragma once

#include <QString>
#include <string_view>

namespace quenlor {

// A UTF-8 text of the program's tables, which need not end in a zero, as a QString.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quenlor
