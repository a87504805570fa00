#pragma once

namespace quenlor {

// When the desktop session ends, the session manager asks the program to quit (Qt turns that
// into a Quit event), or the session's processes get SIGTERM or SIGHUP. Either way the program
// closes its windows, a running self-check included, and ends with status 0. Call once, after
// the application object exists.
void quitWhenSessionEnds();

} // namespace quenlor
