#pragma once

namespace quenlor {

// Tells the desktop whose windows these are: the Wayland app id names the program's desktop
// entry, and every window, the boxes included, carries the program's icon, so that a dock or a
// task bar shows the entry's name and icon for them. Call once, before the first window is shown.
// The icon follows once the first window is painted: reading its pictures would otherwise delay
// that paint, and the desktop takes the icon of a window already on screen as well.
void giveProgramIdentity();

} // namespace quenlor
