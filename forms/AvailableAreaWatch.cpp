#include "forms/AvailableAreaWatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quenlor {

AvailableAreaWatch::AvailableAreaWatch(QWidget* window, std::function<void()> changed,
                                       std::function<void()> seen)
    : QObject(window), window_(window), changed_(std::move(changed)), seen_(std::move(seen)) {
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    connect(qApp, &QGuiApplication::screenAdded, this, &AvailableAreaWatch::watch);
    window->installEventFilter(this);
}

// The window's own handle exists from its first show on; the toolkit may make it afresh.
bool AvailableAreaWatch::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_->windowHandle();
    if (watched == window_ && event->type() == QEvent::Show && handle && handle != watchedHandle_) {
        watchedHandle_ = handle;
        follow(handle, &QWindow::screenChanged);
    }
    return false;
}

void AvailableAreaWatch::watch(QScreen* screen) {
    // The area follows the screen's size, but the toolkit may tell of the size first.
    follow(screen, &QScreen::geometryChanged);
    follow(screen, &QScreen::availableGeometryChanged);
}

template <typename Sender, typename Signal>
void AvailableAreaWatch::follow(Sender* sender, Signal signal) {
    if (seen_) {
        connect(sender, signal, this, seen_);
    }
    connect(sender, signal, this, changed_, Qt::QueuedConnection);
}

} // namespace quenlor
