#pragma once

#include <QString>

namespace quenlor::testing {

// The decimal separator the windows write: that of the user's locale, as the core gets it.
QString windowDecimalSeparator();

// Whether a result label's text is one the conversion window may show: nothing yet, "error", a
// whole number, or a number as numberText writes it in the window's locale (at most 15
// significant digits, no trailing zeros behind the separator, the fixed form for decimal
// exponents -4 to 14 and "dE+XX" or "d,dddE-XX" beyond).
bool hasResultTextForm(const QString& text);

} // namespace quenlor::testing
