#pragma once

#include <QPalette>

namespace quenlor {

// The colours every control of a form paints with, in every colour group, whatever the
// desktop's palette: the light palette the forms were drawn in. A dark theme would otherwise put
// its light text on the forms' fixed light grounds.
QPalette formPalette();

} // namespace quenlor
