#pragma once

#include "core/NumberLocale.h"
#include "forms/FormWindow.h"

namespace quenlor {

// Form1, the start-up window: four conversion panels and the two halves of the angle strip.
// Each list runs its core operation, in the given locale, on its panel's text box and copies the
// result texts into the panel's labels.
class ConversionWindow : public FormWindow {
public:
    explicit ConversionWindow(const NumberLocale& locale);
};

} // namespace quenlor
