#pragma once

#include "forms/FormWindow.h"

namespace quenlor {

// Form3, the help on the notation of the constants sheet.
class HelpWindow : public FormWindow {
public:
    HelpWindow();
};

} // namespace quenlor
