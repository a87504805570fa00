#pragma once

#include <QString>
#include <functional>

namespace quenlor {

// The longest form of a number text that fits: the whole text when it fits, else the text with
// digits dropped from the end of its mantissa and the cut marked by "…". The sign, the digits
// before the decimal separator, the separator and the whole exponent always stay, so that what
// is left never reads as another number. A text that is not a number is given back whole.
QString elidedNumberText(const QString& text, const std::function<bool(const QString&)>& fits);

} // namespace quenlor
