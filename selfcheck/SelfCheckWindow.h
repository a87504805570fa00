#pragma once

#include "FormWindow.h"

namespace quenlor {

// Form4, the self-check window. Placeholder until the self-check is built.
class SelfCheckWindow : public FormWindow {
public:
    SelfCheckWindow();
};

} // namespace quenlor
