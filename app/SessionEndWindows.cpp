#include "app/SessionEnd.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <windows.h>

namespace quenlor {
namespace {

// Windows tells a program of the session's end by messages to its top-level windows: first
// WM_QUERYENDSESSION, which Qt answers with yes (the program keeps nothing to save), then
// WM_ENDSESSION, after which the system may end the process at any moment.
class SessionEndFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override {
        if (eventType != "windows_generic_MSG") {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_ENDSESSION || msg->wParam == FALSE) {
            return false;
        }
        // The windows close as they do when the program quits, a running self-check included,
        // and every event loop is told to end, a box's or a menu's too.
        QCoreApplication::quit();
        // The system would end the process once this message is answered, whatever its state:
        // it ends here, with 0.
        std::fflush(nullptr);
        *result = 0;
        std::_Exit(0);
    }
};

} // namespace

void catchSessionEndSignals() {
    // Windows sends no signals; what it can do before the windows exist is end the process, and
    // a session's end must then not wait on it or ask the user about it.
    SetProcessShutdownParameters(0x280, SHUTDOWN_NORETRY);
}

bool quitWhenSessionEnds() {
    static SessionEndFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    return true;
}

} // namespace quenlor
