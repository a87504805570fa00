#pragma once

#include "forms/FormWindow.h"

namespace quenlor {

// Form5, the about window: name and version, credits, place and year.
class AboutWindow : public FormWindow {
public:
    AboutWindow();
};

} // namespace quenlor
