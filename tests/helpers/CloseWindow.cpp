// Asks X11 windows to close, as a window manager's close button does (WM_DELETE_WINDOW). The
// smoke test runs without a window manager, so it sends the request itself. Requests for several
// windows go out in one flush, as when the desktop closes all windows at once.

#include "tests/helpers/XcbAtom.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID...\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    for (int i = 1; i < argc; ++i) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = static_cast<xcb_window_t>(std::strtoul(argv[i], nullptr, 0));
        event.type = protocols;
        event.data.data32[0] = deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
    }
    // A round trip before disconnecting: the server may drop requests that are still unread
    // when it sees the connection close.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
    return 0;
}
