/*
 * Notes the window's focused control from the application's focus changes and gives it the focus
 * again when the window gets a Show event.
 */
#include "forms/FocusKeeper.h"

#include <QApplication>
#include <QEvent>

namespace quenlor {

FocusKeeper::FocusKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus changes while the window is hidden must not replace the remembered control.
        if (now && now->window() == window_ && window_->isVisible()) {
            lastFocus_ = now;
        }
    });
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) {
        window_->activateWindow();
        // A control destroyed or itself hidden since then is passed over.
        if (lastFocus_ && lastFocus_->isVisibleTo(window_) &&
            lastFocus_ != window_->focusWidget()) {
            lastFocus_->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return false;
}

} // namespace quenlor
