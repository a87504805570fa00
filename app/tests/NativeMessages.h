#pragma once

#include <QAbstractEventDispatcher>
#include <QWindow>
#include <windows.h>

namespace quenlor::testing {

// What the native event filters make of a window message sent to the window, as Qt's Windows
// platform hands it to them: true when one of them took it.
inline bool filtered(const QWindow* window, UINT message, WPARAM wParam = 0) {
    MSG msg{};
    msg.hwnd = reinterpret_cast<HWND>(window->winId());
    msg.message = message;
    msg.wParam = wParam;
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg,
                                                                   &result);
}

} // namespace quenlor::testing
