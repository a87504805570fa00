#pragma once

namespace quenlor {

class Navigator;

// Runs the event loop until none of the navigator's windows is on screen and none is about to be
// shown, then returns 0; or until the loop is ended otherwise, with its status. Windows that a
// menu move only hid do not keep it running; what is open or queued when the last one goes (a
// menu, a box, a key for the closed window) does not either.
int runUntilNoWindowIsLeft(Navigator& navigator);

} // namespace quenlor
