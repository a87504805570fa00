#pragma once

// The atom of a name, asked of the X server; XCB_ATOM_NONE when it does not answer. For the
// tests' small X clients.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

inline xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return value;
}
