/*
 * Remembers the focused control from the application's focus signal and restores it in the event
 * filter when the window is shown.
 */
#include "forms/FocusKeeper.h"

#include <QApplication>
#include <QEvent>

namespace quenlor {

FocusKeeper::FocusKeeper(QWidget* window) : QObject(window), window(window) {
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus moves made while the window is hidden are ignored, so they cannot overwrite the
        // remembered control.
        if (now && now->window() == this->window && this->window->isVisible()) {
            lastFocus = now;
        }
    });
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window && event->type() == QEvent::Show) {
        window->activateWindow();
        // A control that was deleted or hidden since is passed over; the QPointer is then null or
        // the visibility test fails.
        if (lastFocus && lastFocus->isVisibleTo(window) && lastFocus != window->focusWidget()) {
            lastFocus->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return false;
}

} // namespace quenlor
