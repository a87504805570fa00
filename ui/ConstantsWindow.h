#pragma once

#include "forms/FormWindow.h"

namespace quenlor {

// Form2, the sheet of fundamental physical constants, with the "?" button to its help.
class ConstantsWindow : public FormWindow {
public:
    ConstantsWindow();
};

} // namespace quenlor
