#pragma once

#include "forms/FormWindow.h"

#include <functional>

namespace quenlor {

// Form2, the sheet of fundamental physical constants, with the "?" button to its help.
class ConstantsWindow : public FormWindow {
public:
    // The "?" button runs showHelp.
    explicit ConstantsWindow(const std::function<void()>& showHelp);
};

} // namespace quenlor
