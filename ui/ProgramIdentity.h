#pragma once

namespace quenlor {

// Tells the desktop whose windows these are: every window, the boxes included, carries the
// program's icon, and the Wayland app id names the program's desktop entry, so that a dock or a
// task bar shows the entry's name and icon for them. Call once, before the first window is shown.
void giveProgramIdentity();

} // namespace quenlor
