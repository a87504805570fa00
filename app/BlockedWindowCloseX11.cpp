/*
 * Installs a native event filter that, while a modal window is open, turns a WM_DELETE_WINDOW
 * client message for another top-level window into a posted QCloseEvent. Whatever it does not take
 * returns false and goes on to Qt. The filter borrows the application's X connection, so the
 * application object must exist first.
 */
#include "app/BlockedWindowClose.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace quenlor {
namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // The reply is null on failure, and the atom then stays XCB_ATOM_NONE, so the next request
    // asks again.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    explicit CloseRequestFilter(xcb_connection_t* connection) : connection_(connection) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, as these requests are: 0xA1 & 0x7f
        // gives 33, XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        // Only a window behind a modal box needs this; without one, Qt handles the request.
        const QWindow* modal = QGuiApplication::modalWindow();
        if (!modal) {
            return false;
        }
        const auto* request = static_cast<const xcb_client_message_event_t*>(message);
        // The format comes first, since data32 holds meaningful values only in a 32-bit message.
        if (request->format != 32 || request->type != atom(protocols_, "WM_PROTOCOLS") ||
            request->data.data32[0] != atom(deleteWindow_, "WM_DELETE_WINDOW")) {
            return false;
        }
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->winId() != request->window) {
                continue;
            }
            // The box is not blocked by itself, so its own close stays with Qt.
            if (window == modal) {
                return false;
            }
            // Posted events reach a blocked window; the close then runs as it would unblocked.
            QCoreApplication::postEvent(window, new QCloseEvent);
            // Taken, so that Qt does not handle the same request as well.
            return true;
        }
        return false;
    }

private:
    // Asked of the X server the first time a box is open, not at start-up.
    xcb_atom_t atom(xcb_atom_t& known, const char* name) {
        if (known == XCB_ATOM_NONE) {
            known = atomNamed(connection_, name);
        }
        return known;
    }

    xcb_connection_t* const connection_;
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow_ = XCB_ATOM_NONE;
};

} // namespace

void closeBlockedWindowsOnRequest() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return;
    }
    // Static, because Qt keeps only a pointer to the filter.
    static CloseRequestFilter filter(x11->connection());
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

} // namespace quenlor
