#pragma once

#include "core/NumberLocale.h"
#include "forms/FormMenu.h"
#include "forms/FormWindow.h"

namespace quenlor {

// Form1, the start-up window: four conversion panels and the two halves of the angle strip.
// Each list runs its core operation, in the given locale, on its panel's text box and copies the
// result texts into the panel's labels.
class ConversionWindow : public FormWindow {
public:
    ConversionWindow(const NumberLocale& locale, const FormMenu& menu);

private:
    void addTitleBlock();
};

} // namespace quenlor
