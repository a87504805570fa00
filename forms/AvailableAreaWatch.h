#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QScreen;
class QWidget;
class QWindow;

namespace quenlor {

// Tells when the available area a top-level window may be on changes: a screen resized or given
// another panel, a screen added, or the window taken to another screen. The call comes once the
// event that caused it has been handled.
class AvailableAreaWatch : public QObject {
public:
    AvailableAreaWatch(QWidget* window, std::function<void()> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QScreen* screen);

    QWidget* const window;
    const std::function<void()> changed;
    QPointer<QWindow> watchedHandle;
};

} // namespace quenlor
