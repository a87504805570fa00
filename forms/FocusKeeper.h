#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quenlor {

// Activates a window whenever it is shown, and gives the keyboard focus back to the control that
// had it last while the window was on screen. Hiding a window from its own menu lets Qt move
// its focus on to the next control, and a window manager need not activate a window that is
// mapped again.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPointer<QWidget> lastFocus_;
};

} // namespace quenlor
