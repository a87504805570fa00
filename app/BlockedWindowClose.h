#pragma once

namespace quenlor {

// Qt drops a window manager's close request for a window behind a modal box. The forms know what
// a close means while their box is open (the self-check stops its run), so on X11 such a request
// is handed to the window as if nothing blocked it. Call once, after the application object
// exists; elsewhere it does nothing.
void closeBlockedWindowsOnRequest();

} // namespace quenlor
