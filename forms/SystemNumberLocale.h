#pragma once

#include "core/NumberLocale.h"

namespace quenlor {

// The decimal point and digit-grouping character of the user's locale, as the core reads them.
NumberLocale systemNumberLocale();

} // namespace quenlor
