#pragma once

// How long a test waits for the window system's answer to what it did: a window shown, exposed
// or activated, a menu opened, the focus moved. Qt Test waits 5 s unless told, which a machine
// loaded many times over, or a suite under Wine beside others, has overrun while nothing was
// wrong. A wait that fails still ends, and with its message inside a suite's 60 s limit.

namespace quenlor::testing {

inline constexpr int windowSystemWaitMilliseconds = 30000;

} // namespace quenlor::testing
