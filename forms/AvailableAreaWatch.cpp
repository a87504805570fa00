/*
 * Funnels screen changes into one callback. Screens present at construction and those added later
 * go through watch, while the event filter hooks the window's native handle once a show finds one.
 */
#include "forms/AvailableAreaWatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quenlor {

// Being a child of the window, the watch is deleted with it, which also ends its connections.
AvailableAreaWatch::AvailableAreaWatch(QWidget* window, std::function<void()> changed)
    : QObject(window), window(window), changed(std::move(changed)) {
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, &AvailableAreaWatch::watch);
    window->installEventFilter(this);
}

// The window's own handle exists from its first show on; the toolkit may make it afresh.
bool AvailableAreaWatch::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window->windowHandle();
    // Repeated shows must not connect the same handle twice. The QPointer clears itself when a
    // handle is destroyed, so a new one at the same address is still hooked.
    if (watched == window && event->type() == QEvent::Show && handle && handle != watchedHandle) {
        watchedHandle = handle;
        connect(handle, &QWindow::screenChanged, this, changed, Qt::QueuedConnection);
    }
    return false;
}

void AvailableAreaWatch::watch(QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this, changed, Qt::QueuedConnection);
}

} // namespace quenlor
