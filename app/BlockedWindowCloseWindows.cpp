#include "app/BlockedWindow.h"
#include "app/BlockedWindowClose.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <windows.h>

namespace quenlor {
namespace {

// On Windows a window behind a modal box does not close: its owner is disabled, and a click on
// its close button, or Close in the task bar's menu, brings the box forward, flashes it and
// sounds the default beep, as every Windows program does. Qt only drops such a request, so the
// user would see nothing happen.
class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        const bool closeRequest = msg->message == WM_CLOSE || (msg->message == WM_SYSCOMMAND &&
                                                               (msg->wParam & 0xFFF0) == SC_CLOSE);
        if (!closeRequest) {
            return false;
        }
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal) {
            return false;
        }
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (reinterpret_cast<HWND>(window->winId()) != msg->hwnd) {
                continue;
            }
            if (!isBlockedBy(window, modal)) {
                return false;
            }
            showBlockingBox(modal);
            *result = 0;
            return true;
        }
        return false;
    }

private:
    static void showBlockingBox(QWindow* modal) {
        modal->raise();
        modal->requestActivate();
        FLASHWINFO flash{};
        flash.cbSize = sizeof flash;
        flash.hwnd = reinterpret_cast<HWND>(modal->winId());
        flash.dwFlags = FLASHW_ALL;
        flash.uCount = 3;
        FlashWindowEx(&flash);
        MessageBeep(MB_OK);
    }
};

} // namespace

void closeBlockedWindowsOnRequest() {
    static CloseRequestFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

} // namespace quenlor
