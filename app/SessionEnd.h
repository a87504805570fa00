#pragma once

namespace quenlor {

// When the desktop session ends, the session manager asks the program to quit (Qt turns that
// into a Quit event), or the session's processes get SIGTERM or SIGHUP. Either way the program
// closes its windows, a running self-check included, and ends with status 0.

// Call first in main: from then on SIGTERM and SIGHUP no longer kill the program but are kept
// until the event loop can act on them.
void catchSessionEndSignals();

// Call once the application object exists, before any window is built: the event loop then
// quits on each of those signals, one that came earlier included. Returns false when one came
// already, during start-up: nothing is left to show, and the program ends at once with 0.
[[nodiscard]] bool quitWhenSessionEnds();

} // namespace quenlor
